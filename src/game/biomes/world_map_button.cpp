/*
 * Keeps the open flag, the map and two animators in step by sending each opening and closing
 * through SetOpen. WorldMapButtonStart has to run before that, as it finds the button's own
 * animator.
 */
#include "game/biomes/world_map_button.h"

#include "ads/channel/ad_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "game/biomes/ascend_map.h"
#include "game/panels/ads_name.h"

namespace Pellmoor {

using namespace engine;

void WorldMapButton::Describe(TypeBuilder<WorldMapButton>& type) {
  type.Field("_ascendMap", &WorldMapButton::_ascendMap)
      .Field("_worldMapAnimator", &WorldMapButton::_worldMapAnimator)
      .Operation("Toggle", &WorldMapButton::Toggle)
      .Operation("Open", &WorldMapButton::Open)
      .Operation("Close", &WorldMapButton::Close);
}

void WorldMapButton::WorldMapButtonStart() { _animator = &Require<Animator>(); }

void WorldMapButton::Toggle() {
  // Leaves before the advertisement as well, since SetOpen needs the map.
  if (!_ascendMap) return;
  if (!_isOpen) Zeko::ADManager::Instance()->OpenAd(AdsName::extra_win);
  SetOpen(!_isOpen);
}

void WorldMapButton::SetOpen(bool open) {
  _isOpen = open;
  // The map gets its contents before the animators are told to show it.
  open ? _ascendMap->Open() : _ascendMap->Close();
  for (const Ref<Animator>& animator : {_animator, _worldMapAnimator}) animator->SetBool("IsOpen", open);
}

}  // namespace Pellmoor
