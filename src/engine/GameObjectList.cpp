/*
 * Keeps the level's objects in two vectors, the slots walked by index and the objects whose slots
 * were emptied, and release drops both together.
 */
#include "engine/GameObjectList.h"

#include "engine/GameObject.h"

#include <stdexcept>

GameObjectList::~GameObjectList() = default;

void GameObjectList::append(std::shared_ptr<GameObject> object) {
    if (!object) throw std::invalid_argument("GameObjectList: a null object cannot join the level");
    slots_.push_back(std::move(object));
}

GameObject* GameObjectList::at(std::size_t i) const {
    return slots_.at(i).get();
}

void GameObjectList::empty(std::size_t i) {
    std::shared_ptr<GameObject>& slot = slots_.at(i);
    // Emptying a slot twice keeps nothing more, since the slot is null by then.
    if (slot) kept_.push_back(std::move(slot));
    slot.reset();
}

void GameObjectList::release() {
    // Moved out first: an object's destructor may look at the list.
    std::vector<std::shared_ptr<GameObject>> slots = std::move(slots_), kept = std::move(kept_);
    slots_.clear();
    kept_.clear();
}
