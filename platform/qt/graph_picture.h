#pragma once
// Graph pictures on disk: opened by their extension, whatever its case
// (.bmp through Qt's bitmap reader once its header was checked against the
// file's length, .jpg and .jpeg through libjpeg), and saved as 24-bit
// Windows bitmaps. Failures name the file and the reason.
#include <string>

#include <QImage>

// Loads the picture whole. False with 'The picture "P" could not be opened:
// REASON.' (the system's cause for a file it cannot open, such as "access
// denied" for one the user may not read; "unknown picture file extension
// (.xyz)", "bitmap image is not valid", "bitmap image is cut short, ...", a
// JPEG header that declares a picture beyond the decoder's bounds, libjpeg's
// reason ...), for bitmaps and JPEG pictures alike; `picture` is then
// unchanged. A file of an unknown extension, or whose first bytes are not
// those of the kind its extension names (a PNG picture renamed .jpg), is told
// which kinds open.
bool LoadGraphPicture(const std::string& path, QImage& picture, std::string& error);

// Writes the picture as a 24-bit Windows bitmap, replacing the file only
// when the bitmap is complete. False with 'The graph could not be saved in
// "P": REASON.'; on a full disk the reason says that the earlier file is kept
// (it is then as it was).
bool SaveGraphBitmap(const QImage& picture, const std::string& path, std::string& error);

// The name Save graph writes under: whatever extension was chosen, a graph
// file is a bitmap's (.bmp).
std::string GraphFileNameFor(const std::string& chosen);
