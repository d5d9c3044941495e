// Building the Input tab: the designed fixed area and lines 1, 2 and 16 to
// 21, then the run-time line numbers, season rows and grid of lines 4 to 15,
// in the order the creation handler builds them, with their handlers.
#include <vector>

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "mainwindow/input_page_fields.h"
#include "mainwindow/input_page_focus.h"
#include "mainwindow/input_page_hints.h"
#include "mainwindow/input_page_layout.h"
#include "mainwindow/main_form.h"
#include "platform/core/number_text.h"
#include "platform/qt/handler_guard.h"

namespace {

// Creates a caption at its designed spot. A null name leaves the label unnamed, as for the line
// numbers and the run-time season and grid captions, which are reached through LineLabels,
// SeasonLabels and GridLabels instead.
QLabel* NewLabel(QWidget* parent, const char* name, const std::string& text, int left, int top) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    if (name != nullptr) label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();  // captions take the size of their text
    return label;
}

// Fields take kFieldWidth by kFieldHeight unless the caller gives a size, as the title and
// explanation lines do (601 wide).
QLineEdit* NewEdit(QWidget* parent, const std::string& name, const std::string& text, int left, int top,
                   int width = kFieldWidth, int height = kFieldHeight) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(QString::fromStdString(name));
    edit->setGeometry(left, top, width, height);
    return edit;
}

// The combo opens on the item at `selected`, a zero-based index into `items`.
QComboBox* NewCombo(QWidget* parent, const char* name, const QStringList& items, int selected, int left,
                    int top) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    combo->setCurrentIndex(selected);
    combo->setGeometry(left, top, kFieldWidth, kFieldHeight);
    return combo;
}

// Text colour for the enabled states only: a disabled field keeps the
// style's grey, so the seasons that do not apply look disabled.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    // WindowText covers the labels, Text the line edits and ButtonText the combos.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, colour);
        p.setColor(g, QPalette::Text, colour);
        p.setColor(g, QPalette::ButtonText, colour);
    }
    w->setPalette(p);
}

// The bold form of the system's fixed-pitch font, used by the explanation lines and the progress
// memo.
QFont BoldFixedFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setBold(true);
    return f;
}

// Hints are shown as tooltips.
void SetHint(QWidget* field, const std::string& hint) { field->setToolTip(QString::fromStdString(hint)); }

}  // namespace

void TMainForm::BuildInputPage() {
    QWidget* page = Input_TabSheet;
    const QStringList noYes{"no", "yes"};

    // --- the fixed area ---
    Filename_Label = NewLabel(page, "Filename_Label", "File", 32, 12);
    // Stays hidden until InputOpen_Execute shows it next to the name of an opened file.
    Filename_Label->hide();
    FileNameLabel = NewLabel(page, "FileNameLabel", "", 112, 12);
    // Widened after adjustSize, which sized it to its empty text, so a long file name has room.
    FileNameLabel->resize(601, FileNameLabel->height());
    Title1_Label = NewLabel(page, "Title1_Label", "Title1", 32, 34);
    Title1_Edit = NewEdit(page, "Title1_Edit", "", 112, 30, 601, 21);
    Title1_Edit->setToolTip("The title also appears in the graphics");
    Title2_Label = NewLabel(page, "Title2_Label", "Title2", 32, 58);
    Title2_Edit = NewEdit(page, "Title2_Edit", "", 112, 53, 601, 21);
    Title2_Edit->setToolTip("This title also appears in the graphics");
    ExplainLabel1 = NewLabel(page, "ExplainLabel1", "Explanation", 16, 86);
    ExplainLabel2 = NewLabel(page, "ExplainLabel2", "of symbol", 16, 104);
    // Both explanation lines are built alike. They are read-only and never take focus, so clicking
    // them leaves the focus, and the explanation, on the data field.
    for (QLineEdit** e : {&ExplainEdit1, &ExplainEdit2}) {
        const bool first = (e == &ExplainEdit1);
        *e = NewEdit(page, first ? "ExplainEdit1" : "ExplainEdit2", "", 112, first ? 82 : 102, 601, 20);
        (*e)->setReadOnly(true);
        (*e)->setFocusPolicy(Qt::NoFocus);
        (*e)->setFont(BoldFixedFont());
        (*e)->setStyleSheet("QLineEdit { background: #e0ffff; color: navy; border: 1px solid #a0c0c0; }");
        (*e)->setToolTip("Explains the symbol indicated");
    }
    // Only the second line shows at start, and it carries the prompt.
    ExplainEdit1->hide();
    ExplainEdit2->setText("Click in a data field to see the explanation");

    ScrollBox1 = new QScrollArea(page);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setGeometry(8, 144, 721, 297);
    // The content keeps its own fixed size, kScrollContentWidth by kScrollContentHeight, so the
    // area scrolls over it instead of squeezing it.
    ScrollBox1->setWidgetResizable(false);
    ScrollBoxContent = new QWidget;
    ScrollBoxContent->setObjectName("ScrollBoxContent");
    ScrollBoxContent->resize(kScrollContentWidth, kScrollContentHeight);
    // Bold and navy are set on the content widget, and every label, field and combo created inside
    // it inherits them unless it sets its own.
    QFont bold = ScrollBoxContent->font();
    bold.setBold(true);
    ScrollBoxContent->setFont(bold);
    SetTextColour(ScrollBoxContent, QColor(0, 0, 128));
    ScrollBox1->setWidget(ScrollBoxContent);
    QWidget* box = ScrollBoxContent;

    InputSymbols_Button = new QPushButton("Symbols", page);
    InputSymbols_Button->setObjectName("InputSymbols_Button");
    InputSymbols_Button->setGeometry(318, kButtonTop, 90, 25);
    InputSymbols_Button->setToolTip("Shows a list of symbols used in the input file");
    KrHelpButton = new QPushButton("Kr Help", page);
    KrHelpButton->setObjectName("KrHelpButton");
    KrHelpButton->setGeometry(416, kButtonTop, 90, 25);
    KrHelpButton->setToolTip("Shows the rotation key options");
    Filesave_Button = new QPushButton(" Save / run ", page);
    Filesave_Button->setObjectName("Filesave_Button");
    Filesave_Button->setGeometry(512, kButtonTop, 97, 25);
    Filesave_Button->setToolTip("Save the data into a datafile and run the program with these");
    FileOpen_Button = new QPushButton("Open input file", page);
    FileOpen_Button->setObjectName("FileOpen_Button");
    FileOpen_Button->setGeometry(616, kButtonTop, 97, 25);
    // Each button runs its action only when that action exists; otherwise the button stays
    // unbound.
    if (InputSave != nullptr) BindButtonToAction(Filesave_Button, InputSave);
    if (InputOpen != nullptr) BindButtonToAction(FileOpen_Button, InputOpen);

    // The progress memo lies over the titles while a run shows its lines.
    WaitMemo = new QPlainTextEdit(page);
    WaitMemo->setObjectName("WaitMemo");
    WaitMemo->setGeometry(520, 0, 201, 113);
    WaitMemo->setReadOnly(true);
    WaitMemo->setFont(BoldFixedFont());
    WaitMemo->setStyleSheet("QPlainTextEdit { background: blue; color: yellow; }");
    WaitMemo->setToolTip("Follows the progress");
    WaitMemo->hide();
    // raise() puts the memo above the title fields it overlaps.
    WaitMemo->raise();

    // --- designed lines 1 and 2 ---
    Label1_1 = NewLabel(box, "Label1_1", "Area", 40, 10);
    Edit1_1 = NewEdit(box, "Edit1_1", "100", 40, 28);
    Label1_2 = NewLabel(box, "Label1_2", "Ns", 112, 10);
    // Starting choices are zero-based: Combo2 at 1 shows "2", Combo5 at 4 shows "4", and a no/yes
    // combo at 1 shows "yes".
    Combo2 = NewCombo(box, "Combo2", {"1", "2", "3", "4"}, 1, 112, 28);
    Label1_3 = NewLabel(box, "Label1_3", "Kd", 184, 10);
    Combo3 = NewCombo(box, "Combo3", noYes, 1, 184, 28);
    Label1_4 = NewLabel(box, "Label1_4", "Kf", 256, 10);
    Combo4 = NewCombo(box, "Combo4", noYes, 0, 256, 28);
    Label1_5 = NewLabel(box, "Label1_5", "Kr", 328, 10);
    Combo5 = NewCombo(box, "Combo5", {"0", "1", "2", "3", "4", "5", "6", "7"}, 4, 328, 28);
    Label1_6 = NewLabel(box, "Label1_6", "Krf", 400, 8);
    Combo6 = NewCombo(box, "Combo6", noYes, 1, 400, 28);
    Label2_1 = NewLabel(box, "Label2_1", "Ny", 40, 58);
    Edit2_1 = NewEdit(box, "Edit2_1", "10", 40, 76);
    Label2_2 = NewLabel(box, "Label2_2", "Ky", 112, 58);
    ComboKy = NewCombo(box, "ComboKy", noYes, 0, 112, 76);
    Label2_3 = NewLabel(box, "Label2_3", "CaMax", 328, 56);
    Edit2_3 = NewEdit(box, "Edit2_3", "8", 328, 72);
    Label2_4 = NewLabel(box, "Label2_4", "CbMax", 400, 56);
    Edit2_4 = NewEdit(box, "Edit2_4", "8", 400, 72);
    VersionNote = new QLabel("A version with a modernised input menu is available on request.", box);
    VersionNote->setObjectName("VersionNote");
    VersionNote->setGeometry(488, 32, 183, 48);
    VersionNote->setWordWrap(true);
    // Disabled, so the note is drawn in the style's grey rather than the content's navy.
    VersionNote->setEnabled(false);

    // --- designed lines 16 to 21 (placed at their tops in step 5) ---
    struct Designed {
        QLabel** label;
        QLineEdit** edit;
        const char* caption;
        const char* start;
    };
    // Order matters: lineOf and columnOf derive each entry's line and column from its index. An
    // entry inserted here shifts the object names of all entries after it.
    const Designed designed[] = {
        {&Label16_1, &Edit16_1, "Dro", "1"},      {&Label16_2, &Edit16_2, "PTro", "0.5"},
        {&Label16_3, &Edit16_3, "Dtr", "2"},      {&Label16_4, &Edit16_4, "PTtr", "0.5"},
        {&Label16_5, &Edit16_5, "Daq", "3"},      {&Label16_6, &Edit16_6, "PTaq", "0.5"},
        {&Label17_1, &Edit17_1, "PEro", "0.05"},  {&Label17_2, &Edit17_2, "FLro", "0.7"},
        {&Label17_3, &Edit17_3, "PEtr", "0.05"},  {&Label17_4, &Edit17_4, "FLtr", "0.8"},
        {&Label17_5, &Edit17_5, "PEaq", "0.08"},  {&Label17_6, &Edit17_6, "FLaq", "0.9"},
        {&Label18_1, &Edit18_1, "SCtr", "1"},     {&Label18_2, &Edit18_2, "SCaq", "1"},
        {&Label18_3, &Edit18_3, "SCic", "0.5"},   {&Label18_4, &Edit18_4, "SCigw", "0.5"},
        {&Label18_5, &Edit18_5, "SCrain", "0"},   {&Label19_1, &Edit19_1, "Ca0", "2"},
        {&Label19_2, &Edit19_2, "Cb0", "2"},      {&Label19_3, &Edit19_3, "Cu0", "2"},
        {&Label19_4, &Edit19_4, "Dw0", "1"},      {&Label19_5, &Edit19_5, "Dcr", "2"},
        {&Label20_1, &Edit20_1, "Ddr", "1.2"},    {&Label20_2, &Edit20_2, "QH1", "0.002"},
        {&Label20_3, &Edit20_3, "QH2", "0.001"},  {&Label21_1, &Edit21_1, "SCtrA", "1"},
        {&Label21_2, &Edit21_2, "SCtrB", "1"},
    };
    // Their line and column follow from the name, EditL_k.
    auto lineOf = [](int i) { return i < 6 ? 16 : i < 12 ? 17 : i < 17 ? 18 : i < 22 ? 19 : i < 25 ? 20 : 21; };
    auto columnOf = [](int i) {
        const int firsts[] = {0, 6, 12, 17, 22, 25};
        int c = i;
        for (int f : firsts) if (i >= f) c = i - f;
        return c + 1;
    };
    // Each label and field is created at its column's left and at top 0; step 5 moves them to
    // their line's tops.
    for (int i = 0; i < static_cast<int>(std::size(designed)); ++i) {
        const int L = lineOf(i);
        const int c = columnOf(i);
        const std::string name = "Edit" + IntToText(L) + "_" + IntToText(c);
        *designed[i].label = NewLabel(box, ("Label" + IntToText(L) + "_" + IntToText(c)).c_str(),
                                      designed[i].caption, ColumnLeft(c), 0);
        *designed[i].edit = NewEdit(box, name, designed[i].start, ColumnLeft(c), 0);
    }

    // Captions and hints of the designed fields.
    const std::pair<QWidget*, QLabel*> captioned[] = {
        {Edit1_1, Label1_1},   {Combo2, Label1_2},    {Combo3, Label1_3},    {Combo4, Label1_4},
        {Combo5, Label1_5},    {Combo6, Label1_6},    {Edit2_1, Label2_1},   {ComboKy, Label2_2},
        {Edit2_3, Label2_3},   {Edit2_4, Label2_4},   {Edit16_1, Label16_1}, {Edit16_2, Label16_2},
        {Edit16_3, Label16_3}, {Edit16_4, Label16_4}, {Edit16_5, Label16_5}, {Edit16_6, Label16_6},
        {Edit17_1, Label17_1}, {Edit17_2, Label17_2}, {Edit17_3, Label17_3}, {Edit17_4, Label17_4},
        {Edit17_5, Label17_5}, {Edit17_6, Label17_6}, {Edit18_1, Label18_1}, {Edit18_2, Label18_2},
        {Edit18_3, Label18_3}, {Edit18_4, Label18_4}, {Edit18_5, Label18_5}, {Edit19_1, Label19_1},
        {Edit19_2, Label19_2}, {Edit19_3, Label19_3}, {Edit19_4, Label19_4}, {Edit19_5, Label19_5},
        {Edit20_1, Label20_1}, {Edit20_2, Label20_2}, {Edit20_3, Label20_3}, {Edit21_1, Label21_1},
        {Edit21_2, Label21_2},
    };
    // DesignedFieldHint is looked up by the field's object name. The field gets the hint and its
    // caption gets the caption tip.
    for (const auto& [field, label] : captioned) {
        SetCaption(field, label);
        const DesignedHint& h = DesignedFieldHint(field->objectName().toStdString());
        SetHint(field, h.hint);
        SetHint(label, h.captionTip);
    }

    // enterEdit gives a field only an enter handler and onExit gives it only an exit handler, each
    // leaving the other empty. Every handler runs inside Guard.
    InputFocus = new InputFocusWatcher(this);
    auto enterEdit = [this](QWidget* f) { InputFocus->Watch(f, [this, f] { Guard([&] { EditEnter(f); }); }, {}); };
    auto onExit = [this](QLineEdit* f, void (TMainForm::*handler)(QLineEdit*)) {
        InputFocus->Watch(f, {}, [this, f, handler] { Guard([&] { (this->*handler)(f); }); });
    };

    // 1. The line numbers, and "end" below the last line.
    for (int L = 1; L <= 21; ++L) {
        // LineLabels takes indices 1 to 21 for the lines and 22 for "end"; index 0 is not used
        // here.
        LineLabels[L] = NewLabel(box, nullptr, IntToText(L), kLineNumberLeft, LineNumberTop(L));
    }
    LineLabels[22] = NewLabel(box, nullptr, "end", kLineNumberLeft, kEndLabelTop);

    // 2. The season rows, row by row and season by season.
    for (int row = 1; row <= 4; ++row) {
        // The rows come from kSeasonRows, one by one. A field's left is firstLeft plus kColumnStep
        // per season past the first, so season 1 sits at firstLeft.
        const SeasonRow& r = kSeasonRows[row - 1];
        for (int s = 1; s <= 4; ++s) {
            const int left = r.firstLeft + kColumnStep * (s - 1);
            QLabel* label = NewLabel(box, nullptr, r.caption + IntToText(s), left, CaptionTop(r.line));
            // Seasons 1 and 2 start enabled at the row's start value; seasons 3 and 4 start
            // disabled at -1.
            QLineEdit* edit = NewEdit(box, r.caption + IntToText(s), s <= 2 ? r.start : "-1", left, FieldTop(r.line));
            SeasonLabels[row][s] = label;
            SeasonEdits[row][s] = edit;
            SetCaption(edit, label);
            const std::string hint = SeasonHint(r.hint, s);
            SetHint(edit, hint);
            SetHint(label, hint);
            enterEdit(edit);
            if (s > 2) EnableField(edit, false);
            // Only the first season row gets an exit handler.
            if (row == 1) onExit(edit, &TMainForm::EditSeasonDurationExit);
        }
    }

    // 3. The grid's fields, every one starting with "0"; then the Area field.
    for (int L = kFirstGridLine; L <= kLastGridLine; ++L) {
        // The kFsULine line has no grid fields; the tab order below puts season row 2 in its
        // place.
        if (L == kFsULine) continue;
        for (int c = 1; c <= 8; ++c) {
            // All eight columns get a field named by GridFieldName; their captions come in step 6.
            GridEdits[L][c] = NewEdit(box, GridFieldName(L, c), "0", ColumnLeft(c), FieldTop(L));
        }
    }
    Edit1_1->setVisible(true);
    Edit1_1->setEnabled(true);

    // 4. The designed combos.
    InputFocus->Watch(Combo2, [this] { Guard([&] { ComboEnter(Combo2); }); },
                      [this] { Guard([&] { ComboNrOfSeasonsExit(); }); });
    // activated is emitted only when the user picks an item, not on setCurrentIndex, so filling
    // the page from a file does not run these Change handlers.
    connect(Combo2, &QComboBox::activated, this, Guarded([this] { ComboNrOfSeasonsChange(); }));
    InputFocus->Watch(Combo3, [this] { Guard([&] { ComboEnter(Combo3); }); },
                      [this] { Guard([&] { ComboKdIndexExit(); }); });
    connect(Combo3, &QComboBox::activated, this, Guarded([this] { ComboKdIndexChange(); }));
    InputFocus->Watch(Combo4, [this] { Guard([&] { ComboEnter(Combo4); }); },
                      [this] { Guard([&] { ComboKfIndexExit(); }); });
    connect(Combo4, &QComboBox::activated, this, Guarded([this] { ComboKfIndexChange(); }));
    // Combo5 and Combo6 only update the explanation on entry; they have no exit or change handler.
    InputFocus->Watch(Combo5, [this] { Guard([&] { ComboEnter(Combo5); }); }, {});
    InputFocus->Watch(Combo6, [this] { Guard([&] { ComboEnter(Combo6); }); }, {});
    InputFocus->Watch(ComboKy, [this] { Guard([&] { ComboEnter(ComboKy); }); },
                      [this] { Guard([&] { ComboAnnualIndexExit(); }); });
    // A new choice in ComboKy only refreshes the explanation, through the enter handler.
    connect(ComboKy, &QComboBox::activated, this, Guarded([this] { ComboEnter(ComboKy); }));

    // 5. Lines 16 to 21 at their tops; their fields, and line 2's, show hints.
    for (const Designed& d : designed) {
        // The line number is read back from the object name: "Edit19_3" loses "Edit", leaving
        // "19_3", whose part before '_' is 19.
        const int L = (*d.edit)->objectName().mid(4).section('_', 0, 0).toInt();
        (*d.label)->move((*d.label)->x(), CaptionTop(L));
        (*d.edit)->move((*d.edit)->x(), FieldTop(L));
        enterEdit(*d.edit);
    }
    for (QLineEdit* e : {Edit2_1, Edit2_3, Edit2_4}) enterEdit(e);
    onExit(Edit2_1, &TMainForm::EditNrOfYearsExit);
    onExit(Edit2_3, &TMainForm::CAmaxExit);
    onExit(Edit2_4, &TMainForm::EditCBmaxExit);

    // 6. The grid's captions and hints, season by season, both columns.
    for (int s = 1; s <= 4; ++s) {
        for (int L = kFirstGridLine; L <= kLastGridLine; ++L) {
            if (L == kFsULine) continue;
            const GridLine& g = GridLineOf(L);
            for (int half = 0; half < 2; ++half) {
                // Season s owns columns 2s-1 and 2s: for s = 3, half 0 is column 5 and half 1 is
                // column 6.
                const int c = 2 * s - 1 + half;
                QLineEdit* edit = GridEdits[L][c];
                const std::string caption = (half == 0 ? g.first : g.second) + IntToText(s);
                QLabel* label = NewLabel(box, nullptr, caption, ColumnLeft(c), CaptionTop(L));
                GridLabels[L][c] = label;
                SetCaption(edit, label);
                const std::string hint = SeasonHint(half == 0 ? g.firstHint : g.secondHint, s);
                SetHint(edit, hint);
                SetHint(label, hint);
                enterEdit(edit);
                // The area line starts at 0.4 and 0.3 instead of the grid's 0, and checks its
                // fields on exit.
                if (L == kAreaLine) {
                    SetFieldText(edit, half == 0 ? "0.4" : "0.3");
                    onExit(edit, &TMainForm::EditIrrAreaExit);
                }
                // On the pumping line, only the first column of each season gets exit and change
                // handlers.
                if (L == kPumpingLine && half == 0) {
                    onExit(edit, &TMainForm::EditPumpingExit);
                    connect(edit, &QLineEdit::textChanged, this, Guarded([this, edit] { EditPumpingChange(edit); }));
                }
                // This runs after the area values are set, so for seasons 3 and 4 the -1 replaces
                // 0.4 and 0.3.
                if (s > 2) {
                    EnableField(edit, false);
                    SetFieldText(edit, "-1");
                }
            }
        }
    }

    // The Tab key follows the lines of the page, left to right.
    std::vector<QWidget*> order{Edit1_1, Combo2, Combo3, Combo4, Combo5, Combo6, Edit2_1, ComboKy, Edit2_3, Edit2_4};
    for (int s = 1; s <= 4; ++s) order.push_back(SeasonEdits[1][s]);
    for (int L = kFirstGridLine; L <= kLastGridLine; ++L) {
        // At kFsULine, which has no grid fields, season row 2 takes that line's place.
        if (L == kFsULine) {
            for (int s = 1; s <= 4; ++s) order.push_back(SeasonEdits[2][s]);
            continue;
        }
        for (int c = 1; c <= 8; ++c) order.push_back(GridEdits[L][c]);
    }
    for (QWidget* w : {Edit16_1, Edit16_2, Edit16_3, Edit16_4, Edit16_5, Edit16_6, Edit17_1, Edit17_2, Edit17_3,
                       Edit17_4, Edit17_5, Edit17_6, Edit18_1, Edit18_2, Edit18_3, Edit18_4, Edit18_5, Edit19_1,
                       Edit19_2, Edit19_3, Edit19_4, Edit19_5, Edit20_1, Edit20_2, Edit20_3}) {
        order.push_back(w);
    }
    for (int s = 1; s <= 4; ++s) order.push_back(SeasonEdits[3][s]);
    order.push_back(Edit21_1);
    order.push_back(Edit21_2);
    for (int s = 1; s <= 4; ++s) order.push_back(SeasonEdits[4][s]);
    QWidget* previous = nullptr;
    // Each setTabOrder call links one pair, so chaining consecutive pairs builds the whole order;
    // the first widget needs no predecessor.
    for (QWidget* w : order) {
        if (previous != nullptr) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    ScrollBox1->verticalScrollBar()->setValue(0);
}
