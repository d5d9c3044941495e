// The commands of the output groups and the group files come with those
// pages; until then their actions do nothing.
#include "mainwindow/main_form.h"

void TMainForm::GroupSave_Execute() {}
void TMainForm::GroupOpen_Execute() {}
