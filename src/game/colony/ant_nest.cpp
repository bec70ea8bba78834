/*
 * Runs the colony: it creates and removes workers as the upgrade tracks change, sends them to the
 * food, and books what comes back. SetFood fills PiecesToEat, EatingRoutine sends the first free
 * ant while pieces are left, and a delivery comes back through AddFood as progress and money.
 * Workers stand in the pool and move between the free and busy lists, while squad ants have a list
 * of their own and are not dispatched by the loop. StopAllRoutines ends every routine here at
 * once, so StartEating has to revive the one that creates the first workers.
 */
#include "game/colony/ant_nest.h"

#include <cmath>

#include "engine/assets/type_builder.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/biomes/ascend_manager.h"
#include "game/colony/ant.h"
#include "game/colony/hole_fx_controller.h"
#include "game/colony/squad_ant.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/economy/wallet.h"
#include "game/offers/in_game_rewarded_proposal.h"
#include "game/panels/sound_manager.h"
#include "game/stages/stage_controller.h"

namespace Pellmoor {

using namespace engine;
using namespace Balancing;

namespace {

constexpr Vec3 InTheHole{-4.22f, GroundHeight, -7.18f};
constexpr Vec3 BesideTheHole{-10.42f, GroundHeight, -9.23f};
constexpr double PauseBeforeEating = 0.5;
// Decides the size up to 14 workers, where 0.8 * 14 + 1 = 12.2 rounds to 12; 15 workers already
// give 13.
constexpr int MinSquadSize = 12;

int Rounded(float value) { return static_cast<int>(std::nearbyint(value)); }

/// The food's children but for the first that is not edible, the nearest to `point` first.
std::vector<SceneObject*> PiecesOf(const SceneObject& food, Vec3 point) {
  std::vector<std::pair<float, SceneObject*>> byDistance;
  for (SceneObject* child : food.Children()) byDistance.emplace_back(glm::distance(child->Position(), point), child);
  // Searched before sorting, so that the first in the food's own order is left out and not the
  // nearest.
  const auto garnish = std::ranges::find_if(byDistance, [](auto entry) { return entry.second->Tag() == "NotEdible"; });
  if (garnish != byDistance.end()) byDistance.erase(garnish);
  std::ranges::stable_sort(byDistance, {}, [](auto entry) { return entry.first; });

  std::vector<SceneObject*> pieces;
  pieces.reserve(byDistance.size());
  for (const auto& [distance, piece] : byDistance) pieces.push_back(piece);
  return pieces;
}

/// A stage is completed by a delivery, so one piece is always left.
int PiecesEatenAt(float progression, int total) {
  const float share = progression >= 100 ? 0.99f : progression / 100;
  // Of 20 pieces at full progress, 0.99 * 20 rounds to 20 and is cut to 19. With no pieces the cut
  // gives -1, which is raised to 0.
  return std::max(std::min(Rounded(share * static_cast<float>(total)), total - 1), 0);
}

// Erasing from both lists first keeps an ant in one list and there only once, even if it is moved
// twice in a row.
void MoveToEndOf(std::vector<Ref<Ant>>& list, std::vector<Ref<Ant>>& otherList, Ref<Ant> ant) {
  std::erase(otherList, ant);
  std::erase(list, ant);
  list.push_back(ant);
}

}  // namespace

void AntNest::Describe(TypeBuilder<AntNest>& type) {
  type.Field("_ant", &AntNest::_ant)
      .Field("_squadAnt", &AntNest::_squadAnt)
      .Field("_spawnCloud", &AntNest::_spawnCloud)
      .Field("_ascendManager", &AntNest::_ascendManager)
      .Field("_antCountTextsUi", &AntNest::_antCountTextsUi)
      .Field("_antSquadRewarded", &AntNest::_antSquadRewarded)
      .Field("_squadCountText", &AntNest::_squadCountText)
      .Field("_antNestTransformOffset", &AntNest::_antNestTransformOffset)
      .Operation("StartEating", &AntNest::StartEating)
      .Operation("SetEatingDone", &AntNest::SetEatingDone)
      .Operation("RemoveFood", &AntNest::RemoveFood)
      .Operation("SpawnSquadAnt", &AntNest::SpawnSquadAnt);
}

void AntNest::AntNestStart() {
  _antPool.clear();
  _holeFx = Owner().FindBelow<HoleFxController>();
  UpdateSpeedFromUpgradeData();
  // InitAnts waits a frame before it makes any ant, so the strength set on the next line reaches
  // the first workers too.
  StartRoutine(InitAnts());
  UpdateStrengthFromUpgradeData();
  Subscribe();
}

void AntNest::Subscribe() {
  _ascendManager->BeforeSetAscendId.Add(this, &AntNest::BeforeChangeAscend);
  _ascendManager->OnSetAscendId.Add(this, &AntNest::OnChangeAscend);
  _antSquadRewarded->AfterDisp.Add(this, [this] { _squadCountText->SetText("+" + std::to_string(GetSquadSize())); });

  WorkersTrack& workers = IdleUpgradeData::Workers();
  IdleUpgradeData::Speed().OnLevelChange.Add(this, &AntNest::UpdateSpeedFromUpgradeData);
  // Runs while the track is still at its old level, so the next level's count is looked up. Going
  // from 5 workers to 6 adds one beside the hole, and the level change that follows finds none
  // missing.
  workers.BeforeLevelUp.Add(
      this, [this, &workers] { AddAnts(workers.Value[workers.CurrentLevel() + 1] - _antCount, false); });
  workers.OnLevelChange.Add(this, &AntNest::UpdateAntCountFromUpgradeData);
  IdleUpgradeData::Strength().OnLevelChange.Add(this, &AntNest::UpdateStrengthFromUpgradeData);
}

Routine AntNest::InitAnts() {
  // Read before the wait; a purchase during that frame brings in its own ants.
  const int workers = IdleUpgradeData::Workers().CurrentValue();
  _firstWorkersAreDue = true;
  co_await NextFrame();
  _firstWorkersAreDue = false;
  // Workers bought in the meantime are in the pool already, and count among these.
  while (std::ssize(_antPool) < workers) Enlist(MakeWorker(true, _antSpeed));
  SetAntCount(static_cast<int>(_antPool.size()));
}

// The food.

void AntNest::SetFood(SceneObject& food) {
  const std::vector<SceneObject*> pieces = PiecesOf(food, _antNestTransformOffset->Position());
  _totalPiecesCount = static_cast<int>(pieces.size());
  // The nearest pieces come first in the list, so progress of 40 with 30 pieces destroys the 12
  // nearest and leaves 18 to claim.
  _eatenPiecesCount = PiecesEatenAt(_ascendManager->CurrentAscend().StageProgression(), _totalPiecesCount);

  PiecesToEat.Clear();
  for (int index = 0; index < _totalPiecesCount; ++index) {
    index < _eatenPiecesCount ? pieces[index]->Destroy() : PiecesToEat.Add(*pieces[index]);
  }
  _waitingForFood = false;
}

void AntNest::RemoveFood() {
  _waitingForFood = true;
  PiecesToEat.Clear();
}

void AntNest::AddFood(int count) {
  // Ants may still be on their way home when their food is taken away; what they carry must not
  // count towards the next one.
  if (_waitingForFood) return;
  CountAsEaten(count);
  // Starting from a BigInteger keeps the count times the multiplier from overflowing an int. Three
  // pieces with a multiplier of 2 and an income multiplier of 1 pay 30.
  Wallet::Instance()->AddMoney(BigInteger(count) * _gainMultiplier * IdleAscendData::CurrentIncomeMultiplier() *
                               MoneyPerPiece);
  _holeFx->EmitMoneyParticle(count);
  SoundManager::Instance()->play_effect(AudioType::COINHOLE);
}

void AntNest::CountAsEaten(int count) {
  // The count starts with the pieces that SetFood destroyed, so the share is of the whole food: 12
  // gone and 3 delivered out of 30 give a progression of 50.
  _eatenPiecesCount += count;
  const float share = static_cast<float>(_eatenPiecesCount) / static_cast<float>(std::max(_totalPiecesCount, 1));
  StageController::Instance()->SetStageProgression(share * 100);
}

// The dispatch loop.

void AntNest::StartEating() {
  if (!_eatingRoutineIsDone) return;
  // A loop that counts as done may still be waiting out its last pause. Without this it could go
  // on beside the new one and send ants twice as fast.
  StopAllRoutines();
  if (_firstWorkersAreDue) StartRoutine(InitAnts());
  StartRoutine(EatingRoutine());
}

Routine AntNest::EatingRoutine() {
  _eatingRoutineIsDone = false;
  co_await Seconds(PauseBeforeEating);
  while (!PiecesToEat.IsEmpty()) {
    co_await Until([this] { return AntIsAvailable(); });
    // While the loop waited for an ant, others on a trip may have claimed the last pieces, or
    // RemoveFood may have cleared them.
    if (PiecesToEat.IsEmpty()) break;

    Ant& ant = GetFreeAnt();
    ant.GoEat();
    // The loop counts as done from here, so that a new food restarts it, but it still keeps its pace: food that comes
    // meanwhile is served after the pause.
    if (PiecesToEat.IsEmpty()) _eatingRoutineIsDone = true;
    // Faster ants also leave closer together: at a speed of 2 one sets out every half second. The
    // speed must not be zero.
    co_await Seconds(1 / ant.Speed());
  }
  _eatingRoutineIsDone = true;
}

// BecomeFree appends at the end and this reads the front, so the ant that has waited longest goes
// next. It stays in the list until it becomes busy.
Ant& AntNest::GetFreeAnt() const { return *_freeAnts.at(0); }
void AntNest::BecomeBusy(Ant& ant) { MoveToEndOf(_busyAnts, _freeAnts, &ant); }
void AntNest::BecomeFree(Ant& ant) { MoveToEndOf(_freeAnts, _busyAnts, &ant); }

// The workers.

Ant& AntNest::CreateAnt(bool isInHole) { return MakeWorker(isInHole, _antSpeed * Random().Range(0.93f, 1.07f)); }

// The setters below reach only ants already in the pool, so a new one is given the stored values
// here. It cannot be dispatched until Enlist lists it.
Ant& AntNest::MakeWorker(bool isInHole, float speed) {
  Ant& ant = _ant->Instantiate<Ant>();
  ant.Owner().SetPosition(isInHole ? InTheHole : BesideTheHole);
  ant.HackSpawn = !isInHole;
  ant.Init(*this);
  ant.SetSpeed(speed);
  ant.SetPiecesCountCapacity(_antPiecesCountCapacity);
  ant.EatingDuration = _antEatingDuration;
  if (_speedTrailActivated) ant.ActiveSpeedTrail();
  return ant;
}

void AntNest::Enlist(Ant& ant) {
  _antPool.emplace_back(&ant);
  _freeAnts.emplace_back(&ant);
}

void AntNest::AddAnts(int addValue, bool isInHole) {
  for (int added = 0; added < addValue; ++added) Enlist(CreateAnt(isInHole));
  if (addValue > 0 && !isInHole) {
    _spawnCloud->Owner().SetPosition(BesideTheHole);
    _spawnCloud->Play();
    // Enlist put the new ants last. Shifting by their number turns a, b, new1, new2 into new1,
    // new2, a, b, so they are sent first and in the order they came.
    _freeAnts = ShiftArray(std::move(_freeAnts), addValue);
  }
  SetAntCount(static_cast<int>(_antPool.size()));
}

void AntNest::RemoveAnts(int removeValue) {
  int dropped = 0;
  // Recalls the whole pool and not just those to be removed. The erase below looks only in the
  // free list, so it counts on no ant being busy by then.
  for (const Ref<Ant>& ant : _antPool) dropped += ant->Recall();
  for (; removeValue > 0 && !_antPool.empty(); --removeValue) {
    _antPool.front()->Owner().Destroy();
    std::erase(_freeAnts, _antPool.front());
    // Goes last, because the two lines above still read this entry.
    _antPool.erase(_antPool.begin());
  }
  SetAntCount(static_cast<int>(_antPool.size()));
  // Dropped pieces were claimed and can no longer be delivered. If they were not counted, the
  // progression could not reach 100.
  if (dropped > 0 && !_waitingForFood) CountAsEaten(dropped);
}

void AntNest::SetAntCount(int count) {
  _antCount = count;
  for (const Ref<Text>& text : _antCountTextsUi) text->SetText(std::to_string(count));
}

void AntNest::SetSpeed(float speed) {
  _antSpeed = speed;
  for (const Ref<Ant>& ant : _antPool) {
    // This levels out the small differences that CreateAnt gave the workers.
    ant->SetSpeed(speed);
    ant->PlaySpeedUpFx();
  }
}

void AntNest::SetPiecesCountCapacity(int capacity) {
  _antPiecesCountCapacity = capacity;
  for (const Ref<Ant>& ant : _antPool) {
    // Gathering checks the capacity before each piece, so an ant already out can fetch more on the
    // same trip.
    ant->SetPiecesCountCapacity(capacity);
    ant->PlayStrengthUpFx();
  }
}

void AntNest::SetEatingSpeed(float duration) {
  _antEatingDuration = duration;
  for (const Ref<Ant>& ant : _antPool) {
    ant->EatingDuration = duration;
    ant->PlayStrengthUpFx();
  }
}

void AntNest::ActiveSpeedTrail() {
  _speedTrailActivated = true;
  for (const Ref<Ant>& ant : _antPool) ant->ActiveSpeedTrail();
}

void AntNest::StopSpeedTrail() {
  _speedTrailActivated = false;
  for (const Ref<Ant>& ant : _antPool) ant->StopSpeedTrail();
}

void AntNest::RecordLevel(UpgradeType type) {
  _ascendManager->CurrentAscend().SetUpgradeLevel(type, IdleUpgradeData::Track(type).CurrentLevel());
}

void AntNest::UpdateSpeedFromUpgradeData() {
  RecordLevel(UpgradeType::Speed);
  SetSpeed(IdleUpgradeData::Speed().CurrentValue());
}

void AntNest::UpdateAntCountFromUpgradeData() {
  RecordLevel(UpgradeType::Workers);
  // Compared with the count on record, so whoever changes the pool must also call SetAntCount, or
  // later updates add or remove the wrong number.
  const int missing = IdleUpgradeData::Workers().CurrentValue() - _antCount;
  if (missing > 0) AddAnts(missing, true);
  if (missing < 0) RemoveAnts(-missing);
}

void AntNest::UpdateStrengthFromUpgradeData() {
  RecordLevel(UpgradeType::Strength);
  SetPiecesCountCapacity(IdleUpgradeData::Strength().CurrentPiecesCount());
  SetEatingSpeed(IdleUpgradeData::Strength().CurrentEatingSpeed());
}

void AntNest::OnChangeAscend() {
  for (const Ref<Ant>& ant : _antPool) ant->Owner().Destroy();
  _antPool.clear();
  _freeAnts.clear();
  _busyAnts.clear();
  // Must come before the levels are applied: a worker update measures what is missing against this
  // count, and from 0 it brings in the full number.
  SetAntCount(0);
  _ascendManager->ApplyUpgradeLevels();
}

// The squad.

int AntNest::GetSquadSize() const { return std::max(MinSquadSize, Rounded(static_cast<float>(_antCount) * 0.8f + 1)); }

void AntNest::SpawnSquadAnt() { StartRoutine(SpawnSquadAntRoutine()); }

Routine AntNest::SpawnSquadAntRoutine() {
  // Squad ants that are gone leave empty references behind; they are cleared before the new ones
  // join.
  std::erase_if(_squadAnts, [](const Ref<SquadAnt>& ant) { return !ant; });
  for (int left = GetSquadSize(); left > 0; --left) {
    const Vec3 position{Random().Range(3.1f, 8.8f), GroundHeight, Random().Range(-7.5f, -2.4f)};
    _spawnCloud->Owner().SetPosition(position);
    // Checked anew for each ant, since the pieces can run out while the squad lands. The cloud
    // plays either way.
    if (!PiecesToEat.IsEmpty()) LandSquadAnt(position);
    _spawnCloud->Play();
    co_await NextFrame();
  }
}

void AntNest::LandSquadAnt(Vec3 position) {
  SquadAnt& ant = _squadAnt->Instantiate<SquadAnt>();
  ant.Init(*this);
  ant.Owner().SetPosition(position);
  // Between one and three times the workers' base speed. Speed and strength are set before GoEat,
  // so the trip starts with them.
  ant.SetSpeed(_antSpeed * 2 * Random().Range(0.5f, 1.5f));
  ant.SetStrength(_antPiecesCountCapacity + 1);
  ant.GoEat();
  _squadAnts.emplace_back(&ant);
}

void AntNest::BeforeChangeAscend() {
  // The list is emptied before the first cargo is taken in, so that a call made in the meantime
  // would find nothing to collect twice.
  for (const Ref<SquadAnt>& ant : std::exchange(_squadAnts, {})) {
    if (!ant) continue;
    ant->CollectCargo();
    ant->Owner().Destroy();
  }
}

}  // namespace Pellmoor
