// The checks that run when the user leaves a field of the input page, the
// handlers of the key combos, and the page's reader of real numbers. A value
// that fails gets a message with OK and is replaced by a fallback value.
#include <exception>

#include <QComboBox>
#include <QLineEdit>

#include "dataset/datamod.h"
#include "mainwindow/input_page_fields.h"
#include "mainwindow/main_form.h"
#include "platform/core/any_separator.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"

double TMainForm::StringToFloat(const std::string& text) {
    // A number typed with the other separator ("7,5" where the system writes
    // "7.5") is still the user's number; the readers of result and group
    // files share the same rule.
    return StrToFloatAnySep(text);
}

namespace {

// Steps 1 and 2 shared by the real-field checks: the field is rewritten with
// the number it holds, in the general number text. An unreadable text gets
// its message and the fallback; false then ends the check.
bool RewriteAsReal(TMainForm& form, QLineEdit* field, const char* fallback) {
    const std::string text = FieldText(field);
    try {
        SetFieldText(field, FloatToText(form.StringToFloat(text), DecimalSeparator()));
        return true;
    } catch (const std::exception&) {
        ShowMessage(text + " is not a valid real");
        SetFieldText(field, fallback);
        SetDecimalSeparator(form.SystemDecimalSeparator);
        return false;
    }
}

void MaximumSalinityExit(TMainForm& form, QLineEdit* field) {
    if (!RewriteAsReal(form, field, "8")) return;
    if (form.StringToFloat(FieldText(field)) < 0) {
        ShowMessage("The maximum salinity cannot be negative");
        SetFieldText(field, "8");
    }
}

}  // namespace

void TMainForm::CAmaxExit(QLineEdit* field) { MaximumSalinityExit(*this, field); }

void TMainForm::EditCBmaxExit(QLineEdit* field) { MaximumSalinityExit(*this, field); }

void TMainForm::EditIrrAreaExit(QLineEdit* field) {
    if (!RewriteAsReal(*this, field, "0")) return;
    const double value = StringToFloat(FieldText(field));
    if (value < 0) {
        ShowMessage("The irrigated area fraction cannot be negative");
        SetFieldText(field, "0");
    } else if (value > 1) {
        ShowMessage("The irrigated area fraction cannot be greater than unity");
        SetFieldText(field, "1");
    }
    // Also after a negative value was replaced: the page and the data set
    // are then in line at once, not only at the next rule run.
    ApplyInputRules();
}

void TMainForm::EditPumpingExit(QLineEdit* field) {
    if (!RewriteAsReal(*this, field, "0")) return;
    if (StringToFloat(FieldText(field)) < 0) {
        ShowMessage("The Pumping from wells cannot be negative");
        SetFieldText(field, "0");
    }
    ApplyInputRules();
}

void TMainForm::EditPumpingChange(QLineEdit* field) {
    const std::string text = FieldText(field);
    if (text.empty()) return;
    double value = 0;
    try {
        value = StringToFloat(text);
    } catch (const ConversionError&) {
        // Half-typed text: nothing to do until the field is left.
        SetDecimalSeparator(SystemDecimalSeparator);
        return;
    }
    if (value > 0) ApplyInputRules();
}

void TMainForm::EditSeasonDurationExit(QLineEdit* field) {
    const std::string text = FieldText(field);
    std::int32_t value = 0;
    if (!TryTextToInt(text, value)) {
        ShowMessage(text + " is not a valid integer");
        SetFieldText(field, "0");
        SetDecimalSeparator(SystemDecimalSeparator);
        return;
    }
    SetFieldText(field, IntToText(value));
    const int Ns = PageSeasonCount();
    if (Ns > 1 && (value < 1 || value > 13 - Ns)) {
        ShowMessage("The duration of the season ranges from 1 to " + IntToText(13 - Ns));
        SetFieldText(field, IntToText(12 / Ns));
    }
    if (Ns == 1 && value != 12) {
        ShowMessage("The duration of the season must be 12");
        SetFieldText(field, "12");
    }
}

void TMainForm::EditNrOfYearsExit(QLineEdit* field) {
    // No handling of its own: a text that is no integer, or an integer that
    // does not fit the data set's Ny, ends here with the error's message.
    const std::int32_t value = TextToInt(FieldText(field));
    if (value < 0 || value > 255) throw RangeError();
    DataMod.Ny = static_cast<std::uint8_t>(value);
    if (value > 99) {
        ShowMessage("The number of years (Ny) for calculations must be less than 100");
        SetFieldText(field, "99");
        DataMod.Ny = 99;
    }
}

int TMainForm::PageSeasonCount() const {
    // The page's rules follow the count the page shows.
    const int index = Combo2->currentIndex();
    return index < 0 ? DataMod.Ns : index + 1;
}

void TMainForm::ComboNrOfSeasonsExit() { DataMod.Ns = static_cast<std::uint8_t>(SelectedKey(Combo2) + 1); }

void TMainForm::ComboNrOfSeasonsChange() {
    const int n = SelectedKey(Combo2) + 1;
    for (int s = 1; s <= 4; ++s) {
        const bool on = s <= n;
        for (int row = 1; row <= 4; ++row) EnableField(SeasonEdits[row][s], on);
        for (int L = 4; L <= 15; ++L) {
            if (L == 11) continue;
            EnableField(GridEdits[L][2 * s - 1], on);
            EnableField(GridEdits[L][2 * s], on);
        }
    }
}

void TMainForm::ComboKdIndexExit() { DataMod.Kd = static_cast<std::uint8_t>(SelectedKey(Combo3)); }

void TMainForm::ComboKdIndexChange() {
    const bool drains = SelectedKey(Combo3) != 0;
    for (QWidget* f : {static_cast<QWidget*>(Edit20_1), static_cast<QWidget*>(Edit20_2),
                       static_cast<QWidget*>(Edit20_3), static_cast<QWidget*>(Edit21_1),
                       static_cast<QWidget*>(Edit21_2)}) {
        EnableField(f, drains);
    }
    for (int s = 1; s <= PageSeasonCount(); ++s) {
        EnableField(SeasonEdits[3][s], drains);
        EnableField(SeasonEdits[4][s], drains);
    }
    if (drains) ShowMessage(" A drainage system is installed. Please check the data in lines 20 and 21.");
}

void TMainForm::ComboKfIndexExit() {
    const int before = DataMod.Kf;
    DataMod.Kf = static_cast<std::uint8_t>(SelectedKey(Combo4));
    if (DataMod.Kf != before) ApplyInputRules();
}

void TMainForm::ComboKfIndexChange() {
    const int index = SelectedKey(Combo4);
    if (index == 1) ShowResponseInputs();
    else HideResponseInputs();
    const int before = DataMod.Kf;
    DataMod.Kf = static_cast<std::uint8_t>(index);
    if ((before == 0 && index == 1) || (before == 1 && index == 0)) ApplyInputRules();
}

void TMainForm::ComboAnnualIndexExit() {
    DataMod.Ky = static_cast<std::uint8_t>(SelectedKey(ComboKy));
    if (DataMod.Ky == 1) {
        EnableField(Combo4, false);
        HideResponseInputs();
    } else {
        EnableField(Combo4, true);
        if (DataMod.Kf == 1) {
            ShowField(Combo6, true);
            ApplyInputRules();
        }
    }
}
