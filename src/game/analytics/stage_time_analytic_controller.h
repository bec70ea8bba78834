#pragma once

#include "engine/scene/component.h"

namespace Pellmoor {

/// Measures how long the current stage has taken, over all the runs that it has lasted, in real time and in game time.
/// What it has measured is saved before each commit and on quit, so that a kill loses at most a second of it.
class StageTimeAnalyticController final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<StageTimeAnalyticController>& type);

  /// Loads what earlier runs spent on the stage. Until then a quit saves nothing.
  void StageTimeAnalyticControllerStart();
  /// This run's share of the stage begins now.
  void InitForStage();
  /// A new stage begins now.
  void ResetData();

  /// In whole seconds.
  int GetCurrentStageRealDuration() const;
  int GetCurrentStageScaledDuration() const;

private:
  void OnQuit() override;
  void SavePreviousDurations(float real, float scaled);

  double _startRealTime = 0;
  double _startScaledTime = 0;
  float _previousSessionsRealDuration = 0;
  float _previousSessionsScaledDuration = 0;
  bool _hasStarted = false;
};

}  // namespace Pellmoor
