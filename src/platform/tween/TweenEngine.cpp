/*
 * Plays tweens and timelines as one kind of entry, a Run: a lone tween is a timeline with a single
 * group. update() walks runs_ in start order and advance() moves each run through its groups,
 * beginning, applying and completing their tweens. Stopping a run only sets its dead flag; the
 * entry is removed at the end of an update, which keeps references valid while callbacks run. Runs
 * started during an update wait in started_ and join runs_ when it ends, so lookups and kills
 * search both lists.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tween {

TweenEngine::~TweenEngine() = default;

TweenEngine::Id TweenEngine::start(TweenDef tween) {
    std::vector<std::vector<TweenDef>> groups(1);
    groups[0].push_back(std::move(tween));
    return add(std::move(groups), nullptr);
}

TweenEngine::Id TweenEngine::start(TimelineDef timeline) {
    return add(std::move(timeline.groups_), std::move(timeline.onComplete_));
}

TweenEngine::Id TweenEngine::add(std::vector<std::vector<TweenDef>> groups,
                                 std::function<void()> onComplete) {
    auto run = std::make_unique<Run>();
    run->id = nextId_++;
    run->groups = std::move(groups);
    run->onComplete = std::move(onComplete);
    // Copied out first, because the run pointer is empty once it has been moved into a list.
    Id id = run->id;
    (updating_ ? started_ : runs_).push_back(std::move(run));
    return id;
}

// Looks through all groups, finished and future ones included, so a timeline matches even when its
// current group does not use the target.
bool TweenEngine::Run::holds(const void* identity) const {
    for (const auto& g : groups)
        for (const auto& t : g)
            if (t.target().identity() == identity) return true;
    return false;
}

bool TweenEngine::Run::tints(const void* identity) const {
    for (const auto& g : groups)
        for (const auto& t : g)
            if (t.target().identity() == identity && t.tints()) return true;
    return false;
}

void TweenEngine::update(double dtSeconds) {
    // A step of 0 is allowed: it still begins undelayed tweens and completes those with no
    // duration.
    if (!std::isfinite(dtSeconds) || dtSeconds < 0)
        throw std::invalid_argument("TweenEngine::update: the time step must be finite and >= 0");
    // Must come before the guard exists, or a rejected nested call would clear the flag of the
    // outer update.
    if (updating_) throw std::logic_error("TweenEngine::update called from inside a tween callback");
    updating_ = true;
    // Cleaning up in a destructor means that a callback which throws still leaves updating_
    // cleared and the lists merged.
    struct Guard {
        TweenEngine& self;
        ~Guard() {
            self.updating_ = false;
            bool anyDead =
                std::any_of(self.runs_.begin(), self.runs_.end(), [](const auto& r) { return r->dead; });
            if (!anyDead && self.started_.empty()) return;
            // Finished runs are destroyed last, once the lists are consistent again: destroying their
            // callbacks may release objects that call back into the engine.
            std::vector<std::unique_ptr<Run>> finished;
            std::vector<std::unique_ptr<Run>> kept;
            kept.reserve(self.runs_.size() + self.started_.size());
            // Taking runs_ before started_ keeps the start order, on which the rule that the later
            // writer wins depends.
            for (auto* list : {&self.runs_, &self.started_})
                for (auto& r : *list)
                    (r->dead ? finished : kept).push_back(std::move(r));
            self.started_.clear();
            self.runs_.swap(kept);
        }
    } guard{*this};

    // runs_ does not grow during the loop (new runs wait in started_), so the pointers stay valid.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Run& run = *runs_[i];
        // A callback of an earlier run in this same loop may have killed this one.
        if (!run.dead) advance(run, dtSeconds);
    }
}

void TweenEngine::advance(Run& run, double dt) {
    double step = dt;
    while (run.group < run.groups.size()) {
        auto& group = run.groups[run.group];
        run.groupTime += step;
        step = 0;
        bool allDone = true;
        double length = 0;
        for (auto& tween : group) {
            // Measured before completed tweens are skipped, since they still count towards the
            // group's length.
            length = std::max(length, tween.delay_ + tween.duration_);
            if (tween.completed_) continue;
            // Checked after the completed test, so losing the target of a tween that has already
            // ended does not drop the run.
            if (tween.target_.expired()) {
                run.dead = true;
                return;
            }
            const double local = run.groupTime - tween.delay_;
            if (local < 0) {
                allDone = false;
                continue;
            }
            if (!tween.started_) tween.begin();
            // With a delay of 0.2, a duration of 0.4 and a groupTime of 0.3, progress is 0.1 / 0.4
            // = 0.25. A zero duration goes straight to the end and avoids a division by zero.
            const double progress = tween.duration_ > 0 ? std::min(local / tween.duration_, 1.0) : 1.0;
            tween.apply(progress);
            if (progress < 1) {
                allDone = false;
                continue;
            }
            // Set before the callback, so that one which throws is not run again at the next
            // update.
            tween.completed_ = true;
            if (tween.onComplete_) {
                tween.onComplete_();
                if (run.dead) return; // the callback killed this run
            }
        }
        if (!allDone) return;
        // The group is over: the next one starts with the time left over from this step.
        step = std::max(0.0, run.groupTime - length);
        ++run.group;
        run.groupTime = 0;
    }
    // Marked dead first, so inside the timeline's callback isActive() is already false for it. A
    // timeline without groups gets here on its first update.
    run.dead = true;
    if (run.onComplete) run.onComplete();
}

bool TweenEngine::kill(Id id) {
    for (auto* list : {&runs_, &started_})
        for (auto& r : *list)
            if (r->id == id && !r->dead) {
                r->dead = true;
                return true;
            }
    return false;
}

void TweenEngine::killTweensOf(const Target& target) {
    if (target.empty()) return;
    for (auto* list : {&runs_, &started_})
        for (auto& r : *list)
            if (!r->dead && r->holds(target.identity())) r->dead = true;
}

void TweenEngine::killTintsOf(const Target& target) {
    if (target.empty()) return;
    for (auto* list : {&runs_, &started_})
        for (auto& r : *list)
            if (!r->dead && r->tints(target.identity())) r->dead = true;
}

// Also reaches runs started earlier in the current update; those started afterwards are
// unaffected.
void TweenEngine::killAll() {
    for (auto* list : {&runs_, &started_})
        for (auto& r : *list)
            r->dead = true;
}

// May return a run that is already dead but not yet removed, so the caller has to check the flag.
const TweenEngine::Run* TweenEngine::find(Id id) const {
    for (const auto* list : {&runs_, &started_})
        for (const auto& r : *list)
            if (r->id == id) return r.get();
    return nullptr;
}

bool TweenEngine::isActive(Id id) const {
    const Run* run = find(id);
    return run && !run->dead;
}

bool TweenEngine::isTweening(const Target& target) const {
    for (const auto* list : {&runs_, &started_})
        for (const auto& r : *list)
            if (!r->dead && r->holds(target.identity())) return true;
    return false;
}

// A run whose target has expired still counts until an update reaches it and marks it dead.
std::size_t TweenEngine::activeCount() const {
    std::size_t n = 0;
    for (const auto* list : {&runs_, &started_})
        for (const auto& r : *list)
            n += !r->dead;
    return n;
}

} // namespace tween
