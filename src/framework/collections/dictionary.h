#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tovrin {

/// A map that enumerates in the order in which its keys were first added; a replaced value keeps its place. Keys
/// need only `==`. Text keys are looked up by view, and through an index once there are many. Do not change a key
/// while enumerating.
template <class K, class V>
class Dictionary {
  static constexpr bool HasTextKeys = std::is_same_v<K, std::string>;
  using KeyView = std::conditional_t<HasTextKeys, std::string_view, const K&>;

public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;

  Dictionary() = default;
  Dictionary(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  /// The value of `key`, or null. The pointer lasts until the next addition or removal.
  const V* Find(KeyView key) const {
    const size_t place = PlaceOf(key);
    return place < size() ? &_entries[place].second : nullptr;
  }
  V* Find(KeyView key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool ContainsKey(KeyView key) const { return Find(key) != nullptr; }

  /// The value of `key`, which is added with a default value when it is missing.
  V& operator[](KeyView key) {
    if (V* value = Find(key)) return *value;
    return Append(key, V());
  }

  /// Adds or replaces.
  void Set(KeyView key, V value) {
    if (V* held = Find(key)) {
      *held = std::move(value);
    } else {
      Append(key, std::move(value));
    }
  }

  /// Throws std::invalid_argument when the key is there already.
  void Add(KeyView key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
    Append(key, std::move(value));
  }

  /// False when there was no such key.
  bool Remove(KeyView key) {
    const size_t place = PlaceOf(key);
    if (place == size()) return false;
    _entries.erase(begin() + place);
    _index.clear();
    ExtendIndex();
    return true;
  }

  void Clear() { *this = {}; }

  std::vector<K> Keys() const { return Column(&value_type::first); }
  std::vector<V> Values() const { return Column(&value_type::second); }
  int Count() const { return static_cast<int>(size()); }

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const Dictionary& other) const { return _entries == other._entries; }

private:
  static constexpr size_t IndexedFrom = 32;

  size_t PlaceOf(KeyView key) const {
    if constexpr (HasTextKeys) {
      if (!_index.empty()) {
        const auto found = _index.find(key);
        return found == _index.end() ? size() : found->second;
      }
    }
    return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; }) - begin();
  }

  V& Append(KeyView key, V value) {
    _entries.emplace_back(K(key), std::move(value));
    ExtendIndex();
    return _entries.back().second;
  }

  void ExtendIndex() {
    if constexpr (HasTextKeys) {
      if (size() < IndexedFrom) return;
      for (size_t place = _index.size(); place < size(); ++place) _index.emplace(_entries[place].first, place);
    }
  }

  template <class T>
  std::vector<T> Column(T value_type::*member) const {
    std::vector<T> column;
    column.reserve(size());
    for (const value_type& entry : _entries) column.push_back(entry.*member);
    return column;
  }

  std::vector<value_type> _entries;
  std::map<std::string, size_t, std::less<>> _index;
};

}  // namespace Tovrin
