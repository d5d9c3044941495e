#pragma once
// Graph pictures on disk: opened by their extension, whatever its case
// (.bmp through Qt's bitmap reader once its header was checked against the
// file's length, .jpg and .jpeg through libjpeg), and saved as 24-bit
// Windows bitmaps. Failures name the file and the reason.
#include <string>

#include <QImage>

// Loads the picture whole. False with "The picture P could not be opened:
// REASON" ("Unknown picture file extension (.xyz)", "Bitmap image is not
// valid", "Bitmap image is cut short: ...", libjpeg's reason ...), for
// bitmaps and JPEG pictures alike; `picture` is then unchanged.
bool LoadGraphPicture(const std::string& path, QImage& picture, std::string& error);

// Writes the picture as a 24-bit Windows bitmap, replacing the file only
// when the bitmap is complete. False with a message naming the file and the
// reason; the earlier file is then as it was.
bool SaveGraphBitmap(const QImage& picture, const std::string& path, std::string& error);
