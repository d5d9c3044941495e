// TDataMod.ReadTextFile: the line reader behind every text view of the Output
// page (result, frequency and group files). Windowless: it reports through the
// message service only.
//
// Accepted: CR LF, LF and a lone CR as line ends, and a last line without one.
// Text is kept as UTF-8: a file that is valid UTF-8 is taken as it is, any other
// file is read as Latin-1 (older files written on other systems) and converted.
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "dataset/datamod.h"
#include "output/text_decoding.h"
#include "platform/core/errors.h"
#include "platform/core/services.h"
#include "platform/core/text_file.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool TDataMod::ReadTextFile(const std::string& fileName) {
    // A folder opens on this system but cannot be read as a text: treat it as
    // a file that cannot be opened, as the message says.
    std::unique_ptr<std::FILE, FileCloser> file(
        IsFolder(fileName) ? nullptr : std::fopen(fileName.c_str(), "rb"));
    if (!file) {
        ShowMessage("The file \"" + fileName + "\"" + "could not be opened. It may be " +
                    "damaged or in use by another program.");
        return false;
    }

    std::string bytes;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
    if (std::ferror(file.get())) {
        // The unique_ptr closes the file on the way out.
        throw InOutError(IoCause::DiskReadError, fileName);
    }
    file.reset();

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
