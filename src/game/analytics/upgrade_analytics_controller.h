#pragma once

#include "data/save/value_serializer.h"
#include "engine/scene/component.h"
#include "game/economy/upgrade_type.h"

namespace Pellmoor {

/// Counts an upgrade for the analytics whenever a track passes the highest level seen in this run, and keeps the saved
/// total length of all runs current, before each commit and on quit, so that a kill loses at most a second of it.
class UpgradeAnalyticsController final : public engine::Component {
public:
  /// Until then nothing is counted or saved.
  void UpgradeAnalyticsControllerStart();

  void OnSpeedLevelChange();
  void OnWorkerLevelChange();
  void OnStrengthLevelChange();

private:
  void OnQuit() override;
  void CountIfHighest(UpgradeType type, int& count);
  void SaveSessionTime() const;

  std::array<int, UpgradeTypes.size()> _highestLevels{};
  std::int64_t _startDateTimeMs = 0;
  double _startTime = 0;
  Tovrin::TimeSpan _cumulativeSessionTimeSpan{};
  float _cumulativeSessionTime = 0;
  bool _hasStarted = false;
};

}  // namespace Pellmoor
