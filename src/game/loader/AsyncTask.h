#pragma once

// One family of pre-render captures, done in small steps so that the loader can spread it over
// frames. A task keeps its own position between steps and resumes exactly where its last step ended.
class AsyncTask {
  public:
    virtual ~AsyncTask() = default;

    bool isCompleted() const { return completed_; }
    // Performs one step; the base task has nothing to do.
    virtual void doStep() {}

  protected:
    void setCompleted() { completed_ = true; }

  private:
    bool completed_ = false;
};
