#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Pellmoor {

namespace Ascend {
class AscendManager;
}
class FillProgressor;

/// The frame of the biome gauge: it keeps the bools "IsFilling" and "IsCompleted" of the animator on its object.
class AscendProgress final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AscendProgress>& type);

  void AscendProgressStart();

private:
  void Show(bool isFilling);

  engine::Ref<FillProgressor> _fillProgressor;
};

/// Shows the icon of the biome that follows the one on screen or, after the last, a "coming soon".
class NextWorldIconSetter final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<NextWorldIconSetter>& type);

  void NextWorldIconSetterStart();
  void OnSetAscend();

private:
  engine::Ref<Ascend::AscendManager> _ascendManager;
  engine::Ref<engine::SceneObject> _comingSoonText;
  engine::Ref<engine::Image> _iconImage;
};

}  // namespace Pellmoor
