/*
 * Runs the game and checks how a food is shared out among the ants and turned into money and stage
 * progress. A test launches the game, often gives the nest a food made by hand through SetFood,
 * and lets frames pass until the ants, the wallet or the flow reach the expected state. Where a
 * test removes the workers first, the money counted is what a squad alone has earned. Expected
 * sums start from 320, the money of a new game.
 */
#include "engine/core/time.h"
#include "game/colony/ant.h"
#include "game/colony/squad_ant.h"
#include "game/economy/idle_upgrade_data.h"
#include "game/running_game.h"
#include "game/stages/stage_spawner.h"

using namespace engine;
using namespace Pellmoor;
using namespace Pellmoor::Balancing;

namespace {

class Colony : public RunningGame {
protected:
  /// A row of pieces that leads away from the hole, listed from its far end. Piece 0 is the nearest.
  SceneObject& Row(int count) {
    SceneObject& food = SceneObject::Create("Row");
    // Counting down makes the farthest piece the first child: Row(3) has the children "2", "1" and
    // "0", in that order.
    for (int index = count - 1; index >= 0; --index) {
      SceneObject::Create(std::to_string(index), &food).SetPosition({0.01f * index, GroundHeight, -7});
    }
    return food;
  }

  static const SceneObject* Below(const SceneObject& object, std::string_view name) {
    for (const SceneObject* child : object.Children()) {
      if (child->Name() == name) return child;
      if (const SceneObject* found = Below(*child, name)) return found;
    }
    return nullptr;
  }

  bool WaitForWin() {
    return run.WaitUntil([] { return Flow() == "Win"; }, 120);
  }
};

TEST_F(Colony, AReloadedFoodLosesItsNearestPiecesButNeverTheLast) {
  Launch();
  // Of 10 pieces at 40 percent 4 are gone, so 6 are left and the nearest is "4". At 100 percent
  // one in a hundred still stays, 2 of 200. Of 40 that would be less than half a piece, yet one is
  // left, as with a food of a single piece.
  for (const auto& [progress, total, left] : {std::tuple{40, 10, 6}, {100, 200, 2}, {100, 40, 1}, {99, 1, 1}}) {
    Biome(0).SetStageProgression(progress);
    Nest().SetFood(Row(total));
    EXPECT_EQ(Nest().PiecesToEat.Count(), left);
    EXPECT_EQ(Nest().PiecesToEat.Nearest(Nest().Owner().Position())->object->Name(), std::to_string(total - left));
  }
}

TEST_F(Colony, OnlyTheFirstInedibleChildIsLeftOut) {
  Launch();
  SceneObject& food = Row(3);
  // Child 0 is piece "2", the far end of the row, and it alone is left out. Child 2 stays in
  // despite its tag. Seen from x = 100 the nearest is then "1"; had "2" been kept, it would be
  // found instead.
  food.Child(0).SetTag("NotEdible");
  food.Child(2).SetTag("NotEdible");
  Nest().SetFood(food);
  EXPECT_EQ(Nest().PiecesToEat.Count(), 2);
  EXPECT_EQ(Nest().PiecesToEat.Nearest({100, 0, 0})->object->Name(), "1");
}

TEST_F(Colony, ADeliveryPaysByBiomeAndBoostUnlessNoFoodIsSet) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 2);
  Launch();
  Nest().SetFood(Row(12));
  Nest().SetMultiplier(2);
  // Three of twelve pieces make 25 percent. They pay 3 pieces * boost 2 * 100 for biome 2 * 5
  // each, which is 3000. The same call after RemoveFood must add neither money nor progress.
  Nest().AddFood(3);
  Nest().RemoveFood();
  Nest().AddFood(3);
  EXPECT_EQ(Money(), 320 + 3 * 2 * 100 * 5);
  EXPECT_EQ(Biome(2).StageProgression(), 25);
}

TEST_F(Colony, AntsLeaveOneByOneAndThoseJustBoughtGoFirst) {
  Launch();
  const double start = Time::Now();
  const double interval = 1 / IdleUpgradeData::Speed().CurrentValue();
  for (const int out : {1, 2}) {
    ASSERT_TRUE(run.WaitUntil([out] { return Nest().BusyAntCount() == out; }));
    EXPECT_NEAR(Time::Now() - start, 0.5 + (out - 1) * interval, 0.04);
  }

  EXPECT_FALSE(Nest().GetFreeAnt().HackSpawn);
  IdleUpgradeData::Workers().LevelUp();
  EXPECT_EQ(Nest().AntCount(), IdleUpgradeData::Workers().CurrentValue());
  EXPECT_TRUE(Nest().GetFreeAnt().HackSpawn);
}

TEST_F(Colony, TheLoopThatHandedOutTheLastPieceStillServesFoodThatComesDuringItsPause) {
  Launch();
  Nest().RemoveAnts(Nest().AntCount());
  Biome(0).SetStageProgression(0);
  // One piece for two ants: the first claims it and the second is left without work, so the heap
  // is empty while the loop pauses. The next food has to reach the second ant within 2 / Speed
  // seconds.
  Nest().SetFood(Row(1));
  // Ants that stand outside the hole claim their first piece as they are sent.
  Nest().AddAnts(2, false);
  ASSERT_TRUE(run.WaitUntil([] { return Nest().BusyAntCount() == 1; }));
  ASSERT_TRUE(Nest().PiecesToEat.IsEmpty());

  Nest().SetFood(Row(3));
  EXPECT_TRUE(run.WaitUntil([] { return Nest().BusyAntCount() == 2; }, 2 / Nest().GetFreeAnt().Speed()));
}

// The first workers come out a frame after the nest starts.
TEST_F(Colony, NeitherEatingNorBuyingBeforeTheFirstWorkersChangesTheirNumber) {
  const std::pair<const char*, void (*)()> cases[] = {
      {"eating", [] { Nest().StartEating(); }},
      {"buying", [] { IdleUpgradeData::Workers().LevelUp(); }},
  };
  for (const auto& [what, act] : cases) {
    SCOPED_TRACE(what);
    run.Restart([this] { run.store->values.clear(); });
    // Started without the fixture's Launch, so that the test can halt between the start of the
    // nest and its first workers. The assert that no Ant exists yet proves that the action really
    // comes in that gap.
    run.Runtime().Launch();
    // The nest records the speed level as it starts.
    ASSERT_TRUE(run.WaitUntil([] { return DataSave::Exist("Ascend0_UpgradeSpeedLevel"); }));
    ASSERT_THAT(Scenes::FindAll<Ant>(), testing::IsEmpty());
    act();
    run.Step(2);
    EXPECT_EQ(Nest().AntCount(), IdleUpgradeData::Workers().CurrentValue());
    EXPECT_EQ(std::ssize(Scenes::FindAll<Ant>()), Nest().AntCount());
  }
}

TEST_F(Colony, AStageIsFinishedThoughItsPiecesAreDestroyedUnderTheAnts) {
  Launch();
  SceneObject& food = Row(8);
  Nest().SetFood(food);
  run.Wait(3);
  food.Destroy();
  EXPECT_TRUE(WaitForWin());
}

TEST_F(Colony, AStageIsFinishedThoughAntsDropTheirCargo) {
  Launch();
  Nest().SetFood(Row(8));
  // Three of the eight pieces have been taken by now. Removing the ant loses them, so the wallet
  // is paid for the other five only, 5 * 5, and the stage must still end in a win.
  ASSERT_TRUE(run.WaitUntil([] { return Nest().PiecesToEat.Count() == 5; }));
  Nest().RemoveAnts(1);
  EXPECT_EQ(Nest().BusyAntCount(), 0);
  EXPECT_TRUE(WaitForWin());
  EXPECT_EQ(Money(), 320 + 5 * 5);
}

// A late ant would otherwise set the next stage to 100 and skip it.
TEST_F(Colony, ADeliveryAfterTheWinCountsTowardsNoStage) {
  Launch();
  Nest().AddFood(1000);
  ASSERT_TRUE(run.WaitUntil([] { return Flow() == "Win"; }));
  Nest().AddFood(1);
  run.Step();
  EXPECT_EQ(Biome(0).StageId(), 1);
  EXPECT_EQ(Biome(0).StageProgression(), 0);
}

// A food comes into the container that shrank away with the food before last. It must rest where its scene has it,
// and a stage that was begun must have lost the pieces nearest to the nest as they lie at rest.
TEST_F(Colony, AFoodRestsInItsContainerAndIsResumedWithoutItsNearestPieces) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 1);
  Launch();
  const auto serveLawn = [this](float progress) {
    // Going to biome 1 and back makes biome 0 load its food again. The progress is set while biome
    // 0 is off screen, so that the food which comes in is cut down to match it.
    Biomes().SetAscendId(1);
    Biome(0).SetStageProgression(progress);
    Biomes().SetAscendId(0);
    run.Wait(2);
    const SceneObject& food = *StageSpawner::Instance()->LastLoadedFood();
    EXPECT_EQ(food.LocalPosition(), Vec3(0));
    std::vector<float> distances;
    for (const SceneObject* piece : food.Children()) {
      if (piece->Tag() != "NotEdible")
        distances.push_back(glm::distance(piece->Position(), run.Object("FoodOrderPoint").Position()));
    }
    std::ranges::sort(distances);
    return distances;
  };

  const std::vector<float> whole = serveLawn(0);
  const std::vector<float> begun = serveLawn(40);
  // The same share as the 40 percent set above, rounded to a whole piece: of 101 pieces, 40.4
  // gives 40. Those are the 40 smallest distances, so what is left may start no nearer than
  // whole[39], less the margin.
  const auto eaten = static_cast<std::ptrdiff_t>(std::nearbyint(0.4f * static_cast<float>(whole.size())));
  ASSERT_EQ(std::ssize(begun), std::ssize(whole) - eaten);
  // Pieces within 0.05 of each other may come in either order.
  EXPECT_GE(begun.front(), whole[eaten - 1] - 0.1f);
}

TEST_F(Colony, ALoadOfPolesLiesLowOnTheBackWithEveryPieceInIt) {
  Launch();
  ASSERT_TRUE(run.WaitUntil([] { return Flow() == "Play"; }));
  SceneObject& food = Row(60);
  for (SceneObject* pole : food.Children()) pole->SetLocalScale({0.3f, 1.0f, 0.25f});
  IdleUpgradeData::Strength().SetCurrentLevel(24);
  ASSERT_EQ(IdleUpgradeData::Strength().CurrentPiecesCount(), 6);
  Nest().SetFood(food);
  const SceneObject* load = nullptr;
  ASSERT_TRUE(run.WaitUntil(
      [&load] {
        for (const Ant* ant : Scenes::FindAll<Ant>()) {
          load = Below(ant->Owner(), "Cargo");
          // Row names its pieces by number, so a cargo with anything called "Piece" in it was not
          // loaded from this row and is passed over.
          const auto isPole = [](const SceneObject* piece) { return piece->Name() != "Piece"; };
          if (load && load->Children().size() == 6 && std::ranges::all_of(load->Children(), isPole)) return true;
        }
        return false;
      },
      60));

  float lowest = std::numeric_limits<float>::max(), highest = -lowest;
  for (const SceneObject* pole : load->Children()) {
    const Mat4& world = pole->WorldMatrix();
    // Column 1 of the matrix is the long axis of the pole. Normalised, its y is the cosine of the
    // angle to the vertical: 1 when upright, 0 when flat, about 0.7 at 45 degrees.
    EXPECT_LT(std::abs(glm::normalize(Vec3(world[1])).y), 0.7f) << "a pole lies down, tilted at most 45 degrees";
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the number choose a corner of a unit cube about the origin: 5 is binary
      // 101 and gives (0.5, -0.5, 0.5).
      const Vec3 point = Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1) - 0.5f;
      const float height = (world * Vec4(point, 1)).y;
      lowest = std::min(lowest, height);
      highest = std::max(highest, height);
    }
  }
  EXPECT_LT(highest - lowest, 1.6f) << "six poles, upright and stacked, would stand about 3";
}

TEST_F(Colony, ASquadGrowsWithTheColony) {
  Launch();
  for (const auto& [ants, size] : {std::pair{5, 12}, {15, 13}, {16, 14}, {20, 17}}) {
    // AddAnts gets the difference to the present count, so the rows of the table must rise. Five
    // ants already make a squad of 12.
    Nest().AddAnts(ants - Nest().AntCount(), true);
    EXPECT_EQ(Nest().GetSquadSize(), size);
  }
}

TEST_F(Colony, ASquadDeliversAndLeavesEvenWhenItsStepsPassTheExit) {
  Launch();
  Nest().RemoveAnts(Nest().AntCount());
  Nest().SetFood(Row(100));
  Nest().SetSpeed(200);
  Nest().SpawnSquadAnt();
  run.Step(20);
  EXPECT_EQ(Scenes::FindAll<SquadAnt>().size(), 12);
  EXPECT_TRUE(run.WaitUntil([] { return Scenes::FindAll<SquadAnt>().empty(); }, 20));
  EXPECT_EQ(Money(), 320 + 12 * 2 * 5);
}

// Coming home from the south, the ants set off on a line that passes the exit about a unit away.
TEST_F(Colony, ASquadThatMissesItsExitIsGoneOnceItHasPassedIt) {
  Launch();
  Nest().RemoveAnts(Nest().AntCount());
  SceneObject& food = SceneObject::Create("Heap");
  for (int piece = 0; piece < 30; ++piece)
    SceneObject::Create("Piece", &food).SetPosition({-3.55f, GroundHeight, -11.12f});
  Nest().SetFood(food);
  Nest().SetSpeed(20);
  Nest().SpawnSquadAnt();
  run.Step(20);
  ASSERT_EQ(Scenes::FindAll<SquadAnt>().size(), 12);

  float farthest = 0;
  EXPECT_TRUE(run.WaitUntil(
      [&farthest] {
        for (const SquadAnt* ant : Scenes::FindAll<SquadAnt>())
          farthest = std::max(farthest, ant->Owner().Position().x);
        return Scenes::FindAll<SquadAnt>().empty();
      },
      30));
  EXPECT_EQ(Money(), 320 + 12 * 2 * 5);
  EXPECT_LT(farthest, 16) << "it walks no further than the exit";
}

/// From the delivery that preloads the next food, through a win that is continued at once, to the next stage's start.
TEST_F(Colony, ABiomeSwitchInAnyFrameOfAStageChangeEndsInPlayWithThatBiomesFood) {
  DataSave::Set("AscendManager_LastAscendUnlockId", 1);
  Launch();
  for (int switchAt = 0; switchAt < 30; ++switchAt) {
    SCOPED_TRACE(switchAt);
    Biome(1).SetStageId(0);
    Biome(1).SetStageProgression(0);
    Biomes().SetAscendId(1);
    run.Step(5);

    // All pieces but one are delivered here; the last follows in frame 2 and Continue in frame 4.
    // With switchAt 2 or less the loop ends before the last piece, and biome 1 stays at stage 0.
    // From 3 on the win counts for biome 1, even if the switch comes right after it.
    Nest().AddFood(Nest().PiecesToEat.Count() - 1);
    for (int frame = 0; frame < switchAt; ++frame) {
      if (frame == 2) Nest().AddFood(1);
      if (frame == 4) Tovrin::GameFlow::GameFlow::Instance()->SetTrigger("Continue");
      run.Step();
    }
    Biomes().SetAscendId(0);
    run.Wait(1.5);

    EXPECT_EQ(Flow(), "Play");
    EXPECT_GT(Nest().BusyAntCount(), 0);
    EXPECT_EQ(StageSpawner::Instance()->LastLoadedFood()->Name(), "Strawberry");
    EXPECT_EQ(Biome(0).StageId(), 0);
    EXPECT_EQ(Biome(1).StageId(), switchAt > 2 ? 1 : 0);
    // A food scene left behind by the interrupted change would show up here as a third one.
    EXPECT_EQ(Scenes::Loaded().size(), 2);
  }
}

}  // namespace
