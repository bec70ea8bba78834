/*
 * Holds the parts of reading that need no template: tracking a map's fields and checking numbers,
 * choices, axes and colours. Each failure goes through Data::Fail, so it names the place of the
 * value.
 */
#include "engine/assets/reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {

FieldReader::FieldReader(const Data& map) : _map(map) { map.Expect(Data::Kind::Map); }

std::optional<Data> FieldReader::Take(std::string_view key) {
  auto member = _map.Find(key);
  // Keeps a view of the node's own key, not of the argument, which may be gone by the time Finish
  // runs.
  if (member) _taken.emplace_back(member->Key());
  return member;
}

void FieldReader::Finish() const {
  for (const Data& member : _map.Members()) {
    if (std::find(_taken.begin(), _taken.end(), member.Key()) == _taken.end()) member.Fail("there is no such field");
  }
}

double ReadWholeNumber(const Data& data, double min, double max) {
  const double number = data.Number();
  if (number != std::floor(number)) data.Fail("expected a whole number");
  // Compares with max + 1 because the largest 64-bit value rounds up to 2^63 as a double. A test
  // for `> max` would let 2^63 through, and the caller's cast would overflow. For a byte, 255
  // passes and 256 fails.
  if (number < min || number >= max + 1) data.Fail("the number is out of range");
  return number;
}

// The index returned is the enumeration's value, so the names must be in its order, from 0.
std::size_t ReadChoice(const Data& data, std::span<const std::string_view> names) {
  const auto choice = std::find(names.begin(), names.end(), data.Text());
  if (choice != names.end()) return static_cast<std::size_t>(choice - names.begin());

  std::string choices;
  for (const std::string_view name : names) choices += fmt::format("{}\"{}\"", choices.empty() ? "" : ", ", name);
  data.Fail(fmt::format("\"{}\" is not one of {}", data.Text(), choices));
}

void ReadAxes(const Data& data, std::span<float> axes) {
  // One number serves every axis: 2 fills three axes as [2, 2, 2].
  if (data.IsNumber()) return std::fill(axes.begin(), axes.end(), data.As<float>());
  const std::vector<Data> items = data.Items();
  if (items.size() != axes.size()) data.Fail(fmt::format("expected {} numbers", axes.size()));
  std::transform(items.begin(), items.end(), axes.begin(), [](const Data& item) { return item.As<float>(); });
}

Color ReadColor(const Data& data) {
  if (data.IsList()) return Color::FromVec4(data.As<Vec4>());
  const std::optional<Color> color = ParseHexColor(data.Text());
  if (!color) data.Fail(R"(expected a colour such as "#ff8800" or "#ff880080")");
  return *color;
}

}  // namespace engine
