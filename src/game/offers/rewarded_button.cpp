/*
 * Runs a button that pays a reward for an advertisement. One frame after its start it subscribes
 * to the ad events and to its own tap; UpdateButtonState then shows or hides it by whether an ad
 * is ready. A tap opens an attempt in ShowRewarded, which the guide may grant at once, which fails
 * without an ad, or which waits for the answer in OnResult. All these ways out meet in EndAttempt,
 * which ends the freeze, raises the events and lets the button be ready again.
 */
#include "game/offers/rewarded_button.h"

#include "ads/channel/ad_manager.h"
#include "ads/monetization/monetization_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/analytics/analytics_controller.h"
#include "game/economy/guide_flags.h"
#include "game/economy/time_controller.h"
#include "game/economy/upgrade_button_manager.h"
#include "game/guide/guide_manager.h"
#include "game/offers/in_game_rewarded_proposal.h"
#include "game/offers/video_report.h"
#include "game/offers/vip_panel.h"
#include "game/panels/origin_ads_rect.h"
#include "game/panels/sound_manager.h"

namespace RewardedButtonPackage {

using namespace engine;
using namespace Pellmoor;

namespace {

constexpr std::string_view WinPlacement = "level_up_bvel";
constexpr std::string_view WelcomebackPlacement = "out_bvel";

bool TapsSilently(std::string_view placement) {
  return placement == AdsName::double_bvel || placement == "buff_bvel" || placement == "fast_bvel";
}

bool WinPanelShows() { return AnalyticsController::Instance() && AnalyticsController::Instance()->winPanelShow; }

// Faces are found by position, 0 for the rewarded view and 1 for the loading one. A button with
// fewer children gets null, which ShowFace accepts.
CanvasGroup* FaceOf(const SceneObject& button, std::size_t index) {
  return index < button.Children().size() ? button.Child(index).Get<CanvasGroup>() : nullptr;
}

// Alpha only changes the look, so input is switched along with it.
void ShowFace(CanvasGroup* face, bool shown) {
  if (!face) return;
  face->SetAlpha(shown ? 1 : 0);
  face->SetInteractable(shown);
  face->SetBlocksRaycasts(shown);
}

}  // namespace

void RewardedButton::Describe(TypeBuilder<RewardedButton>& type) {
  type.Field("_rewardedLocation", &RewardedButton::_rewardedLocation)
      .Field("upgradeButtonManager", &RewardedButton::_upgradeButtonManager)
      .Field("onClick", &RewardedButton::onClick)
      .Field("onSuccess", &RewardedButton::onSuccess)
      .Field("afterRewarded", &RewardedButton::afterRewarded)
      .Operation("UpdateButtonState", &RewardedButton::UpdateButtonState);
}

void RewardedButton::OnCreate() {
  _button = Get<Button>();
  _rewardedButtonView = FaceOf(Owner(), 0);
  _loadingButtonView = FaceOf(Owner(), 1);
  const SceneObject* parent = Owner().Parent();
  // Only the object exactly two levels up is asked. Anywhere else the reference stays empty, and
  // MayBeSeen passes over it.
  if (parent && parent->Parent()) _inGameRewardedProposal = parent->Parent()->Get<InGameRewardedProposal>();
}

// Not a routine of its own: that would end if the button hid itself in its first frame, and leave it deaf for good.
void RewardedButton::OnStart() {
  Tovrin::Sequence::Create(this).AddFrameDelay(1).AddAction([this] { Connect(); }).Run();
}

void RewardedButton::Connect() {
  OnRewardedReady(false);
  auto& monetization = Tovrin::Services::Monetization::MonetizationManager::Instance();
  monetization.RewardedLoaded.Add(this, [this](const auto&...) { OnRewardedLoaded({}); });
  monetization.RewardedStarted.Add(this, [this](const auto&...) { UpdateButtonState(); });
  _button->onClick.Add(this, &RewardedButton::ShowRewarded);
  UpdateButtonState();
}

void RewardedButton::OnFrame() {
  if (MayBeSeen()) UpdateButtonState();
}

// Spares the ad lookup in each frame while none of the places that can hold the button is open.
// Each instance is tested before use, as it may not exist.
bool RewardedButton::MayBeSeen() const {
  return (_inGameRewardedProposal && _inGameRewardedProposal->IsDisplayed()) ||
         (VipPanel::Instance() && VipPanel::Instance()->isShow) ||
         (TimeController::Instance() && TimeController::Instance()->isShowWelcomeback) ||
         (_rewardedLocation == WinPlacement && WinPanelShows());
}

void RewardedButton::UpdateButtonState() {
  // Tapped again before the answer, it would be paid twice for one video.
  OnRewardedReady(!_isWatchingRewarded && Zeko::ADManager::Instance()->IsAdReady(_rewardedLocation));
}

void RewardedButton::OnRewardedReady(bool ready) {
  // A button that is free of charge counts as ready whatever the caller passes.
  ready = ready || IsFreeOfCharge();
  if (_button) {
    _button->SetInteractable(ready);
    // This switches off the whole object, not just its look. A call from outside can bring it
    // back, as InGameRewardedProposal::Disp does through UpdateButtonState.
    Owner().SetActive(ready);
    // For these two placements the parent must have an Image and a first child, which ShowStandIn
    // takes for granted.
    if (_rewardedLocation == WelcomebackPlacement || _rewardedLocation == WinPlacement) ShowStandIn(!ready);
  }
  ShowFace(_rewardedButtonView.Get(), ready);
  if (_rewardedButtonView && ready) VideoReport::Shown(_rewardedLocation);
  // The loading face stays hidden in both cases, so a button that is not ready shows neither face.
  ShowFace(_loadingButtonView.Get(), false);
}

// Free during the double guide, and at the double-money placement until its first tap sets the
// DoubleAward flag in ShowRewarded. Without an upgrade button manager, it is never free.
bool RewardedButton::IsFreeOfCharge() const {
  if (!_upgradeButtonManager) return false;
  return _upgradeButtonManager->isDoubleGuiding ||
         (_rewardedLocation == AdsName::double_bvel && !GuideFlags::WasShown(GuideFlags::DoubleAward));
}

// On a panel the button leaves no gap: its parent's first child takes the place of the parent's own image.
void RewardedButton::ShowStandIn(bool shown) const {
  const Ref parent = Owner().Parent();
  parent->Require<Image>().SetEnabled(!shown);
  parent->Child(0).SetActive(shown);
}

void RewardedButton::ShowRewarded() {
  if (const auto sound = SoundManager::Instance(); sound && !TapsSilently(_rewardedLocation)) {
    sound->play_effect(AudioType::GETCOIN);
  }
  onClick();
  // From here on every way out has to reach EndAttempt, or the flag and the freeze would stay on
  // and the button would not become ready by an ad again.
  _isWatchingRewarded = true;
  _freeze.RememberScale();
  _freeze.Begin();
  OnRewardedReady(false);

  if (_rewardedLocation == AdsName::double_bvel) {
    // Set by the tap itself, not by success, so a failed attempt uses up this flag's free turn
    // too.
    Preferences::SetInt(GuideFlags::DoubleAward, 1);
    // While the guide shows, the reward is granted without a video, and the tap is not reported.
    if (Guider::GuideManager::inst().isShowing()) return GrantThroughGuide();
  }

  VideoReport::Tapped(_rewardedLocation);
  Zeko::ADManager& ads = *Zeko::ADManager::Instance();
  // Asked again because a button that is free of charge can be tapped with no ad loaded.
  if (!ads.IsAdReady(_rewardedLocation)) return Fail();
  ads.OpenAd(_rewardedLocation, std::bind_front(&RewardedButton::OnResult, this), this);
}

void RewardedButton::GrantThroughGuide() {
  // Cleared before the reward is paid, so that later updates no longer count the button as free on
  // the guide's account.
  if (_upgradeButtonManager) _upgradeButtonManager->isDoubleGuiding = false;
  Preferences::Save();
  ShowAgain();
  EndAttempt(true);
  if (_upgradeButtonManager) _upgradeButtonManager->HideGuid();
}

void RewardedButton::OnResult(bool watched) {
  VideoReport::Finished(_rewardedLocation);
  if (watched) {
    // ShowRewarded may have switched the object off, so it is switched on again before the success
    // is reported and paid.
    ShowAgain();
    VideoReport::Completed(_rewardedLocation, Owner());
    EndAttempt(true);
  } else {
    Fail();
  }

  // Done after either answer. With the flag down, the win panel no longer makes MayBeSeen true for
  // this placement.
  if (_rewardedLocation == WinPlacement && WinPanelShows()) {
    Log::Info("winPanelShow Close === ");
    AnalyticsController::Instance()->winPanelShow = false;
  }
}

void RewardedButton::ShowAgain() {
  OnRewardedReady(true);
  if (const auto area = OriginAdsRect::Instance()) area->HideAds(AdsName::load_msg);
}

// Leaves the button's look alone; the next UpdateButtonState sets it by the ads then at hand.
void RewardedButton::Fail() {
  EndAttempt(false);
  VideoReport::Failed(Owner());
}

// The freeze ends before any listener runs. afterRewarded follows on failure as well, while
// onSuccess is for a reward only. The flag falls last, so a listener that calls UpdateButtonState
// still finds the attempt open and cannot make the button ready through a loaded ad.
void RewardedButton::EndAttempt(bool rewarded) {
  _freeze.End();
  if (rewarded) onSuccess();
  afterRewarded();
  _isWatchingRewarded = false;
}

}  // namespace RewardedButtonPackage
