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
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

#include "mainwindow/base_form.h"
#include "platform/core/arrays.h"
#include "platform/core/dialog_services.h"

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
    std::string SaveRunFile;       // the input file being saved and run, with its folder
    std::string DataFolder;        // folder of the input of the run whose results the Output tab shows
    std::string CurrentFolder;     // the current folder after a file dialog; the dialogs' next folder
    std::int32_t ErrorLineCount = 0;    // lines read from Error.lst
    std::int32_t WarningLineCount = 0;  // lines read from Warning.lst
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
    // Page and data set (Open and Save/run call these).
    void ShowInputData();        // data set -> page; expects Ns 1..4 and keys within their combos
    void CollectInputData();     // page -> data set and UInput; throws on an unreadable field or a combo without a selection
    // The input rules: enable what applies, store A and B of seasons 1..Ns.
    void ApplyInputRules();
    void HideResponseInputs();   // hides the six farmers'-response inputs
    void ShowResponseInputs();   // shows them
    // Reads a real number of the page, retrying once with the other decimal
    // separator; the separator in force is put back; throws ConversionError.
    double StringToFloat(const std::string& text);
    // Handlers of the page, each serving the control that raised it.
    void EditEnter(QWidget* field);
    void ComboEnter(QWidget* combo);
    void CAmaxExit(QLineEdit* field);
    void EditCBmaxExit(QLineEdit* field);
    void EditIrrAreaExit(QLineEdit* field);
    void EditPumpingExit(QLineEdit* field);
    void EditPumpingChange(QLineEdit* field);
    void EditSeasonDurationExit(QLineEdit* field);
    void EditNrOfYearsExit(QLineEdit* field);
    void ComboNrOfSeasonsChange();
    void ComboNrOfSeasonsExit();
    void ComboKdIndexChange();
    void ComboKdIndexExit();
    void ComboKfIndexChange();
    void ComboKfIndexExit();
    void ComboAnnualIndexExit();
    // Fixed area of the tab.
    QLabel* Filename_Label = nullptr;           // "File", hidden until a file is opened
    QLabel* FileNameLabel = nullptr;            // the name of the file opened
    QLabel* Title1_Label = nullptr;
    QLineEdit* Title1_Edit = nullptr;
    QLabel* Title2_Label = nullptr;
    QLineEdit* Title2_Edit = nullptr;
    QLabel* ExplainLabel1 = nullptr;            // "Explanation"
    QLabel* ExplainLabel2 = nullptr;            // "of symbol"
    QLineEdit* ExplainEdit1 = nullptr;          // first 70 characters of a long hint
    QLineEdit* ExplainEdit2 = nullptr;          // a short hint, or the rest of a long one
    QPlainTextEdit* WaitMemo = nullptr;         // the progress memo
    QScrollArea* ScrollBox1 = nullptr;          // holds all data fields
    QWidget* ScrollBoxContent = nullptr;        // the scrolled area of ScrollBox1
    QPushButton* InputSymbols_Button = nullptr; // "Symbols"
    QPushButton* KrHelpButton = nullptr;        // "Kr Help"
    QPushButton* Filesave_Button = nullptr;     // " Save / run ", bound to InputSave
    QPushButton* FileOpen_Button = nullptr;     // "Open input file", bound to InputOpen
    QLabel* VersionNote = nullptr;              // the disabled note beside lines 1 and 2
    // Designed lines 1, 2 and 16 to 21 (LabelL_k is the caption of EditL_k).
    QLabel *Label1_1 = nullptr, *Label1_2 = nullptr, *Label1_3 = nullptr, *Label1_4 = nullptr,
           *Label1_5 = nullptr, *Label1_6 = nullptr;
    QLineEdit* Edit1_1 = nullptr;                                     // Area
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr,  // Ns, Kd, Kf
              *Combo5 = nullptr, *Combo6 = nullptr;                   // Kr, Krf
    QLabel *Label2_1 = nullptr, *Label2_2 = nullptr, *Label2_3 = nullptr, *Label2_4 = nullptr;
    QLineEdit *Edit2_1 = nullptr, *Edit2_3 = nullptr, *Edit2_4 = nullptr;  // Ny, CaMax, CbMax
    QComboBox* ComboKy = nullptr;
    QLabel *Label16_1 = nullptr, *Label16_2 = nullptr, *Label16_3 = nullptr, *Label16_4 = nullptr,
           *Label16_5 = nullptr, *Label16_6 = nullptr;
    QLineEdit *Edit16_1 = nullptr, *Edit16_2 = nullptr, *Edit16_3 = nullptr, *Edit16_4 = nullptr,
              *Edit16_5 = nullptr, *Edit16_6 = nullptr;
    QLabel *Label17_1 = nullptr, *Label17_2 = nullptr, *Label17_3 = nullptr, *Label17_4 = nullptr,
           *Label17_5 = nullptr, *Label17_6 = nullptr;
    QLineEdit *Edit17_1 = nullptr, *Edit17_2 = nullptr, *Edit17_3 = nullptr, *Edit17_4 = nullptr,
              *Edit17_5 = nullptr, *Edit17_6 = nullptr;
    QLabel *Label18_1 = nullptr, *Label18_2 = nullptr, *Label18_3 = nullptr, *Label18_4 = nullptr,
           *Label18_5 = nullptr;
    QLineEdit *Edit18_1 = nullptr, *Edit18_2 = nullptr, *Edit18_3 = nullptr, *Edit18_4 = nullptr,
              *Edit18_5 = nullptr;
    QLabel *Label19_1 = nullptr, *Label19_2 = nullptr, *Label19_3 = nullptr, *Label19_4 = nullptr,
           *Label19_5 = nullptr;
    QLineEdit *Edit19_1 = nullptr, *Edit19_2 = nullptr, *Edit19_3 = nullptr, *Edit19_4 = nullptr,
              *Edit19_5 = nullptr;
    QLabel *Label20_1 = nullptr, *Label20_2 = nullptr, *Label20_3 = nullptr;
    QLineEdit *Edit20_1 = nullptr, *Edit20_2 = nullptr, *Edit20_3 = nullptr;
    QLabel *Label21_1 = nullptr, *Label21_2 = nullptr;
    QLineEdit *Edit21_1 = nullptr, *Edit21_2 = nullptr;
    // Run-time controls: line numbers 1..21 and "end" (22); the season rows
    // [row][season] (1 Ts, 2 FsU, 3 SDu, 4 Frd); the grid [line 4..15][column
    // 1..8], season s in columns 2s-1 and 2s, line 11 empty.
    IndexedArray<QLabel*, 1, 22> LineLabels{};
    IndexedArray<IndexedArray<QLabel*, 1, 4>, 1, 4> SeasonLabels{};
    IndexedArray<IndexedArray<QLineEdit*, 1, 4>, 1, 4> SeasonEdits{};
    IndexedArray<IndexedArray<QLabel*, 1, 8>, 4, 15> GridLabels{};
    IndexedArray<IndexedArray<QLineEdit*, 1, 8>, 4, 15> GridEdits{};
    class InputFocusWatcher* InputFocus = nullptr;  // runs the enter and exit handlers
    // --- end of input page ---

    // --- run workflow and output page ---
    // (run_*.cpp, output_page_*.cpp)
    void BuildOutputPage();      // the Output page's controls, parented to Output_TabSheet
    void Output_TabSheetShow();
    void InputOpen_Execute();
    // Save/run, in its steps: the input file's name with the page into the
    // data set and its checks (false: nothing more is done), the folders of
    // the save, the run's sequence (run/run_sequence.h) with the window as
    // its front end (mainwindow/run_control.h), in which the input file is
    // written and the run question asked (SaveInputAndConfirm, false: no
    // run), and the way to the Output tab after a run in one go or a series'
    // end (FinishSaveRun).
    void InputSave_Execute();
    bool AskSaveRunInput();
    void PrepareSaveRun();
    bool SaveInputAndConfirm();
    void FinishSaveRun();
    void FilePrint_Execute();
    void OutputOpen_Execute();
    // Asks for the input file's name (".INP"); true: write it. Sets
    // SaveRunFile, the current file DataMod.FileName to it, and DialogCancelled.
    bool AskInputFileName();
    // The program's end: the Warning.lst of a series still under way, or left
    // unfinished, is removed from the start-up folder (its own list only).
    void DiscardAbandonedSeriesList();
    // A file the user has just opened on the Output page is the one shown and
    // used: a run still waiting to be shown counts as seen, as a showing of
    // the page would have made it, without its result taking the file's place.
    void SetPendingRunAside();
    void CloseOutput_ButtonClick();
    void OutputSymbols_ButtonClick();
    QPlainTextEdit* Output_Memo = nullptr;        // result, frequency, error and group texts
    QLabel* SaltImage1 = nullptr;                 // the cartoon shown while nothing is loaded
    QPushButton* OutputFile_Button = nullptr;     // "Open output file" (action OutputOpen)
    QPushButton* Group_Button = nullptr;          // "Output groups"
    QPushButton* SaveGroupButton = nullptr;       // "Save group" (action GroupSave)
    QPushButton* GroupOpenButton = nullptr;       // "Group file" (action GroupOpen)
    QPushButton* ViewGraph_Button = nullptr;      // "See graph"
    QPushButton* CloseOutput_Button = nullptr;    // "Close output"
    QPushButton* OutputSymbols_Button = nullptr;  // "Symbols"
    QWidget* Panel1 = nullptr;                    // the output-group panel, hidden at start
    // --- end of run workflow and output page ---

    // --- output groups and group files (output/page/output_page_group*.cpp) ---
    void BuildGroupPanel();      // the output-group panel's controls, parented to Panel1
    void Group_ButtonClick();    // "Output groups": opens the panel
    void Cancel_ButtonClick();   // closes the panel
    void Go_ButtonClick();       // extracts and shows the selected category
    // Closes the panel and shows the lines of a table just built (source line
    // first) or of the frequency text in the memo.
    void ShowGroupText(const std::vector<std::string>& lines);
    // Runs the group save dialog; true when the file is to be written. Sets
    // `fileName` to the name chosen (extension ".prn") and DialogCancelled;
    // the current file stays as it was.
    bool AskGroupFileName(std::string& fileName);
    // The category selected on the panel (1 to 13), 0 when none is.
    int SelectedGroupCategory() const;
    // The season count the Input page shows (the data set's Ns while the page has none).
    int PageSeasonCount() const;
    QGroupBox* RadioGroup1 = nullptr;                      // the frame "Output categories"
    IndexedArray<QRadioButton*, 1, 13> RadioButtons{};     // RadioButton1 to RadioButton13, children of Panel1
    QPushButton* Go_Button = nullptr;                      // "Go", bold
    QPushButton* Cancel_Button = nullptr;                  // "Cancel"
    std::string ResultInHand;    // the result file the Output page shows, which Go reads
    // --- end of output groups and group files ---

    // --- groups, graphs and the Graphics page ---
    // (graphics_page_*.cpp, graph_view.cpp)
    void BuildGraphicsPage();    // the Graphics page's image, cartoon and five buttons
    void Graphics_TabSheetShow();
    void ShowSymbolsButtonClick();  // shows OutputSymbolsForm
    void GraphOpen_Execute();
    void GraphSave_Execute();
    void ViewGraph_ButtonClick();   // "See graph" on the Output page
    // Draws the group in hand on a fresh picture; on no data sets GraphNotMade
    // after the message and leaves the picture, the page and Save graph alone.
    void DrawGraph();
    QLabel* GraphImage = nullptr;               // the graph or an opened picture, stretched to 747 x 447
    QLabel* SaltImage2 = nullptr;               // the cartoon shown while there is no graph
    QPushButton* GroupFileButton = nullptr;     // "Group file" (action GroupOpen)
    QPushButton* OutputFileButton = nullptr;    // "Output file" (action OutputOpen)
    QPushButton* ShowSymbolsButton = nullptr;   // "Symbols"
    QPushButton* SaveGraph_Button = nullptr;    // "Save graph" (action GraphSave)
    QPushButton* SeeGraphButton = nullptr;      // "Open graph " (action GraphOpen)
    QImage GraphPicture;                        // the picture GraphImage holds, at its own size
    bool GraphPictureOpened = false;            // GraphPicture was opened from a file, not drawn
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
    void FollowFocusedEdit(QWidget* now);  // the edit actions follow its selection
    QMetaObject::Connection editSelection_;
    void TabShown(int index);  // runs the show handler of the page just made current
};

// The one main window.
extern TMainForm* MainForm;
