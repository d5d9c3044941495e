// The commands of the output groups, the group files and the Graphics page
// come with those pages; until then the actions do nothing and the Graphics
// tab only withdraws Save/run, which is offered on the Input tab alone.
#include "mainwindow/main_form.h"

void TMainForm::Graphics_TabSheetShow() { InputSave->setEnabled(false); }
void TMainForm::GraphOpen_Execute() {}
void TMainForm::GraphSave_Execute() {}
void TMainForm::GroupSave_Execute() {}
void TMainForm::GroupOpen_Execute() {}
