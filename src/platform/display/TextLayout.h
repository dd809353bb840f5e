#pragma once
#include <cairo.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct _PangoLayout PangoLayout;

namespace display {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string fontDescription = "Comfortaa, DejaVu Sans"; // families, first match wins per character
    double size = 12;                                       // pixels
    bool bold = false;
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;
    // The width lines are wrapped and aligned to; below 0: aligned to the widest paragraph.
    double width = -1;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// The laid-out form of a text: one Pango layout per paragraph (text between line breaks), so an edit
// lays out again only the paragraphs it touches and drawing visits only the lines in view. Offsets
// are byte offsets into the UTF-8 text, coordinates are pixels from the top-left of the text.
// Rendering is fixed: greyscale antialiasing, no hinting, unrounded glyph positions.
class TextLayout {
  public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Lays out all of `text` with `style`.
    void reset(const std::string& text, const TextStyle& style);
    // `text` is the whole text after bytes [begin, oldEnd) of the previous text became [begin, newEnd).
    void replaced(const std::string& text, std::size_t begin, std::size_t oldEnd, std::size_t newEnd);
    const TextStyle& style() const { return style_; }

    double width() const { return width_; }   // of the widest line
    double height() const { return height_; } // of all lines
    int lineCount() const;
    double lineTop(int line) const;
    double lineBottom(int line) const;
    // The line at y, held to the first and last line.
    int lineAt(double y) const;
    int lineOfIndex(std::size_t index) const;
    // Byte range of a line, without its line break.
    std::size_t lineStart(int line) const;
    std::size_t lineEnd(int line) const;
    // The character boundary nearest to (x, y).
    std::size_t indexAt(double x, double y) const;
    struct Caret {
        double x, y, height;
    };
    Caret caretAt(std::size_t index) const;

    // Calls `box` with the highlight boxes (x, y, width, height) of [begin, end) on the lines that
    // meet the band [top, bottom].
    void selectionBoxes(std::size_t begin, std::size_t end, double top, double bottom,
                        const std::function<void(double, double, double, double)>& box) const;
    // Draws the lines that meet [top, bottom] at cr's current matrix, in cr's current source.
    void draw(cairo_t* cr, double top, double bottom) const;

    // The font options every text is rendered with.
    static const cairo_font_options_t* fontOptions();

  private:
    struct Paragraph;
    struct Line;

    std::vector<Paragraph> build(const std::string& text, std::size_t from, std::size_t to) const;
    void place(std::size_t fromParagraph);
    std::size_t paragraphAtIndex(std::size_t index) const;
    std::size_t paragraphAtY(double y) const;
    std::size_t paragraphOfLine(int line) const;
    const Line& line(int index, const Paragraph** paragraph = nullptr) const;
    double offsetOf(const Paragraph& p) const;

    TextStyle style_;
    std::vector<Paragraph> paragraphs_;
    double width_ = 0, height_ = 0;
};

} // namespace display
