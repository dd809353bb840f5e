#pragma once
#include <functional>
#include <vector>

// One family of pre-render captures, done in small steps so that the loader can spread it over
// frames. A task keeps its own position between steps and resumes exactly where its last step ended.
//
// What a step captures reaches the art cache (GameDataStore) through file(): at once, or, while the
// task runs on a worker thread, held until the loader files it on the frame loop's thread, in the
// order the steps made it. The captures themselves touch only the task's own instances.
class AsyncTask {
  public:
    virtual ~AsyncTask() = default;

    bool isCompleted() const { return completed_; }
    // Performs one step; the base task has nothing to do.
    virtual void doStep() {}

    // Whether results are held from now on (true) or filed as they are made (false, the start).
    void holdResults(bool hold) { hold_ = hold; }
    // Files the results held so far, in the order they were made.
    void fileHeld();

  protected:
    void setCompleted() { completed_ = true; }
    // Hands one result to the art cache.
    void file(std::function<void()> filing);

  private:
    bool completed_ = false;
    bool hold_ = false;
    std::vector<std::function<void()>> held_;
};
