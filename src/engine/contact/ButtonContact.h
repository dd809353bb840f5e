#pragma once

// What the collision rules ask of a pressure button (ButtonObject): something that presses buttons
// landed on its cap (rule 21).
class ButtonContact {
  public:
    virtual ~ButtonContact() = default;

    virtual void push() = 0;
};
