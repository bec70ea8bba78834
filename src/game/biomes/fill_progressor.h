#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Pellmoor {

/// A gauge that is given a target and fills up to it when told to. An optional second image runs ahead of the first.
class FillProgressor final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<FillProgressor>& type);

  /// Sets the target, at most 1. Nothing moves yet.
  void SetFillAmount(float percent) { _realFillAmount = std::min(percent, 1.f); }
  bool IsFull() const { return _realFillAmount >= 1; }
  float ShowedFillAmount() const;

  /// Starts a fill. One that is running goes on, and raises its own events; it stops moving the images as soon as a
  /// newer one does.
  void UpdateShowedFill(float waitingTime, float duration) { StartRoutine(GaugeFillingRoutine(waitingTime, duration)); }
  void UpdateShowedFill(float duration) { UpdateShowedFill(0, duration); }
  /// In game time.
  engine::Routine GaugeFillingRoutine(float waitingTime, float duration);

  engine::Event<> BeforeFilling;
  engine::Event<> AfterFilling;

private:
  void Show(int fill, float amount, float preview);

  engine::Ref<engine::Image> _fill;
  engine::Ref<engine::Image> _fillPreview;
  engine::AnimationCurve _progressCurve;
  float _realFillAmount = 0;
  int _newestFill = 0;
};

}  // namespace Pellmoor
