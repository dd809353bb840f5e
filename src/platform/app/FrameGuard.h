#pragma once
#include <exception>
#include <functional>
#include <iostream>

namespace app {

// Runs one frame's work; an error that escapes the program is written to standard error and the
// run goes on with the next frame instead of ending the process. Returns false when it caught one.
inline bool guardFrame(int frame, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        std::cerr << "error in frame " << frame << ": " << e.what() << "\n";
    } catch (...) {
        std::cerr << "error in frame " << frame << ": unknown exception\n";
    }
    return false;
}

} // namespace app
