#pragma once

#include <deque>
#include <iterator>
#include <utility>
#include <vector>

namespace host {

/// What a stand-in was told lately, for tests and tools to look at. Beyond Capacity the oldest entry goes.
template <class T>
class Recent {
public:
  static constexpr std::size_t Capacity = 256;

  void Add(T entry) {
    if (_entries.size() == Capacity) _entries.pop_front();
    _entries.push_back(std::move(entry));
  }

  /// The entries since the last take, oldest first.
  std::vector<T> Take() {
    std::deque<T> taken = std::exchange(_entries, {});
    return {std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end())};
  }

private:
  std::deque<T> _entries;
};

}  // namespace host
