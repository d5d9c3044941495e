#pragma once
// A plausible two-season data set with drains that passes the full input
// check, run from a fresh folder that plays the start-up folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "model/model.h"
#include "run/model_run.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/extended.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/files/text_file.h"
#include "tests/support/recording_services.h"
#include "tests/support/series_state_probe.h"
#include "tests/support/test_front_end.h"
#include "tests/support/temp_folder.h"

// The inputs only: a series under way keeps its state, which is the run's.
inline void FillTwoSeasonDataSet(TDataMod& d) {
    d = TDataMod{};
    d.Title1 = "Two seasons with drains";
    d.Title2 = "fixture of the driver tests";
    d.Area = 100;
    d.Ns = 2;
    d.Ny = 3;
    d.Kd = 1;
    d.Kf = 0;
    d.Kr = 0;
    d.Krf = 0;
    d.Ky = 0;
    d.CAmax = 8;
    d.CBmax = 8;
    const double v[][2] = {
        {6, 6},       // Ts
        {0.4, 0.3},   // A
        {0.3, 0.4},   // B
    };
    for (int s = 1; s <= 2; ++s) {
        const int i = s - 1;
        d.Ts[s] = v[0][i];
        d.A[s] = v[1][i];
        d.B[s] = v[2][i];
        d.RcA[s] = 0;
        d.RcB[s] = 0;
        d.Lc[s] = 0.05;
        d.Io[s] = s == 1 ? 0.1 : 0.05;
        d.IaA[s] = s == 1 ? 0.8 : 0.6;
        d.EpA[s] = s == 1 ? 0.7 : 0.6;
        d.IaB[s] = s == 1 ? 0.7 : 0.5;
        d.EpB[s] = s == 1 ? 0.6 : 0.5;
        d.Pp[s] = s == 1 ? 0.1 : 0.2;
        d.EpU[s] = s == 1 ? 0.4 : 0.3;
        d.FsA[s] = 0.7;
        d.FsB[s] = 0.8;
        d.FsU[s] = 0.8;
        d.Gi[s] = 0.05;
        d.Go[s] = 0.05;
        d.SiU[s] = 0;
        d.SoU[s] = 0.01;
        d.SoA[s] = 0.05;
        d.SoB[s] = 0.04;
        d.Gw[s] = 0;
        d.Fw[s] = 0;
        d.Gu[s] = 0;
        d.Frd[s] = 0;
    }
    d.Dr = 1.0;
    d.Ptr = 0.45;
    d.Dx = 2.0;
    d.Ptx = 0.4;
    d.Dq = 10;
    d.Ptq = 0.35;
    d.Per = 0.08;
    d.Flr = 0.8;
    d.Pex = 0.07;
    d.Flx = 0.8;
    d.Peq = 0.06;
    d.Flq = 0.8;
    d.Cx0 = 4;
    d.Cq0 = 3;
    d.Cic = 1.0;
    d.Ch = 2;
    d.Cp = 0;
    d.CA0 = 3;
    d.CB0 = 3;
    d.CU0 = 5;
    d.Dw0 = 1.5;
    d.Dc = 1.8;
    d.Dd = 1.8;
    d.QH1 = 0.002;
    d.QH2 = 0.001;
    d.Cxa0 = 4;
    d.Cxb0 = 4;
}

// A fresh program state: a restart clears the once-only flags.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        Restart();
        FillTwoSeasonDataSet(DataMod);
    }
    // A fresh start of the program's run state (the data set stays).
    void Restart() {
        ModelRun.Reset();
        RunState = TRunState{};
        ClearOnceOnlyWarningFlags();
    }
    void TearDown() override {
        try {
            WarnFile.Discard();
        } catch (...) {
        }
    }

    // The data set must pass the full input check, as before every real run.
    void ExpectPassesCheck() {
        const std::vector<std::string> errors = InputDataErrors(DataMod);
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        ASSERT_TRUE(errors.empty()) << all;
    }
    // A run in one go through the Save/run sequence; the run's failure is thrown as the run threw it.
    void RunInOneGo(const std::string& name = "case.INP") {
        ExpectPassesCheck();
        DataMod.FileName = folder.File(name);
        ASSERT_EQ(SaveRunOrThrow(DataMod.FileName), TSaveRunEnd::RunDone);
    }
    std::vector<std::string> Lines(const std::string& name) { return ReadTextLines(folder.File(name)); }
    // Years and seasons of the blocks of a result file, as "year/season".
    std::vector<std::string> Blocks(const std::string& name) {
        std::vector<std::string> out;
        const auto lines = Lines(name);
        for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
            if (lines[i].rfind("  YEAR: ", 0) == 0) {
                const std::string year = lines[i].substr(8, 4);
                const std::string season = lines[i + 2].substr(9, 3);
                out.push_back(IntToText(TextToInt(year)) + "/" + IntToText(TextToInt(season)));
            }
        }
        return out;
    }

    TempFolder folder;
    RecordingServices services;
};
