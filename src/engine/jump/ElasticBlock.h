#pragma once
#include "engine/AttachableGameObject.h"
#include "engine/contact/ElasticContact.h"

#include <memory>
#include <string>

// The bouncy pad: a steel block whose top throws back whatever falls on it, nearly as fast as it
// came; each new touch on the top replays the pad's bounce picture. Not clickable.
class ElasticBlock : public AttachableGameObject, public ElasticContact {
  public:
    // The restitution of every contact on the pad's top, whatever touches it.
    static constexpr double RESTITUTION = 0.95;

    // `placedClip` stands at the element's place and turn; the pad takes its pose and removes it.
    ElasticBlock(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip);

    // The bounce picture starts again from its first frame, plays once and holds its last.
    void onObjectTouch() override;
};
