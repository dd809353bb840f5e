#pragma once

// What the level asks of a liquid source (Professor, Cannon): the drops its flow has not poured yet,
// for the share of liquid saved at a win.
class LiquidSourceContact {
  public:
    virtual ~LiquidSourceContact() = default;

    virtual double waterLeft() const = 0;
};
