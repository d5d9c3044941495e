// Stand-ins for the run workflow's and the Output page's handlers until their
// own files define them (the file that does removes this one).
#include "mainwindow/main_form.h"

void TMainForm::BuildOutputPage() {}
void TMainForm::Output_TabSheetShow() { InputSave->setEnabled(false); }
void TMainForm::InputOpen_Execute() {}
void TMainForm::InputSave_Execute() {}
void TMainForm::FilePrint_Execute() {}
void TMainForm::OutputOpen_Execute() {}
