/*
 * Runs each result's filing at once or queues it, in order, until fileHeld() is called.
 */
#include "game/loader/AsyncTask.h"

void AsyncTask::fileHeld() {
    std::vector<std::function<void()>> held;
    // Emptied before running, so no filing can run twice, even if one throws.
    held.swap(held_);
    for (auto& filing : held)
        filing();
}

void AsyncTask::file(std::function<void()> filing) {
    if (hold_)
        held_.push_back(std::move(filing));
    else
        filing();
}
