#pragma once
// A season block written into fresh result and frequency files, for the tests
// of the result-file and frequency-file writers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/datamod.h"
#include "model/result_cells.h"
#include "run/model_run.h"
#include "model/model_counters.h"
#include "model/result_file.h"
#include "model/run_state.h"
#include "platform/core/decimal_separator.h"
#include "platform/files/text_file.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

// The eleven arguments of WriteSeasonResults for one season.
struct SeasonArgs {
    double A = 0.5, B = 0.3, Io = 0.1, Ts = 6.0, GuIrr = 0, IaA = 0.8, IaB = 0.6, Lc = 0.05, U = 0.2, Fw = 0,
           GwIrr = 0;
};

class ResultFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        RunState = TRunState{};
        DataMod = TDataMod{};
        // No series' files recorded by an earlier case.
        ModelRun.Reset();
        DataMod.Ns = 1;
        DataMod.Ny = 1;
        DataMod.Area = 50;
        RunState.FilesBase = tmp.File("case.frq");
        RunState.StepNo = 1;
        RunState.Season = 1;
    }
    void TearDown() override {
        ResFile.Close();
        FrqFile.Close();
    }

    void OpenFiles() {
        ResFile.Open(tmp.File("case.res"), TextWriter::Mode::Create);
        FrqFile.Open(tmp.File("case.frq"), TextWriter::Mode::Create);
    }
    // Writes one block with the files opened fresh and returns the result file's lines.
    std::vector<std::string> Block(SeasonArgs a = {}) {
        OpenFiles();
        Write(a);
        return Close();
    }
    void Write(SeasonArgs& a) {
        WriteSeasonResults(a.A, a.B, a.Io, a.Ts, a.GuIrr, a.IaA, a.IaB, a.Lc, a.U, a.Fw, a.GwIrr);
    }
    std::vector<std::string> Close() {
        ResFile.Close();
        FrqFile.Close();
        return ReadTextLines(tmp.File("case.res"));
    }
    std::vector<std::string> FrqLines() { return ReadTextLines(tmp.File("case.frq")); }

    TempFolder tmp;
    RecordingServices services;
    DecimalSeparatorRestorer keepSeparator;
};

inline const std::string NA = kNotApplicableCell;
