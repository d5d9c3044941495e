#pragma once
// The program's windows as the main block creates them, in a fresh start-up
// folder, with every message, question and dialog going to recording doubles.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "mainwindow/application_windows.h"
#include "mainwindow/close_form.h"
#include "mainwindow/help_form.h"
#include "mainwindow/input_symbols_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/output_symbols_form.h"
#include "mainwindow/warning_form.h"
#include "run/model_run.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { CreateApplicationWindows(); }
    void TearDown() override {
        DestroyApplicationWindows();
        QApplication::processEvents();
    }

    // Shows the main window as the message loop does when it starts.
    void ShowMainWindow() {
        MainForm->show();
        QApplication::processEvents();
    }

    // Runs the message loop with the action queued; true when the program
    // ended within the time allowed.
    bool LoopEndsAfter(const std::function<void()>& action, int timeoutMs = 5000) {
        bool timedOut = false;
        QTimer::singleShot(0, action);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        guard.start(timeoutMs);
        int rc = QCoreApplication::exec();
        return !timedOut && rc == 0;
    }

    TempFolder start;  // the start-up folder
    RecordingServices services;
    RecordingFileDialogs dialogs;
};
