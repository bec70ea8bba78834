/*
 * Enters the economy's components and balancing assets in the engine's type registry, each under a
 * text name. The names are written out by hand and not derived from the classes: some carry the
 * namespace and others, such as "TimeController", do not. Renaming a class therefore leaves its
 * registered name as it was.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/economy/balancing.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/payable_thing_button.h"
#include "game/economy/time_controller.h"
#include "game/economy/upgrade_button.h"
#include "game/economy/upgrade_button_manager.h"
#include "game/economy/upgrade_buttons_utils.h"
#include "game/economy/wallet_bonus.h"

namespace Pellmoor {

void RegisterEconomyTypes(engine::TypeRegistry& types) {
  types.Add<Wallet>("Wallet");
  types.Add<WalletBonus>("WalletBonus");
  types.Add<MoneyBonusFxController>("MoneyBonusFxController");
  types.Add<ParticleSystemAnimEvent>("ParticleSystemAnimEvent");
  types.Add<PayableThingButton>("PayableThingButton");
  types.Add<TimeController>("TimeController");

  // Speed and worker data are two instances of one template, so each needs an entry and a name of
  // its own.
  types.Add<Balancing::SpeedDataScriptable>("Pellmoor.Balancing.SpeedDataScriptable");
  types.Add<Balancing::WorkerDataScriptable>("Pellmoor.Balancing.WorkerDataScriptable");
  types.Add<Balancing::StrengthDataScriptable>("Pellmoor.Balancing.StrengthDataScriptable");
  types.Add<Balancing::Utils::CsvParserUpgradeBalancing>("Pellmoor.Balancing.Utils.CsvParserUpgradeBalancing");
  types.Add<Balancing::IdleAscendDataAbTestInitializer>("Pellmoor.Balancing.IdleAscendDataAbTestInitializer");
  types.Add<BalancingStaticDataFeeder>("Pellmoor.BalancingStaticDataFeeder");

  types.Add<UpgradeButton>("Pellmoor.UpgradeButton");
  types.Add<UpgradeButtonManager>("Pellmoor.UpgradeButtonManager");
  types.Add<UpgradeButtonsUtils>("Pellmoor.UpgradeButtonsUtils");
}

}  // namespace Pellmoor
