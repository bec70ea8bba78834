/*
 * Replaces placeholders by biome buttons and sorts a tap into closing the map, buying a biome or
 * switching to it. Init has to come first, because the other methods find a button by its biome's
 * id in the list that Init fills. WorldMapButton holds an open flag and the animators besides, so
 * a tap that ends the map goes back through that button instead of calling Close here.
 */
#include "game/biomes/ascend_map.h"

#include "ads/channel/core_manager.h"
#include "ads/channel/pay_manager.h"
#include "ads/channel/xyx_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "framework/time/sequence.h"
#include "framework/time/time_manipulation.h"
#include "game/analytics/analytics_controller.h"
#include "game/biomes/ascend_manager.h"
#include "game/biomes/biome_button.h"
#include "game/biomes/world_map_button.h"
#include "game/common/displayed.h"
#include "game/economy/time_controller.h"
#include "game/promotion/push_item.h"

namespace Pellmoor {

using namespace engine;
using Ascend::AccessibilityState;
using Ascend::BiomeButton;

namespace {

constexpr double TapCoolDown = 0.2;
// A little less than the cool-down, so a second tap is still being ignored when the map starts to
// close.
constexpr float CloseDelay = 0.19f;
/// The transition covers the screen for this long before the switch, and as long again after it.
constexpr double HalfTransition = 0.3;

}  // namespace

void AscendMap::Describe(TypeBuilder<AscendMap>& type) {
  type.Field("_ascendManager", &AscendMap::_ascendManager)
      .Field("_blocRaycastPanel", &AscendMap::_blocRaycastPanel)
      .Field("_AscendTransitionAnimator", &AscendMap::_ascendTransitionAnimator)
      .Field("_worldMapButton", &AscendMap::_worldMapButton)
      .Field("_biomeButton", &AscendMap::_biomeButton)
      .Field("_biomeButtonContainer", &AscendMap::_biomeButtonContainer)
      .Field("pushItem", &AscendMap::_pushItem)
      .Field("btn_moreGame", &AscendMap::_btnMoreGame)
      .Operation("OpenMoreGame", &AscendMap::OpenMoreGame);
}

void AscendMap::Init(int currentAscendId) {
  Register(this);
  // A copy, taken before the new buttons join the same container and the placeholders are
  // destroyed.
  const std::vector<SceneObject*> placeholders = _biomeButtonContainer->Children();
  // Six placeholders and five biomes give five buttons and leave the last placeholder where it is;
  // a biome beyond the placeholders gets no button.
  const int count = std::min(static_cast<int>(placeholders.size()), _ascendManager->AscendCount());
  for (int id = 0; id < count; ++id) AddBiomeButton(id, *placeholders[id], id == currentAscendId);
  _btnMoreGame->SetActive(Zeko::CoreManager::Instance()->GetChannel() == "oppo");
}

void AscendMap::AddBiomeButton(int id, SceneObject& placeholder, bool selected) {
  BiomeButton& button = _biomeButton->Instantiate<BiomeButton>(_biomeButtonContainer.Get());
  button.Owner().SetName("Biome" + std::to_string(id));
  // With the placeholder's anchors it also stays in its place when the window changes shape.
  const RectTransform& place = placeholder.Require<RectTransform>();
  RectTransform& rect = button.Require<RectTransform>();
  rect.SetAnchorMin(place.AnchorMin());
  rect.SetAnchorMax(place.AnchorMin());
  button.Owner().SetLocalPosition(placeholder.LocalPosition());
  placeholder.Destroy();

  const std::shared_ptr<Ascend::Ascend>& ascend = _ascendManager->Ascends[id];
  // Select and UpdateAccessibilityState read the biome and the animator that Init stores. Init
  // subscribes to later changes, so the present state still has to be pushed below.
  button.Init(ascend);
  button.SetIcon(ascend->Property->MapVisual);
  if (selected) button.Select();
  button.OnClick.Add(this, [this, id] { OnClick(id); });
  button.UpdateAccessibilityState();
  _biomeButtons.emplace_back(&button);
}

void AscendMap::Open() {
  if (!TimeController::Instance()) return;
  _isOpen = true;
  ShowIncomes();
  if (const auto analytics = AnalyticsController::Instance()) analytics->OpenMap();
  ShowPromotion();
}

void AscendMap::ShowPromotion() {
  const bool hasItems = Zeko::XyxManager::Instance()->IsHaveHotPushItem();
  Log::Info(hasItems ? "xyx111 ================= " : "xyx222 ================= ");
  _pushItem->SetPresent(hasItems);
}

void AscendMap::ShowIncomes() {
  const TimeController& time = *TimeController::Instance();
  for (int id = 0; id < std::ssize(_biomeButtons); ++id) {
    BiomeButton& button = *_biomeButtons[id];
    // With three colonies known to the time controller and biome 1 on screen, biomes 0 and 2 show
    // an income. The amounts are set on opening and do not follow while the map stays open.
    const bool earns = id < time.GetAscendCount() && id != _ascendManager->CurrentAscendId();
    button.SetIncome(earns);
    if (earns) button.SetTextAmount(BigIntegerExtensions::ShortString(time.GetMoneyPerSecondByColonyId(id)) + "/秒");
  }
}

void AscendMap::Close() {
  _isOpen = false;
  AnalyticsController::Instance()->OpenGame();
  _pushItem->SetPresent(false);
}

void AscendMap::OnClick(int id) {
  if (std::exchange(_buttonClicked, true)) return;
  RunAfter(TapCoolDown, [this] { _buttonClicked = false; });
  Ascend::Ascend& ascend = _ascendManager->GetAscendFromId(id);
  // SwitchTo waits in game time, so at a time scale of 0 its waits would not end.
  Tovrin::TimeManipulation::SetTimeScale(1);
  if (!ascend.IsPayable()) return;

  if (id == _ascendManager->CurrentAscendId()) {
    const auto close = [this] { _worldMapButton->Close(); };
    Tovrin::Sequence::Run(this, close, CloseDelay);
  } else if (ascend.Accessibility() == AccessibilityState::Priced) {
    ascend.Buy();
  } else {
    StartRoutine(SwitchTo(id));
  }
}

Routine AscendMap::SwitchTo(int id) {
  for (const Ref<BiomeButton>& button : _biomeButtons) {
    button->GetAscendId() == id ? button->Select() : button->Unselect();
  }
  // The switch takes 0.6 s but the cool-down after a tap ends at 0.2 s, so the panel has to hold
  // off further taps.
  ShowTransition(true);
  co_await Seconds(HalfTransition);
  // Runs while the screen is covered, and before SetAscendId, so that listeners to the change find
  // the map closed.
  _worldMapButton->Close();
  _ascendManager->SetAscendId(id);
  co_await Seconds(HalfTransition);
  ShowTransition(false);
}

void AscendMap::ShowTransition(bool shown) {
  _blocRaycastPanel->SetActive(shown);
  _ascendTransitionAnimator->SetBool(Displayed, shown);
}

void AscendMap::Unlock(int ascendId) { _biomeButtons.at(ascendId)->ReplayUnlock(); }

void AscendMap::OpenMoreGame() {
  Log::Info("OpenMoreGame");
  Zeko::PayManager::Instance()->OpenMoreGame();
}

}  // namespace Pellmoor
