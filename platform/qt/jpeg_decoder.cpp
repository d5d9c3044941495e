#include "platform/qt/jpeg_decoder.h"

#include <QFile>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

// jpeglib.h expects size_t and FILE to be declared before it is included.
#include <jpeglib.h>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"

namespace {

// libjpeg's error manager extended with the jump target and the first message.
// error_exit jumps back to DecodeWithLibjpeg instead of calling exit(); warnings
// (a truncated file gives one, not an error) are kept here instead of printed.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char firstMessage[JMSG_LENGTH_MAX];
    bool hasMessage;
};

void KeepMessage(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (manager->hasMessage) return;
    (*cinfo->err->format_message)(cinfo, manager->firstMessage);
    manager->hasMessage = true;
}

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    KeepMessage(cinfo);
    std::longjmp(manager->jump, 1);
}

// The coefficient buffers libjpeg allocates for a picture in several scans:
// each component's blocks, rounded up to whole multiples of its sampling
// factors, at 64 coefficients of 2 bytes a block.
unsigned long long CoefficientBufferBytes(const jpeg_decompress_struct& cinfo) {
    const auto roundUp = [](unsigned long long n, unsigned long long m) { return (n + m - 1) / m * m; };
    unsigned long long bytes = 0;
    for (int ci = 0; ci < cinfo.num_components; ++ci) {
        const jpeg_component_info& component = cinfo.comp_info[ci];
        bytes += roundUp(component.width_in_blocks, static_cast<unsigned>(component.h_samp_factor)) *
                 roundUp(component.height_in_blocks, static_cast<unsigned>(component.v_samp_factor)) *
                 sizeof(JBLOCK);
    }
    return bytes;
}

// Copies the refusal of the picture the header declares into `message`
// (JMSG_LENGTH_MAX characters); false when it is refused. Called after
// jpeg_read_header, which has set the components' sizes in blocks.
bool SizeWithinBounds(jpeg_decompress_struct& cinfo, char* message) {
    const std::string refusal =
        jpeg_has_multiple_scans(&cinfo)
            ? PictureScansRefusal(cinfo.image_width, cinfo.image_height, CoefficientBufferBytes(cinfo),
                                  cinfo.progressive_mode != 0)
            : PictureSizeRefusal(cinfo.image_width, cinfo.image_height);
    if (refusal.empty()) return true;
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", refusal.c_str());
    return false;
}

// One line of CMYK samples as RGB, 8 bits a channel: each ink takes away its
// colour in proportion to what the black leaves. With `inverted` (an Adobe
// marker) a sample of 255 means no ink, as such files store it.
void CmykToRgb(const JSAMPLE* cmyk, unsigned char* rgb, unsigned width, bool inverted) {
    for (unsigned x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int i = 0; i < 3; ++i) {
            const unsigned c = inverted ? cmyk[i] : 255u - cmyk[i];
            rgb[i] = static_cast<unsigned char>((c * k + 127) / 255);
        }
    }
}

// Where the compressed bytes come from: an open file or a memory block.
struct Source {
    std::FILE* file = nullptr;
    const unsigned char* bytes = nullptr;
    unsigned long size = 0;
};

// Runs the decompression, or with `headerOnly` reads only the header into
// `width` and `height`. Kept free of C++ objects with destructors between
// setjmp and the jump, since longjmp does not run them; the image lives in the
// caller. Returns false with the library's message, or the refusal of a
// picture beyond the bounds, in `message`.
bool DecodeWithLibjpeg(const Source& source, QImage* image, char* message, bool headerOnly = false,
                       unsigned* width = nullptr, unsigned* height = nullptr) {
    jpeg_decompress_struct cinfo;
    ErrorManager manager;
    std::memset(&cinfo, 0, sizeof cinfo);
    std::memset(&manager, 0, sizeof manager);
    cinfo.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = JumpBack;
    manager.pub.output_message = KeepMessage;

    if (setjmp(manager.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        *image = QImage();
        std::memcpy(message, manager.firstMessage, JMSG_LENGTH_MAX);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    if (source.file != nullptr) {
        jpeg_stdio_src(&cinfo, source.file);
    } else {
        jpeg_mem_src(&cinfo, source.bytes, source.size);
    }
    jpeg_read_header(&cinfo, TRUE);
    if (headerOnly) {
        *width = cinfo.image_width;
        *height = cinfo.image_height;
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    // Refused before anything is allocated or decoded: a few hundred bytes can
    // declare a picture of gigabytes.
    if (!SizeWithinBounds(cinfo, manager.firstMessage)) {
        manager.hasMessage = true;
        std::longjmp(manager.jump, 1);
    }
    // libjpeg does not turn CMYK into RGB, but it does turn YCCK into CMYK:
    // both are read as CMYK and converted below.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);

    if (cinfo.output_components != (cmyk ? 4 : 3)) {
        std::snprintf(manager.firstMessage, JMSG_LENGTH_MAX, "Unsupported colour layout");
        manager.hasMessage = true;
        std::longjmp(manager.jump, 1);
    }
    *image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                    QImage::Format_RGB888);
    if (image->isNull()) {
        std::snprintf(manager.firstMessage, JMSG_LENGTH_MAX, "Picture too large (%u x %u)",
                      cinfo.output_width, cinfo.output_height);
        manager.hasMessage = true;
        std::longjmp(manager.jump, 1);
    }
    // A CMYK line is read into a buffer of libjpeg's own, freed with the
    // decompression on every path.
    JSAMPARRAY cmykLine =
        cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, cinfo.output_width * 4, 1)
             : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each QImage line is at least width * 3 bytes, which is what libjpeg writes.
        JSAMPROW row = image->scanLine(static_cast<int>(cinfo.output_scanline));
        if (cmyk) {
            jpeg_read_scanlines(&cinfo, cmykLine, 1);
            CmykToRgb(cmykLine[0], row, cinfo.output_width, cinfo.saw_Adobe_marker != 0);
        } else {
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
    }
    jpeg_finish_decompress(&cinfo);
    const bool damaged = manager.pub.num_warnings > 0;
    jpeg_destroy_decompress(&cinfo);
    if (damaged) {
        // A premature end or corrupt data: libjpeg filled the rest with grey,
        // which must not be shown as if it were the picture.
        *image = QImage();
        std::memcpy(message, manager.firstMessage, JMSG_LENGTH_MAX);
        return false;
    }
    return true;
}

Source MemorySource(const QByteArray& bytes) {
    Source source;
    source.bytes = reinterpret_cast<const unsigned char*>(bytes.constData());
    source.size = static_cast<unsigned long>(bytes.size());
    return source;
}

// The decompression with the library's message alone in `reason`.
bool DecodeForReason(const Source& source, QImage& image, std::string& reason) {
    char message[JMSG_LENGTH_MAX] = {};
    if (DecodeWithLibjpeg(source, &image, message)) {
        reason.clear();
        return true;
    }
    reason = message;
    return false;
}

bool Decode(const Source& source, const std::string& name, QImage& image, std::string& error) {
    if (DecodeForReason(source, image, error)) return true;
    error = "The picture " + name + " could not be read: " + error;
    return false;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string PictureSizeRefusal(unsigned long long width, unsigned long long height) {
    const std::string declared =
        "its header declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return declared + ", more than " + std::to_string(kMaxPictureSide) + " pixels a side";
    // Both sides are at most 10000 here: the product cannot overflow.
    if (width * height * 4 > kMaxPictureBytes)
        return declared + ", which would take more than " + std::to_string(kMaxPictureBytes >> 20) +
               " MB of memory";
    return {};
}

std::string PictureScansRefusal(unsigned long long width, unsigned long long height, unsigned long long bufferBytes,
                                bool progressive) {
    std::string refusal = PictureSizeRefusal(width, height);
    if (!refusal.empty()) return refusal;
    // The pixels alone are within the bound here: what is left of it is the buffers' share.
    if (bufferBytes <= kMaxPictureBytes - width * height * 4) return {};
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    return std::string("its header declares ") +
           (progressive ? "a progressive picture of " + size : size + " in several scans") +
           ", which would take more than " + std::to_string(kMaxPictureBytes >> 20) + " MB of memory";
}

bool ReadJpegSize(const QByteArray& bytes, unsigned& width, unsigned& height, std::string& reason) {
    char message[JMSG_LENGTH_MAX] = {};
    QImage unused;
    if (DecodeWithLibjpeg(MemorySource(bytes), &unused, message, true, &width, &height)) {
        reason.clear();
        return true;
    }
    reason = message;
    return false;
}

bool DecodeJpegFile(const std::string& path, QImage& image, std::string& error) {
    image = QImage();
    const std::string name = "\"" + path + "\"";
    if (!FileExists(path)) {
        error = "The picture " + name + " could not be opened: " + IoCauseText(IoCause::FileNotFound);
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        const IoCause cause = InOutError::CauseFromErrno(errno, false);
        error = "The picture " + name + " could not be opened: " + IoCauseText(cause);
        return false;
    }
    Source source;
    source.file = file.get();
    return Decode(source, name, image, error);
}

bool DecodeJpegData(const QByteArray& bytes, QImage& image, std::string& error) {
    image = QImage();
    return Decode(MemorySource(bytes), "in memory", image, error);
}

bool DecodeJpegBytes(const QByteArray& bytes, QImage& image, std::string& reason) {
    image = QImage();
    return DecodeForReason(MemorySource(bytes), image, reason);
}

bool DecodeJpegResource(const QString& resourcePath, QImage& image, std::string& error) {
    image = QImage();
    // Appended piecewise: GCC 12 at -O3 warns falsely (-Wrestrict) on a chain of operator+.
    std::string name(1, '"');
    name.append(resourcePath.toStdString());
    name.push_back('"');
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "The picture " + name + " could not be opened: " + IoCauseText(IoCause::FileNotFound);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return Decode(MemorySource(bytes), name, image, error);
}
