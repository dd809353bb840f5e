#pragma once
#include <functional>
#include <string>

namespace physics {

// Where refused calls are reported. By default each report is one line on standard error;
// tests install their own sink to count and read them.
class Diagnostics {
  public:
    using Sink = std::function<void(const std::string&)>;

    static void report(const std::string& message);
    // Installs `sink` (an empty function restores standard error) and returns the previous one.
    static Sink setSink(Sink sink);
};

} // namespace physics
