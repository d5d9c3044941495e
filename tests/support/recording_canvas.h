#pragma once
// A canvas that keeps every drawing operation with the state it was drawn
// in, for tests of the graph's order and coordinates. Texts have fixed
// extents (6 pixels a character, 13 high), so positions do not depend on a font.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/canvas.h"

// Pixel positions in test failures as "(x, y)".
inline void PrintTo(const PixelPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

struct CanvasOp {
    enum class Kind { Fill, Line, Text };
    Kind kind = Kind::Fill;
    PixelPoint from;   // Fill: left, top; Line: start; Text: top-left corner
    PixelPoint to;     // Fill: right, bottom (left out); Line: end (left out)
    std::string text;  // Text only
    Colour brush;
    Colour pen;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    Colour font;
    bool bold = false;
};

class RecordingCanvas : public Canvas {
public:
    static constexpr std::int32_t kCharWidth = 6;
    static constexpr std::int32_t kTextHeight = 13;

    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override {
        ops.push_back(Op(CanvasOp::Kind::Fill, {left, top}, {right, bottom}, {}));
    }
    void LineTo(PixelPoint to) override {
        ops.push_back(Op(CanvasOp::Kind::Line, state_.pos, to, {}));
        state_.pos = to;
    }
    void TextOut(PixelPoint at, const std::string& text) override {
        ops.push_back(Op(CanvasOp::Kind::Text, at, {at.x + TextWidth(text), at.y + kTextHeight}, text));
    }
    std::int32_t TextWidth(const std::string& text) override {
        return kCharWidth * static_cast<std::int32_t>(text.size());
    }
    std::int32_t TextHeight(const std::string&) override { return kTextHeight; }

    std::vector<CanvasOp> Of(CanvasOp::Kind kind) const {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : ops)
            if (op.kind == kind) out.push_back(op);
        return out;
    }
    std::vector<CanvasOp> Texts() const { return Of(CanvasOp::Kind::Text); }
    std::vector<CanvasOp> Lines() const { return Of(CanvasOp::Kind::Line); }
    std::vector<CanvasOp> Fills() const { return Of(CanvasOp::Kind::Fill); }
    // The first text op with this text, or nullptr.
    const CanvasOp* FindText(const std::string& text) const {
        for (const CanvasOp& op : ops)
            if (op.kind == CanvasOp::Kind::Text && op.text == text) return &op;
        return nullptr;
    }
    // The index of the first text op with this text in ops, or -1.
    int IndexOfText(const std::string& text) const {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == CanvasOp::Kind::Text && ops[i].text == text) return static_cast<int>(i);
        return -1;
    }

    std::vector<CanvasOp> ops;

private:
    CanvasOp Op(CanvasOp::Kind kind, PixelPoint from, PixelPoint to, std::string text) const {
        const CanvasState& c = state_;
        return {kind, from, to, std::move(text), c.brush, c.pen, c.penWidth, c.penStyle, c.font, c.bold};
    }
};
