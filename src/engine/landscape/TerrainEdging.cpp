/*
 * Turns the terrain rectangles of a level into the MASK_DECO elements that dress their edges. Each
 * rectangle's top and bottom edges are sampled just outside the surface to find open stretches; a
 * stretch gets corners where its end is free and strips in between. All of this is worked out in
 * the rectangle's own frame and turned into stage coordinates when a piece is placed. withEdging()
 * then copies the level, dropping the old edging and inserting the new at one spot.
 */
#include "engine/landscape/TerrainEdging.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

struct Piece {
    double x, y, w, h, angle; // centre, size, turn in degrees (clockwise, y down)

    // Turns (u, v), measured from the centre, by the angle and adds the centre. At 90 degrees (10,
    // 0) lands 10 below the centre, as y points down.
    void toWorld(double u, double v, double& px, double& py) const {
        const double a = angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        px = x + u * c - v * s;
        py = y + u * s + v * c;
    }
    bool contains(double px, double py) const {
        const double a = angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        const double dx = px - x, dy = py - y;
        const double u = dx * c + dy * s, v = -dx * s + dy * c;
        // The margin of 1 makes the rectangle slightly larger, so a point on the shared border of
        // touching pieces counts as covered despite rounding.
        return std::fabs(u) <= w / 2 + 1 && std::fabs(v) <= h / 2 + 1;
    }
};

struct Deco {
    std::string sprite;
    double x, y, angle;
    bool bottom;
};

// How far outside an edge a point is tested for being open.
constexpr double PROBE = 3;
// Distance between samples along an edge, and so the precision of where an open stretch starts and
// ends.
constexpr double STEP = 2;
// Longest first, because strips() takes the first length that fits; the position also gives the
// sprite number, so 220 is MaskBlock5 and 40 is MaskBlock1.
constexpr double GRASS[] = {220, 150, 100, 70, 40}; // MaskBlock1..5 in reverse
constexpr double STONES[] = {160, 80};              // MaskBlock7, MaskBlock6
// What a corner piece covers along its edge.
constexpr double CORNER = 26;

bool onStage(double x, double y) {
    return x >= 0 && x <= 700 && y >= 0 && y <= 525;
}

class Edger {
  public:
    explicit Edger(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

    // Pieces come out in document order, top before bottom, which decides what is cut when there
    // are too many. The list is never cleared, so an Edger is good for one run.
    std::vector<Deco> run() {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            edge(i, true);
            edge(i, false);
        }
        return decos_;
    }

  private:
    bool open(std::size_t self, double px, double py) const {
        // Points off the stage count as closed, so a top edge at y = 0, probed at y = -3, gets no
        // grass.
        if (!onStage(px, py)) return false;
        for (std::size_t j = 0; j < pieces_.size(); ++j)
            if (j != self && pieces_[j].contains(px, py)) return false;
        return true;
    }
    // Whether the point at (u, v) in piece i's frame is open.
    bool openAt(std::size_t i, double u, double v) const {
        double px, py;
        pieces_[i].toWorld(u, v, px, py);
        return open(i, px, py);
    }

    void place(std::size_t i, const std::string& sprite, double u, double v, bool bottom) {
        double px, py;
        pieces_[i].toWorld(u, v, px, py);
        decos_.push_back({sprite, std::round(px), std::round(py), pieces_[i].angle, bottom});
    }

    // The open stretches of the top (or bottom) edge of piece i, each with strips and corners.
    void edge(std::size_t i, bool top) {
        const Piece& p = pieces_[i];
        const double v = top ? -p.h / 2 : p.h / 2, probe = top ? v - PROBE : v + PROBE;
        std::vector<std::pair<double, double>> runs;
        double start = 0;
        bool inRun = false;
        // The 0.01 keeps rounding from losing the sample at the far end, and the min keeps that
        // sample on the edge.
        for (double u = -p.w / 2; u <= p.w / 2 + 0.01; u += STEP) {
            const double at = std::min(u, p.w / 2);
            const bool isOpen = openAt(i, at, probe);
            if (isOpen && !inRun) start = at;
            // The stretch ends at the last open sample: for a width of 100 with cover from u = 19
            // on, the sample at 20 is closed and the run is -50 to 18.
            if (!isOpen && inRun) runs.push_back({start, at - STEP});
            inRun = isOpen;
        }
        if (inRun) runs.push_back({start, p.w / 2});
        for (auto [a, b] : runs) {
            // A corner where the stretch reaches the piece's end and the side below (above) is open.
            const double side = top ? v + 6 : v - 6;
            // The side is probed 3 beyond the end and 6 in from the edge, so a neighbour standing
            // flush against it suppresses the corner. Pieces lower than 20 get none.
            const bool leftCorner = a <= -p.w / 2 + 0.01 && openAt(i, -p.w / 2 - PROBE, side) && p.h >= 20;
            const bool rightCorner = b >= p.w / 2 - 0.01 && openAt(i, p.w / 2 + PROBE, side) && p.h >= 20;
            if (leftCorner) place(i, top ? "MaskAngle1" : "MaskAngle3", -p.w / 2, v, !top);
            if (rightCorner) place(i, top ? "MaskAngle2" : "MaskAngle4", p.w / 2, v, !top);
            strips(i, a + (leftCorner ? CORNER : 0), b - (rightCorner ? CORNER : 0), v, top);
        }
    }

    // Strips from u = a to u = b along the edge at v: the longest that fit, left to right, the last
    // one laid back from b so that it ends there.
    void strips(std::size_t i, double a, double b, double v, bool top) {
        const double* lengths = top ? GRASS : STONES;
        const int kinds = top ? 5 : 2;
        const double shortest = lengths[kinds - 1];
        // Below 60% of the shortest strip nothing is laid: under 24 for grass, under 48 for
        // stones. This also catches stretches that the two corners have used up, where b - a is
        // negative.
        if (b - a < shortest * 0.6) return;
        auto name = [&](int k) {
            return "MaskBlock" + std::to_string(top ? 5 - k : 7 - k);
        };
        double at = a;
        while (b - at > 0.5) {
            const double left = b - at;
            int k = 0;
            while (k < kinds - 1 && lengths[k] > left)
                ++k;
            const double len = lengths[k];
            // For grass from -74 to 74, a 100 goes at -24 and a 40 at 46; the last 8 take another
            // 40, laid back to centre 54 over its neighbour. A stretch shorter than the strip,
            // such as 30 under a 40, gets it centred, 5 over at each end.
            const double centre = len <= left ? at + len / 2 : std::max(a + len / 2, b - len / 2);
            place(i, name(k), (len <= left || b - a >= len) ? centre : (a + b) / 2, v, !top);
            at += len;
        }
    }

    std::vector<Piece> pieces_;
    std::vector<Deco> decos_;
};

long highestId(const xml::Element& level) {
    long highest = -1;
    for (const xml::Element& e : level.children()) {
        // Old edging is about to be replaced, so its ids are free again.
        if (e.name() == "MASK_DECO") continue;
        const std::string id = e.text("id");
        // At most nine digits, so stol cannot overflow even a 32-bit long. Other ids are passed
        // over, and with no number at all the result is -1, which starts the new ids at 0.
        if (!id.empty() && id.size() < 10 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
            highest = std::max(highest, std::stol(id));
    }
    return highest;
}

} // namespace

std::vector<xml::Element> TerrainEdging::edging(const xml::Element& level, long firstId) {
    std::vector<Piece> pieces;
    for (const xml::Element* d : level.childrenNamed("DBLOCK")) {
        const xml::Element* f = d->firstChild("FIXTURE");
        // Position and angle come from the DBLOCK, the size from its first FIXTURE; without one
        // there is no rectangle to edge or to cover others.
        if (!f) continue;
        pieces.push_back({d->number("x"), d->number("y"), f->number("width"), f->number("height"), d->number("angle")});
    }
    std::vector<Deco> decos = Edger(std::move(pieces)).run();
    // Over the budget, the stones under the terrain go first, then pieces from the end.
    if (decos.size() > std::size_t(MAX_PIECES))
        decos.erase(std::remove_if(decos.begin(), decos.end(), [](const Deco& d) { return d.bottom; }), decos.end());
    if (decos.size() > std::size_t(MAX_PIECES)) decos.resize(MAX_PIECES);
    std::vector<xml::Element> out;
    long id = firstId;
    for (const Deco& d : decos) {
        xml::Element e("MASK_DECO");
        e.setNumber("angle", d.angle).setNumber("x", d.x).setNumber("y", d.y).setText("id", std::to_string(id++));
        e.setText("sprite", d.sprite);
        out.push_back(std::move(e));
    }
    return out;
}

xml::Element TerrainEdging::withEdging(const xml::Element& level) {
    xml::Element out(level.name(), level.attributes());
    std::vector<xml::Element> edging = TerrainEdging::edging(level, highestId(level) + 1);
    bool placed = false;
    const std::vector<xml::Element>& children = level.children();
    std::size_t lastTerrain = children.size();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].name() == "DBLOCK") lastTerrain = i;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].name() != "MASK_DECO") out.append(children[i]);
        // The new edging goes in once, at the first old MASK_DECO or right after the last DBLOCK,
        // whichever comes first. The flag also matters because the elements are moved out and
        // cannot be added twice.
        if (!placed && (children[i].name() == "MASK_DECO" || i == lastTerrain)) {
            for (xml::Element& e : edging)
                out.append(std::move(e));
            placed = true;
        }
    }
    if (!placed)
        for (xml::Element& e : edging)
            out.append(std::move(e));
    return out;
}
