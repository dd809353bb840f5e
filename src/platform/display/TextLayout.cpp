/*
 * Lays out UTF-8 text with one Pango layout per paragraph and answers questions about lines,
 * carets and selections in pixels. A full layout and an edit take the same path: build shapes
 * paragraphs, then place stacks them and numbers their lines. Queries find a paragraph by binary
 * search on its start, y or first line, move into its local coordinates and ask Pango there. These
 * searches need the paragraphs in text order with place already run. Byte offsets are converted at
 * the edges: the whole text outside, the paragraph's own text inside.
 */
#include "platform/display/TextLayout.h"

#include "platform/display/Utf8.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace display {
namespace {

// Pango measures in whole units of 1/PANGO_SCALE pixel. Being a double, this keeps the fraction
// when extents are divided by it.
constexpr double PS = PANGO_SCALE;

// The font options and Pango context that the layouts of one thread share. The options are set on
// the context before any layout is made from it, so measuring and drawing agree.
struct Fonts {
    cairo_font_options_t* options = cairo_font_options_create();
    PangoContext* context = nullptr;
    Fonts() {
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_RGB);
        context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        pango_cairo_context_set_font_options(context, options);
        // Positions independent of the scale the text is drawn at.
        pango_context_set_round_glyph_positions(context, FALSE);
    }
    ~Fonts() {
        g_object_unref(context);
        cairo_font_options_destroy(options);
    }
};

// Made on a thread's first call and kept until the thread ends. Pango's default cairo font map is
// per thread too, so a layout should stay on the thread that built it.
Fonts& fonts() {
    thread_local Fonts f;
    return f;
}

struct LayoutUnref {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};

} // namespace

// One laid-out line, in the coordinates of its paragraph.
struct TextLayout::Line {
    // Pixels; top and bottom come from Pango's line ranges, which follow each other without gaps,
    // so a y inside the paragraph falls on a line.
    double top, bottom, baseline, x, width;
    std::size_t start, end; // in the paragraph's text
    // Moving a Paragraph keeps this pointer good, because the layout itself stays where it is on
    // the heap.
    PangoLayoutLine* line;  // owned by the paragraph's layout
};

// One run of text between line breaks. start is an offset into the whole text and length leaves
// out the break; y and firstLine stay 0 until place sets them.
struct TextLayout::Paragraph {
    std::size_t start = 0, length = 0;
    std::unique_ptr<PangoLayout, LayoutUnref> layout;
    std::vector<Line> lines;
    double y = 0, height = 0, width = 0;
    int firstLine = 0;
    // Reads the layout's own copy of the text, so the view does not depend on the string passed to
    // build.
    std::string_view text() const { return {pango_layout_get_text(layout.get()), length}; }
};

// The options belong to the calling thread's Fonts; the caller must not destroy them.
const cairo_font_options_t* TextLayout::fontOptions() {
    return fonts().options;
}

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

// Lays out bytes [from, to) and returns at least one paragraph, even for an empty range. "a\n"
// gives two: start 0 with length 1, then start 2 with length 0, so a caret after the final break
// has a line to stand on. y and firstLine are left for place.
std::vector<TextLayout::Paragraph> TextLayout::build(const std::string& text, std::size_t from,
                                                     std::size_t to) const {
    PangoFontDescription* font = pango_font_description_from_string(style_.fontDescription.c_str());
    // An absolute size is in pixels, where a plain one would be in points. Sizes below 1 are
    // raised to 1.
    pango_font_description_set_absolute_size(font, std::max(1.0, style_.size) * PS);
    pango_font_description_set_weight(font, style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    std::vector<Paragraph> out;
    std::size_t at = from;
    while (true) {
        const std::size_t nl = text.find('\n', at);
        const std::size_t end = nl == std::string::npos || nl >= to ? to : nl;
        Paragraph p;
        p.start = at;
        p.length = end - at;
        p.layout.reset(pango_layout_new(fonts().context));
        PangoLayout* layout = p.layout.get();
        pango_layout_set_font_description(layout, font);
        // Without wrapping the layout gets no width, so Pango has nothing to align within;
        // offsetOf shifts the paragraph instead.
        if (style_.wordWrap) {
            pango_layout_set_width(layout, static_cast<int>(std::max(1.0, style_.width) * PS));
            // Breaks between words, and inside a word only when it does not fit on a line by
            // itself.
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_alignment(layout, style_.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                               : style_.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                                  : PANGO_ALIGN_LEFT);
        }
        pango_layout_set_text(layout, text.data() + p.start, static_cast<int>(p.length));
        PangoRectangle logical;
        // The logical extents count spaces and give an empty paragraph the height of a line; the
        // ink extents would not.
        pango_layout_get_extents(layout, nullptr, &logical);
        p.width = logical.width / PS;
        p.height = logical.height / PS;
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        // A layout has at least one line even for empty text, so the body may run before the first
        // test.
        do {
            int y0 = 0, y1 = 0;
            pango_layout_iter_get_line_yrange(iter, &y0, &y1);
            PangoRectangle ext;
            pango_layout_iter_get_line_extents(iter, nullptr, &ext);
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            const auto s = static_cast<std::size_t>(line->start_index);
            p.lines.push_back(Line{y0 / PS, y1 / PS, pango_layout_iter_get_baseline(iter) / PS, ext.x / PS,
                                   ext.width / PS, s,
                                   std::min(s + static_cast<std::size_t>(line->length), p.length), line});
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
        out.push_back(std::move(p));
        // Tested after the paragraph is stored: when the range ends in a break, end is still to -
        // 1 here and one more, empty paragraph follows.
        if (end == to) break;
        at = end + 1;
    }
    // Each layout took its own copy of the description.
    pango_font_description_free(font);
    return out;
}

// Sets y and firstLine from paragraph `from` on, carrying on from the one before it, which must be
// placed already. If paragraph 0 has 2 lines and is 30 px high, paragraph 1 gets y 30 and
// firstLine 2.
void TextLayout::place(std::size_t from) {
    double y = from > 0 ? paragraphs_[from - 1].y + paragraphs_[from - 1].height : 0;
    int line =
        from > 0 ? paragraphs_[from - 1].firstLine + static_cast<int>(paragraphs_[from - 1].lines.size()) : 0;
    for (std::size_t i = from; i < paragraphs_.size(); ++i) {
        paragraphs_[i].y = y;
        paragraphs_[i].firstLine = line;
        y += paragraphs_[i].height;
        line += static_cast<int>(paragraphs_[i].lines.size());
    }
    height_ = y;
    // Measured again over all paragraphs, because an edit may have shortened the one that was
    // widest.
    width_ = 0;
    for (const auto& p : paragraphs_)
        width_ = std::max(width_, p.width);
}

void TextLayout::reset(const std::string& text, const TextStyle& style) {
    style_ = style;
    paragraphs_ = build(text, 0, text.size());
    place(0);
}

// Expects the old text to differ from the new one in the given range alone. In "ab\ncd\nef", bytes
// [1, 4) becoming "X" gives "aXd\nef": begin 1, oldEnd 4, newEnd 2. Paragraphs 0 and 1 are
// touched, delta is -2, bytes [0, 3) are laid out as one paragraph, and the start of "ef" moves
// from 6 to 4.
void TextLayout::replaced(const std::string& text, std::size_t begin, std::size_t oldEnd,
                          std::size_t newEnd) {
    if (paragraphs_.empty()) {
        reset(text, style_);
        return;
    }
    // Both offsets refer to the old text, so they are looked up before any start is shifted.
    const std::size_t first = paragraphAtIndex(begin), last = paragraphAtIndex(oldEnd);
    const long delta = static_cast<long>(newEnd) - static_cast<long>(oldEnd);
    const std::size_t from = paragraphs_[first].start;
    const auto to = static_cast<std::size_t>(
        static_cast<long>(paragraphs_[last].start + paragraphs_[last].length) + delta);
    std::vector<Paragraph> fresh = build(text, from, to);
    // Later paragraphs keep their layouts, since only their place in the text moved; place then
    // corrects their y and line numbers.
    for (std::size_t i = last + 1; i < paragraphs_.size(); ++i)
        paragraphs_[i].start = static_cast<std::size_t>(static_cast<long>(paragraphs_[i].start) + delta);
    paragraphs_.erase(paragraphs_.begin() + static_cast<long>(first),
                      paragraphs_.begin() + static_cast<long>(last) + 1);
    paragraphs_.insert(paragraphs_.begin() + static_cast<long>(first), std::make_move_iterator(fresh.begin()),
                       std::make_move_iterator(fresh.end()));
    place(first);
}

std::size_t TextLayout::paragraphAtIndex(std::size_t index) const {
    // The last paragraph starting at or before index (a line break belongs to the paragraph it ends).
    auto it = std::upper_bound(paragraphs_.begin(), paragraphs_.end(), index,
                               [](std::size_t i, const Paragraph& p) { return i < p.start; });
    // In "ab\ncd" the paragraphs start at 0 and 3: index 2, the break, gives paragraph 0, and
    // index 3 gives paragraph 1.
    return it == paragraphs_.begin() ? 0 : static_cast<std::size_t>(it - paragraphs_.begin()) - 1;
}

// A y above the text gives the first paragraph and one below it the last. With no paragraphs the
// result is 0, which the loop bound in draw rejects.
std::size_t TextLayout::paragraphAtY(double y) const {
    auto it = std::upper_bound(paragraphs_.begin(), paragraphs_.end(), y,
                               [](double v, const Paragraph& p) { return v < p.y; });
    return it == paragraphs_.begin() ? 0 : static_cast<std::size_t>(it - paragraphs_.begin()) - 1;
}

// Each paragraph has at least one line, so the firstLine values rise strictly and the search has
// one answer.
std::size_t TextLayout::paragraphOfLine(int line) const {
    auto it = std::upper_bound(paragraphs_.begin(), paragraphs_.end(), line,
                               [](int l, const Paragraph& p) { return l < p.firstLine; });
    return it == paragraphs_.begin() ? 0 : static_cast<std::size_t>(it - paragraphs_.begin()) - 1;
}

// Needs at least one paragraph, as the clamp has no valid range otherwise; the callers return
// early on an empty layout. The reference lasts until the next reset or replaced.
const TextLayout::Line& TextLayout::line(int index, const Paragraph** paragraph) const {
    index = std::clamp(index, 0, lineCount() - 1);
    const Paragraph& p = paragraphs_[paragraphOfLine(index)];
    if (paragraph) *paragraph = &p;
    return p.lines[static_cast<std::size_t>(index - p.firstLine)];
}

// The horizontal shift of an unwrapped paragraph; wrapped lines already carry Pango's alignment in
// their x. With a width of 200, a paragraph 120 wide is shifted 40 when centred and 80 when
// right-aligned. One wider than the box gets a negative shift.
double TextLayout::offsetOf(const Paragraph& p) const {
    if (style_.wordWrap || style_.align == TextAlign::Left) return 0;
    const double room = (style_.width < 0 ? width_ : style_.width) - p.width;
    return style_.align == TextAlign::Center ? room / 2 : room;
}

int TextLayout::lineCount() const {
    return paragraphs_.empty()
               ? 0
               : paragraphs_.back().firstLine + static_cast<int>(paragraphs_.back().lines.size());
}

double TextLayout::lineTop(int index) const {
    if (paragraphs_.empty()) return 0;
    const Paragraph* p = nullptr;
    const Line& l = line(index, &p);
    return p->y + l.top;
}

double TextLayout::lineBottom(int index) const {
    if (paragraphs_.empty()) return 0;
    const Paragraph* p = nullptr;
    const Line& l = line(index, &p);
    return p->y + l.bottom;
}

int TextLayout::lineAt(double y) const {
    if (paragraphs_.empty()) return 0;
    const Paragraph& p = paragraphs_[paragraphAtY(y)];
    const double local = y - p.y;
    auto it = std::upper_bound(p.lines.begin(), p.lines.end(), local,
                               [](double v, const Line& l) { return v < l.top; });
    const int k = it == p.lines.begin() ? 0 : static_cast<int>(it - p.lines.begin()) - 1;
    return std::clamp(p.firstLine + k, 0, lineCount() - 1);
}

// An index where a wrapped line ends belongs to the next line, because the leading edge of the
// character there is asked for. Indices past the paragraph's end are held to it.
int TextLayout::lineOfIndex(std::size_t index) const {
    if (paragraphs_.empty()) return 0;
    const Paragraph& p = paragraphs_[paragraphAtIndex(index)];
    const int local = static_cast<int>(std::min(index - p.start, p.length));
    int k = 0;
    pango_layout_index_to_line_x(p.layout.get(), local, 0, &k, nullptr);
    return p.firstLine + std::clamp(k, 0, static_cast<int>(p.lines.size()) - 1);
}

std::size_t TextLayout::lineStart(int index) const {
    if (paragraphs_.empty()) return 0;
    const Paragraph* p = nullptr;
    const Line& l = line(index, &p);
    return p->start + l.start;
}

std::size_t TextLayout::lineEnd(int index) const {
    if (paragraphs_.empty()) return 0;
    const Paragraph* p = nullptr;
    const Line& l = line(index, &p);
    // A wrapped line ends where the next begins, and a caret there shows on the next line: stop
    // one character short (before the space the line broke at).
    if (&l != &p->lines.back() && l.end > l.start) return p->start + utf8::previous(p->text(), l.end);
    // No wrap follows the paragraph's last line, so its true end is a position where the caret can
    // show.
    return p->start + l.end;
}

std::size_t TextLayout::indexAt(double x, double y) const {
    if (paragraphs_.empty()) return 0;
    const int li = lineAt(std::max(0.0, y));
    const Paragraph* p = nullptr;
    const Line& l = line(li, &p);
    int index = 0, trailing = 0;
    // Pango wants x from the line's own left edge, so both the paragraph's shift and the line's x
    // come off. A point in the far half of a character returns that character with trailing above
    // 0, and the loop steps past it. trailing can exceed 1 where several code points form one
    // visible character.
    pango_layout_line_x_to_index(l.line, static_cast<int>((x - offsetOf(*p) - l.x) * PS), &index, &trailing);
    std::size_t at = static_cast<std::size_t>(std::max(0, index));
    for (int i = 0; i < trailing; ++i)
        at = utf8::next(p->text(), at);
    // x_to_index may land after a wrapped line's last character, which shows on the next line.
    if (&l != &p->lines.back() && at >= l.end && l.end > l.start) at = utf8::previous(p->text(), l.end);
    return p->start + std::min(at, p->length);
}

// The strong cursor is where text of the paragraph's main direction would go in. With nothing laid
// out, the caret stands at the origin, as high as the font size.
TextLayout::Caret TextLayout::caretAt(std::size_t index) const {
    if (paragraphs_.empty()) return {0, 0, style_.size};
    const Paragraph& p = paragraphs_[paragraphAtIndex(index)];
    PangoRectangle strong;
    pango_layout_get_cursor_pos(p.layout.get(), static_cast<int>(std::min(index - p.start, p.length)),
                                &strong, nullptr);
    return {offsetOf(p) + strong.x / PS, p.y + strong.y / PS, strong.height / PS};
}

// Clips the selection to each line in view. For [1, 5) in "ab\ncd\nef", the first line gets a box
// for "b" and one for its break, and the second a box for "cd" but none for its break, which is
// byte 5.
void TextLayout::selectionBoxes(std::size_t begin, std::size_t end, double top, double bottom,
                                const std::function<void(double, double, double, double)>& box) const {
    if (paragraphs_.empty() || end <= begin) return;
    for (std::size_t pi = paragraphAtY(top); pi < paragraphs_.size() && paragraphs_[pi].y <= bottom; ++pi) {
        const Paragraph& p = paragraphs_[pi];
        // Strictly less: a selection that begins on this paragraph's break still needs the box for
        // the break.
        if (p.start + p.length < begin) continue;
        if (p.start > end) break;
        const double dx = offsetOf(p);
        // Signed, because begin - ps is negative when the selection starts in an earlier
        // paragraph.
        const long ps = static_cast<long>(p.start);
        for (const Line& l : p.lines) {
            if (p.y + l.bottom < top) continue;
            if (p.y + l.top > bottom) break;
            const long b = std::max<long>(static_cast<long>(begin) - ps, static_cast<long>(l.start));
            const long e = std::min<long>(static_cast<long>(end) - ps, static_cast<long>(l.end));
            if (b < e) {
                int* ranges = nullptr;
                int n = 0;
                // The range must be clipped to the line first, as Pango stretches one that goes
                // beyond it to the layout's edge. Mixed writing directions can split one range
                // into several boxes. The results count from the layout's left edge, so l.x is not
                // added below.
                pango_layout_line_get_x_ranges(l.line, static_cast<int>(b), static_cast<int>(e), &ranges, &n);
                for (int i = 0; i < n; ++i)
                    box(dx + ranges[2 * i] / PS, p.y + l.top, (ranges[2 * i + 1] - ranges[2 * i]) / PS,
                        l.bottom - l.top);
                g_free(ranges);
            }
            // A selected line break shows as a small box after its line.
            const long breakAt = ps + static_cast<long>(p.length);
            if (&l == &p.lines.back() && static_cast<long>(begin) <= breakAt &&
                static_cast<long>(end) > breakAt)
                box(dx + l.x + l.width, p.y + l.top, style_.size / 3, l.bottom - l.top);
        }
    }
}

// Starts at the paragraph under `top` and stops at the first one below `bottom`, so the cost
// follows what is in view and not the length of the text.
void TextLayout::draw(cairo_t* cr, double top, double bottom) const {
    for (std::size_t pi = paragraphAtY(top); pi < paragraphs_.size() && paragraphs_[pi].y <= bottom; ++pi) {
        const Paragraph& p = paragraphs_[pi];
        if (p.length == 0) continue;
        const double dx = offsetOf(p);
        for (const Line& l : p.lines) {
            if (p.y + l.bottom < top) continue;
            if (p.y + l.top > bottom) break;
            // Pango draws a line from cairo's current point, taken as the left end of its
            // baseline.
            cairo_move_to(cr, dx + l.x, p.y + l.baseline);
            pango_cairo_show_layout_line(cr, l.line);
        }
    }
}

} // namespace display
