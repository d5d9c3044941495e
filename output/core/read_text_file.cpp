// TDataMod.ReadTextFile: the line reader behind every text view of the Output
// page (result, frequency and group files). Windowless: it reports through the
// message service only.
//
// Accepted: CR LF, LF and a lone CR as line ends, and a last line without one.
// Text is kept as UTF-8: a file that is valid UTF-8 is taken as it is, any other
// file is read as Latin-1 (older files written on other systems) and converted.
#include <string>

#include "dataset/datamod.h"
#include "output/core/open_failure.h"
#include "output/core/text_decoding.h"
#include "platform/core/services.h"
#include "platform/files/text_file.h"

bool TDataMod::ReadTextFile(const std::string& fileName) {
    // A folder counts as a file that cannot be opened, as the message says.
    std::string bytes;
    if (!TryReadFileBytes(fileName, bytes)) {
        ShowMessage(CannotReadMessage(fileName));
        return false;
    }

    std::vector<std::string> lines = SplitLines(DecodeTextBytes(bytes));
    const auto count = static_cast<std::int32_t>(lines.size());
    if (count > 0) {
        Lines.Clear();
        for (std::string& line : lines) Lines.Append(std::move(line));
    }
    // An empty file leaves the line buffer as it was; LineCount alone says 0.
    LineCount = count;
    return true;
}
