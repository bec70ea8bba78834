/*
 * Wires the settings buttons when the panel is created; the sound switches themselves live in
 * SoundManager. After each toggle, and whenever the panel opens, ShowOffMarks reads both switches
 * again, so the marks follow SoundManager and not a copy kept here.
 */
#include "game/panels/setting_panle.h"

#include "ads/channel/core_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/button.h"
#include "game/panels/sound_manager.h"

namespace Pellmoor {

using namespace engine;

void SettingPanle::Describe(TypeBuilder<SettingPanle>& type) {
  type.Field("btn_close", &SettingPanle::_closeButton)
      .Field("btn_yinsi", &SettingPanle::_privacyButton)
      .Field("btn_onOff", &SettingPanle::_musicButton)
      .Field("btn_effectOnOff", &SettingPanle::_effectsButton)
      .Field("mailObject", &SettingPanle::_mailObject)
      .Operation("ShowPanle", &SettingPanle::ShowPanle);
}

void SettingPanle::OnCreate() {
  TakeAnimator();
  Bind(*_closeButton, [this] { SetShown(false); });
  Bind(*_privacyButton, [] { Zeko::CoreManager::Instance()->OpenPrivacyPolicy(); });
  Bind(*_musicButton, [this] { ToggleMusic(); });
  Bind(*_effectsButton, [this] { ToggleEffects(); });
  // Decided once, at creation: the mail object is active on one channel only.
  _mailObject->SetActive(Zeko::CoreManager::Instance()->GetChannel() == "vivo");
}

void SettingPanle::ShowPanle() {
  SetShown(true);
  ShowOffMarks();
}

void SettingPanle::ToggleMusic() {
  SoundManager::Instance()->play_stop_music();
  ShowOffMarks();
}

void SettingPanle::ToggleEffects() {
  SoundManager::Instance()->play_stop_effect();
  ShowOffMarks();
}

void SettingPanle::ShowOffMarks() {
  const SoundManager& sound = *SoundManager::Instance();
  // A mark is the reverse of its switch: with music on, isSound is true and the first child is
  // made inactive.
  _musicButton->Owner().Child(0).SetActive(!sound.isSound());
  _effectsButton->Owner().Child(0).SetActive(!sound.isEffectSound());
}

}  // namespace Pellmoor
