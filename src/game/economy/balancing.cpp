/*
 * Describes the balancing assets and copies the chosen set into the shared IdleUpgradeData. Init
 * does the copying, so whatever reads those tables sees the asset values only after it has run.
 */
#include "game/economy/balancing.h"

#include "engine/assets/type_builder.h"
#include "game/economy/idle_upgrade_data.h"

namespace Pellmoor {

using namespace engine;
using namespace Balancing;
using BigIntegerExtensions::ParseBigInt;
using Utils::CsvParserUpgradeBalancing;

void StrengthDataScriptable::Describe(TypeBuilder<StrengthDataScriptable>& type) {
  type.Field("Price", &StrengthDataScriptable::Price)
      .Field("PiecesCount", &StrengthDataScriptable::PiecesCount)
      .Field("EatingSpeed", &StrengthDataScriptable::EatingSpeed);
}

void CsvParserUpgradeBalancing::Describe(TypeBuilder<CsvParserUpgradeBalancing>& type) {
  type.Field("ABTestId", &CsvParserUpgradeBalancing::ABTestId)
      .Field("Speed", &CsvParserUpgradeBalancing::Speed)
      .Field("Worker", &CsvParserUpgradeBalancing::Worker)
      .Field("Strength", &CsvParserUpgradeBalancing::Strength);
}

void BalancingStaticDataFeeder::Describe(TypeBuilder<BalancingStaticDataFeeder>& type) {
  type.Field("_parser", &BalancingStaticDataFeeder::_parser);
}

void BalancingStaticDataFeeder::Init() {
  // A parser that is already set takes precedence; the search below the owner is only the
  // fallback.
  if (!_parser) _parser = Owner().FindBelow<CsvParserUpgradeBalancing>();
  const CsvParserUpgradeBalancing& chosen = *_parser;
  // All three assets are checked before the first write, so a missing one throws while the shared
  // tables are still untouched.
  if (!chosen.Speed || !chosen.Worker || !chosen.Strength) throw std::logic_error("A balancing asset is missing");

  // Prices pass through ParseBigInt on the way, whereas the other columns are assigned as they
  // stand.
  IdleUpgradeData::Speed().Price = ParseBigInt(chosen.Speed->Price);
  IdleUpgradeData::Speed().Value = chosen.Speed->Value;
  IdleUpgradeData::Workers().Price = ParseBigInt(chosen.Worker->Price);
  IdleUpgradeData::Workers().Value = chosen.Worker->Value;
  IdleUpgradeData::Strength().Price = ParseBigInt(chosen.Strength->Price);
  // Strength has two columns in place of a single Value: one for the pieces and one for the eating
  // speed.
  IdleUpgradeData::Strength().PiecesCount = chosen.Strength->PiecesCount;
  IdleUpgradeData::Strength().EatingSpeed = chosen.Strength->EatingSpeed;
}

}  // namespace Pellmoor
