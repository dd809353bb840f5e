#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/CollisionTypes.h"
#include "platform/physics/ContactParty.h"
#include "platform/physics/Interaction.h"

namespace physics {

class Body;
class Shape;

// The bookkeeping behind the listeners. The solver reports contacts per pair of shapes; this class
// turns them into begin and end events per listener and per pair of parties (a party is the body,
// or the shape, on which the listener's type sits): begin at the first contact of the pair, end when
// the last one ends. Events are buffered while the solver runs and handed out afterwards in an order
// that does not depend on memory addresses.
class ContactTracker {
  public:
    // One contact between two shapes, as long as the solver keeps it.
    struct Touch;

    ContactTracker();
    ~ContactTracker();
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    ListenerId addListener(ContactEvent event, int typeA, TypeMatch typeB, ContactCallback callback);
    bool removeListener(ListenerId id);
    void removeAllListeners();
    std::size_t listenerCount() const { return listeners_.size(); }

    // Called from the solver's callbacks.
    Touch* begin(Shape& first, Shape& second);
    void separate(Touch* touch);

    // Types changed on some party (which flags itself): its contacts under way are matched again at
    // the next reevaluate(). Listener changes match every contact again.
    void markTypesChanged() { dirty_ = true; }
    void reevaluate();

    std::size_t touchCount() const { return touches_.size(); }
    bool hasEvents() const { return !events_.empty(); }
    // Calls the listeners of the buffered events. A listener may throw; the remaining events of
    // the batch are then dropped and the exception goes on to the caller.
    void dispatch();
    void dropEvents() { events_.clear(); }

  private:
    struct Listener {
        ListenerId id;
        ContactEvent event;
        TypeBits typeA;
        TypeBits typesB;
        bool anyBody;
        ContactCallback callback;
    };
    struct Match {
        ListenerId listener;
        ContactEvent event;
        ContactParty* partyA;
        ContactParty* partyB;
        bool firstIsA; // the touch's first shape is on the listener's first side
        bool operator==(const Match& o) const {
            return listener == o.listener && partyA == o.partyA && partyB == o.partyB;
        }
    };
    struct Event {
        ListenerId listener;
        std::uint64_t serialA;
        std::uint64_t serialB;
        std::uint64_t sequence;
        std::shared_ptr<Body> bodyA;
        std::shared_ptr<Body> bodyB;
        std::shared_ptr<Shape> shapeA;
        std::shared_ptr<Shape> shapeB;
    };

    void computeMatches(const Touch& touch, std::vector<Match>& out) const;
    void add(const Touch& touch, const Match& match);
    void remove(const Touch& touch, const Match& match);
    void queueEvent(const Touch& touch, const Match& match);
    bool isListening(ListenerId id) const;
    const std::shared_ptr<Listener>* findListener(ListenerId id) const;
    static int bump(ContactParty* a, const ContactParty* b, ListenerId listener, int delta);

    std::vector<std::shared_ptr<Listener>> listeners_; // in registration order, so sorted by id
    ListenerId nextListenerId_ = 1;
    TypeBits firstTypes_ = 0; // union of every listener's first type: a quick test for "no listener"

    std::vector<Touch*> touches_;
    std::vector<std::unique_ptr<Touch>> touchStore_;
    std::vector<Touch*> freeTouches_;
    bool dirty_ = false;
    bool allDirty_ = false;

    std::vector<Event> events_;
    std::vector<Event> dispatching_;
    std::vector<Match> scratch_;
    std::uint64_t nextSequence_ = 0;
};

} // namespace physics
