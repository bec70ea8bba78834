/*
 * Keeps the table through which a Ref finds its entity. Slots are recycled but serials are not, so
 * an old handle cannot match a newcomer in its slot.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;
std::uint32_t lastSerial = 0;

}  // namespace

std::vector<Entity::Slot> Entity::_slots(1);

Entity::Entity() : _slot(static_cast<std::uint32_t>(_slots.size())), _serial(++lastSerial) {
  if (freeSlots.empty()) {
    _slots.emplace_back();
  } else {
    _slot = freeSlots.back();
    freeSlots.pop_back();
  }
  _slots[_slot] = {this, _serial};
}

Entity::~Entity() {
  // Resets the serial to 0, which empties existing handles at once.
  _slots[_slot] = {};
  freeSlots.push_back(_slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = ReadableName(pointerType);
  // Drops the star that ends the pointer type's name.
  name.pop_back();
  throw std::logic_error("A reference to " + name + " is not set, or its target has been destroyed");
}

}  // namespace engine
