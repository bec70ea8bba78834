#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Pellmoor::Balancing {

/// The balancing of a track with one effect, by level. Prices are decimal texts, so that they can be of any size.
template <class V>
struct ValueDataScriptable final : engine::Asset {
  static void Describe(engine::TypeBuilder<ValueDataScriptable>& type) {
    type.Field("Price", &ValueDataScriptable::Price).Field("Value", &ValueDataScriptable::Value);
  }

  std::vector<std::string> Price;
  std::vector<V> Value;
};

using SpeedDataScriptable = ValueDataScriptable<float>;
using WorkerDataScriptable = ValueDataScriptable<int>;

/// The balancing of the strength track, by level.
struct StrengthDataScriptable final : engine::Asset {
  static void Describe(engine::TypeBuilder<StrengthDataScriptable>& type);

  std::vector<std::string> Price;
  std::vector<int> PiecesCount;
  std::vector<float> EatingSpeed;
};

namespace Utils {

/// Names the set of balancing assets that the game plays with.
struct CsvParserUpgradeBalancing final : engine::Component {
  static void Describe(engine::TypeBuilder<CsvParserUpgradeBalancing>& type);

  std::string ABTestId = "A";
  std::shared_ptr<SpeedDataScriptable> Speed;
  std::shared_ptr<WorkerDataScriptable> Worker;
  std::shared_ptr<StrengthDataScriptable> Strength;
};

}  // namespace Utils
}  // namespace Pellmoor::Balancing

namespace Pellmoor {

/// Copies the balancing assets into the upgrade tracks.
class BalancingStaticDataFeeder final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<BalancingStaticDataFeeder>& type);

  /// Without a `_parser` it takes the first on its object or below. Throws when that or one of its assets is missing.
  void Init();

private:
  engine::Ref<Balancing::Utils::CsvParserUpgradeBalancing> _parser;
};

}  // namespace Pellmoor
