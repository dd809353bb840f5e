#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class GameObject;

// The level's object list: every world object of the level in creation order. The level walks it
// by index on every update (objects appended during the walk are reached in the same walk) and
// empties the slot of each object it destroys; a slot is never reused and the list is never
// compacted while the level lives. An emptied slot's object is kept in memory until release(), at
// the level's teardown, so a stale reference to it (a touch list, a rope end, a joint partner)
// never dangles.
class GameObjectList {
  public:
    GameObjectList() = default;
    GameObjectList(const GameObjectList&) = delete;
    GameObjectList& operator=(const GameObjectList&) = delete;
    ~GameObjectList();

    // Appends the object at the end (a null object is refused: std::invalid_argument) and returns it.
    template <class T> std::shared_ptr<T> add(std::shared_ptr<T> object) {
        append(object);
        return object;
    }
    void append(std::shared_ptr<GameObject> object);

    std::size_t size() const { return slots_.size(); }
    // The object in slot i, or null for an emptied slot; std::out_of_range past the end.
    GameObject* at(std::size_t i) const;
    GameObject* operator[](std::size_t i) const { return at(i); }
    // The owning handle of slot i (empty for an emptied slot).
    const std::shared_ptr<GameObject>& handle(std::size_t i) const { return slots_.at(i); }
    // Empties slot i; the object stays in memory until release().
    void empty(std::size_t i);
    // Empties every slot and frees every object ever appended.
    void release();

  private:
    std::vector<std::shared_ptr<GameObject>> slots_;
    std::vector<std::shared_ptr<GameObject>> kept_;
};
