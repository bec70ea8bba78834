/*
 * Starts the whole game for a test, with its guides already marked as shown. The constructor
 * builds the run and marks the guides, the test adds its save, and Launch returns once the wallet
 * exists and the flow is in Play, which is when the accessors can be used.
 */
#pragma once

#include "app/modules.h"
#include "data/save/data_save.h"
#include "game/biomes/ascend_manager.h"
#include "game/colony/ant_nest.h"
#include "game/economy/guide_flags.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/wallet.h"
#include "gameflow/game_flow.h"
#include "support/test_run.h"

/// The whole game, past its guides. A test writes the save that it needs and then calls Launch.
class RunningGame : public testing::Test {
protected:
  using DataSave = Tovrin::DataSave;

  explicit RunningGame(std::vector<engine::Module> modules = modules::All()) : run(std::move(modules)) {
    for (const auto type : Pellmoor::UpgradeTypes) Pellmoor::GuideFlags::MarkShown(Pellmoor::GuideFlags::Upgrade(type));
    Pellmoor::GuideFlags::MarkShown(Pellmoor::GuideFlags::DoubleAward);
  }

  void Launch() {
    run.Runtime().Launch();
    // The wallet is tested first, because Flow dereferences the game flow without a check. A
    // failed assertion leaves Launch but not the test that called it.
    ASSERT_TRUE(run.WaitUntil([] { return Pellmoor::Wallet::Instance() && Flow() == "Play"; }));
  }

  void Relaunch() {
    run.Restart();
    Launch();
  }

  static const std::string& Flow() { return Tovrin::GameFlow::GameFlow::Instance()->CurrentState()->Name(); }
  static Pellmoor::Ascend::AscendManager& Biomes() { return *Pellmoor::Balancing::IdleAscendData::AscendManager(); }
  static Pellmoor::Ascend::Ascend& Biome(int id) { return Biomes().GetAscendFromId(id); }
  static Pellmoor::AntNest& Nest() { return *engine::Scenes::Find<Pellmoor::AntNest>(); }
  static const Pellmoor::BigInteger& Money() { return Pellmoor::Wallet::Instance()->Money(); }

  TestRun run;
};
