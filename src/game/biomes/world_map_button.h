#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Pellmoor {

class AscendMap;

/// Opens and closes the world map, and sets the bool "IsOpen" of its own animator and of the map's.
class WorldMapButton final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<WorldMapButton>& type);

  void WorldMapButtonStart();

  /// The player's tap. Opening the map this way also opens an advertisement.
  void Toggle();
  void Open() { SetOpen(true); }
  void Close() { SetOpen(false); }

private:
  void SetOpen(bool open);

  engine::Ref<AscendMap> _ascendMap;
  engine::Ref<engine::Animator> _worldMapAnimator;
  engine::Ref<engine::Animator> _animator;
  bool _isOpen = false;
};

}  // namespace Pellmoor
