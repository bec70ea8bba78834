/*
 * Carries out three console commands, whose described fields are their input. Two of them
 * overwrite the wallet's balance and one changes the time scale, and the value returned tells the
 * console whether to close.
 */
#include "game/developer/commands.h"

#include <algorithm>

#include "engine/assets/type_builder.h"
#include "framework/time/time_manipulation.h"
#include "game/economy/wallet.h"

namespace Pellmoor {

using namespace engine;

void SetAbBalancingMultiply::Describe(TypeBuilder<SetAbBalancingMultiply>& type) {
  type.Field("ABValue", &SetAbBalancingMultiply::ABValue);
}

ConsoleCommand::Afterwards SetAbBalancingMultiply::Execute() {
  // A negative odd value leaves the balance alone, because -3 % 2 is -1 and matches neither test.
  if (ABValue % 2 == 1) Wallet::Instance()->SetMoney(5);
  if (ABValue % 2 == 0) Wallet::Instance()->SetMoney(15);
  return Afterwards::KeepConsole;
}

void SetGold::Describe(TypeBuilder<SetGold>& type) { type.Field("gold", &SetGold::gold); }

ConsoleCommand::Afterwards SetGold::Execute() {
  Wallet::Instance()->SetMoney(gold);
  return Afterwards::CloseConsole;
}

void SetTimeScale::Describe(TypeBuilder<SetTimeScale>& type) { type.Field("scale", &SetTimeScale::scale); }

ConsoleCommand::Afterwards SetTimeScale::Execute() {
  // The result goes back into the field, so the console, which shows the variables again after a
  // run, displays the scale that was applied: 500 turns into 100.
  scale = std::clamp(scale, 0.1f, 100.f);
  Tovrin::TimeManipulation::SetTimeScale(scale);
  return Afterwards::CloseConsole;
}

}  // namespace Pellmoor
