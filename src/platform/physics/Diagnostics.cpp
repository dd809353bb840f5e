/*
 * Routes messages to one process-wide sink, or to standard error while none is set; the sink is
 * created on first use, so reports during static initialisation find it.
 */
#include "platform/physics/Diagnostics.h"

#include <cstdio>
#include <utility>

namespace physics {

namespace {
Diagnostics::Sink& currentSink() {
    static Diagnostics::Sink sink;
    return sink;
}
} // namespace

void Diagnostics::report(const std::string& message) {
    if (const auto& sink = currentSink()) {
        sink(message);
        return;
    }
    std::fprintf(stderr, "physics: %s\n", message.c_str());
}

Diagnostics::Sink Diagnostics::setSink(Sink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace physics
