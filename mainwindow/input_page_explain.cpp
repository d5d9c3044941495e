// Entering a field of the input page shows its hint in the two explanation
// lines: a hint of more than 70 characters is cut at exactly 70, not at a
// word; the blanks inside the hints place the cut between words.
#include <QLineEdit>

#include "mainwindow/input_page_hints.h"
#include "mainwindow/main_form.h"

namespace {

void Explain(TMainForm& form, const QWidget* field) {
    const HintLines lines = SplitHint(field->toolTip().toStdString());
    if (lines.twoLines) {
        form.ExplainEdit1->setText(QString::fromStdString(lines.first));
        form.ExplainEdit1->setVisible(true);
    } else {
        form.ExplainEdit1->setVisible(false);
    }
    form.ExplainEdit2->setText(QString::fromStdString(lines.second));
}

}  // namespace

void TMainForm::EditEnter(QWidget* field) { Explain(*this, field); }

void TMainForm::ComboEnter(QWidget* combo) { Explain(*this, combo); }
