#pragma once

#include "data/save/value_serializer.h"
#include "engine/scene/component.h"
#include "game/economy/upgrade_type.h"

namespace Pellmoor {

/// Counts an upgrade for the analytics whenever a track passes the highest level seen in this run, and on quit adds the
/// run's length to the saved total of all runs.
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

  std::array<int, UpgradeTypes.size()> _highestLevels{};
  std::int64_t _startDateTimeMs = 0;
  double _startTime = 0;
  Tovrin::TimeSpan _cumulativeSessionTimeSpan{};
  float _cumulativeSessionTime = 0;
  bool _hasStarted = false;
};

}  // namespace Pellmoor
