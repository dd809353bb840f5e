/*
 * Builds the vector symbols of the achievements and returns them as one list: the badges, their
 * texts, the pop-up label and the screen. Symbols place one another by name through instance(), so
 * a name must be spelt alike where it is defined and where it is used. In the ten-frame clips the
 * frame picks the achievement, counted from 1, while the text clips nested inside them use their
 * own five frames for the language. The order of the achievements is shared by the rim colours,
 * the switch in badge(), the texts and the icon names on the screen, so a change to one has to be
 * made in all of them.
 */
#include "art/Palette.h"
#include "art/screens/AchievementTexts.h"
#include "art/screens/Pictograms.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/screens/SlideArt.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

// The achievements: a badge for each of the ten (one clip, frame n showing badge n), the screen that
// lists them with the description of the badge under the pointer, and the pop-up label that slides in
// when one is obtained. The screen's art is centred on the stage's centre.
namespace art::screens {
namespace {

using namespace palette;

constexpr double BADGE_R = 32;
// Shared by the texts, the plate behind them and the outline drawn on the screen, which keeps the
// three aligned.
constexpr double INFO_W = 520, INFO_H = 96;
constexpr double POP_W = 320, POP_H = 78;
// The moving parts are done by frame 32, where the gleam ends; the remaining frames only hold the
// picture.
constexpr int POP_FRAMES = 75;

// The rim colour of each badge.
constexpr std::uint32_t RIMS[ACHIEVEMENTS] = {UI_GOOD,        STAR,          LIQUID_DEEP,  FIRE_ORANGE,
                                              DYNAMITE_RED,   MONSTER_GREEN, SMOKE,        PORTAL_CYAN,
                                              PLASTIC_BLUE,   FIRE_RED};

void flag(display::Graphics& g) {
    g.lineStyle(3, OUTLINE, 1, display::CapsStyle::Round);
    g.moveTo(-10, 18);
    g.lineTo(-10, -18);
    g.lineStyle(2.5, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(UI_ACCENT);
    g.moveTo(-10, -18);
    g.curveTo(2, -22, 14, -14);
    g.lineTo(14, -1);
    g.curveTo(2, -9, -10, -5);
    g.lineTo(-10, -18);
    g.endFill();
    g.lineStyle(2.5, OUTLINE);
    // The mound is drawn last to cover the foot of the pole, which ends at y = 18, inside the
    // mound's span of 14 to 24.
    g.beginFill(GRASS);
    g.drawEllipse(-20, 14, 40, 10);
    g.endFill();
}

// A flask with more than a third of the drink still in it.
void savedFlask(display::Graphics& g) {
    g.lineStyle(2.5, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(HIGHLIGHT, 0.55);
    g.moveTo(-5, -20);
    g.lineTo(-5, -8);
    g.lineTo(-16, 14);
    g.curveTo(-17, 19, -11, 19);
    g.lineTo(11, 19);
    g.curveTo(17, 19, 16, 14);
    g.lineTo(5, -8);
    g.lineTo(5, -20);
    g.endFill();
    g.lineStyle();
    g.beginFill(LIQUID_VIOLET);
    // The drink follows the glass just inside its wall: at y = 3 the wall is at x = -10.5 and the
    // drink starts at -10. Changing the flask's slope means changing these points too.
    g.moveTo(-10, 3);
    g.lineTo(10, 3);
    g.lineTo(15, 14);
    g.curveTo(15.5, 17, 11, 17);
    g.lineTo(-11, 17);
    g.curveTo(-15.5, 17, -15, 14);
    g.endFill();
    g.lineStyle(2, OUTLINE);
    g.moveTo(-8, -20);
    g.lineTo(8, -20);
    g.beginFill(LIQUID_VIOLET_LIGHT);
    g.drawCircle(-4, 10, 2);
    g.endFill();
}


void burningLog(display::Graphics& g) {
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(WOOD);
    g.drawRoundRect(-20, 8, 40, 12, 6);
    g.endFill();
    g.beginFill(WOOD_LIGHT);
    g.drawCircle(16, 14, 5);
    g.endFill();
    // The flame comes last so that it burns in front of the log.
    pictograms::flame(g, 0, -4, 0.8);
}

void dynamiteBurst(display::Graphics& g) {
    g.lineStyle(2.5, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(FIRE_YELLOW);
    for (int i = 0; i <= 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        // Radii alternate between 23 for even points and 11 for odd ones, which gives eight spikes
        // at steps of 22.5 degrees. The loop runs to 16, not 15, because point 16 falls on point 0
        // again and closes the outline.
        const double r = i % 2 ? 11 : 23;
        if (i == 0)
            g.moveTo(std::cos(a) * r, std::sin(a) * r);
        else
            g.lineTo(std::cos(a) * r, std::sin(a) * r);
    }
    g.endFill();
    g.beginFill(DYNAMITE_RED);
    g.drawRoundRect(-6, -8, 12, 24, 4);
    g.endFill();
    g.lineStyle(2, OUTLINE);
    g.moveTo(0, -8);
    g.curveTo(3, -14, 0, -17);
}


// A monster gone: a little ghost.
void ghost(display::Graphics& g) {
    g.lineStyle(2.5, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(HIGHLIGHT, 0.9);
    g.moveTo(-15, 18);
    g.lineTo(-15, -4);
    g.curveTo(-15, -21, 0, -21);
    g.curveTo(15, -21, 15, -4);
    g.lineTo(15, 18);
    // The hem is a zigzag in steps of 5 between y = 18 and y = 13, running from the right side
    // back to the starting point.
    g.lineTo(10, 13);
    g.lineTo(5, 18);
    g.lineTo(0, 13);
    g.lineTo(-5, 18);
    g.lineTo(-10, 13);
    g.lineTo(-15, 18);
    g.endFill();
    g.lineStyle();
    g.beginFill(PUPIL);
    g.drawEllipse(-9, -9, 6, 8);
    g.drawEllipse(3, -9, 6, 8);
    g.drawEllipse(-3, 3, 6, 5);
    g.endFill();
}

void swirl(display::Graphics& g) {
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(PORTAL_MAGENTA);
    g.drawCircle(0, 0, 20);
    g.endFill();
    g.lineStyle(3, PORTAL_CYAN, 1, display::CapsStyle::Round);
    for (int k = 0; k < 3; ++k) {
        // Three spiral arms start 120 degrees apart. Along an arm the radius grows from 3 to 3 +
        // 12 * 1.2 = 17.4, so even with half the line's width it stays inside the disc of 20. The
        // moveTo at i == 0 keeps one arm from being joined to the next.
        const double a0 = k * 2 * std::numbers::pi / 3;
        for (int i = 0; i <= 12; ++i) {
            const double a = a0 + i * 0.32, r = 3 + i * 1.2;
            if (i == 0)
                g.moveTo(std::cos(a) * r, std::sin(a) * r);
            else
                g.lineTo(std::cos(a) * r, std::sin(a) * r);
        }
    }
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.9);
    // Covers the inner ends of the arms, which start at radius 3.
    g.drawCircle(0, 0, 3);
    g.endFill();
}


void burningDrop(display::Graphics& g) {
    // The flame is drawn first so that the drop lies in front of it.
    pictograms::flame(g, 0, -6, 0.75);
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(LIQUID_VIOLET);
    g.moveTo(0, 0);
    g.curveTo(12, 10, 10, 16);
    g.curveTo(7, 22, 0, 22);
    g.curveTo(-7, 22, -10, 16);
    g.curveTo(-12, 10, 0, 0);
    g.endFill();
    g.lineStyle();
    g.beginFill(LIQUID_VIOLET_LIGHT);
    g.drawCircle(-4, 13, 2.5);
    g.endFill();
}

void badge(display::Graphics& g, int n) {
    // n must be from 1 to 10: it indexes RIMS before the switch is reached, so the default case
    // there serves badge 10 and is no guard against other numbers.
    const std::uint32_t rim = RIMS[n - 1];
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    g.drawCircle(2, 4, BADGE_R);
    g.endFill();
    g.lineStyle(3, OUTLINE);
    g.beginFill(rim);
    g.drawCircle(0, 0, BADGE_R);
    g.endFill();
    display::Matrix m;
    // The gradient's box is 64 wide and high and moved by -32 both ways, which centres it on the
    // badge's origin.
    m.createGradientBox(BADGE_R * 2, BADGE_R * 2, 0, -BADGE_R, -BADGE_R);
    g.lineStyle(2, OUTLINE);
    g.beginGradientFill(display::GradientType::Radial, {UI_PANEL, shade(UI_PANEL, -0.12)}, {1, 1}, {0, 255}, m,
                        -0.4);
    g.drawCircle(0, 0, BADGE_R - 6);
    g.endFill();
    switch (n) {
    case 1: flag(g); break;
    case 2: slides::shinyStar(g, 0, 1, 21, 9, 2.5); break;
    case 3: savedFlask(g); break;
    case 4: burningLog(g); break;
    case 5: dynamiteBurst(g); break;
    case 6: pictograms::hungryMouth(g, 0, 3, 0.88); break;
    case 7: ghost(g); break;
    case 8: swirl(g); break;
    case 9: pictograms::pointerHand(g, 1, 5, 0.88); break;
    default: burningDrop(g); break;
    }
    // The pictures leave different line styles behind, so the style is cleared here or the gloss
    // could get an outline.
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.35);
    // drawEllipse takes the upper left corner and the size, so the gloss covers about x -19 to 10
    // and y -27 to -14, the upper left of the badge.
    g.drawEllipse(-BADGE_R * 0.6, -BADGE_R * 0.85, BADGE_R * 0.9, BADGE_R * 0.4);
    g.endFill();
}

SymbolDefinition icons() {
    SymbolDefinition d;
    d.name = "AchievementIconSprite";
    d.frames = ACHIEVEMENTS;
    d.stopped = true;
    Layer l;
    // The layer passes its frame number to badge() as n, so the frame count and the number of
    // badges must agree.
    l.draw = badge;
    d.layers.push_back(std::move(l));
    return d;
}

// Used both to define the numbered symbols and to place them, so the two spellings cannot drift
// apart: ("AchievementInfo", 3) gives "AchievementInfo3".
std::string numbered(const char* name, int n) {
    return std::string(name).append(std::to_string(n));
}

// Achievement n's name and rule, one frame per language: the name in bold over the rule.
SymbolDefinition info(int n) {
    const AchievementText& t = achievementTexts()[static_cast<std::size_t>(n - 1)];
    SymbolDefinition d;
    d.name = numbered("AchievementInfo", n);
    // One frame per language, as many as the entries in the title and rule arrays of
    // AchievementText.
    d.frames = 5;
    d.stopped = true;
    for (int f = 1; f <= 5; ++f) {
        const auto i = static_cast<std::size_t>(f - 1);
        // Measured from the plate's centre, the name takes y -40 to -10 and the rule -10 to 42,
        // which leaves 6 free above the plate's lower edge at 48.
        Layer title = caption(t.title[i], -INFO_W / 2 + 20, -INFO_H / 2 + 8, INFO_W - 40, 30, 20, UI_ACCENT);
        Layer rule = caption(t.rule[i], -INFO_W / 2 + 20, -INFO_H / 2 + 38, INFO_W - 40, 52, 16, INK,
                             display::TextAlign::Center, false);
        // Both layers exist only in frame f, so a single language shows at a time.
        title.firstFrame = title.lastFrame = rule.firstFrame = rule.lastFrame = f;
        d.layers.push_back(std::move(title));
        d.layers.push_back(std::move(rule));
    }
    return d;
}

// Frame n: the plate (child 0) and achievement n's text (child 1, one frame per language).
SymbolDefinition infoText() {
    SymbolDefinition d;
    d.name = "AchievementInfoText";
    d.frames = ACHIEVEMENTS;
    d.stopped = true;
    Layer plate;
    plate.draw = [](display::Graphics& g, int) {
        g.lineStyle(2.5, shade(WOOD, -0.2));
        g.beginFill(shade(UI_PANEL, -0.07));
        g.drawRoundRect(-INFO_W / 2, -INFO_H / 2, INFO_W, INFO_H, 24);
        g.endFill();
    };
    // The plate has to be added before the texts, both to lie behind them and to remain child 0.
    d.layers.push_back(std::move(plate));
    for (int n = 1; n <= ACHIEVEMENTS; ++n) {
        Layer text = instance(numbered("AchievementInfo", n), "", 0, 0);
        // Just one text layer is present in a frame, so the text is child 1 whichever achievement
        // is shown.
        text.firstFrame = text.lastFrame = n;
        d.layers.push_back(std::move(text));
    }
    return d;
}

// Frame n holds `line`, achievement n's name in the five languages (for the pop-up).
SymbolDefinition titles(std::vector<SymbolDefinition>& out) {
    // The ten captions are appended to `out` as a side effect, while the clip that places them is
    // returned for the caller to add.
    SymbolDefinition d;
    d.name = "AchievementTitleText";
    d.frames = ACHIEVEMENTS;
    d.stopped = true;
    for (int n = 1; n <= ACHIEVEMENTS; ++n) {
        const std::string name = numbered("AchievementTitle", n);
        out.push_back(localizedCaption(name, achievementTexts()[static_cast<std::size_t>(n - 1)].title,
                                       POP_W - 110, 30, 19, HIGHLIGHT));
        // The instances share the name "line", so the caption on show is found under the same name
        // in all ten frames. Its own frame is still to be set to the language.
        Layer line = instance(name, "line", 0, 0);
        line.firstFrame = line.lastFrame = n;
        d.layers.push_back(std::move(line));
    }
    return d;
}

// Slides in on its own (the manager moves it), then the badge bounces once and a gleam sweeps over
// the plate; it holds its last frame until the manager fades it.
SymbolDefinition popLabel() {
    SymbolDefinition d;
    d.name = "AchievementPopLabel";
    d.frames = POP_FRAMES;
    d.stopFrames = {POP_FRAMES};
    // These must match the instance names given to the layers below.
    d.requiredChildren = {"icon", "text", "title"};
    Layer plate;
    plate.draw = [](display::Graphics& g, int) {
        g.lineStyle();
        g.beginFill(SHADOW, 0.4);
        g.drawRoundRect(-POP_W / 2 + 3, -POP_H / 2 + 6, POP_W, POP_H, POP_H);
        g.endFill();
        g.lineStyle(3, OUTLINE);
        g.beginFill(OUTLINE, 0.92);
        // With the corner size equal to the height, the ends become half circles. The gold line
        // below does the same with its own height, POP_H - 10, and so runs parallel to the edge.
        g.drawRoundRect(-POP_W / 2, -POP_H / 2, POP_W, POP_H, POP_H);
        g.endFill();
        g.lineStyle(2, STAR, 0.8);
        g.drawRoundRect(-POP_W / 2 + 5, -POP_H / 2 + 5, POP_W - 10, POP_H - 10, POP_H - 10);
    };
    d.layers.push_back(std::move(plate));
    Layer gleam;
    gleam.draw = [](display::Graphics& g, int frame) {
        // t runs from 0 at frame 10 to 1 at frame 32, and nothing is drawn outside that span. At
        // frame 21, t is 0.5, the gleam is at the middle (x = 0) and its opacity peaks at 0.22;
        // the sine fades it to nothing at both ends.
        const double t = (frame - 10) / 22.0;
        if (t < 0 || t > 1) return;
        const double x = -POP_W / 2 + 30 + t * (POP_W - 60);
        g.lineStyle();
        g.beginFill(HIGHLIGHT, 0.22 * std::sin(t * std::numbers::pi));
        g.moveTo(x - 8, -POP_H / 2 + 8);
        g.lineTo(x + 14, -POP_H / 2 + 8);
        g.lineTo(x + 2, POP_H / 2 - 8);
        g.lineTo(x - 20, POP_H / 2 - 8);
        g.endFill();
    };
    // Added before the badge and the texts, so the gleam passes beneath them.
    d.layers.push_back(std::move(gleam));
    Layer icon = instance("AchievementIconSprite", "icon", 0, 0);
    icon.pose = [](int frame) {
        // The clamp holds the badge at its normal size up to frame 4 and from frame 16 on.
        // Halfway, at frame 10, t is 0.5 and the scale reaches 1.18.
        const double t = std::clamp((frame - 4) / 12.0, 0.0, 1.0);
        return at(-POP_W / 2 + 42, 0, 1 + 0.18 * std::sin(t * std::numbers::pi));
    };
    d.layers.push_back(std::move(icon));
    // The captions are POP_W - 110 = 210 wide, so centred on x = 44 they span -61 to 149. The
    // badge at -118 reaches only to about -80 at its largest, and so stays clear of them.
    d.layers.push_back(instance("AchievementUnlockedText", "text", 44, -14));
    d.layers.push_back(instance("AchievementTitleText", "title", 44, 14));
    return d;
}

} // namespace

std::vector<SymbolDefinition> achievementSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(icons());
    for (int n = 1; n <= ACHIEVEMENTS; ++n)
        out.push_back(info(n));
    out.push_back(infoText());
    // titles() appends its ten captions to `out` first; its own clip then follows the symbols it
    // places.
    SymbolDefinition titleText = titles(out);
    out.push_back(std::move(titleText));
    // The texts follow the language order of AchievementText. The no-break space keeps the French
    // exclamation mark on the same line as the word before it.
    out.push_back(localizedCaption("AchievementUnlockedText",
                                   {"Achievement unlocked!", "¡Logro desbloqueado!", "Succès débloqué\u00A0!",
                                    "Erfolg freigeschaltet!", "Достижение получено!"},
                                   POP_W - 110, 26, 15, STAR));
    out.push_back(popLabel());
    out.push_back(localizedTitle("AchievementMenuTitleText",
                                 {"Achievements", "Logros", "Succès", "Erfolge", "Достижения"}, 460, 52, 34));

    // Entry n names the icon that shows badge n + 1, so this order has to follow the badges.
    static const char* const ICONS[ACHIEVEMENTS] = {"level_ach", "star_ach", "save_ach",   "burn_ach",  "expl_ach",
                                                     "feed_ach",  "die_ach",  "portal_ach", "click_ach", "water_burn_ach"};
    SymbolDefinition screen;
    screen.name = "AchievementMenuSprite";
    screen.stopped = true;
    screen.requiredChildren = {"back", "info_text", "ach_text", "back_text"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        backdrop(g, -350, -262.5, 700, 525);
        framedCard(g, -290, -170, 580, 340);
        // The place where the description of the icon under the pointer shows.
        g.lineStyle(2, shade(UI_PANEL, -0.1));
        // Centred on y = 108 with the plate's own size and corners, so the instance of
        // AchievementInfoText placed there below covers it exactly.
        g.drawRoundRect(-INFO_W / 2, 108 - INFO_H / 2, INFO_W, INFO_H, 24);
    };
    screen.layers.push_back(back);
    screen.layers.push_back(instance("AchievementMenuTitleText", "ach_text", 0, -218));
    for (int n = 0; n < ACHIEVEMENTS; ++n) {
        const int column = n % 5, row = n / 5;
        screen.requiredChildren.push_back(ICONS[n]);
        // Two rows of five around the centre: n = 7 gives column 2 and row 1, at (0, -18). The
        // lower row ends at y = 14, well above the description's top edge at 60.
        Layer icon = instance("AchievementIconSprite", ICONS[n], (column - 2) * 104.0, -110 + row * 92.0);
        // n is captured by value because the function is called after the loop has ended; a
        // reference would dangle.
        icon.childFrame = [n](int) { return n + 1; };
        screen.layers.push_back(std::move(icon));
    }
    screen.layers.push_back(instance("AchievementInfoText", "info_text", 0, 108));
    screen.layers.push_back(instance("BackButton", "back", -240, 218));
    screen.layers.push_back(instance("BackText", "back_text", -240 + BACK_CAPTION_DX, 218));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
