/*
 * Shows one biome's state through animator bools and hands taps on to the listeners of OnClick.
 * Init binds the biome and the components, and has to run before the methods that read them;
 * afterwards a state change comes in through the biome's event and refreshes both the bools and
 * the price.
 */
#include "game/biomes/biome_button.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/device/feedback_haptic_handler.h"
#include "game/economy/payable_thing_button.h"

namespace Pellmoor::Ascend {

using namespace engine;
using namespace Tovrin::Ruvo::FeedbackHaptic;

namespace {

constexpr AnimatorName Selected{"Selected"};

}  // namespace

void BiomeButton::Describe(TypeBuilder<BiomeButton>& type) {
  type.Field("_iconImage", &BiomeButton::_iconImage)
      .Field("_incomeSceneObject", &BiomeButton::_incomeSceneObject)
      .Field("_textAmount", &BiomeButton::_textAmount);
}

void BiomeButton::Init(std::shared_ptr<Ascend> ascend) {
  // The parameter is empty after the move, so the lines below use the member.
  _ascend = std::move(ascend);
  _animator = &Require<Animator>();
  _payableThingButton = Owner().FindBelow<PayableThingButton>();
  _ascend->OnSetAccessibilityState.Add(this, [this](AccessibilityState) { UpdateAccessibilityState(); });
  const Ref<Button> button = Owner().FindBelow<Button>();
  button->onClick.Add(this, &BiomeButton::Click);
  ShowPriceIfForSale();
}

void BiomeButton::Click() {
  OnClick();
  _animator->SetTrigger("Click");
}

void BiomeButton::Select() {
  if (_ascend->Accessibility() != AccessibilityState::Unlocked) return;
  _animator->SetBool(Selected, true);
  FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight);
}

void BiomeButton::Unselect() {
  if (_ascend->Accessibility() == AccessibilityState::Unlocked) _animator->SetBool(Selected, false);
}

void BiomeButton::UpdateAccessibilityState() {
  constexpr auto StateNames = EnumNames(AccessibilityState{});
  // The state's numeric value indexes the names, and the animator's bools bear the same names, so
  // renaming an enumerator takes a renamed bool too.
  const std::string_view current = StateNames[static_cast<std::size_t>(_ascend->Accessibility())];
  // For Priced, that bool becomes true and the others false, which clears the previous state in
  // the same pass.
  for (const std::string_view state : StateNames) _animator->SetBool(state, state == current);
  ShowPriceIfForSale();
}

void BiomeButton::ShowPriceIfForSale() {
  if (_ascend->Accessibility() == AccessibilityState::Priced) _payableThingButton->SetPrice(_ascend->Price());
}

// Leaves the bools alone, so where the animator goes from here depends on the biome's present
// state.
void BiomeButton::ReplayUnlock() { _animator->Play("Locked"); }

void BiomeButton::SetIcon(std::shared_ptr<Sprite> icon) { _iconImage->SetSprite(std::move(icon)); }
void BiomeButton::SetIncome(bool active) { _incomeSceneObject->SetActive(active); }
void BiomeButton::SetTextAmount(std::string_view text) { _textAmount->SetText(text); }

}  // namespace Pellmoor::Ascend
