#pragma once

#include "engine/scene/component.h"
#include "game/developer/console_command.h"

namespace Pellmoor {

/// Sets the balance to 5 for a positive odd value, and to 15 for an even one.
class SetAbBalancingMultiply final : public ConsoleCommand {
public:
  static void Describe(engine::TypeBuilder<SetAbBalancingMultiply>& type);

  std::string_view Path() const override { return "DevQA/SetAbMultiplier"; }
  Afterwards Execute() override;

  int ABValue = 1;
};

/// Sets the balance.
class SetGold final : public ConsoleCommand {
public:
  static void Describe(engine::TypeBuilder<SetGold>& type);

  std::string_view Path() const override { return "DevQA/SetGold"; }
  Afterwards Execute() override;

  int gold = 10000;
};

/// Sets the time scale, after bringing `scale` within 0.1 to 100.
class SetTimeScale final : public ConsoleCommand {
public:
  static void Describe(engine::TypeBuilder<SetTimeScale>& type);

  std::string_view Path() const override { return "DevQA/SetTimeScale"; }
  Afterwards Execute() override;

  float scale = 1;
};

}  // namespace Pellmoor
