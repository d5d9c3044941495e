// The data module's Yes/No confirmation. It lives with the windows because the
// question is a window of its own; the service layer lets tests answer it.
#include "dataset/datamod.h"
#include "platform/core/services.h"

bool TDataMod::AskYesNo(const std::string& text) { return MessageYesNo(text); }
