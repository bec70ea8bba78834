#pragma once

#include <memory>

#include "game/colony/forager.h"
#include "game/values/variables.h"

namespace Pellmoor {

/// A worker. It waits in the hole until the nest sends it, makes one trip, and waits again.
class Ant final : public Forager {
public:
  static void Describe(engine::TypeBuilder<Ant>& type);

  void Init(AntNest& nest);
  /// Starts a trip; with nothing left to eat, it stays free.
  void GoEat() { StartRoutine(GoEatRoutine()); }
  /// Frees it in the middle of a trip, and gives the number of claimed pieces that it drops.
  int Recall();

  /// Moves it between the nest's busy and free lists.
  void SetBusy(bool busy);
  int PiecesCountCapacity() const { return _piecesCountCapacity; }
  void SetPiecesCountCapacity(int capacity) { _piecesCountCapacity = capacity; }

  void ActiveSpeedTrail() { _speedTrail->SetActive(true); }
  void StopSpeedTrail() { _speedTrail->SetActive(false); }

  /// In seconds for one piece.
  float EatingDuration = 4;
  /// It was created outside the hole, and starts its first trip where it stands.
  bool HackSpawn = false;

private:
  float WalkingSpeed() const override;
  int Capacity() const override { return _piecesCountCapacity; }
  engine::Routine Eat(engine::Ref<engine::SceneObject> piece) override;
  engine::Routine GoEatRoutine();

  engine::Ref<engine::SceneObject> _speedTrail;
  std::shared_ptr<IntVariable> _speedMultiplier;
  int _piecesCountCapacity = 1;
};

}  // namespace Pellmoor
