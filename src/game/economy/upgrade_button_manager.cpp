/*
 * Ties the upgrade tracks to their buttons and steps the first-run guide. A button's OnUpgrade
 * levels its track up, and a track's level event comes back through OnLevelChange, which refreshes
 * the button, reports the level and puts the guide away. In each frame OnFrame either checks that
 * the showing guide may stay or looks for the next one, and _target tells it which. Frames do
 * nothing until Init has run, because _isInit starts out true.
 */
#include "game/economy/upgrade_button_manager.h"

#include <fmt/core.h>

#include "ads/channel/tj_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/biomes/ascend_manager.h"
#include "game/biomes/ascend_map.h"
#include "game/economy/guide_flags.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/economy/time_controller.h"
#include "game/economy/upgrade_button.h"
#include "game/guide/guide_manager.h"
#include "game/offers/in_game_rewarded_proposal.h"
#include "game/offers/vip_panel.h"
#include "game/panels/exits_panel.h"
#include "game/panels/setting_panle.h"
#include "game/panels/sound_manager.h"
#include "game/stages/stage_controller.h"

namespace Pellmoor {

using namespace engine;
using namespace Balancing;
using Guider::GuideManager;

namespace {

// Read through IndexOf, so the order must be that of UpgradeTypes. The size comes from there too:
// a new type without a text here would compile and show an empty one.
constexpr std::array<std::string_view, UpgradeTypes.size()> GuidContent{
    "点击升级<color=red>速度</color>\n提升蚂蚁搬运的效率",
    "点击升级<color=red>蚂蚁</color>\n增加蚂蚁的数量",
    "点击升级<color=red>力量</color>\n缩短蚂蚁获取物品时间",
};
constexpr std::string_view DoubleAwardContent = "点击<color=red>双倍收益</color>\n蚂蚁搬运收益提升2倍";

// Finger positions are local to the target, because PointAt makes the finger its child.
constexpr Vec3 FingerOnUpgrade{124.4f, -4.38f, 0};
constexpr Vec3 FingerOnOffer{104.09f, 0, 0};

bool UpgradeGuidesWereShown() {
  return std::ranges::all_of(UpgradeTypes,
                             [](UpgradeType type) { return GuideFlags::WasShown(GuideFlags::Upgrade(type)); });
}

}  // namespace

void UpgradeButtonManager::Describe(TypeBuilder<UpgradeButtonManager>& type) {
  type.Field("_speedButton", &UpgradeButtonManager::_speedButton)
      .Field("_workersButton", &UpgradeButtonManager::_workersButton)
      .Field("_strengthButton", &UpgradeButtonManager::_strengthButton)
      .Field("guidText", &UpgradeButtonManager::_guidText)
      .Field("guidFinger", &UpgradeButtonManager::_guidFinger)
      .Field("guidGetDoubleReward", &UpgradeButtonManager::_guidGetDoubleReward)
      .Operation("HideGuid", &UpgradeButtonManager::HideGuid);
}

void UpgradeButtonManager::OnCreate() {
  if (_guidGetDoubleReward) _inGameRewardedProposal = _guidGetDoubleReward->Owner().FindAbove<InGameRewardedProposal>();
}

void UpgradeButtonManager::Init() {
  // The levels are shown before the handlers are attached. _isInit mutes the sound meanwhile, but
  // the statistics event is still sent for each track.
  _isInit = true;
  for (const UpgradeType type : UpgradeTypes) OnLevelChange(type);
  _isInit = false;

  for (const UpgradeType type : UpgradeTypes) {
    // The handlers capture the type by value, because the loop variable is gone by the time they
    // run.
    IdleUpgradeData::Track(type).OnLevelChange.Add(this, [this, type] { OnLevelChange(type); });
    ButtonOf(type).OnUpgrade.Add(this, [type] { IdleUpgradeData::Track(type).LevelUp(); });
  }
}

UpgradeButton& UpgradeButtonManager::ButtonOf(UpgradeType type) const {
  // The order must match UpgradeTypes: IndexOf turns Speed, which is 1, into 0, and Strength,
  // which is 3, into 2.
  return *std::array{_speedButton, _workersButton, _strengthButton}[IndexOf(type)];
}

void UpgradeButtonManager::OnLevelChange(UpgradeType type) {
  if (!_isInit) SoundManager::Instance()->play_effect(AudioType::UPGRADE);

  const UpgradeTrack& track = IdleUpgradeData::Track(type);
  UpgradeButton& button = ButtonOf(type);
  button.SetUpgradeLevel(track.CurrentLevel());
  button.SetBaseUpgradePrice(track.CurrentPrice());
  // Comes after SetUpgradeLevel, which leaves the top-level state and would undo it. UpdateState
  // follows last, so that it judges the new level and price.
  if (track.CurrentLevel() == track.MaxLevel()) button.MaxLevel();
  button.UpdateState();

  // Ids count from 0 and the reported stages from 1, so id 0 gives a name that begins with
  // "stage1".
  const int biomeNumber = StageController::Instance()->AscendManager().CurrentAscendId() + 1;
  Zeko::TjManager::Instance()->TJCustomEvent(fmt::format("stage{}{}", biomeNumber, track.Name()),
                                             std::to_string(track.CurrentLevel()));
  HideGuid();
}

void UpgradeButtonManager::OnFrame() {
  if (_isInit) return;
  // The double-money guide sets its own flag as soon as it shows, so all flags are set while it is
  // still up. Without the test of isDoubleGuiding it would be put away in the very next frame.
  const bool allWereShown = UpgradeGuidesWereShown() && GuideFlags::WasShown(GuideFlags::DoubleAward);
  if (_target) {
    if ((allWereShown && !isDoubleGuiding) || !IsWithinReach(*_target)) HideGuid();
  } else if (!allWereShown) {
    ShowNextGuide();
  }
}

// The first button that is due ends the search, even if GuidUI then declines because the button is
// covered. The guides so keep the order of UpgradeTypes, and a later button waits its turn.
void UpgradeButtonManager::ShowNextGuide() {
  for (const UpgradeType type : UpgradeTypes) {
    const UpgradeButton& button = ButtonOf(type);
    if (button.IsAvailable()) return GuidUI(button.Require<RectTransform>(), button.upgradeType);
  }
  // The spotlight is tested here as well as in GuidDoubleAward, because that method calls
  // HideGuide when it declines and would so close a spotlight put up by other code.
  if (!GuideManager::inst().isShowing() && UpgradeGuidesWereShown()) GuidDoubleAward();
}

void UpgradeButtonManager::GuidUI(RectTransform& rectBtn, UpgradeType upgradeType) {
  const std::string_view flag = GuideFlags::Upgrade(upgradeType);
  if (GuideManager::inst().isShowing() || GuideFlags::WasShown(flag) || !IsWithinReach(rectBtn)) return;

  _currentUpgradeType = static_cast<int>(upgradeType);
  Log::Info(fmt::format("GuidUI == {}", _currentUpgradeType));
  PointAt(rectBtn, GuidContent[IndexOf(upgradeType)], FingerOnUpgrade);
  // Marked after PointAt, so a guide that failed to come up with an exception stays due.
  GuideFlags::MarkShown(flag);
}

void UpgradeButtonManager::GuidDoubleAward() {
  const SceneObject& mark = _guidGetDoubleReward->Owner();
  // IsWithinReach stands last because for the offer it dereferences the proposal, which the first
  // test has found to be present.
  const bool canPoint = _inGameRewardedProposal && _inGameRewardedProposal->IsDisplayed() &&
                        mark.Parent()->LocalPosition().x >= 0 && mark.IsActiveInScene() &&
                        !GuideFlags::WasShown(GuideFlags::DoubleAward) && !GuideManager::inst().isShowing() &&
                        UpgradeGuidesWereShown() && IsWithinReach(*_guidGetDoubleReward);
  if (!canPoint) return EndGuide();

  isDoubleGuiding = true;
  Log::Info("1111111111 GuidDoubleAward == ");
  PointAt(*_guidGetDoubleReward, DoubleAwardContent, FingerOnOffer);
  GuideFlags::MarkShown(GuideFlags::DoubleAward);
}

void UpgradeButtonManager::PointAt(RectTransform& target, std::string_view text, Vec3 fingerPosition) {
  _target = &target;
  _guidText->Owner().FindBelow<Text>()->SetText(text);
  _guidText->Owner().SetActive(true);

  SceneObject& finger = _guidFinger->Owner();
  // The parent is set before the position, which counts from the new parent. As a child of the
  // target the finger also moves along with it.
  finger.SetParent(&target.Owner(), Keep::Local);
  finger.SetLocalPosition(fingerPosition);
  finger.SetActive(true);

  // The manager adds to what it already holds, so EndGuide has to clear it between two showings.
  // With false, the hole is not measured anew in each frame.
  GuideManager::inst().SetGuide({&target}).SetGuideContent({_guidText}).ShowGuide(false);
}

void UpgradeButtonManager::HideGuid() {
  if (_target) EndGuide();
}

void UpgradeButtonManager::EndGuide() {
  _target = {};
  isDoubleGuiding = false;
  _guidText->Owner().SetActive(false);
  _guidFinger->Owner().SetActive(false);
  // The number is kept when a guide ends, so a later ending, even that of the double-money guide,
  // marks the same flag again. At -1 no upgrade guide has shown in this run and there is nothing
  // to mark.
  if (_currentUpgradeType != -1) {
    GuideFlags::MarkShown(GuideFlags::Upgrade(static_cast<UpgradeType>(_currentUpgradeType)));
  }
  GuideManager::inst().HideGuide();
}

bool UpgradeButtonManager::IsWithinReach(const RectTransform& target) const {
  // The offer's mark may be a plain rectangle beside the button that it stands for.
  const bool isOffer = &target == _guidGetDoubleReward.Get();
  return isPanelCanGuid() && EventSystem::TapPointOf(isOffer ? _inGameRewardedProposal->Owner() : target.Owner());
}

bool UpgradeButtonManager::isPanelCanGuid() const {
  // Asked first, so the panels are not looked up at all while the map covers the game.
  if (AscendMap::CoversTheGame()) return false;
  try {
    if (SettingPanle::Instance()->isShow || ExitsPanel::Instance()->isShow || VipPanel::Instance()->isShow) {
      return false;
    }
  } catch (const std::exception& error) {
    // Logged and passed on: a missing panel must not count as one that is closed.
    Log::Error(fmt::format("==== {}", error.what()));
    throw;
  }
  return !TimeController::Instance()->isShowWelcomeback;
}

}  // namespace Pellmoor
