// The input rules: enable the fields that apply and disable those that do
// not, show or hide the maximum salinities of the farmers' responses, and
// lock the initial-state inputs while a year-by-year series that has computed
// a year is under way (before that the page's initial state is the one the
// series starts from, and a refused year 1 must be put right there). On the way
// the page's A and B fractions of seasons 1..Ns are stored in the data set.
// Later steps override earlier ones, so the order of the steps is the rule.
#include <vector>

#include <QComboBox>
#include <QLineEdit>

#include "dataset/datamod.h"
#include "mainwindow/input_page_fields.h"
#include "mainwindow/main_form.h"
#include "run/model_run.h"
#include "platform/core/extended.h"

namespace {

// The season rows holding FsU, SDu and Frd.
constexpr int kFsURow = 2, kSDuRow = 3, kFrdRow = 4;

// The inputs of the initial state, fixed for the whole of a series (the
// model carries that state over from one year to the next).
std::vector<QWidget*> InitialStateInputs(const TMainForm& f) {
    return {f.Combo2,   f.Edit16_1, f.Edit16_2, f.Edit16_3, f.Edit16_4, f.Edit16_5, f.Edit16_6, f.Edit18_1,
            f.Edit18_2, f.Edit19_1, f.Edit19_2, f.Edit19_3, f.Edit19_4, f.Edit21_1, f.Edit21_2};
}

void Disable(QWidget* field) { EnableField(field, false); }
void Enable(QWidget* field) { EnableField(field, true); }

void DisableWithZero(QLineEdit* field) {
    EnableField(field, false);
    SetFieldText(field, "0");
}

}  // namespace

void TMainForm::ApplyInputRules() {
    TDataMod& d = DataMod;
    const int Ns = PageSeasonCount();
    auto real = [this](const QLineEdit* field) { return StringToFloat(FieldText(field)); };
    auto A = [&](int s) { return GridEdits[4][2 * s - 1]; };
    auto B = [&](int s) { return GridEdits[4][2 * s]; };

    // 1. Unlock.
    if (!ModelRun.SeriesPastFirstYear()) {
        for (QWidget* f : InitialStateInputs(*this)) Enable(f);
    }

    // 2. Drainage, by the Kd combo (no selection counts as "no").
    if (Combo3->currentIndex() == 1) {
        Disable(Edit18_1);
        for (QWidget* f : {Edit20_1, Edit20_2, Edit20_3, Edit21_1, Edit21_2}) Enable(f);
        for (int s = 1; s <= Ns; ++s) {
            Enable(SeasonEdits[kSDuRow][s]);
            Enable(SeasonEdits[kFrdRow][s]);
        }
    } else {
        Enable(Edit18_1);
        for (QLineEdit* f : {Edit20_1, Edit20_2, Edit20_3, Edit21_1, Edit21_2}) DisableWithZero(f);
        for (int s = 1; s <= Ns; ++s) {
            DisableWithZero(SeasonEdits[kSDuRow][s]);
            DisableWithZero(SeasonEdits[kFrdRow][s]);
        }
    }

    // 3. Sums over the seasons, and the seasons without unirrigated land.
    double sumA = 0;
    double sumB = 0;
    bool NoU[5] = {false, false, false, false, false};  // [1..4]: the season has no unirrigated land

    // 4. Season by season.
    for (int s = 1; s <= Ns; ++s) {
        d.A[s] = real(A(s));
        d.B[s] = real(B(s));
        sumA = static_cast<double>(static_cast<Extended>(sumA) + d.A[s]);
        sumB = static_cast<double>(static_cast<Extended>(sumB) + d.B[s]);
        QWidget* groupA[] = {GridEdits[5][2 * s - 1], GridEdits[7][2 * s - 1], GridEdits[7][2 * s],
                             GridEdits[10][2 * s - 1], GridEdits[14][2 * s - 1]};
        QWidget* groupB[] = {GridEdits[5][2 * s], GridEdits[8][2 * s - 1], GridEdits[8][2 * s],
                             GridEdits[10][2 * s], GridEdits[14][2 * s]};
        if (real(A(s)) < kNegligible) for (QWidget* f : groupA) Disable(f);
        if (real(B(s)) < kNegligible) for (QWidget* f : groupB) Disable(f);
        if (real(A(s)) >= kNegligible) for (QWidget* f : groupA) Enable(f);
        if (real(B(s)) >= kNegligible) for (QWidget* f : groupB) Enable(f);
        QWidget* groupU[] = {GridEdits[9][2 * s], GridEdits[13][2 * s - 1], GridEdits[13][2 * s]};
        const Extended AB = static_cast<Extended>(d.A[s]) + d.B[s];
        if (d.Kf == 0 && AB > kWhole) {
            NoU[s] = true;
            for (QWidget* f : groupU) Disable(f);
        }
        if (d.Kf == 1 || AB <= kWhole) {
            NoU[s] = false;
            for (QWidget* f : groupU) Enable(f);
        }
        // The well-water fraction applies only with pumping; its text stays.
        if (real(GridEdits[15][2 * s - 1]) < kNegligible) Disable(GridEdits[15][2 * s]);
        else Enable(GridEdits[15][2 * s]);
    }

    // 5. The FsU row.
    for (int s = 1; s <= Ns; ++s) {
        if (NoU[s]) Disable(SeasonEdits[kFsURow][s]);
    }
    for (int s = 1; s <= Ns; ++s) {
        if (!NoU[s]) Enable(SeasonEdits[kFsURow][s]);
    }

    // 6. The initial salinities go with season 1's land uses; Cu0 does not
    // depend on the farmers' responses.
    if (real(A(1)) < kNegligible) Disable(Edit19_1);
    if (real(B(1)) < kNegligible) Disable(Edit19_2);
    if (real(A(1)) >= kNegligible) Enable(Edit19_1);
    if (real(B(1)) >= kNegligible) Enable(Edit19_2);
    if (static_cast<Extended>(d.A[1]) + d.B[1] >= kWhole) Disable(Edit19_3);
    else Enable(Edit19_3);

    // 7. The maximum salinities, on the sums over the seasons.
    const bool responses = d.Kf == 1 && (sumA > kNegligible || sumB > kNegligible);
    ShowField(Edit2_3, responses);
    ShowField(Edit2_4, responses);

    // 8. Lock, whatever steps 2 and 6 decided.
    if (ModelRun.SeriesPastFirstYear()) {
        for (QWidget* f : InitialStateInputs(*this)) Disable(f);
    }
}

void TMainForm::HideResponseInputs() {
    ShowField(Combo6, false);
    ShowField(Edit2_3, false);
    ShowField(Edit2_4, false);
}

void TMainForm::ShowResponseInputs() {
    ShowField(Combo6, true);
    ShowField(Edit2_3, true);
    ShowField(Edit2_4, true);
}
