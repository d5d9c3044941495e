#pragma once
// A page's fixed button: object name, caption and hint, placed by its
// geometry in pixels of the page.
#include <QPushButton>
#include <QString>

inline QPushButton* NewPageButton(QWidget* page, const char* name, const char* caption, const char* hint, int left,
                                  int top, int width, int height) {
    auto* button = new QPushButton(QString::fromLatin1(caption), page);
    button->setObjectName(name);
    button->setToolTip(QString::fromLatin1(hint));
    button->setGeometry(left, top, width, height);
    return button;
}
