#pragma once
#include "engine/FiringDynamicObject.h"
#include "platform/physics/Vec2.h"

#include <memory>
#include <vector>

class ChainRope;
class CustomClip;

// One link of a rope or chain: a small dynamic box joined by pivots to its neighbours, a burnable
// (FIRE) like every rope link. The first and the last link of a rope carry an end piece, a picture at
// a point of the link that follows it without turning (a rope of one link carries both). Links have
// no id and take no clicks.
class RopeLink : public FiringDynamicObject {
  public:
    // Where and how big a link is: its spacing along the rope, its thickness, its centre and turn.
    struct Shape {
        double cWidth;
        double cHeight;
        physics::Vec2 position;
        double angle; // radians, along the rope from its start towards its end
    };
    // The box is this much longer than the spacing, so that neighbours overlap by a fifth of it.
    static constexpr double OVERLAP = 1.2;
    static constexpr double DENSITY = 4;
    static constexpr double FRICTION = 0.1;
    static constexpr double ELASTICITY = 0.1;

    RopeLink(const Shape& shape, ChainRope& rope);

    // Sets where the end piece at the rope's start (true) or end sits on this link; the kinds then
    // make the piece unless a monster is at that end.
    virtual void addConnectSprite(bool isStart);
    void updateGameObject() override;

    ChainRope& rope() const { return *rope_; }
    // The end piece and where it sits in the link's frame (its x axis points along the rope); the
    // first one when the link carries both.
    const std::shared_ptr<CustomClip>& connectClip() const;
    physics::Vec2 connectShift() const;

    // The neighbours towards the start and the end: links of the rope, or the end object when it is a
    // burnable; none at an end whose object is not one, and none once forgotten.
    FiringDynamicObject* prevLink = nullptr;
    FiringDynamicObject* nextLink = nullptr;

  protected:
    struct EndPiece {
        physics::Vec2 shift;
        std::shared_ptr<CustomClip> clip;
    };

    // How far from the link's centre its end piece sits, along the rope.
    virtual double connectDistance() const = 0;
    // Gives the end piece last set up its picture, registers it on the monsters' layer and places it.
    void setConnectClip(std::shared_ptr<CustomClip> piece);
    void syncConnectClip();
    const std::vector<EndPiece>& endPieces() const { return ends_; }
    // The render layer of the link's picture: under the monsters when the rope holds one.
    int pictureLayer() const;
    // Whether the object at the rope's start (or end) is a monster, which gets no end piece.
    bool endIsMonster(bool isStart) const;
    void onDestroy() override;

  private:
    ChainRope* rope_;
    std::vector<EndPiece> ends_;
};
