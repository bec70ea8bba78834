/*
 * Moves the images frame by frame from the amount shown to the stored target, and raises an event
 * before and after. Fills can overlap; a number taken when a fill starts moving decides which one
 * may draw.
 */
#include "game/biomes/fill_progressor.h"

#include <cmath>

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr float PreviewDuration = 0.1f;

}  // namespace

void FillProgressor::Describe(TypeBuilder<FillProgressor>& type) {
  type.Field("_fill", &FillProgressor::_fill)
      .Field("_fillPreview", &FillProgressor::_fillPreview)
      .Field("_progressCurve", &FillProgressor::_progressCurve)
      .Operation("SetFillAmount", &FillProgressor::SetFillAmount)
      .Operation("UpdateShowedFill", static_cast<void (FillProgressor::*)(float)>(&FillProgressor::UpdateShowedFill))
      .Operation("UpdateShowedFill",
                 static_cast<void (FillProgressor::*)(float, float)>(&FillProgressor::UpdateShowedFill));
}

float FillProgressor::ShowedFillAmount() const { return _fill->FillAmount(); }

Routine FillProgressor::GaugeFillingRoutine(float waitingTime, float duration) {
  co_await Seconds(waitingTime);
  BeforeFilling();
  // Taken after the wait, so a fill that is still waiting does not stop the running one. Start and
  // target are fixed here too; a later SetFillAmount does not bend this fill.
  const int fill = ++_newestFill;
  const float start = ShowedFillAmount();
  const float target = _realFillAmount;

  for (float timer = 0; timer < duration; timer += Time::Delta()) {
    // From 0.2 to 0.6, the preview stands at 0.4 after 0.05 s and at 0.6 from 0.1 s on. When the
    // gauge falls, the min puts it on the target at once.
    Show(fill, std::lerp(start, target, _progressCurve.Evaluate(timer / duration)),
         std::min(std::lerp(start, target, std::min(timer / PreviewDuration, 1.f)), target));
    co_await NextFrame();
  }
  // Lands exactly on the target whatever the curve's last value was, and is the single step when
  // the duration is 0.
  Show(fill, target, target);
  AfterFilling();
}

void FillProgressor::Show(int fill, float amount, float preview) {
  if (fill != _newestFill) return;
  _fill->SetFillAmount(amount);
  if (_fillPreview) _fillPreview->SetFillAmount(preview);
}

}  // namespace Pellmoor
