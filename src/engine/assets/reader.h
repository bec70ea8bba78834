#pragma once

#include <array>
#include <limits>
#include <span>
#include <type_traits>

#include "engine/assets/data.h"
#include "engine/assets/resources.h"
#include "engine/core/math.h"

// How values are written in content files:
//
//   bool, numbers, std::string    as in JSON
//   Vec2, Vec3, Vec4              [x, y, ...], or one number for every axis
//   Rect                          [x, y, width, height]
//   Color                         "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//   an enumeration E              a member's name; `EnumNames(E)` beside E lists the names in order of value, from 0
//   std::vector, std::array       a list
//   std::optional                 the value or null
//   std::shared_ptr of an Asset   its path, the asset written in place, or null
//   a record                      a map, read by its `void Read(FieldReader&)`; or anything, by `void Read(const
//   Data&)`
//
// Ref and Event are in "engine/scene/references.h". Any other type gets a specialisation of Reader.

namespace engine {

/// Reads the members of a map into a record, and fails on a member that the record did not ask for.
class FieldReader {
public:
  explicit FieldReader(const Data& map);

  /// Leaves `value` as it is when the member is absent.
  template <class T>
  void operator()(std::string_view key, T& value) {
    if (const auto member = Take(key)) member->ReadInto(value);
  }

  template <class T>
  void Require(std::string_view key, T& value) {
    Take(key);
    _map[key].ReadInto(value);
  }

  /// The member, for a record that reads it in its own way.
  std::optional<Data> Take(std::string_view key);
  const Data& Map() const { return _map; }

  /// Fails on the first member that was not taken.
  void Finish() const;

private:
  Data _map;
  std::vector<std::string_view> _taken;
};

double ReadWholeNumber(const Data& data, double min, double max);
std::size_t ReadChoice(const Data& data, std::span<const std::string_view> names);
void ReadAxes(const Data& data, std::span<float> axes);
Color ReadColor(const Data& data);

template <class T>
struct Reader {
  static void Read(const Data& data, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = data.Bool();
    } else if constexpr (std::is_integral_v<T>) {
      using Limits = std::numeric_limits<T>;
      value = static_cast<T>(
          ReadWholeNumber(data, static_cast<double>(Limits::lowest()), static_cast<double>(Limits::max())));
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(data.Number());
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = data.Text();
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ReadChoice(data, EnumNames(T{})));
    } else if constexpr (std::is_same_v<T, Color>) {
      value = ReadColor(data);
    } else if constexpr (std::is_same_v<T, Rect>) {
      const auto [x, y, width, height] = data.As<std::array<float, 4>>();
      value = {x, y, width, height};
    } else if constexpr (requires(FieldReader fields) { value.Read(fields); }) {
      FieldReader fields(data);
      value.Read(fields);
      fields.Finish();
    } else {
      value.Read(data);
    }
  }
};

template <glm::length_t Axes>
struct Reader<glm::vec<Axes, float>> {
  static void Read(const Data& data, glm::vec<Axes, float>& value) {
    std::array<float, Axes> axes{};
    ReadAxes(data, axes);
    for (glm::length_t axis = 0; axis < Axes; ++axis) value[axis] = axes[axis];
  }
};

template <class T>
struct Reader<std::vector<T>> {
  static void Read(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.Items()) values.push_back(item.As<T>());
  }
};

template <class T, std::size_t Count>
struct Reader<std::array<T, Count>> {
  static void Read(const Data& data, std::array<T, Count>& values) {
    const std::vector<Data> items = data.Items();
    if (items.size() != Count) data.Fail("expected a list of " + std::to_string(Count));
    for (std::size_t index = 0; index < Count; ++index) items[index].ReadInto(values[index]);
  }
};

template <class T>
struct Reader<std::optional<T>> {
  static void Read(const Data& data, std::optional<T>& value) {
    value = data.IsNull() ? std::nullopt : std::optional(data.As<T>());
  }
};

template <class T>
struct Reader<std::shared_ptr<T>> {
  static void Read(const Data& data, std::shared_ptr<T>& asset) {
    asset = std::static_pointer_cast<T>(Resources::Read(typeid(T), data));
  }
};

template <class T>
void Data::ReadInto(T& value) const {
  Reader<T>::Read(*this, value);
}

template <class T>
T Data::As() const {
  T value{};
  ReadInto(value);
  return value;
}

}  // namespace engine
