#pragma once

#include "engine/scene/component.h"

namespace Pellmoor {

namespace Ascend {
class AscendManager;
}
class AscendMap;
class FillProgressor;
class WorldMapButton;

/// After a biome is completed, waits for the gauge to fill and then opens the map on the biome that is now for sale.
class AscendCompleteFlow final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AscendCompleteFlow>& type);

  void AscendCompleteFlowStart();
  void OnAscendComplete();
  /// Opens nothing after the last biome.
  void AfterFillingProgressBar();

private:
  engine::Ref<Ascend::AscendManager> _ascendManager;
  engine::Ref<WorldMapButton> _worldMapButton;
  engine::Ref<AscendMap> _ascendMap;
  engine::Ref<FillProgressor> _ascendProgressBar;
};

}  // namespace Pellmoor
