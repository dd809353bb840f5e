#pragma once

// Work the program does before its first screen, in small steps, so that the loader screen can
// show how far it has got.
class StartupWork {
  public:
    virtual ~StartupWork() = default;
    virtual int total() const = 0;
    virtual int done() const = 0;
    // Does the next step; nothing once done() reaches total().
    virtual void step() = 0;
    bool finished() const { return done() >= total(); }
};
