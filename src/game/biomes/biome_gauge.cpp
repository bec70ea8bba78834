/*
 * Keeps two displays up to date: an animator that follows the fills of the gauge, and the icon of
 * the next biome. Both subscribe in their start method and then set their display once by hand, as
 * the events tell only of later changes.
 */
#include "game/biomes/biome_gauge.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_builder.h"
#include "engine/ui/image.h"
#include "game/biomes/ascend_manager.h"
#include "game/biomes/fill_progressor.h"

namespace Pellmoor {

using namespace engine;

void AscendProgress::Describe(TypeBuilder<AscendProgress>& type) {
  type.Field("_fillProgressor", &AscendProgress::_fillProgressor);
}

void AscendProgress::AscendProgressStart() {
  _fillProgressor->BeforeFilling.Add(this, [this] { Show(true); });
  _fillProgressor->AfterFilling.Add(this, [this] { Show(false); });
  // The launch's own fill may be over by now.
  Show(false);
}

void AscendProgress::Show(bool isFilling) {
  Animator& animator = Require<Animator>();
  animator.SetBool("IsFilling", isFilling);
  // Reads the target, not the amount shown, so it is already true when a fill towards 1 begins.
  animator.SetBool("IsCompleted", _fillProgressor->IsFull());
}

void NextWorldIconSetter::Describe(TypeBuilder<NextWorldIconSetter>& type) {
  type.Field("_ascendManager", &NextWorldIconSetter::_ascendManager)
      .Field("_comingSoonText", &NextWorldIconSetter::_comingSoonText)
      .Field("_iconImage", &NextWorldIconSetter::_iconImage);
}

void NextWorldIconSetter::NextWorldIconSetterStart() {
  _ascendManager->OnSetAscendId.Add(this, &NextWorldIconSetter::OnSetAscend);
  OnSetAscend();
}

void NextWorldIconSetter::OnSetAscend() {
  // With five biomes, index 3 shows the icon of 4; index 4 leads to 5, for which GetAscendFromId
  // would throw.
  const int next = _ascendManager->CurrentAscendId() + 1;
  const bool hasNext = next < _ascendManager->AscendCount();
  _iconImage->Owner().SetActive(hasNext);
  _comingSoonText->SetActive(!hasNext);
  if (hasNext) _iconImage->SetSprite(_ascendManager->GetAscendFromId(next).Property->MapVisual);
}

}  // namespace Pellmoor
