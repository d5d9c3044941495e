#include "run/model_run.h"
#include "mainwindow/main_form.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QShowEvent>

#include "dataset/datamod.h"
#include "mainwindow/application_windows.h"
#include "mainwindow/close_form.h"
#include "mainwindow/help_form.h"
#include "mainwindow/input_symbols_form.h"
#include "model/model.h"
#include "platform/core/file_system.h"
#include "platform/core/decimal_separator.h"
#include "platform/qt/handler_guard.h"
#include "platform/qt/jpeg_decoder.h"
#include "resources/resource_texts.h"

TMainForm* MainForm = nullptr;

namespace {

// A page's widgets are placed at fixed pixel positions, as they were designed.
QWidget* NewPage(QTabWidget* pages, const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, QString::fromLatin1(caption));
    return page;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : TBaseForm(parent) {
    // Set before anything else, so the creation handler already reaches the
    // one main window through MainForm.
    MainForm = this;
    setObjectName("MainForm");
    setWindowTitle(QStringLiteral("Korvane, Ostrivan Model"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    setCentralWidget(PageControl1);
    Intro_Tabsheet = NewPage(PageControl1, "Intro_Tabsheet", " Intro ");
    Input_TabSheet = NewPage(PageControl1, "Input_TabSheet", " Input ");
    Figure_TabSheet = NewPage(PageControl1, "Figure_TabSheet", " Figure ");
    Output_TabSheet = NewPage(PageControl1, "Output_TabSheet", " Output ");
    Graphics_TabSheet = NewPage(PageControl1, "Graphics_TabSheet", " Graphics ");

    // The actions first: the pages bind their buttons to them.
    BuildActions();
    BuildMenu();
    BuildIntroPage();
    BuildFigurePage();
    BuildOutputPage();
    BuildGraphicsPage();
    SetClientSize(kClientWidth, kClientHeight);

    FormCreate();

    // Connected after the creation handler, whose tab change must not run
    // a show handler: the pages are shown only once the window is.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) {
                // A page is shown only when its window is: a tab changed while
                // the window is hidden runs its handler at the next show.
                if (isVisible()) Guard([&] { TabShown(index); });
            });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocusedEdit(now); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdateEditActions(); });
}

TMainForm::~TMainForm() {
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::BuildIntroPage() {
    Intro_Memo = new QPlainTextEdit(Intro_Tabsheet);
    Intro_Memo->setObjectName("Intro_Memo");
    Intro_Memo->setReadOnly(true);
    Intro_Memo->setGeometry(16, 16, 577, 457);
    Intro_Memo->setStyleSheet("QPlainTextEdit { background: #c0c0c0; color: black; }");
    QFont font = Intro_Memo->font();
    font.setPointSize(11);
    Intro_Memo->setFont(font);
    QString text = IntroText();
    Intro_Memo->setPlainText(text.isEmpty() ? QStringLiteral("K O R V A N E\n\n(ostrivan model)") : text);

    LogoImage = new QLabel(Intro_Tabsheet);
    LogoImage->setObjectName("LogoImage");
    LogoImage->setGeometry(610, 16, 120, 120);
    LogoImage->setToolTip(QString::fromLatin1(kLogoTooltip));
    QPixmap logo(QString::fromLatin1(kLogoBitmapPath));
    if (!logo.isNull()) LogoImage->setPixmap(logo);
}

void TMainForm::BuildFigurePage() {
    Figure_Image = new QLabel(Figure_TabSheet);
    Figure_Image->setObjectName("Figure_Image");
    Figure_Image->setGeometry(14, 4, 720, 450);
    Figure_Image->setAlignment(Qt::AlignCenter);
    QImage figure;
    std::string error;
    if (DecodeJpegResource(QString::fromLatin1(kFigureJpegPath), figure, error)) {
        Figure_Image->setPixmap(QPixmap::fromImage(figure));
    } else {
        // A program built without its pictures still opens the tab.
        Figure_Image->setText(QString::fromStdString(error));
    }

    FigureButton = new QPushButton(QStringLiteral("Symbols list"), Figure_TabSheet);
    FigureButton->setObjectName("FigureButton");
    FigureButton->setGeometry(616, 458, 113, 25);
    connect(FigureButton, &QPushButton::clicked, this, Guarded([this] { FigureButtonClick(); }));
}

void TMainForm::BuildActions() {
    struct Spec {
        QAction** action;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;
    };
    const Spec specs[] = {
        {&EditCopy1, "EditCopy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), false},
        {&EditCut1, "EditCut1", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), false},
        {&EditPaste1, "EditPaste1", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), false},
        {&EditDelete1, "EditDelete1", "&Delete", QKeySequence(Qt::Key_Delete), false},
        // No shortcut: Ctrl+X belongs to Cut, and two actions on one key fire neither.
        {&FileExit1, "FileExit1", "ProgramE&xit", QKeySequence(), true},
        {&InputOpen, "InputOpen", "&InputOpen", QKeySequence(Qt::CTRL | Qt::Key_I), true},
        {&OutputOpen, "OutputOpen", "&OutputOpen", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {&InputSave, "InputSave", "Input&Save", QKeySequence(), false},
        {&GraphOpen, "GraphOpen", "&GraphOpen", QKeySequence(Qt::CTRL | Qt::Key_G), true},
        {&GraphSave, "GraphSave", "g&RaphSave", QKeySequence(Qt::CTRL | Qt::Key_R), false},
        {&FilePrint, "FilePrint", "File&Print", QKeySequence(Qt::CTRL | Qt::Key_P), true},
        {&GroupSave, "GroupSave", "Save group", QKeySequence(), true},
        {&GroupOpen, "GroupOpen", "Gro&upOpen", QKeySequence(Qt::CTRL | Qt::Key_U), true},
    };
    for (const Spec& s : specs) {
        auto* action = new QAction(QString::fromLatin1(s.caption), this);
        action->setObjectName(s.name);
        action->setShortcut(s.shortcut);
        action->setEnabled(s.enabled);
        // The shortcuts work wherever the main window has the focus.
        addAction(action);
        *s.action = action;
        ActionList1.push_back(action);
    }

    // The one action with a hint of its own; a button bound to an action
    // keeps the hint it was given.
    OutputOpen->setToolTip(QStringLiteral("Open an output file"));

    auto bind = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    bind(FileExit1, &TMainForm::FileExit1_Execute);
    bind(InputOpen, &TMainForm::InputOpen_Execute);
    bind(OutputOpen, &TMainForm::OutputOpen_Execute);
    bind(InputSave, &TMainForm::InputSave_Execute);
    bind(GraphOpen, &TMainForm::GraphOpen_Execute);
    bind(GraphSave, &TMainForm::GraphSave_Execute);
    bind(FilePrint, &TMainForm::FilePrint_Execute);
    bind(GroupSave, &TMainForm::GroupSave_Execute);
    bind(GroupOpen, &TMainForm::GroupOpen_Execute);
    bind(EditCut1, &TMainForm::EditCut1_Execute);
    bind(EditCopy1, &TMainForm::EditCopy1_Execute);
    bind(EditPaste1, &TMainForm::EditPaste1_Execute);
    bind(EditDelete1, &TMainForm::EditDelete1_Execute);
}

void TMainForm::BuildMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    setMenuBar(MainMenu1);
    FileMenu = MainMenu1->addMenu(QStringLiteral("File"));
    for (QAction* a : {InputOpen, OutputOpen, GraphOpen, FilePrint, FileExit1, GroupOpen}) FileMenu->addAction(a);
    EditMenu = MainMenu1->addMenu(QStringLiteral("&Edit"));
    for (QAction* a : {EditCut1, EditCopy1, EditPaste1, EditDelete1}) EditMenu->addAction(a);
    connect(EditMenu, &QMenu::aboutToShow, this, [this] { UpdateEditActions(); });
}

void TMainForm::BindButtonToAction(QPushButton* button, QAction* action) {
    button->setEnabled(action->isEnabled());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
}

void TMainForm::FormCreate() {
    // 1. The Intro tab first, whatever tab was current.
    PageControl1->setCurrentIndex(kIntroTab);
    // 2. The Intro text from its top.
    if (ScrollBox1 != nullptr) ScrollBox1->verticalScrollBar()->setValue(0);
    // 3. The start-up folder, also the dialogs' first folder.
    StartFolder = ::CurrentFolder();
    SetDialogFolders(StartFolder);
    // 4. Save/run waits for the Input page to be shown.
    InputSave->setEnabled(false);
    // 5. No output, group or input loaded yet.
    OutputLoaded = false;
    GroupReady = false;
    InputLoaded = false;
    // 6. Only here: each once-only warning is given once per start of the program.
    ClearOnceOnlyWarningFlags();
    // 7. The first Save/run starts from new input.
    ModelRun.StartOver();
    // 8. The Input page's fields and its two help buttons.
    BuildInputPage();
    if (KrHelpButton != nullptr) {
        connect(KrHelpButton, &QPushButton::clicked, this, Guarded([this] { KrHelpButton_Click(); }));
    }
    if (InputSymbols_Button != nullptr) {
        connect(InputSymbols_Button, &QPushButton::clicked, this,
                Guarded([this] { InputSymbols_ButtonClick(); }));
    }
    // 9. Read by the program's main block right after the application object existed.
    SystemDecimalSeparator = ::SystemDecimalSeparator();
}

void TMainForm::SetDialogFolders(const std::string& folder) {
    // The dialogs of the one main window, whichever instance is asked.
    TMainForm* form = MainForm;
    for (FileDialog* d : {&form->InputOpen_Dialog, &form->InputSave_Dialog, &form->OutputOpen_Dialog,
                          &form->GraphOpen_Dialog, &form->GraphSave_Dialog, &form->GroupOpen_Dialog,
                          &form->GroupSave_Dialog}) {
        d->InitialDir = folder;
    }
}
