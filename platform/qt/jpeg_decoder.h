#pragma once
// Decodes JPEG pictures with libjpeg into 24-bit RGB images: the water-balance
// diagram of the Figure tab and JPEG files opened on the Graphics tab.
// A damaged picture is reported, never fatal: libjpeg's own error handling,
// which would end the program, is replaced by one that returns here.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

// Decodes the file at path into image (QImage::Format_RGB888). Returns false
// for a missing, unreadable, non-JPEG, truncated or corrupt file, with the
// reason in error and image null. The file is closed on every path.
bool DecodeJpegFile(const std::string& path, QImage& image, std::string& error);

// The same for a JPEG held in memory.
bool DecodeJpegData(const QByteArray& bytes, QImage& image, std::string& error);

// The same with only the library's reason in `reason` ("Premature end of JPEG
// file", ...), for callers that name the picture themselves.
bool DecodeJpegBytes(const QByteArray& bytes, QImage& image, std::string& reason);

// The same for a JPEG in the Qt resource system (":/..."), read with QFile.
bool DecodeJpegResource(const QString& resourcePath, QImage& image, std::string& error);
