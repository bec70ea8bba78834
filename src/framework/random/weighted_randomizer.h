#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace Tovrin::Tools::Class {

/// Picks among items, each with the probability of its weight over the sum of all weights. Equal items are not merged.
template <class T>
class WeightedRandomizer {
public:
  struct Entry {
    double Weight = 0;
    T Item;
  };

  WeightedRandomizer() = default;
  WeightedRandomizer(double weight, T item) { Add(weight, std::move(item)); }
  explicit WeightedRandomizer(Entry entry) { Add(std::move(entry)); }

  void Add(double weight, T item) { Add({weight, std::move(item)}); }
  void Add(Entry entry) { _pool.push_back(std::move(entry)); }
  void AddRange(const std::vector<Entry>& entries) { _pool.insert(_pool.end(), entries.begin(), entries.end()); }

  float GetWeightsSum() const {
    double sum = 0;
    for (const Entry& entry : _pool) sum += entry.Weight;
    return static_cast<float>(sum);
  }

  /// Makes the weights add up to 1. Weights that add up to 0 stay as they are.
  void Normalize() {
    const float sum = GetWeightsSum();
    if (sum == 0) return;
    for (Entry& entry : _pool) entry.Weight /= sum;
  }

  /// From 0 to the sum of the weights. Without a generator it is drawn from the run's random source.
  double RandomDice(engine::RandomGenerator* generator = nullptr) const {
    return generator ? generator->NextDouble() * GetWeightsSum() : engine::Random().Range(0.0f, GetWeightsSum());
  }

  /// Throws std::logic_error unless there is an entry with a positive weight.
  T RandomElement(engine::RandomGenerator* generator = nullptr) const {
    if (_pool.empty()) throw std::logic_error("Cannot call next on a empty pool !");
    return ElementAt(RandomDice(generator));
  }

  /// The item on which a dice falls. One that passes every entry gives the last that has a positive weight.
  T ElementAt(double dice) const {
    const Entry* reached = nullptr;
    for (const Entry& entry : _pool) {
      if (entry.Weight > 0) reached = &entry;
      if (dice < entry.Weight) break;
      dice -= entry.Weight;
    }
    if (!reached) throw std::logic_error("No entry of the pool has a positive weight");
    return reached->Item;
  }

  auto begin() const { return _pool.begin(); }
  auto end() const { return _pool.end(); }

private:
  std::vector<Entry> _pool;
};

}  // namespace Tovrin::Tools::Class
