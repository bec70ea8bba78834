#pragma once

#include <algorithm>
#include <memory>

#include "engine/scene/component.h"
#include "game/colony/unclaimed_pieces.h"
#include "game/economy/upgrade_type.h"

namespace engine {
class ParticleSystem;
class Template;
class Text;
}  // namespace engine

namespace Pellmoor {

namespace Ascend {
class AscendManager;
}
class Ant;
class HoleFxController;
class InGameRewardedProposal;
class SquadAnt;

/// The colony on screen. It keeps as many workers as the upgrade tracks say, sends them to the food one after
/// another, and turns what they bring home into progress and money. Its object stands in the middle of the hole.
class AntNest final : public engine::Component {
public:
  /// What one piece pays in the first biome.
  static constexpr int MoneyPerPiece = 5;

  static void Describe(engine::TypeBuilder<AntNest>& type);

  /// Follows the tracks and the biome from now on. The first workers appear a frame later.
  void AntNestStart();

  // The food.

  /// Takes the food's children as the pieces to eat, where they stand now. As many of the nearest as the biome's
  /// progress has eaten are destroyed, but never the last.
  void SetFood(engine::SceneObject& food);
  /// Until the next food, no piece is handed out and deliveries are dropped.
  void RemoveFood();
  bool IsWaitingForFood() const { return _waitingForFood; }
  /// A delivery, which counts towards the food that is set when it arrives.
  void AddFood(int count);
  /// What deliveries are multiplied by.
  int Multiplier() const { return _gainMultiplier; }
  void SetMultiplier(int multiplier) { _gainMultiplier = multiplier; }

  UnclaimedPieces PiecesToEat;

  // The dispatch loop, which runs until every piece is claimed.

  /// Does nothing while the loop runs. Otherwise it also ends a squad's arrival.
  void StartEating();
  void SetEatingDone(bool done) { _eatingRoutineIsDone = done; }
  bool AntIsAvailable() const { return !_freeAnts.empty(); }
  /// Throws when none is available.
  Ant& GetFreeAnt() const;
  void BecomeBusy(Ant& ant);
  void BecomeFree(Ant& ant);

  // The workers.

  int AntCount() const { return _antCount; }
  int BusyAntCount() const { return static_cast<int>(_busyAnts.size()); }
  /// Ants that appear outside the hole do so in a cloud, and are the next to be sent.
  void AddAnts(int addValue, bool isInHole);
  /// Removes the oldest and calls the others back. What any of them had claimed counts as eaten, and pays nothing.
  void RemoveAnts(int removeValue);
  /// A worker, a little faster or slower than the next, that is in none of the nest's lists yet.
  Ant& CreateAnt(bool isInHole);

  void SetSpeed(float speed);
  void SetPiecesCountCapacity(int capacity);
  /// In seconds for one piece.
  void SetEatingSpeed(float duration);
  void ActiveSpeedTrail();
  void StopSpeedTrail();

  /// Each records its track's level in the biome and applies the effect.
  void UpdateSpeedFromUpgradeData();
  void UpdateAntCountFromUpgradeData();
  void UpdateStrengthFromUpgradeData();

  /// The list rotated to the right, so that its last `shiftValue` items come first.
  template <class T>
  static std::vector<T> ShiftArray(std::vector<T> list, int shiftValue) {
    if (!list.empty()) std::rotate(list.rbegin(), list.rbegin() + shiftValue % list.size(), list.rend());
    return list;
  }

  // The squad.

  int GetSquadSize() const;
  void SpawnSquadAnt();
  /// Lands one ant a frame beside the food, for as long as there are pieces left.
  engine::Routine SpawnSquadAntRoutine();

  /// Takes in what the squad carries, for the biome that is being left, and sends it away.
  void BeforeChangeAscend();
  /// Replaces the workers by those of the biome now on screen.
  void OnChangeAscend();

private:
  void Subscribe();
  engine::Routine InitAnts();
  engine::Routine EatingRoutine();
  Ant& MakeWorker(bool isInHole, float speed);
  void Enlist(Ant& ant);
  void SetAntCount(int count);
  void CountAsEaten(int count);
  void RecordLevel(UpgradeType type);
  void LandSquadAnt(engine::Vec3 position);

  std::shared_ptr<engine::Template> _ant;
  std::shared_ptr<engine::Template> _squadAnt;
  engine::Ref<engine::ParticleSystem> _spawnCloud;
  engine::Ref<Ascend::AscendManager> _ascendManager;
  std::vector<engine::Ref<engine::Text>> _antCountTextsUi;
  engine::Ref<InGameRewardedProposal> _antSquadRewarded;
  engine::Ref<engine::Text> _squadCountText;
  /// The point from which the pieces are ordered.
  engine::Ref<engine::SceneObject> _antNestTransformOffset;
  engine::Ref<HoleFxController> _holeFx;

  std::vector<engine::Ref<Ant>> _antPool;
  std::vector<engine::Ref<Ant>> _busyAnts;
  std::vector<engine::Ref<Ant>> _freeAnts;
  std::vector<engine::Ref<SquadAnt>> _squadAnts;
  int _totalPiecesCount = 0;
  int _eatenPiecesCount = 0;
  int _antCount = 1;
  float _antSpeed = 1;
  int _antPiecesCountCapacity = 1;
  float _antEatingDuration = 4;
  int _gainMultiplier = 1;
  bool _eatingRoutineIsDone = true;
  bool _speedTrailActivated = false;
  bool _waitingForFood = true;
  /// InitAnts is waiting, so StartEating must start it again after stopping the routines.
  bool _firstWorkersAreDue = false;
};

}  // namespace Pellmoor
