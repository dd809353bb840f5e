// The level validator: checks the level catalogue (or another LEVELS document) against the
// catalogue's rules and its table of what each level holds, and prints every fault.
//
//   level_check [FILE] [--complete]
//
// Without FILE it checks the catalogue compiled into the program (assets/levels/levels.xml).
// Levels that hold only their star times are listed as not designed yet; with --complete they are
// faults. Exit status 0 when nothing is wrong, 1 when something is, 2 for a file that cannot be read.

#include "engine/level/CatalogueCheck.h"
#include "engine/level/Levels.h"
#include "platform/system/RegularFile.h"

#include <iostream>
#include <string>

namespace {

std::string numbers(const std::vector<int>& indices) {
    std::string s;
    for (int i : indices) {
        if (!s.empty()) s += ' ';
        s += std::to_string(i + 1);
    }
    return s.empty() ? "none" : s;
}

} // namespace

int main(int argc, char** argv) {
    std::string path;
    bool complete = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--complete") complete = true;
        else if (path.empty() && a.rfind("--", 0) != 0) path = a;
        else {
            std::cerr << "usage: level_check [FILE] [--complete]\n";
            return 2;
        }
    }
    std::string text = Levels::TEXT;
    if (!path.empty()) {
        sys::RegularFileText file = sys::readRegularFile(path, 16 << 20, "the level file");
        if (!file.error.empty()) {
            std::cerr << file.error << "\n";
            return 2;
        }
        text = std::move(file.text);
    }
    const CatalogueCheck::Report report = CatalogueCheck::check(text, complete);
    for (const std::string& f : report.faults)
        std::cout << f << "\n";
    std::cout << (path.empty() ? "the catalogue" : path) << ": " << report.faults.size() << " faults; levels designed: "
              << numbers(report.designed) << "; not designed yet: " << numbers(report.empty) << "\n";
    return report.faults.empty() ? 0 : 1;
}
