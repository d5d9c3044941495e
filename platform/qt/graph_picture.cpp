#include "platform/qt/graph_picture.h"

#include <cctype>

#include <QBuffer>
#include <QByteArray>

#include "platform/core/bitmap_header.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/save_rules.h"
#include "platform/files/text_file.h"
#include "platform/qt/jpeg_decoder.h"

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A reason as the end of a message in the form of the other file messages
// (one colon, then the reason, a full stop): its first letter small unless it
// begins a word in capitals ("JPEG"), the colons of a reason of its own
// ("Not a JPEG file: starts with ...") turned into commas.
std::string AsClause(std::string reason) {
    for (std::size_t at; (at = reason.find(": ")) != std::string::npos;) reason.replace(at, 2, ", ");
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.pop_back();
    const auto upper = [&](std::size_t i) { return i < reason.size() && std::isupper(static_cast<unsigned char>(reason[i])); };
    if (upper(0) && !upper(1)) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string LoadFailure(const std::string& path, const std::string& reason) {
    return "The picture " + Quoted(path) + " could not be opened: " + AsClause(reason) + ".";
}

// Said where a file is not of a kind that opens, whatever its name claims.
constexpr const char* kKindsThatOpen =
    " The pictures that open are Windows bitmaps (.bmp) and JPEG pictures (.jpg, .jpeg).";

// The first bytes every file of the kind begins with.
bool BeginsAsBitmap(const std::string& bytes) { return bytes.rfind("BM", 0) == 0; }
bool BeginsAsJpeg(const std::string& bytes) { return bytes.rfind("\xff\xd8", 0) == 0; }

std::string SaveFailure(const std::string& path, const std::string& reason) {
    return "The graph could not be saved in " + Quoted(path) + ": " + AsClause(reason) + ".";
}

}  // namespace

bool LoadGraphPicture(const std::string& path, QImage& picture, std::string& error) {
    const std::string ext = Lower(FileExtension(path));
    const bool bitmap = ext == ".bmp";
    if (!bitmap && ext != ".jpg" && ext != ".jpeg") {
        error = LoadFailure(path, "Unknown picture file extension (" + FileExtension(path) + ")") + kKindsThatOpen;
        return false;
    }
    std::string bytes;
    try {
        // What the system said: a file the user may not read is there all the same.
        IoCause cause = IoCause::FileNotFound;
        if (!TryReadFileBytes(path, bytes, cause)) {
            error = LoadFailure(path, IoCauseText(cause));
            return false;
        }
    } catch (const InOutError& e) {
        error = LoadFailure(path, e.what());
        return false;
    }
    const bool ofItsKind = bitmap ? BeginsAsBitmap(bytes) : BeginsAsJpeg(bytes);
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QImage loaded;
    std::string reason;
    if (bitmap) {
        // Qt's reader takes a bitmap cut short and shows what memory holds for the rest.
        if (BitmapCutShort(bytes, reason)) {
            error = LoadFailure(path, reason);
            return false;
        }
        if (!loaded.loadFromData(data, "BMP") || loaded.isNull()) {
            error = LoadFailure(path, "Bitmap image is not valid") + (ofItsKind ? "" : kKindsThatOpen);
            return false;
        }
    } else if (!DecodeJpegBytes(data, loaded, reason)) {
        error = LoadFailure(path, reason) + (ofItsKind ? "" : kKindsThatOpen);
        return false;
    }
    picture = loaded;
    return true;
}

bool SaveGraphBitmap(const QImage& picture, const std::string& path, std::string& error) {
    if (picture.isNull()) {
        error = SaveFailure(path, "there is no picture");
        return false;
    }
    // Qt writes 24 bits a pixel for an image without alpha; any picture
    // opened (indexed, with alpha, JPEG) is converted to that first.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) {
        error = SaveFailure(path, "the picture could not be converted to a bitmap");
        return false;
    }
    // Put in place only when complete: a failed save keeps the earlier bitmap.
    const bool earlier = FileExists(path);
    try {
        TextWriter file(path, TextWriter::Mode::Replace);
        file.Write(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        file.Close();
    } catch (const InOutError& e) {
        error = FailedWhileWriting(e.Cause())
                    ? "The graph could not be saved in " + Quoted(path) + ": " + WriteFailureEnd(e.Cause(), earlier)
                    : SaveFailure(path, e.what());
        return false;
    }
    return true;
}

std::string GraphFileNameFor(const std::string& chosen) { return ChangeExtension(chosen, ".bmp"); }
