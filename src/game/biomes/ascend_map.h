#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/common/instance.h"

namespace engine {
class Animator;
class Template;
}  // namespace engine

namespace Pellmoor {

namespace Ascend {
class AscendManager;
class BiomeButton;
}  // namespace Ascend
class PushItem;
class WorldMapButton;

/// The world map, on which the player sees every biome, buys the next one and moves between those that are bought.
/// WorldMapButton opens and closes it.
class AscendMap final : public engine::Component, public Registered<AscendMap> {
public:
  static void Describe(engine::TypeBuilder<AscendMap>& type);

  /// Registers the map, and replaces each placeholder in the container by a biome's button: "Biome0", "Biome1"...
  void Init(int currentAscendId);

  /// Shows what the other colonies earn, and any promoted item. Does nothing without a time controller.
  void Open();
  void Close();
  bool IsOpen() const { return _isOpen; }
  /// Whether the game has a map yet, and it is open.
  static bool CoversTheGame() { return Instance() && Instance()->IsOpen(); }

  /// A tap on a biome: closes the map for the one on screen, buys one that is for sale, or moves to an unlocked one.
  /// A second tap within 0.2 s is ignored.
  void OnClick(int id);
  /// Plays the opening of that biome's lock.
  void Unlock(int ascendId);
  void OpenMoreGame();

private:
  void AddBiomeButton(int id, engine::SceneObject& placeholder, bool selected);
  void ShowIncomes();
  void ShowPromotion();
  engine::Routine SwitchTo(int id);
  void ShowTransition(bool shown);

  engine::Ref<Ascend::AscendManager> _ascendManager;
  /// Takes every tap during a switch.
  engine::Ref<engine::SceneObject> _blocRaycastPanel;
  engine::Ref<engine::Animator> _ascendTransitionAnimator;
  engine::Ref<WorldMapButton> _worldMapButton;
  std::shared_ptr<engine::Template> _biomeButton;
  engine::Ref<engine::SceneObject> _biomeButtonContainer;
  engine::Ref<PushItem> _pushItem;
  engine::Ref<engine::SceneObject> _btnMoreGame;
  std::vector<engine::Ref<Ascend::BiomeButton>> _biomeButtons;
  bool _isOpen = false;
  /// The cool-down after a tap is running.
  bool _buttonClicked = false;
};

}  // namespace Pellmoor
