// Field helpers of the input page.
#include "mainwindow/input_page_fields.h"

#include <QVariant>

#include "platform/core/errors.h"

namespace {
// Name of the property in which a field keeps its caption label; SetCaption writes it and
// CaptionOf reads it, so both go through this one constant.
constexpr char kCaptionProperty[] = "korvaneCaption";
}

void SetCaption(QWidget* field, QLabel* caption) {
    field->setProperty(kCaptionProperty, QVariant::fromValue(static_cast<QObject*>(caption)));
}

// A field never given a caption has no such property, so the value is a null QObject and the cast
// returns nullptr; EnableField and ShowField then act on the field alone.
QLabel* CaptionOf(const QWidget* field) {
    return qobject_cast<QLabel*>(field->property(kCaptionProperty).value<QObject*>());
}

void EnableField(QWidget* field, bool enabled) {
    field->setEnabled(enabled);
    if (QLabel* caption = CaptionOf(field)) caption->setEnabled(enabled);
}

void ShowField(QWidget* field, bool visible) {
    field->setVisible(visible);
    if (QLabel* caption = CaptionOf(field)) caption->setVisible(visible);
}

std::string FieldText(const QLineEdit* field) { return field->text().toStdString(); }

void SetFieldText(QLineEdit* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
}

int SelectedKey(const QComboBox* combo) {
    const int index = combo->currentIndex();
    if (index < 0) throw RangeError();
    return index;
}

void SelectKey(QComboBox* combo, int key) {
    // A key outside 0..count-1 clears the selection: key 4 on a combo of four items selects
    // nothing.
    combo->setCurrentIndex(key >= 0 && key < combo->count() ? key : -1);
}
