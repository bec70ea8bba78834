#include "game/running_game.h"

using namespace engine;
using namespace Pellmoor;
using Tovrin::GameFlow::GameFlow;

namespace {

using Startup = RunningGame;

/// Each batch of the start reads what the one before loaded, a frame earlier.
TEST_F(Startup, LoadsTheSaveThenStartsTheColonyAndOnlyThenTellsTheFlow) {
  run.Runtime().SetTargetFrameRate(30);
  run.Runtime().SetVerticalSyncCount(1);
  run.Runtime().Launch();
  const auto appInit = [] { return GameFlow::Instance() && GameFlow::Instance()->GetBool("AppInit"); };
  // The nest records the speed level as it starts.
  const auto colonyStarted = [] { return DataSave::Exist("Ascend0_UpgradeSpeedLevel"); };

  ASSERT_TRUE(run.WaitUntil([] { return Wallet::Instance() && Money() == 320; }));
  EXPECT_FALSE(colonyStarted());
  run.Step();
  EXPECT_TRUE(colonyStarted());
  EXPECT_FALSE(appInit());
  EXPECT_EQ(run.Runtime().TargetFrameRate(), 30);
  run.Step();
  EXPECT_TRUE(appInit());
  EXPECT_EQ(run.Runtime().TargetFrameRate(), 60);
  EXPECT_EQ(run.Runtime().VerticalSyncCount(), 0);
}

}  // namespace
