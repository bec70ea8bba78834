#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "game/common/instance.h"

namespace Pellmoor {

class UpgradeButtonManager;

enum class ANALYTICS_MENU { DEFAULT, MAP, GAME, PAUSE, WIN, LOOSE };
constexpr std::array<std::string_view, 6> EnumNames(ANALYTICS_MENU) {
  return {"DEFAULT", "MAP", "GAME", "PAUSE", "WIN", "LOOSE"};
}

/// Turns play into the standard analytics events. A "game" there is one stage: it starts when the ants set to work,
/// and ends completed with the win, or failed when the player moves to another biome or quits.
class AnalyticsController final : public engine::Component, public Registered<AnalyticsController> {
public:
  static void Describe(engine::TypeBuilder<AnalyticsController>& type);

  /// A second controller is refused with a warning.
  void InstantiateSingleton();
  /// There is nothing to prepare.
  void Init() {}

  void SendStartAnalytics();
  void SendWinAnalytics();
  void SendQuitAnalytics();
  /// Ends the game of the old biome and starts one for the new.
  void SendChangeAscendAnalytics();
  /// Forgets the upgrades counted so far.
  void ResetAnalyticsCustomData();

  void OpenGame();
  void OpenMap();
  void OpenPause();
  void OpenLoose();
  /// Also shows the native advertisement and ends the first-run guide.
  void OpenWin();

  /// Counted from 1.
  int CurrentSpeedLvl() const;
  int CurrentWorkerLvl() const;
  int CurrentStrengthLvl() const;

  /// Both are counted from 1, and are 0 until they first change in a run.
  int CurrentAscend = 0;
  int CurrentStage = 0;
  /// Since the game's start.
  int SpeedUpgradeCount = 0;
  int WorkerUpgradeCount = 0;
  int StrengthUpgradeCount = 0;
  /// The name of the food that was placed last.
  std::optional<std::string> LevelPrefabName;
  bool winPanelShow = false;

private:
  void OnQuit() override { SendQuitAnalytics(); }

  engine::Ref<UpgradeButtonManager> _upgradeButtonManager;
};

/// Lets animations report the menus that they open.
class AnimEventUiAnalytics final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AnimEventUiAnalytics>& type);

  void OpenGame() { AnalyticsController::Instance()->OpenGame(); }
  void OpenWin() { AnalyticsController::Instance()->OpenWin(); }
};

}  // namespace Pellmoor
