#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/random/random_utils.h"

namespace Tovrin::Tools::Class {

/// A shuffle bag. The first cycle draws every item once. Each later one leaves out the item that ended the cycle
/// before, so that none comes twice in a row unless it is the only one.
template <class T>
class Shuffler {
public:
  using Generator = std::shared_ptr<engine::RandomGenerator>;

  /// Draws an item each time that it is advanced, until the pool is empty.
  class Cycle {
  public:
    explicit Cycle(Shuffler& bag) : _bag(&bag) { ++*this; }

    const T& operator*() const { return *_drawn; }
    Cycle& operator++() {
      _drawn = _bag->IsPoolEmpty() ? std::nullopt : std::optional<T>(_bag->PopRandomElement());
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return !_drawn; }

  private:
    Shuffler* _bag;
    std::optional<T> _drawn;
  };

  explicit Shuffler(Generator generator = nullptr) { SetRandom(std::move(generator)); }
  explicit Shuffler(std::vector<T> allItems, Generator generator = nullptr) : Shuffler(std::move(generator)) {
    _allItems = std::move(allItems);
  }

  /// Replaces the generator of the calls that pass none. Null is ignored.
  void SetRandom(Generator generator) {
    if (generator) _random = std::move(generator);
  }

  /// Joins from the next cycle on.
  void Add(T element) { _allItems.push_back(std::move(element)); }
  /// Join the current cycle only.
  void AddRange(const std::vector<T>& values) { _pool.insert(_pool.end(), values.begin(), values.end()); }
  const std::vector<T>& GetAllPossibleValues() const { return _allItems; }

  /// The pool is what is left of the current cycle.
  int PoolCount() const { return static_cast<int>(_pool.size()); }
  bool IsPoolEmpty() const { return _pool.empty(); }

  /// Begins a new cycle when the last one is over. Throws std::invalid_argument for a bag without items.
  T GetNext(engine::RandomGenerator* generator = nullptr) {
    if (IsPoolEmpty()) PopulatePool();
    return PopRandomElement(generator);
  }

  /// Throws std::invalid_argument when the pool is empty.
  T PopRandomElement(engine::RandomGenerator* generator = nullptr) {
    if (IsPoolEmpty()) throw std::invalid_argument("List of elements is empty !");
    const auto place = _pool.begin() + (generator ? *generator : *_random).Next(PoolCount());
    T item = std::move(*place);
    _pool.erase(place);
    if (IsPoolEmpty()) _last = item;
    return item;
  }

  void PopulatePool() {
    _pool = _allItems;
    if (PoolCount() > 1) RemoveLastFromPool();
  }

  /// Takes the item that ended the previous cycle out of the pool, and forgets it.
  void RemoveLastFromPool() {
    if (const auto place = std::find(_pool.begin(), _pool.end(), _last); place != _pool.end()) _pool.erase(place);
    _last.reset();
  }

  /// A loop over the bag draws the rest of the current cycle, or else a whole new one.
  Cycle begin() {
    if (IsPoolEmpty()) PopulatePool();
    return Cycle(*this);
  }
  std::default_sentinel_t end() const { return {}; }

private:
  std::vector<T> _allItems;
  std::vector<T> _pool;
  std::optional<T> _last;
  Generator _random = std::make_shared<engine::RandomGenerator>(NewGenerator());
};

}  // namespace Tovrin::Tools::Class
