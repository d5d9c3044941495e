#pragma once
// The main window: five tabs in the page control, the main menu, the action
// list and the seven file dialogs, with the window's own state. The pages are
// built by their own files: the Intro and Figure tabs and the shell here, the
// Input page in input_page_*.cpp, the run workflow and the Output page in
// their own files; each adds its members in its marked block below.
#include <cstdint>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

#include "mainwindow/base_form.h"
#include "platform/core/dialog_services.h"

class QComboBox;
class QLineEdit;

class TMainForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr int kClientWidth = 755;   // pixels
    static constexpr int kClientHeight = 537;  // pixels, status bar included

    // --- page control and tabs, in their order ---
    QTabWidget* PageControl1 = nullptr;
    QWidget* Intro_Tabsheet = nullptr;
    QWidget* Input_TabSheet = nullptr;
    QWidget* Figure_TabSheet = nullptr;
    QWidget* Output_TabSheet = nullptr;
    QWidget* Graphics_TabSheet = nullptr;
    enum TabIndex { kIntroTab = 0, kInputTab = 1, kFigureTab = 2, kOutputTab = 3, kGraphicsTab = 4 };

    // --- Intro and Figure tabs ---
    QPlainTextEdit* Intro_Memo = nullptr;  // the introduction, read-only, silver
    QLabel* LogoImage = nullptr;           // the logo bitmap with its tooltip
    QLabel* Figure_Image = nullptr;        // the water-balance diagram
    QPushButton* FigureButton = nullptr;   // "Symbols list"

    // --- main menu ---
    QMenuBar* MainMenu1 = nullptr;
    QMenu* FileMenu = nullptr;  // "File"
    QMenu* EditMenu = nullptr;  // "&Edit"

    // --- action list (created before the pages are built, so pages can bind buttons) ---
    QAction* EditCopy1 = nullptr;
    QAction* EditCut1 = nullptr;
    QAction* EditPaste1 = nullptr;
    QAction* EditDelete1 = nullptr;
    QAction* FileExit1 = nullptr;
    QAction* InputOpen = nullptr;
    QAction* OutputOpen = nullptr;
    QAction* InputSave = nullptr;  // the Save/run command
    QAction* GraphOpen = nullptr;
    QAction* GraphSave = nullptr;
    QAction* FilePrint = nullptr;
    QAction* GroupSave = nullptr;
    QAction* GroupOpen = nullptr;
    std::vector<QAction*> ActionList1;  // the thirteen actions above, in this order

    // --- the seven file dialogs ---
    FileDialog InputOpen_Dialog{FileDialogKind::Open, "Input files (*.inp)|*.inp", "inp"};
    FileDialog InputSave_Dialog{FileDialogKind::Save, "Input files (*.inp)|*.inp", "inp"};
    FileDialog OutputOpen_Dialog{FileDialogKind::Open, "Result files (*.res)|*.res", "res"};
    FileDialog GraphOpen_Dialog{FileDialogKind::Open, "Image files (*.bmp)|*.bmp", "bmp"};
    FileDialog GraphSave_Dialog{FileDialogKind::Save, "Image files (*.bmp)|*.bmp", "bmp"};
    FileDialog GroupOpen_Dialog{FileDialogKind::Open, "PRN files (*.prn)|*.prn", "prn"};
    FileDialog GroupSave_Dialog{FileDialogKind::Save, "PRN files (*.prn)|*.prn", "prn"};

    // --- the window's own state, in its order ---
    bool DialogCancelled = false;  // the last input or group save dialog was cancelled
    bool OutputLoaded = false;     // a run result, result file or group file is loaded for the Output tab
    bool InputLoaded = false;      // an input file was opened since the program started
    bool GroupReady = false;       // an output group is ready for a graph
    bool InputErrors = false;      // the last full input check found errors
    bool RunWarnings = false;      // the last run produced warnings
    // (the arrays of the input page's run-time controls are in the input page's block)
    std::string StartFolder;       // the current folder when the program started
    std::string InputFileName;     // file-name part of the input file being saved
    std::string DataFolder;        // folder of the input of the run whose results the Output tab shows
    std::string CurrentFolder;     // the current folder after a file dialog; the dialogs' next folder
    std::int32_t ErrorLineCount = 0;    // lines read from Error.lst
    std::int32_t WarningLineCount = 0;  // lines read from Warning.lst
    bool NewInput = false;         // an input was opened (or output shown) since the last Save/run
    bool GraphNotMade = false;     // the last graph request found nothing to draw
    char SystemDecimalSeparator = '.';  // the system's decimal separator found at start-up

    // --- handlers of the shell ---
    // The creation handler, run once at the end of the constructor.
    void FormCreate();
    // Sets the initial folder of the seven file dialogs of MainForm.
    void SetDialogFolders(const std::string& folder);
    void Intro_TabsheetShow();
    void Input_TabSheetShow();
    void Figure_TabSheetShow();
    void KrHelpButton_Click();        // shows HelpForm
    void InputSymbols_ButtonClick();  // shows InputSymbolsForm
    void FigureButtonClick();         // shows InputSymbolsForm
    void FileExit1_Execute();         // closes the main window, which shows the exit window
    // The standard edit actions on the focused edit field.
    void EditCut1_Execute();
    void EditCopy1_Execute();
    void EditPaste1_Execute();
    void EditDelete1_Execute();

    // Binds a page's button to an action: a click runs the action, and the
    // button follows the action's enabled state. The button keeps its caption.
    static void BindButtonToAction(QPushButton* button, QAction* action);

    // --- input page ---
    // (built by BuildInputPage, input_page_*.cpp)
    void BuildInputPage();       // the run-time part of the page and its handlers
    void HideResponseInputs();   // hides the six farmers'-response inputs
    QScrollArea* ScrollBox1 = nullptr;          // holds all data fields
    QPlainTextEdit* WaitMemo = nullptr;         // the progress memo
    QPushButton* InputSymbols_Button = nullptr; // "Symbols"
    QPushButton* KrHelpButton = nullptr;        // "Kr Help"
    // --- end of input page ---

    // --- run workflow and output page ---
    // (run_*.cpp, output_page_*.cpp)
    void BuildOutputPage();      // the Output page's controls, parented to Output_TabSheet
    void Output_TabSheetShow();
    void InputOpen_Execute();
    void InputSave_Execute();
    void FilePrint_Execute();
    void OutputOpen_Execute();
    // --- end of run workflow and output page ---

    // --- groups, graphs and the Graphics page (later) ---
    void Graphics_TabSheetShow();
    void GraphOpen_Execute();
    void GraphSave_Execute();
    void GroupSave_Execute();
    void GroupOpen_Execute();
    // --- end of groups, graphs and the Graphics page ---

protected:
    void showEvent(QShowEvent* event) override;    // FormShow
    void closeEvent(QCloseEvent* event) override;  // FormClose: refused, the exit window instead

private:
    void BuildIntroPage();
    void BuildFigurePage();
    void BuildActions();
    void BuildMenu();
    void UpdateEditActions();
    void TabShown(int index);  // runs the show handler of the page just made current
};

// The one main window.
extern TMainForm* MainForm;
