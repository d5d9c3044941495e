#pragma once
// Small JPEG pictures that Qt does not write, made with libjpeg's own
// compressor: CMYK and YCCK ones (a row of patches of known inks, so that a
// decoder's conversion to RGB can be checked colour by colour), and one
// stored in a scan a component.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// jpeglib.h expects size_t and FILE to be declared before it is included.
#include <jpeglib.h>

// Compresses `height` copies of `line` (`components` samples a pixel in
// `inColours`) at quality 95, after jpeg_set_defaults and then `setup`.
// libjpeg's default error handler is kept: these fixed pictures give it
// nothing to refuse.
template <class Setup>
std::string CompressRepeatedLine(unsigned width, unsigned height, int components, J_COLOR_SPACE inColours,
                                 const std::vector<unsigned char>& line, Setup setup) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = components;
    cinfo.in_color_space = inColours;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    setup(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row = line;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

// The inks of one patch, 0 (none) to 255 (full), and the RGB it should show.
struct InkPatch {
    const char* name;
    unsigned char c, m, y, k;
    unsigned char r, g, b;
};

inline const std::vector<InkPatch>& InkPatches() {
    static const std::vector<InkPatch> patches = {
        {"cyan", 255, 0, 0, 0, 0, 255, 255},
        {"magenta", 0, 255, 0, 0, 255, 0, 255},
        {"yellow", 0, 0, 255, 0, 255, 255, 0},
        {"black", 0, 0, 0, 255, 0, 0, 0},
        // Half cyan under a quarter black: the inks multiply, they do not add
        // (127 * 191 / 255 = 95, not 255 - 128 - 64 = 63).
        {"half cyan, quarter black", 128, 0, 0, 64, 95, 191, 191},
        {"white", 0, 0, 0, 0, 255, 255, 255},
    };
    return patches;
}

// Each patch is 16 pixels wide (a whole block of subsampled colour); the last
// is 3 pixels wider, so that the width is odd and a wrong row stride shows.
constexpr int kInkPatchWidth = 16;
constexpr int kInkPatchHeight = 16;
inline int InkPicturePatchCentre(std::size_t patch) { return static_cast<int>(patch) * kInkPatchWidth + 8; }

// The patches side by side, stored as `colourSpace` (JCS_CMYK or JCS_YCCK).
// With `adobeMarker` the file carries an Adobe marker and its samples are
// stored inverted (255 - ink), as prepress software writes them; without,
// the inks are stored as they are (a YCCK file always has the marker: without
// it a reader takes four components for CMYK).
inline std::string InkPatchesJpeg(J_COLOR_SPACE colourSpace, bool adobeMarker) {
    const std::vector<InkPatch>& patches = InkPatches();
    const unsigned width = static_cast<unsigned>(patches.size()) * kInkPatchWidth + 3;
    std::vector<unsigned char> line(width * 4);
    for (unsigned x = 0; x < width; ++x) {
        const InkPatch& p = patches[std::min<std::size_t>(x / kInkPatchWidth, patches.size() - 1)];
        const unsigned char inks[4] = {p.c, p.m, p.y, p.k};
        for (int i = 0; i < 4; ++i)
            line[x * 4 + i] = adobeMarker ? static_cast<unsigned char>(255 - inks[i]) : inks[i];
    }

    return CompressRepeatedLine(width, kInkPatchHeight, 4, JCS_CMYK, line, [&](jpeg_compress_struct& cinfo) {
        jpeg_set_colorspace(&cinfo, colourSpace);
        // jpeg_set_colorspace turns the marker on for both; a plain CMYK file has none.
        cinfo.write_Adobe_marker = adobeMarker ? TRUE : FALSE;
    });
}

// An 8 x 8 RGB picture, baseline but in three scans, one a component: libjpeg
// decodes it, as a progressive one, through buffers of the whole picture.
inline std::string ScanPerComponentJpeg() {
    const std::vector<unsigned char> line(8 * 3, 90);
    return CompressRepeatedLine(8, 8, 3, JCS_RGB, line, [](jpeg_compress_struct& cinfo) {
        static const jpeg_scan_info scans[3] = {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
        cinfo.scan_info = scans;
        cinfo.num_scans = 3;
    });
}
