// Start-up as a new player meets it: from the start of the process to the interactive main menu,
// through the loader (sound synthesis), the pre-render of the art cache, the sponsor splash and
// the intro (skipped), clicking each button as soon as it shows. Every run is a fresh process
// (this program started again with --child), held to a set of processor cores; the wall time is
// taken from the start of the process to the first frame that shows the main menu, and the peak
// resident memory at that moment.
//
//   game_startup [RUNS] [--cpus LIST]
//
// Two forms per core count: headless (frames drawn only when asked for, as the headless driver
// does) and with every frame drawn into the stage's surface, as the window does. Cores are the
// least busy ones of those this process may use, unless --cpus names them (comma-separated).
// Targets: at most 1.5 s on one core, at most 0.8 s on four cores, at most 200 MB at the menu.
#include "GameProgram.h"
#include "Main.h"
#include "Preloader.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/MainMenu.h"
#include "engine/gui/MenuManager.h"
#include "platform/app/StageSurface.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double TARGET_ONE_CORE_MS = 1500;
constexpr double TARGET_FOUR_CORES_MS = 800;
constexpr double TARGET_MENU_MB = 200;
constexpr int MAX_FRAMES = 2000;

// The peak resident memory so far, in MB.
double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// ---- the child: one start-up ----

// Clicks the middle of a button that shows.
bool clickIfShown(display::Stage& stage, const std::shared_ptr<display::DisplayObject>& button) {
    if (!button || !button->visible() || !button->stage()) return false;
    for (auto* p = button->parent(); p; p = p->parent())
        if (!p->visible()) return false;
    const display::Rectangle r = button->getBounds(&stage);
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    stage.mouseMove(x, y);
    stage.mouseDown(x, y);
    stage.mouseUp(x, y);
    return true;
}

// Runs the game to the main menu; prints "menu MS FRAMES SOUNDS_MS CACHE_MS SOUNDS_MB CACHE_MB"
// (times since the process started, peak memory so far at the end of the loader and of the art
// cache) on `out` and leaves at once, so the peak memory is the menu's.
int child(bool drawEveryFrame, int out, double startMs) {
    GameProgram::Config config;
    config.headless = true;
    GameProgram program(config);
    display::Stage& stage = program.stage();
    app::StageSurface surface(stage.stageWidth(), stage.stageHeight());
    auto preloader = std::dynamic_pointer_cast<Preloader>(stage.getChildAt(0));
    if (!preloader) return 3;
    auto continueButton = preloader->art()->getChildByName("continue_button");
    double soundsMs = -1, cacheMs = -1, soundsMb = 0, cacheMb = 0;
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        MenuManager* menus = MenuManager::instance;
        if (!program.main()) {
            if (clickIfShown(stage, continueButton) && soundsMs < 0) {
                soundsMs = monotonicMs() - startMs;
                soundsMb = peakMb();
            }
        } else if (!program.main()->gameStarted()) {
            if (clickIfShown(stage, continueButton) && cacheMs < 0) {
                cacheMs = monotonicMs() - startMs;
                cacheMb = peakMb();
            }
        } else if (menus && menus->currentMenu && menus->currentMenu == std::shared_ptr<Menu>(menus->mainMenu)) {
            const double ms = monotonicMs() - startMs;
            char line[160];
            const int n = std::snprintf(line, sizeof line, "menu %.1f %d %.1f %.1f %.1f %.1f\n", ms, frame, soundsMs,
                                        cacheMs, soundsMb, cacheMb);
            if (write(out, line, std::size_t(n)) != n) return 4;
            std::fflush(nullptr);
            _exit(0);
        } else if (menus && menus->currentMenu &&
                   menus->currentMenu == std::shared_ptr<Menu>(menus->introMenu)) {
            clickIfShown(stage, menus->introMenu->sprite->getChildByName("skip"));
        }
        program.frame(frame * app::FRAME_MS);
        stage.advanceFrame();
        if (drawEveryFrame) surface.render(stage);
    }
    return 5;
}

// ---- the parent: runs and figures ----

struct Result {
    bool ok = false;
    double menuMs = 0, soundsMs = 0, cacheMs = 0, soundsMb = 0, cacheMb = 0;
    int frames = 0;
    double peakMb = 0, cpuMs = 0;
};

// Process start to the menu is measured from before fork: exec and loading count.
Result runOnce(const std::vector<int>& cpus, bool draw) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const double before = monotonicMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int c : cpus)
            CPU_SET(c, &set);
        sched_setaffinity(0, sizeof set, &set);
        const std::string fd = std::to_string(fds[1]), start = std::to_string(before);
        execl("/proc/self/exe", "game_startup", "--child", draw ? "draw" : "headless", fd.c_str(),
              start.c_str(), nullptr);
        _exit(127);
    }
    close(fds[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        text.append(buf, std::size_t(n));
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Result r;
    std::istringstream in(text);
    std::string word;
    if (!(in >> word) || word != "menu" || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
    in >> r.menuMs >> r.frames >> r.soundsMs >> r.cacheMs >> r.soundsMb >> r.cacheMb;
    r.ok = bool(in);
    r.peakMb = double(usage.ru_maxrss) / 1024.0;
    r.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return r;
}

std::vector<int> allowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) cpus.push_back(c);
    return cpus;
}

// The cores of `allowed`, least busy first over a short look at /proc/stat.
std::vector<int> leastBusy(const std::vector<int>& allowed) {
    auto sample = [] {
        std::vector<std::pair<long long, long long>> busyTotal(CPU_SETSIZE, {0, 0});
        std::ifstream stat("/proc/stat");
        std::string line;
        while (std::getline(stat, line)) {
            if (line.rfind("cpu", 0) != 0 || line.size() < 4 || line[3] == ' ') continue;
            std::istringstream in(line.substr(3));
            int cpu = 0;
            long long v, total = 0, idle = 0;
            in >> cpu;
            for (int i = 0; in >> v; ++i) {
                total += v;
                if (i == 3 || i == 4) idle += v;
            }
            if (cpu >= 0 && cpu < CPU_SETSIZE) busyTotal[std::size_t(cpu)] = {total - idle, total};
        }
        return busyTotal;
    };
    const auto a = sample();
    usleep(300000);
    const auto b = sample();
    std::vector<std::pair<double, int>> load;
    for (int c : allowed) {
        const auto& x = a[std::size_t(c)];
        const auto& y = b[std::size_t(c)];
        const double total = double(y.second - x.second);
        load.push_back({total > 0 ? double(y.first - x.first) / total : 0.0, c});
    }
    std::sort(load.begin(), load.end());
    std::vector<int> out;
    for (const auto& [l, c] : load)
        out.push_back(c);
    return out;
}

std::string listOf(const std::vector<int>& cpus) {
    std::string s;
    for (int c : cpus) {
        if (!s.empty()) s += ',';
        s += std::to_string(c);
    }
    return s;
}

void measure(const std::vector<int>& cpus, bool draw, int runs, double targetMs) {
    Result best;
    double worstPeak = 0;
    std::string all;
    for (int i = 0; i < runs; ++i) {
        const Result r = runOnce(cpus, draw);
        if (!r.ok) {
            std::printf("  a run did not reach the main menu\n");
            continue;
        }
        char t[32];
        std::snprintf(t, sizeof t, "%s%.0f", all.empty() ? "" : " ", r.menuMs);
        all += t;
        worstPeak = std::max(worstPeak, r.peakMb);
        if (!best.ok || r.menuMs < best.menuMs) best = r;
    }
    if (!best.ok) return;
    std::printf("%zu core%s (%s), %s: start to the main menu %.0f ms (runs: %s ms), target %.0f ms: %s\n"
                "    loader done at %.0f ms, art cache done at %.0f ms, menu at frame %d; processor time %.0f ms\n"
                "    peak memory: %.1f MB when the loader is done, %.1f MB when the art cache is; at the menu %.1f MB"
                " (worst run %.1f), target %.0f MB: %s\n",
                cpus.size(), cpus.size() == 1 ? "" : "s", listOf(cpus).c_str(),
                draw ? "every frame drawn" : "headless", best.menuMs, all.c_str(), targetMs,
                best.menuMs <= targetMs ? "met" : "NOT met", best.soundsMs, best.cacheMs, best.frames, best.cpuMs,
                best.soundsMb, best.cacheMb, best.peakMb, worstPeak, TARGET_MENU_MB, worstPeak <= TARGET_MENU_MB ? "met" : "NOT met");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--child")
        return child(std::string(argv[2]) == "draw", std::atoi(argv[3]), std::atof(argv[4]));
    int runs = 5;
    std::vector<int> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--cpus" && i + 1 < argc) {
            std::stringstream list(argv[++i]);
            std::string item;
            while (std::getline(list, item, ','))
                chosen.push_back(std::atoi(item.c_str()));
        } else if (std::atoi(a.c_str()) > 0) {
            runs = std::atoi(a.c_str());
        } else {
            std::fprintf(stderr, "usage: game_startup [RUNS] [--cpus LIST]\n");
            return 2;
        }
    }
    const std::vector<int> cpus = chosen.empty() ? leastBusy(allowedCpus()) : chosen;
    std::printf("start-up to the main menu, best of %d runs each\n", runs);
    for (bool draw : {false, true}) {
        measure({cpus.front()}, draw, runs, TARGET_ONE_CORE_MS);
        if (cpus.size() >= 4)
            measure(std::vector<int>(cpus.begin(), cpus.begin() + 4), draw, runs, TARGET_FOUR_CORES_MS);
        else
            std::printf("fewer than four cores here: the four-core target is not measured\n");
    }
    return 0;
}
