// The commands of the Graphics page come with that page; until then its
// actions do nothing and the tab only withdraws Save/run, which is offered
// on the Input tab alone.
#include <QPixmap>

#include "mainwindow/main_form.h"
#include "resources/resource_texts.h"

void TMainForm::BuildGraphicsPage() {
    SaltImage2 = new QLabel(Graphics_TabSheet);
    SaltImage2->setObjectName("SaltImage2");
    SaltImage2->setGeometry(593, 264, 142, 168);
    SaltImage2->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    QPixmap cartoon(QString::fromLatin1(kGraphicsCartoonPath));
    if (!cartoon.isNull()) {
        SaltImage2->setPixmap(cartoon.scaled(SaltImage2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void TMainForm::Graphics_TabSheetShow() { InputSave->setEnabled(false); }
void TMainForm::GraphOpen_Execute() {}
void TMainForm::GraphSave_Execute() {}
