#pragma once
// The length a Windows bitmap's header declares for its pixel data, checked
// against the bytes the file holds. A bitmap cut short (a copy broken off, a
// disk that filled) still decodes in some readers, which fill the missing rows
// with whatever memory holds; it is refused before it is decoded.
#include <string>

// True when `bytes` begin with "BM" and the header declares more pixel data
// than the file holds (or a picture larger than any file), or the header
// itself is cut short; `reason` then says so ("Bitmap image is cut short:
// ..."). False for a whole bitmap, and for bytes that are no bitmap or one of
// a layout not known here (the decoder refuses or reads those itself).
bool BitmapCutShort(const std::string& bytes, std::string& reason);
