#pragma once
// Decodes JPEG pictures with libjpeg into 24-bit RGB images: the water-balance
// diagram of the Figure tab and JPEG files opened on the Graphics tab. Grey,
// RGB (YCbCr), CMYK and YCCK pictures are read; CMYK is converted to RGB here,
// its values taken as inverted when the file carries an Adobe marker, as
// the files written by prepress software do.
// A damaged picture is reported, never fatal: libjpeg's own error handling,
// which would end the program, is replaced by one that returns here.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

// The largest picture decoded: 10000 pixels a side and 128 MB at the 4 bytes
// a pixel it takes once converted for saving. Far beyond any graph (747 x
// 447 pixels) and any picture shown here, and small enough that a header
// declaring a huge picture is refused at once instead of taking seconds and
// gigabytes to decode.
inline constexpr unsigned long long kMaxPictureSide = 10000;
inline constexpr unsigned long long kMaxPictureBytes = 128ULL << 20;

// Empty for a picture of that size within the bounds above; otherwise the
// reason of its refusal ("its header declares 30000 x 30000 pixels, more
// than 10000 pixels a side").
std::string PictureSizeRefusal(unsigned long long width, unsigned long long height);

// The same for a picture stored in several scans (progressive, or one scan a
// component): libjpeg then holds the whole picture's coefficients while it
// reads, `bufferBytes` (2 bytes a sample of each component at its sampling),
// and these count against the memory bound together with the picture
// ("its header declares a progressive picture of 4500 x 4500 pixels, which
// would take more than 128 MB of memory").
std::string PictureScansRefusal(unsigned long long width, unsigned long long height, unsigned long long bufferBytes,
                                bool progressive);

// Reads only the header of a JPEG held in memory: its declared width and
// height. False with the library's reason for bytes whose header cannot be read.
bool ReadJpegSize(const QByteArray& bytes, unsigned& width, unsigned& height, std::string& reason);

// Decodes the file at path into image (QImage::Format_RGB888). Returns false
// for a missing, unreadable, non-JPEG, truncated or corrupt file, and for one
// whose header declares a picture beyond the bounds above, its coefficient
// buffers counted for one in several scans (refused before anything is
// decoded), with the reason in error and image null. The file is
// closed on every path.
bool DecodeJpegFile(const std::string& path, QImage& image, std::string& error);

// The same for a JPEG held in memory.
bool DecodeJpegData(const QByteArray& bytes, QImage& image, std::string& error);

// The same with only the library's reason in `reason` ("Premature end of JPEG
// file", ...), for callers that name the picture themselves.
bool DecodeJpegBytes(const QByteArray& bytes, QImage& image, std::string& reason);

// The same for a JPEG in the Qt resource system (":/..."), read with QFile.
bool DecodeJpegResource(const QString& resourcePath, QImage& image, std::string& error);
