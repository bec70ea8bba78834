#pragma once

#include "engine/scene/component.h"
#include "game/common/instance.h"
#include "game/economy/big_integer.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Pellmoor {

namespace Ascend {
class AscendManager;
}
class Wallet;

/// What time is worth. Each second of game time it pays the income of every unlocked colony but the one on screen and
/// counts play time; at launch it offers the welcome-back earnings for the time in which the game was closed.
class TimeController final : public engine::Component, public Registered<TimeController> {
public:
  static void Describe(engine::TypeBuilder<TimeController>& type);

  void Init() { Register(this); }
  void TimeControllerStart();

  /// What a colony earns in a second at its present levels.
  BigInteger CalculMoneyPerSecondByColonyId(int id) const;
  /// Throws for a colony that is not unlocked.
  const BigInteger& GetMoneyPerSecondByColonyId(int id) const { return _colonyGainPerSeconds.at(id); }
  /// Leaves out the colony on screen, whatever `id` is.
  BigInteger GetMoneyPerSecondExceptColonyId(int id) const;
  BigInteger GetGlobalMoneyPerSecond() const;
  /// The number of unlocked colonies; 0 before the start.
  int GetAscendCount() const { return static_cast<int>(_colonyGainPerSeconds.size()); }

  void UpdateCurrentAscendGainPerSeconds();
  /// Logs and throws for a colony that is not unlocked.
  void UpdateGainPerSecondsByColonyId(int id);
  /// Adds the colony that was just bought, and reports the unlock.
  void UnlockAscend();

  /// Shows the panel, and all but stops the game, when it was closed for two minutes or more. Until the earnings are
  /// collected the time stamp is not moved on, so that a game ended without a quit offers them again at its next start.
  void Welcomeback();
  /// Pays once; a pause or resume of the application allows it again.
  void CollectWelcomebackEarnings();
  /// Collects three times as much.
  void WelcomebackRewardedWatched();

  void WatchRewarded() { ++_nbRewardedWatched; }
  int GetNbRewardedWatched() const { return _nbRewardedWatched; }

  bool isShowWelcomeback = false;

private:
  void OnFrame() override;
  void OnPause(bool /*paused*/) override { _wbWatched = false; }
  void OnQuit() override;
  void OnDestroy() override { SaveTimeStamp(); }

  engine::Routine WelcomebackSoon();
  /// The wall time from which the time away counts, in Unix milliseconds: never earlier than a moment at which the
  /// game was running, whatever the clock said then, and not earlier than `lastSeen`, the saved time stamp. A time
  /// that lies more than a week ahead was seen under a clock set forward and is passed over; when both are, the time
  /// away is none. The latest time seen is counted on from there.
  double AwaySince(double lastSeen);
  BigInteger EarningsFor(double secondsAway) const;
  void ReportUnlock() const;
  /// Moves the latest wall time seen on, and saves it with the time stamp.
  void SaveTimeStamp();

  /// "wb" is welcome back: the longest absence that is paid, and the share of the income that it earns.
  int _wbHoursMax = 4;
  float _wbCoef = 0.066f;
  engine::Ref<engine::Animator> _wbAnimator;
  engine::Ref<Ascend::AscendManager> _ascendManager;
  engine::Ref<Wallet> _wallet;
  engine::Ref<engine::Text> _textWbEarnings;
  engine::Ref<engine::Text> _textWbEarningsX3;
  engine::Ref<engine::Text> _textGain;
  engine::Ref<engine::Animator> _dollarFxAnimator;

  std::vector<BigInteger> _colonyGainPerSeconds;
  /// The game time at which the last second was counted.
  double _timer = 0;
  BigInteger _welcomeBackEarnings;
  /// The earnings have been paid.
  bool _wbWatched = false;
  float _nbSecondPlaying = 0;
  int _nbRewardedWatched = 0;
  /// The play time and the time stamp are each saved only once they have been read.
  bool _hasStarted = false;
  bool _hasReadTimeStamp = false;

  /// The latest wall time that a running game has seen, moved on by the real time that passed while the clock stood
  /// behind it, so that a clock set back and then right again does not count the run in between as time away.
  double _latestTimeSeen = 0;
  /// The real time at which it was last moved on, and the time stamp saved.
  double _timeSeenAt = 0;
};

}  // namespace Pellmoor
