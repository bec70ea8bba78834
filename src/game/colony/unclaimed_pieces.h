#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Pellmoor {

/// A mouthful of food, and the place on the ground where an ant goes to get it.
struct FoodPiece {
  engine::Ref<engine::SceneObject> object;
  engine::Vec2 place;
};

/// The pieces of a food that no ant has claimed yet, in order. Their places are kept in flat lists, because every
/// mouthful of every ant begins with a search through all of them.
class UnclaimedPieces {
public:
  /// Remembers where the piece stands now.
  void Add(engine::SceneObject& piece);
  void Clear();

  bool IsEmpty() const { return _objects.empty(); }
  int Count() const { return static_cast<int>(_objects.size()); }

  /// The nearest in the horizontal plane, and of equally near ones the first; nothing when there is none.
  std::optional<FoodPiece> Nearest(engine::Vec3 position) const;
  /// Takes that same piece out of the list.
  std::optional<FoodPiece> ClaimNearest(engine::Vec3 position);

private:
  std::size_t IndexOfNearest(engine::Vec3 position) const;

  std::vector<engine::Ref<engine::SceneObject>> _objects;
  std::vector<engine::Vec2> _places;
};

}  // namespace Pellmoor
