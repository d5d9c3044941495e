#pragma once
// The drawing surface of the graph: a picture of whole pixels (x to the right,
// y downwards) with the small state a drawing sets and the few operations it
// uses. The window draws on an image; tests record the operations.
#include <cstdint>
#include <string>

// A colour as red, green and blue, 0 to 255 each.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour& other) const = default;
};

// The named colours of the window system's standard palette.
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kTeal{0, 128, 128};
inline constexpr Colour kMaroon{128, 0, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kGreen{0, 128, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kLime{0, 255, 0};
inline constexpr Colour kSilver{192, 192, 192};
inline constexpr Colour kFuchsia{255, 0, 255};
inline constexpr Colour kNavy{0, 0, 128};
inline constexpr Colour kOlive{128, 128, 0};
inline constexpr Colour kYellow{255, 255, 0};

// A pixel position, kept apart from the values drawn at it.
struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PixelPoint& other) const = default;
};

enum class PenStyle { Solid, Dotted };

// The state a drawing sets; every surface starts from white brush, black
// pen 1 pixel wide and solid, black regular letters, the pen at 0,0.
struct CanvasState {
    Colour brush{255, 255, 255};
    Colour pen{0, 0, 0};
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    Colour font{0, 0, 0};
    bool bold = false;
    PixelPoint pos;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // The ground of filled rectangles and of every text's box.
    void SetBrushColour(Colour colour) { state_.brush = colour; }
    // Lines: colour, width 1 or 2 pixels, solid or dotted (dotted only 1 wide).
    void SetPenColour(Colour colour) { state_.pen = colour; }
    void SetPenWidth(int width) { state_.penWidth = width < 1 ? 1 : width; }
    void SetPenStyle(PenStyle style) { state_.penStyle = style; }
    // Texts: the colour of the letters and bold or regular, in the surface's one face and size.
    void SetFontColour(Colour colour) { state_.font = colour; }
    void SetFontBold(bool bold) { state_.bold = bold; }
    // Moves the pen without drawing.
    void MoveTo(PixelPoint to) { state_.pos = to; }

    // Fills the pixels left <= x < right, top <= y < bottom with the brush; no outline.
    virtual void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) = 0;
    // Draws from the pen's position to `to` with the pen, leaving out the end
    // pixel, and moves the pen there.
    virtual void LineTo(PixelPoint to) = 0;
    // Draws the text with its top-left corner at `at`, on an opaque box of the
    // brush colour as wide and high as TextWidth and TextHeight give.
    virtual void TextOut(PixelPoint at, const std::string& text) = 0;
    // The size of the text's box in the current font, in pixels.
    virtual std::int32_t TextWidth(const std::string& text) = 0;
    virtual std::int32_t TextHeight(const std::string& text) = 0;

protected:
    CanvasState state_;
};
