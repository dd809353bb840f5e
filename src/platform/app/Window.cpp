/*
 * Runs a Program in an SDL window. Each turn of the loop waits for the frame's time, delivers
 * pending input to the stage, runs the program and the stage for one frame, picks the mouse
 * cursor, then draws and presents the picture. Input is mapped from window coordinates to stage
 * coordinates through a Letterbox, and the picture is placed through a second one in output
 * pixels. The loop ends on a quit event, at the program's request or after the requested number of
 * measured frames, and the program's shutdown follows.
 */
#include "platform/app/Window.h"

#include "platform/app/FrameGuard.h"
#include "platform/app/FramePacer.h"
#include "platform/app/KeyMap.h"
#include "platform/app/Letterbox.h"
#include "platform/app/Program.h"
#include "platform/app/SdlClipboard.h"
#include "platform/app/SdlCursors.h"
#include "platform/app/StageSurface.h"
#include "platform/display/Stage.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace app {
namespace {

// The counter starts at an arbitrary point, so only differences between two readings mean
// something; the frequency is fixed while the system runs and is asked for once.
double nowMs() {
    static const Uint64 frequency = SDL_GetPerformanceFrequency();
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(frequency);
}

// Owns the SDL objects of one window and releases them in order.
struct SdlWindow {
    // The pointers start as null so that an early return from runWindowed releases just what had
    // been created by then.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    SDL_Cursor* ibeam = nullptr;
    ~SdlWindow() {
        if (arrow) SDL_FreeCursor(arrow);
        if (hand) SDL_FreeCursor(hand);
        if (ibeam) SDL_FreeCursor(ibeam);
        // The texture belongs to the renderer and the renderer to the window, so they go in that
        // order.
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// Character code sent along with a key event, 0 for a key without one. Printable ASCII keys have
// their character as SDL key code, and letters come in lower case: with Shift, 'a' (97) becomes 97
// - 32 = 65, 'A'. Typed text reaches the stage separately, through SDL_TEXTINPUT.
uint32_t charCodeOf(const SDL_Keysym& sym) {
    SDL_Keycode k = sym.sym;
    if (k >= 32 && k < 127) {
        if (k >= 'a' && k <= 'z' && (sym.mod & KMOD_SHIFT)) return static_cast<uint32_t>(k - 32);
        return static_cast<uint32_t>(k);
    }
    if (k == SDLK_RETURN || k == SDLK_BACKSPACE || k == SDLK_TAB || k == SDLK_ESCAPE)
        return static_cast<uint32_t>(k);
    if (k == SDLK_DELETE) return 127;
    return 0;
}

void printNoDisplay(const char* why) {
    std::fprintf(stderr,
                 "No display could be opened (%s). Headless form: ./dev play --headless [--script FILE] "
                 "[--frames N] [--png-at N,...] [--png-every K] [--out DIR]\n",
                 why);
}

} // namespace

// On success SDL's video subsystem is left running for the caller; error is written only on
// failure.
bool videoAvailable(std::string& error) {
    // The subsystem counts its starts, so one that is already running is not started again.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to its invisible drivers; a window there is only wanted when
    // someone asked for that driver by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // A variable that is set but empty counts as not asking for a driver.
    if (invisible && (!asked || !*asked)) {
        // Shuts down the invisible driver, so that SDL does not go on running video nobody asked
        // for.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display found";
        return false;
    }
    return true;
}

bool ensureDisplay() {
    std::string error;
    if (videoAvailable(error)) return true;
    printNoDisplay(error.c_str());
    return false;
}

namespace {

// Durations of one part of the frame, for --bench-frames.
struct PartTimes {
    // best starts far above a real duration so that the first add() replaces it.
    double total = 0, best = 1e300, worst = 0;
    int count = 0;
    void add(double ms) {
        total += ms;
        best = std::min(best, ms);
        worst = std::max(worst, ms);
        ++count;
    }
    // With no frames added the mean is 0 instead of a division by 0.
    double mean() const { return count ? total / count : 0; }
};

// The upload of a frame (texture, copy to the window, present) stays within this, at 700 x 525.
constexpr double PRESENT_TARGET_MS = 1.0;

// Draws the stage straight into the streaming texture's memory (its format is the layout of
// Cairo's, and the opaque stage covers every pixel), so no copy of the frame is made; where the
// texture cannot be locked, into the stage surface. Returns whether the texture is locked.
bool drawFrame(SDL_Texture* texture, StageSurface& surface, display::Stage& stage) {
    void* pixels = nullptr;
    int pitch = 0;
    // Cairo needs rows a multiple of 4 bytes apart for this format, so another pitch takes the
    // slower path.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0 && pitch % 4 == 0) {
        surface.renderInto(stage, static_cast<unsigned char*>(pixels), pitch);
        return true;
    }
    // A pointer here means that the lock succeeded and only the pitch was refused; the texture has
    // to be unlocked before uploadFrame updates it.
    if (pixels) SDL_UnlockTexture(texture);
    surface.render(stage);
    return false;
}

// Hands the drawn frame to the renderer: unlocking the texture uploads it (where the renderer keeps
// textures on the graphics card), or the stage surface is uploaded.
void uploadFrame(SDL_Texture* texture, StageSurface& surface, bool locked) {
    // locked must be what drawFrame returned for this same frame, since it tells which of the two
    // memories holds the picture.
    if (locked)
        SDL_UnlockTexture(texture);
    else
        SDL_UpdateTexture(texture, nullptr, surface.pixels(), surface.stride());
}

} // namespace

// Returns 0 after a normal end, 1 when video, window, renderer or texture could not be had, and
// EXIT_NOT_SAVED when shutdown() reports a failure.
int runWindowed(Program& program, const Options& options) {
    std::string error;
    if (!videoAvailable(error)) {
        printNoDisplay(error.c_str());
        return 1;
    }
    display::Stage& stage = program.stage();
    const int stageW = stage.stageWidth(), stageH = stage.stageHeight();

    // SDL reads this hint when a texture is created, so it has to be set before the texture below.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SdlWindow w;
    w.window = SDL_CreateWindow("Guzzlewump", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageW, stageH,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) {
        printNoDisplay(SDL_GetError());
        return 1;
    }
    SDL_SetWindowMinimumSize(w.window, stageW / 2, stageH / 2);
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
    // Without a graphics driver that can accelerate, SDL's software renderer still shows the game.
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) {
        printNoDisplay(SDL_GetError());
        return 1;
    }
    w.texture =
        SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, stageW, stageH);
    if (!w.texture) {
        printNoDisplay(SDL_GetError());
        return 1;
    }
    // The stage is opaque: its frame replaces what the window showed, with no blending to pay for.
    SDL_SetTextureBlendMode(w.texture, SDL_BLENDMODE_NONE);
    w.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    w.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    w.ibeam = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
    // The automatic cursor last set by this loop, or null when the next one has to be set whatever
    // it is.
    SDL_Cursor* shown = nullptr;
    // Declared after w, so it is destroyed first and its cursors are freed before the window goes.
    SdlCursors cursors;
    program.useNativeCursors(&cursors);

    stage.setClipboard(std::make_shared<SdlClipboard>());
    // SDL can have text input switched on once video starts; stopping it makes the real state
    // agree with textInputOn.
    SDL_StopTextInput();
    bool textInputOn = false;

    StageSurface surface(stageW, stageH);
    // Pacer, program and cursors are all given times counted from here, so their times can be
    // compared.
    const double start = nowMs();
    FramePacer pacer(FRAME_MS, 0);
    bool running = true;
    int frameNumber = 0;
    PartTimes drawing, presenting;
    while (running && !program.quitRequested()) {
        double wait = pacer.waitMs(nowMs() - start);
        // Sleeps the whole milliseconds and leaves the rest to the loop below, which is finer than
        // SDL_Delay: of a wait of 5.7 ms, 5 are slept and about 0.7 are spun away.
        if (wait >= 1) SDL_Delay(static_cast<Uint32>(wait));
        while (pacer.waitMs(nowMs() - start) > 0) {
        }
        pacer.frameStarted(nowMs() - start);

        int winW = 0, winH = 0;
        SDL_GetWindowSize(w.window, &winW, &winH);
        // Computed anew each frame because the window can be resized. Mouse events count in window
        // units, hence the window's size here and not the renderer's.
        Letterbox box = Letterbox::fit(stageW, stageH, winW, winH);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            guardFrame(frameNumber, [&] {
                switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_MOUSEMOTION:
                    // Over the bars the result lies outside the stage: left of the picture x is
                    // below 0.
                    stage.mouseMove(box.toStageX(e.motion.x), box.toStageY(e.motion.y));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        stage.mouseDown(box.toStageX(e.button.x), box.toStageY(e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        stage.mouseUp(box.toStageX(e.button.x), box.toStageY(e.button.y));
                    break;
                case SDL_MOUSEWHEEL: {
                    int mx = 0, my = 0;
                    // The wheel position is taken from the current mouse state, in the same window
                    // units as the other mouse events.
                    SDL_GetMouseState(&mx, &my);
                    // A flipped direction means the system has reversed the sign; turning it back
                    // gives the stage one meaning for both settings, so a flipped -2 arrives as 2.
                    int delta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                    stage.mouseWheel(box.toStageX(mx), box.toStageY(my), delta);
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    int code = keyCodeFromSdl(e.key.keysym.sym);
                    // Keys without a translation stop here, so the stage gets neither their press
                    // nor their release.
                    if (code == 0) break;
                    Uint16 mod = e.key.keysym.mod;
                    // The GUI key (Command on a Mac) counts as ctrl, so shortcuts work with
                    // either.
                    bool shift = mod & KMOD_SHIFT, ctrl = mod & (KMOD_CTRL | KMOD_GUI), alt = mod & KMOD_ALT;
                    if (e.type == SDL_KEYDOWN)
                        stage.keyDown(code, charCodeOf(e.key.keysym), shift, ctrl, alt);
                    else
                        stage.keyUp(code, charCodeOf(e.key.keysym), shift, ctrl, alt);
                    break;
                }
                case SDL_TEXTINPUT:
                    stage.textInput(e.text.text);
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                        stage.activate();
                    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                        stage.deactivate();
                    else if (e.window.event == SDL_WINDOWEVENT_LEAVE)
                        stage.mouseLeave();
                    break;
                default:
                    break;
                }
            });
        }
        // The remaining queued events have still been delivered, but no further frame is run or
        // drawn; shutdown() below is reached all the same.
        if (!running) break;

        // Runs after input, so the frame sees this turn's events. The number goes up only here, so
        // events carry the number of the frame that follows them.
        guardFrame(frameNumber++, [&] {
            program.frame(nowMs() - start);
            stage.advanceFrame();
        });

        // Asked after the frame, which may have changed what the stage wants; SDL is called only
        // when the answer changes.
        if (stage.wantsTextInput() != textInputOn) {
            textInputOn = stage.wantsTextInput();
            if (textInputOn)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
        // A cursor the program selected wins over the automatic arrow, hand and text cursor.
        if (cursors.present(nowMs() - start)) {
            // SDL now shows a cursor this loop did not set. Forgetting the old one makes the
            // automatic cursor be set again once the program's own gives way.
            shown = nullptr;
        } else {
            SDL_Cursor* wanted = stage.wantsHandCursor()   ? w.hand
                                 : stage.wantsTextCursor() ? w.ibeam
                                                           : w.arrow;
            // A system cursor that could not be created is null; the one on screen then stays.
            if (wanted && wanted != shown) {
                SDL_SetCursor(wanted);
                shown = wanted;
            }
        }

        const double drawStart = nowMs();
        const bool locked = drawFrame(w.texture, surface, stage);
        // Splits the frame's cost: drawing ends here, and presenting covers the upload, the copy
        // to the window and SDL_RenderPresent.
        const double presentStart = nowMs();
        uploadFrame(w.texture, surface, locked);
        int outW = 0, outH = 0;
        // On a high-density display the output has more pixels than the window has units. With a
        // 700 x 525 window and an output of 1400 x 1050, the picture is scaled by 2 while the
        // mouse mapping keeps scale 1.
        SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
        Letterbox out = Letterbox::fit(stageW, stageH, outW, outH);
        // Adding 0.5 rounds to the nearest pixel, as the values are not negative. For a 700 x 525
        // stage on a 1000 x 700 output the scale is 1.333, so the width 933.33 becomes 933 and the
        // left offset 33.33 becomes 33.
        SDL_Rect dest{static_cast<int>(out.offsetX + 0.5), static_cast<int>(out.offsetY + 0.5),
                      static_cast<int>(stageW * out.scale + 0.5), static_cast<int>(stageH * out.scale + 0.5)};
        SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
        // Paints the bars black; the copy covers only dest, and the buffer's old contents are not
        // defined after a present.
        SDL_RenderClear(w.renderer);
        SDL_RenderCopy(w.renderer, w.texture, nullptr, &dest);
        SDL_RenderPresent(w.renderer);
        if (options.benchFrames > 0) {
            drawing.add(presentStart - drawStart);
            presenting.add(nowMs() - presentStart);
            // Checked after the frame was added, so exactly benchFrames frames are measured unless
            // the run ends sooner.
            if (presenting.count >= options.benchFrames) running = false;
        }
    }
    if (options.benchFrames > 0)
        std::printf("%d frames of %d x %d (%s): presenting mean %.3f ms, best %.3f, worst %.3f, target %.1f ms: %s;"
                    " drawing the stage mean %.3f ms, best %.3f, worst %.3f\n",
                    presenting.count, stageW, stageH, SDL_GetCurrentVideoDriver(), presenting.mean(), presenting.best,
                    presenting.worst, PRESENT_TARGET_MS, presenting.mean() <= PRESENT_TARGET_MS ? "met" : "NOT met",
                    drawing.mean(), drawing.best, drawing.worst);
    // The program shuts down while it still has its cursors. They are taken back next because they
    // are destroyed when this function returns, and the program outlives them.
    const bool saved = program.shutdown();
    program.useNativeCursors(nullptr);
    return saved ? 0 : EXIT_NOT_SAVED;
}

} // namespace app
