/*
 * Moves one badge between upgrade buttons. A repeating sequence tries ShowAds, OnFrame runs the
 * gauge down, and a tap opens an advertisement whose answer arrives in OnResult. `_index` selects
 * both the button and the placement, so the badge must be taken down before the step changes. What
 * was offered at the tap travels with the answer, because the badge may have moved on by then.
 */
#include "game/offers/upgrade_by_ads.h"

#include "ads/channel/ad_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "framework/time/sequence.h"
#include "game/biomes/ascend_manager.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/upgrade_button.h"
#include "game/guide/guide_manager.h"
#include "game/offers/video_report.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr std::string_view LaunchedBeforeKey = "zunda_UpgradeAds";
constexpr float FirstLaunchDelay = 180;

struct Step {
  UpgradeType upgrade;
  std::string_view placement;
};

// Speed and workers get two turns for each one of strength.
constexpr std::array<Step, 5> Cycle{{
    {UpgradeType::Speed, "upgrade_dj_bvel"},
    {UpgradeType::Workers, "item_bvel"},
    {UpgradeType::Speed, "upgrade_dj_bvel"},
    {UpgradeType::Workers, "item_bvel"},
    {UpgradeType::Strength, "revive_video"},
}};

int CurrentAscendId() { return Balancing::IdleAscendData::AscendManager()->CurrentAscendId(); }

}  // namespace

void UpgradeByAds::Describe(TypeBuilder<UpgradeByAds>& type) {
  type.Field("speed", &UpgradeByAds::_speed)
      .Field("number", &UpgradeByAds::_number)
      .Field("power", &UpgradeByAds::_power)
      .Field("fillImage", &UpgradeByAds::_fillImage)
      .Field("index", &UpgradeByAds::_index)
      .Field("intervalTime", &UpgradeByAds::_intervalTime)
      .Field("waitTime", &UpgradeByAds::_waitTime)
      .Field("delayTime", &UpgradeByAds::_delayTime)
      .Operation("btnClick", &UpgradeByAds::btnClick);
}

void UpgradeByAds::OnCreate() {
  _bg = &Owner().Child(0);
  // Only the first launch waits 180 seconds. The key is set at once, so the next launch uses the
  // normal delay even if this one ends sooner.
  if (Preferences::GetInt(LaunchedBeforeKey) == 0) {
    _delayTime = FirstLaunchDelay;
    Preferences::SetInt(LaunchedBeforeKey, 1);
  }
  Tovrin::Sequence::Create(this)
      .AddAction([this] { ShowAds(); })
      .RunRepeat(Tovrin::Sequence::Forever, _delayTime, _intervalTime);
}

Ref<UpgradeButton> UpgradeByAds::CurrentUpgrade() const {
  if (_index < 1 || _index > std::ssize(Cycle)) return {};
  // Picked by the upgrade type's index, so the array must keep the order speed, workers, strength.
  return std::array{_speed, _number, _power}[IndexOf(Cycle[_index - 1].upgrade)];
}

// A step outside 1 to 5 throws here, which is why ShowAds tests CurrentUpgrade first.
std::string_view UpgradeByAds::Placement() const { return Cycle.at(_index - 1).placement; }

bool UpgradeByAds::CheckAdsIsReady() const { return Zeko::ADManager::Instance()->IsAdReady(Placement()); }

void UpgradeByAds::ShowAds() {
  if (_bg->IsActiveInScene() || !CurrentUpgrade()) return;
  if (!CurrentUpgrade()->IsAdsAvailable() || !CheckAdsIsReady() || Guider::GuideManager::inst().isShowing()) return;
  VideoReport::Shown(Placement());
  PutUp();
}

void UpgradeByAds::PutUp() {
  UpgradeButton& upgrade = *CurrentUpgrade();
  upgrade.isCanAds = true;
  upgrade.UpdateState();

  _bg->SetActive(true);
  Owner().SetParent(&upgrade.Owner(), Keep::Local);
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetActive(true);

  _fillImage->SetFillAmount(1);
  _isStart = true;
  _curwaitTime = 0;
  ++_badgesShown;
}

void UpgradeByAds::OnFrame() {
  if (!_isStart) return;
  _curwaitTime += Time::Delta();
  // With a `_waitTime` of 10, a badge that has been up for 2.5 seconds shows 0.75.
  _fillImage->SetFillAmount(static_cast<float>(1 - _curwaitTime / _waitTime));
  if (_curwaitTime < _waitTime) return;
  _curwaitTime = 0;
  _fillImage->SetFillAmount(0);
  // Must come before NextStep: TakeDown finds the button through `_index`, and would otherwise
  // reset the next one and leave this one's isCanAds set.
  TakeDown();
  NextStep();
}

void UpgradeByAds::TakeDown() {
  _isStart = false;
  CurrentUpgrade()->isCanAds = false;
  CurrentUpgrade()->UpdateState();
  _bg->SetActive(false);
}

// Steps count from 1: 4 gives 5, and 5 gives 5 % 5 + 1 = 1.
void UpgradeByAds::NextStep() { _index = _index % static_cast<int>(Cycle.size()) + 1; }

void UpgradeByAds::btnClick() {
  if (_awaitsAnswer) return;
  VideoReport::Tapped(Placement());
  // The channel never answers for a placement that is not ready.
  if (!CheckAdsIsReady()) return;

  // Set only after the readiness check, since without an answer to clear it every later tap would
  // be ignored.
  _awaitsAnswer = true;
  const Promised promised{CurrentUpgrade(), Placement(), CurrentAscendId(), _badgesShown};
  Zeko::ADManager::Instance()->OpenAd(Placement(), std::bind_front(&UpgradeByAds::OnResult, this, promised), this);
}

void UpgradeByAds::OnResult(const Promised& promised, bool watched) {
  _awaitsAnswer = false;
  VideoReport::Finished(promised.placement);
  watched ? VideoReport::Completed(promised.placement, Owner()) : VideoReport::Failed(Owner());

  if (watched && promised.ascendId == CurrentAscendId() && !promised.upgrade->IsLevelMax()) {
    promised.upgrade->AdsUpgrade();
    promised.upgrade->UpdateState();
  }

  // A badge that ran out meanwhile has moved the cycle on already, and a later one is not this answer's to take down.
  if (!_isStart || promised.badge != _badgesShown) return;
  TakeDown();
  // After a failure the step stays, so the same upgrade is offered next time.
  if (watched) NextStep();
}

}  // namespace Pellmoor
