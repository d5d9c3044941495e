#pragma once
// The message service on Qt message boxes: information and refusals in a box
// with a single OK, questions in a Yes/No box that is true only for Yes
// (Escape and the close box answer No).
#include <QString>

#include "platform/core/services.h"

class MessageBoxService : public MessageService {
public:
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
};

// The caption of the program's message boxes (the application's title).
QString MessageBoxCaption();
