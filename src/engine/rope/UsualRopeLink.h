#pragma once
#include "engine/rope/RopeLink.h"

#include <string>

// A link of a metal chain: it never burns and never passes fire on (touches and ignitions pass it
// by), though the blast still pushes it. Its picture is one steel link; its end pieces are pins.
class UsualRopeLink : public RopeLink {
  public:
    // The end pieces sit this far from the end links' centres, for "METAL" chains and the others.
    static constexpr double METAL_END = 10;
    static constexpr double OTHER_END = 8;

    // `type` is the chain's: "METAL" the thin chain, anything else the thick one.
    UsualRopeLink(const Shape& shape, ChainRope& rope, const std::string& type);

    void addConnectSprite(bool isStart) override;
    void addTouch(GameObject&) override {}
    void fireObject() override {}

  protected:
    double connectDistance() const override { return isMetal_ ? METAL_END : OTHER_END; }

  private:
    bool isMetal_;
};
