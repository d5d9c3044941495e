#pragma once
// Small helpers the input page's files share: a field is an edit (or combo)
// together with its caption label, and enabling, disabling, showing or hiding
// a field always acts on both. Texts cross between the page and the program
// as UTF-8.
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

// Records `caption` as the caption label of `field`.
void SetCaption(QWidget* field, QLabel* caption);
// The caption label of `field`, or nullptr.
QLabel* CaptionOf(const QWidget* field);

// Enables or disables the field and its caption.
void EnableField(QWidget* field, bool enabled);
// Shows or hides the field and its caption.
void ShowField(QWidget* field, bool visible);

std::string FieldText(const QLineEdit* field);
void SetFieldText(QLineEdit* field, const std::string& text);

// The key a combo shows: the index of its selected item. A combo without a
// selected item is a RangeError, so an index of -1 never reaches the data set.
int SelectedKey(const QComboBox* combo);

// Selects the item whose index is `key`, or no item when the combo has none
// of that index. Raises no handler (only a user's choice does).
void SelectKey(QComboBox* combo, int key);
