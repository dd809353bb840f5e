#pragma once

// What a level needs of the screen objects it holds while it lives: the status bar (made through
// RunContext::makeStatusBar) and a catalogue level's tutorial hints (RunContext::makeTutorial). The
// screens layer implements it. The level updates the status bar once per unpaused update, a
// catalogue level its tutorial before every update (paused too), and destroys both in its teardown.
class LevelScreenObject {
  public:
    virtual ~LevelScreenObject() = default;

    virtual void update() = 0;
    virtual void destroy() = 0;
    // The seconds of play counted so far, on every tick of the score timer (the status bar's star bar).
    virtual void updateScore(double /*seconds*/) {}
    // The interface language changed: captions take the new one.
    virtual void updateLocalization() {}
};
