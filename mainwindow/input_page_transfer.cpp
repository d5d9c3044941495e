// Moving the data set onto the input page and back. The page mirrors the
// numbered lines of the input file; collecting also fills in the values of
// a land use that is absent in a season and hands the unirrigated fraction
// of each season to the model (UInput).
#include <QComboBox>
#include <QLineEdit>

#include "dataset/datamod.h"
#include "mainwindow/input_page_fields.h"
#include "mainwindow/input_page_fill.h"
#include "mainwindow/main_form.h"
#include "model/run_state.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"
#include "platform/core/number_text.h"

namespace {

// The season rows of the page.
constexpr int kTsRow = 1, kFsURow = 2, kSDuRow = 3, kFrdRow = 4;

void Show(QLineEdit* field, double value) { SetFieldText(field, FloatToText(value, DecimalSeparator())); }

void NotApplicable(QLineEdit* field) {
    EnableField(field, false);
    SetFieldText(field, "-1");
}

// The data-set fields of grid lines 5 to 15 (line 11 is the FsU row).
struct GridPair {
    int line;
    SeasonArray TDataMod::*first;
    SeasonArray TDataMod::*second;
};
constexpr GridPair kLines5To10[] = {
    {5, &TDataMod::RcA, &TDataMod::RcB}, {6, &TDataMod::Lc, &TDataMod::Io},
    {7, &TDataMod::IaA, &TDataMod::EpA}, {8, &TDataMod::IaB, &TDataMod::EpB},
    {9, &TDataMod::Pp, &TDataMod::EpU},  {10, &TDataMod::FsA, &TDataMod::FsB},
};
constexpr GridPair kLines12To15[] = {
    {12, &TDataMod::Gi, &TDataMod::Go},
    {13, &TDataMod::SiU, &TDataMod::SoU},
    {14, &TDataMod::SoA, &TDataMod::SoB},
    {15, &TDataMod::Gw, &TDataMod::Fw},
};

}  // namespace

void TMainForm::ShowInputData() {
    TDataMod& d = DataMod;
    const int Ns = d.Ns;

    // 1. Lines 1 and 2.
    Show(Edit1_1, d.Area);
    SelectKey(Combo2, Ns - 1);
    SelectKey(Combo3, d.Kd);
    SelectKey(Combo4, d.Kf);
    SelectKey(Combo5, d.Kr);
    SelectKey(Combo6, d.Krf);
    SetFieldText(Edit2_1, IntToText(d.Ny));
    Show(Edit2_3, d.CAmax);
    Show(Edit2_4, d.CBmax);
    SelectKey(ComboKy, d.Ky);

    // 2. The season rows: seasons beyond Ns do not apply. (An Ns above 4
    // from a malformed file ends here with the range error.)
    for (int row = 1; row <= 4; ++row) {
        for (int s = 1; s <= Ns; ++s) EnableField(SeasonEdits[row][s], true);
        for (int s = Ns + 1; s <= 4; ++s) NotApplicable(SeasonEdits[row][s]);
    }
    // 3. The season durations.
    for (int s = 1; s <= Ns; ++s) Show(SeasonEdits[kTsRow][s], d.Ts[s]);
    // 4. The grid's columns of seasons beyond Ns.
    for (int L = 4; L <= 15; ++L) {
        if (L == 11) continue;
        for (int c = 1; c <= 2 * Ns; ++c) EnableField(GridEdits[L][c], true);
        for (int c = 2 * Ns + 1; c <= 8; ++c) NotApplicable(GridEdits[L][c]);
    }
    // 5. Line 4; an exactly absent land use disables its rice key, storage
    // efficiency and surface drainage (the input rules then apply the threshold).
    for (int s = 1; s <= Ns; ++s) {
        Show(GridEdits[4][2 * s - 1], d.A[s]);
        if (d.A[s] == 0) {
            for (int L : {5, 10, 14}) EnableField(GridEdits[L][2 * s - 1], false);
        }
        Show(GridEdits[4][2 * s], d.B[s]);
        if (d.B[s] == 0) {
            for (int L : {5, 10, 14}) EnableField(GridEdits[L][2 * s], false);
        }
    }
    // 6. Lines 5 to 15, line 11 being the FsU row.
    for (const GridPair& g : kLines5To10) {
        for (int s = 1; s <= Ns; ++s) {
            Show(GridEdits[g.line][2 * s - 1], (d.*g.first)[s]);
            Show(GridEdits[g.line][2 * s], (d.*g.second)[s]);
        }
    }
    for (int s = 1; s <= Ns; ++s) Show(SeasonEdits[kFsURow][s], d.FsU[s]);
    for (const GridPair& g : kLines12To15) {
        for (int s = 1; s <= Ns; ++s) {
            Show(GridEdits[g.line][2 * s - 1], (d.*g.first)[s]);
            Show(GridEdits[g.line][2 * s], (d.*g.second)[s]);
            if (g.line == 15) {
                // Without pumping the well-water fraction does not apply.
                if (d.Gw[s] < kNegligible) NotApplicable(GridEdits[15][2 * s]);
                else EnableField(GridEdits[15][2 * s], true);
            }
        }
    }
    // 7. Lines 16 to 19.
    Show(Edit16_1, d.Dr);
    Show(Edit16_2, d.Ptr);
    Show(Edit16_3, d.Dx);
    Show(Edit16_4, d.Ptx);
    Show(Edit16_5, d.Dq);
    Show(Edit16_6, d.Ptq);
    Show(Edit17_1, d.Per);
    Show(Edit17_2, d.Flr);
    Show(Edit17_3, d.Pex);
    Show(Edit17_4, d.Flx);
    Show(Edit17_5, d.Peq);
    Show(Edit17_6, d.Flq);
    Show(Edit18_1, d.Cx0);
    Show(Edit18_2, d.Cq0);
    Show(Edit18_3, d.Cic);
    Show(Edit18_4, d.Ch);
    Show(Edit18_5, d.Cp);
    Show(Edit19_1, d.CA0);
    Show(Edit19_2, d.CB0);
    Show(Edit19_3, d.CU0);
    Show(Edit19_4, d.Dw0);
    Show(Edit19_5, d.Dc);
    // 8. Lines 20 and 21 only with drains; otherwise their fixed fields keep
    // their texts until the input rules clear them.
    if (d.Kd == 1) {
        Show(Edit20_1, d.Dd);
        Show(Edit20_2, d.QH1);
        Show(Edit20_3, d.QH2);
        for (int s = 1; s <= Ns; ++s) {
            Show(SeasonEdits[kSDuRow][s], d.Gu[s]);
            EnableField(SeasonEdits[kSDuRow][s], true);
        }
        Show(Edit21_1, d.Cxa0);
        Show(Edit21_2, d.Cxb0);
        for (int s = 1; s <= Ns; ++s) {
            Show(SeasonEdits[kFrdRow][s], d.Frd[s]);
            EnableField(SeasonEdits[kFrdRow][s], true);
        }
        for (int s = Ns + 1; s <= 4; ++s) {
            NotApplicable(SeasonEdits[kSDuRow][s]);
            NotApplicable(SeasonEdits[kFrdRow][s]);
        }
    } else {
        for (int s = 1; s <= 4; ++s) {
            NotApplicable(SeasonEdits[kSDuRow][s]);
            NotApplicable(SeasonEdits[kFrdRow][s]);
        }
    }
}

void TMainForm::CollectInputData() {
    TDataMod& d = DataMod;
    auto real = [this](const QLineEdit* field) { return StringToFloat(FieldText(field)); };

    // 1, 2. A combo without a selected item is a range error for every key,
    // Ns included, so no key outside its items is ever stored.
    d.Area = real(Edit1_1);
    d.Ns = static_cast<std::uint8_t>(SelectedKey(Combo2) + 1);
    d.Kd = static_cast<std::uint8_t>(SelectedKey(Combo3));
    d.Kf = static_cast<std::uint8_t>(SelectedKey(Combo4));
    d.Kr = static_cast<std::uint8_t>(SelectedKey(Combo5));
    d.Krf = static_cast<std::uint8_t>(SelectedKey(Combo6));
    // 3. The number of years, which must fit in a byte.
    const std::int32_t Ny = TextToInt(FieldText(Edit2_1));
    if (Ny < 0 || Ny > 255) throw RangeError();
    d.Ny = static_cast<std::uint8_t>(Ny);
    // 4, 5. The response thresholds and the year-by-year key.
    d.CAmax = real(Edit2_3);
    d.CBmax = real(Edit2_4);
    d.Ky = static_cast<std::uint8_t>(SelectedKey(ComboKy));

    const int Ns = d.Ns;
    // 6, 7. Season durations and the A and B fractions.
    for (int s = 1; s <= Ns; ++s) d.Ts[s] = real(SeasonEdits[kTsRow][s]);
    for (int s = 1; s <= Ns; ++s) {
        d.A[s] = real(GridEdits[4][2 * s - 1]);
        d.B[s] = real(GridEdits[4][2 * s]);
    }
    // 8, 9. Lines 5 to 9; the unirrigated fraction goes to the model as soon
    // as line 7 of its season is read.
    for (const GridPair& g : kLines5To10) {
        if (g.line == 10) break;
        for (int s = 1; s <= Ns; ++s) {
            (d.*g.first)[s] = real(GridEdits[g.line][2 * s - 1]);
            (d.*g.second)[s] = real(GridEdits[g.line][2 * s]);
            if (g.line == 7) UInput[s] = static_cast<double>(UnirrigatedFraction(d.A[s], d.B[s]));
        }
    }
    // 10. Evapotranspiration of an absent land use, taken from the others.
    for (int s = 1; s <= Ns; ++s) FillEvaporation(d, s, UInput[s]);
    // 11, 12. Storage efficiencies, an absent land use's taken from the others.
    for (int s = 1; s <= Ns; ++s) {
        d.FsA[s] = real(GridEdits[10][2 * s - 1]);
        d.FsB[s] = real(GridEdits[10][2 * s]);
    }
    for (int s = 1; s <= Ns; ++s) d.FsU[s] = real(SeasonEdits[kFsURow][s]);
    for (int s = 1; s <= Ns; ++s) FillStorageEfficiency(d, s, UInput[s]);
    // 13. Lines 12 to 15, two columns per season.
    for (const GridPair& g : kLines12To15) {
        for (int s = 1; s <= Ns; ++s) {
            (d.*g.first)[s] = real(GridEdits[g.line][2 * s - 1]);
            (d.*g.second)[s] = real(GridEdits[g.line][2 * s]);
        }
    }
    // 14. The soil, aquifer and initial-state values of lines 16 to 19.
    d.Dr = real(Edit16_1);
    d.Ptr = real(Edit16_2);
    d.Dx = real(Edit16_3);
    d.Ptx = real(Edit16_4);
    d.Dq = real(Edit16_5);
    d.Ptq = real(Edit16_6);
    d.Per = real(Edit17_1);
    d.Flr = real(Edit17_2);
    d.Pex = real(Edit17_3);
    d.Flx = real(Edit17_4);
    d.Peq = real(Edit17_5);
    d.Flq = real(Edit17_6);
    d.Cx0 = real(Edit18_1);
    d.Cq0 = real(Edit18_2);
    d.Cic = real(Edit18_3);
    d.Ch = real(Edit18_4);
    d.Cp = real(Edit18_5);
    d.CA0 = real(Edit19_1);
    d.CB0 = real(Edit19_2);
    d.CU0 = real(Edit19_3);
    d.Dw0 = real(Edit19_4);
    d.Dc = real(Edit19_5);
    // 15. One set of initial values: only season 1's fractions count.
    FillInitialSalinities(d);
    // 16. Without drains the data set keeps its drainage values.
    if (d.Kd == 1) {
        d.Dd = real(Edit20_1);
        d.QH1 = real(Edit20_2);
        d.QH2 = real(Edit20_3);
        for (int s = 1; s <= Ns; ++s) d.Gu[s] = real(SeasonEdits[kSDuRow][s]);
        d.Cxa0 = real(Edit21_1);
        d.Cxb0 = real(Edit21_2);
        for (int s = 1; s <= Ns; ++s) d.Frd[s] = real(SeasonEdits[kFrdRow][s]);
    } else {
        for (int s = 1; s <= 4; ++s) {
            EnableField(SeasonEdits[kSDuRow][s], false);
            EnableField(SeasonEdits[kFrdRow][s], false);
        }
    }
}
