/*
 * Reads test what kind of body a handle has and fall back to 0, false, none or the empty text;
 * writes change the body that copies of the handle share. A missing child comes back as a
 * placeholder that holds its parent and, for a named child, its key. The first write or creating
 * read on it goes through Attach, which adds the new value to the parent. That parent may itself
 * be a placeholder, so a chain of missing levels builds itself upward until it reaches a real
 * container.
 */
#include "framework/json/json_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/json/json_based_class.h"
#include "framework/json/node_body.h"
#include "framework/json/number_text.h"
#include "framework/text/read_bool.h"

namespace Tovrin::Libs::JSON {
namespace {

template <class Kind>
std::shared_ptr<NodeBody> MakeBody(Kind kind) {
  return std::make_shared<NodeBody>(std::move(kind));
}

// Cuts toward zero and holds the result to the integer's range: 3.9 gives 3, -3.9 gives -3, and
// 1e10 as an int gives 2147483647.
template <class Integer>
Integer Truncate(double number) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(number)) return 0;
  if (number <= static_cast<double>(Limits::min())) return Limits::min();
  // The largest int64_t becomes 2^63 as a double, one more than the type can hold, so equality
  // must be caught here too.
  if (number >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(number);
}

bool InRange(int index, int count) { return index >= 0 && index < count; }

}  // namespace

JSONNode::JSONNode(std::string text) : _body(MakeBody(std::move(text))) {}

JSONNode JSONNode::FromBool(bool value) { return JSONNode(MakeBody(value)); }

JSONNode JSONNode::FromNumber(double value) { return JSONNode(MakeBody(value)); }

// A null pointer becomes none, so code that finds a record in a node can call it without a test.
JSONNode JSONNode::FromRecord(std::shared_ptr<JSONBasedClass> record) {
  return record ? JSONNode(MakeBody(std::move(record))) : JSONNode();
}

bool JSONNode::IsNullLike() const { return !_body || IsNull() || If<JSONLazyCreator>(); }

bool JSONNode::IsNull() const { return If<NullBody>(); }

bool JSONNode::IsArray() const { return If<ArrayBody>(); }

bool JSONNode::IsObject() const { return If<ObjectBody>() || If<RecordBody>(); }

JSONNode JSONNode::operator[](std::string_view key) const {
  if (const auto* object = If<ObjectBody>()) {
    const JSONNode* member = object->members.Find(key);
    return member ? *member : Placeholder(std::string(key));
  }
  // Without a key the placeholder appends: on an array, `list["x"].Set("a", 1)` adds {"a":1} at
  // the end.
  if (IsArray()) return Placeholder(std::nullopt);
  return If<JSONLazyCreator>() ? Placeholder(std::string(key)) : JSONNode();
}

JSONNode JSONNode::operator[](int index) const {
  // Count is 0 for all but arrays and plain objects, so an index in range means one of these two.
  if (InRange(index, Count())) {
    return IsArray() ? If<ArrayBody>()->items[index] : If<ObjectBody>()->members.begin()[index].second;
  }
  // The index is not remembered. Writing through index 7 of a two-element array puts the value at
  // index 2.
  return IsArray() || If<JSONLazyCreator>() ? Placeholder(std::nullopt) : JSONNode();
}

// A record counts 0 children although IsObject is true for it; its members are reached through
// AsObject.
int JSONNode::Count() const {
  if (const auto* array = If<ArrayBody>()) return static_cast<int>(array->items.size());
  const auto* object = If<ObjectBody>();
  return object ? object->members.Count() : 0;
}

std::vector<JSONNode> JSONNode::Children() const {
  if (const auto* array = If<ArrayBody>()) return array->items;
  const auto* object = If<ObjectBody>();
  return object ? object->members.Values() : std::vector<JSONNode>();
}

void JSONNode::Set(std::string_view key, JSONNode value) {
  auto* object = If<ObjectBody>();
  if (!object) return Add(key, std::move(value));
  // A null-like value leaves the old member in place, so deleting one takes Remove.
  if (!value.IsNullLike()) object->members.Set(key, std::move(value));
}

void JSONNode::Set(int index, JSONNode value) {
  if (!InRange(index, Count())) {
    // Without a key an array appends, an object drops the value because of the empty key, and a
    // placeholder becomes an array.
    Add(std::move(value));
  } else if (!value.IsNullLike()) {
    (IsArray() ? If<ArrayBody>()->items[index] : If<ObjectBody>()->members.begin()[index].second) = std::move(value);
  }
}

void JSONNode::Add(std::string_view key, JSONNode item) {
  // This comes before the null-like test, so even a null-like item turns the placeholder into an
  // empty object in its parent.
  if (If<JSONLazyCreator>()) return Attach(JSONObject{{key, std::move(item)}});
  if (item.IsNullLike()) return;
  if (auto* array = If<ArrayBody>()) {
    array->items.push_back(std::move(item));
  } else if (auto* object = If<ObjectBody>()) {
    const auto* text = item.If<std::string>();
    if (!key.empty() && !(text && text->empty())) object->members.Set(key, std::move(item));
  }
}

void JSONNode::Add(JSONNode item) {
  // The placeholder must be handled here: the keyed Add below would make it an object instead of
  // an array.
  if (If<JSONLazyCreator>()) return Attach(JSONArray{std::move(item)});
  Add({}, std::move(item));
}

JSONNode JSONNode::Accumulate(std::string_view key, JSONNode item) {
  Add(key, std::move(item));
  return If<RecordBody>() ? JSONNode() : *this;
}

JSONNode JSONNode::Remove(std::string_view key) {
  auto* object = If<ObjectBody>();
  JSONNode* member = object ? object->members.Find(key) : nullptr;
  if (!member) return {};
  // The child is moved out before the dictionary drops its entry, after which `member` must not be
  // used.
  JSONNode removed = std::move(*member);
  object->members.Remove(key);
  return removed;
}

JSONNode JSONNode::Remove(int index) {
  if (!InRange(index, Count())) return {};
  if (const auto* object = If<ObjectBody>()) return Remove(object->members.begin()[index].first);
  auto& items = If<ArrayBody>()->items;
  JSONNode removed = std::move(items[index]);
  items.erase(items.begin() + index);
  return removed;
}

double JSONNode::ToDouble() const {
  if (const auto* number = If<double>()) return *number;
  const auto* text = If<std::string>();
  return text ? ReadNumber(*text).value_or(0) : 0;
}

int JSONNode::ToInt() const { return Truncate<int>(ToDouble()); }

// Numbers pass through double, so whole numbers are exact up to 2^53; beyond that the nearest
// double is what gets cut.
int64_t JSONNode::ToInt64() const { return Truncate<int64_t>(ToDouble()); }

bool JSONNode::ToBool() const {
  if (const auto* value = If<bool>()) return *value;
  if (const auto* text = If<std::string>()) return ReadBool(*text).value_or(!text->empty());
  // Numbers and containers are true even when 0 or empty; a record is false.
  return !IsNullLike() && !If<RecordBody>();
}

std::optional<std::string> JSONNode::ToText() const {
  // Without this test JSONNull would give the text "null", which Value takes from ToString.
  if (IsNullLike()) return std::nullopt;
  return Value();
}

double JSONNode::AsDouble() const {
  if (If<JSONLazyCreator>()) Attach(0);
  return ToDouble();
}

int JSONNode::AsInt() const { return Truncate<int>(AsDouble()); }

bool JSONNode::AsBool() const {
  if (If<JSONLazyCreator>()) Attach(false);
  return ToBool();
}

JSONArray JSONNode::AsArray() const {
  if (IsArray()) return JSONArray(_body);
  if (!If<JSONLazyCreator>()) return nullptr;
  JSONArray created;
  // The parent stores a handle to the same body, so what the caller later adds to the returned
  // array shows up in the document.
  Attach(created);
  return created;
}

JSONObject JSONNode::AsObject() const {
  // IsObject would not do here, because it is also true for a record, which has no members of its
  // own to share.
  if (If<ObjectBody>()) return JSONObject(_body);
  if (const auto* record = If<RecordBody>()) return (*record)->ToJSON();
  if (!If<JSONLazyCreator>()) return nullptr;
  JSONObject created;
  Attach(created);
  return created;
}

std::string JSONNode::Value() const {
  if (const auto* text = If<std::string>()) return *text;
  return !_body || If<JSONLazyCreator>() ? std::string() : ToString();
}

std::string JSONNode::AsString() const { return If<RecordBody>() ? std::string() : Value(); }

void JSONNode::SetInline(bool isInline) {
  if (auto* array = If<ArrayBody>()) array->isInline = isInline;
  if (auto* object = If<ObjectBody>()) object->isInline = isInline;
}

bool JSONNode::operator==(const JSONNode& other) const {
  if (_body == other._body || (IsNullLike() && other.IsNullLike())) return true;
  if (If<std::string>() && other.If<std::string>()) return *If<std::string>() == *other.If<std::string>();
  if (If<double>() && other.If<double>()) return *If<double>() == *other.If<double>();
  // Two nodes made from the same record have different bodies, so the record pointers are
  // compared.
  return If<RecordBody>() && Record() == other.Record();
}

// Nodes that operator== calls equal must hash alike, so texts and numbers hash by value, records
// by pointer and containers by body. Two separate `true` nodes share a hash without being equal,
// which a hash allows.
size_t JSONNode::GetHashCode() const {
  if (IsNullLike()) return 0;
  if (const auto* text = If<std::string>()) return std::hash<std::string>()(*text);
  if (const auto* number = If<double>()) return std::hash<double>()(*number);
  if (const auto* value = If<bool>()) return *value;
  if (const auto* record = If<RecordBody>()) return std::hash<RecordBody>()(*record);
  return std::hash<NodeBody*>()(_body.get());
}

std::shared_ptr<JSONBasedClass> JSONNode::Record() const { return If<RecordBody>() ? *If<RecordBody>() : nullptr; }

JSONNode JSONNode::WithoutRecord() const { return If<RecordBody>() ? JSONNode(AsObject()) : *this; }

bool JSONNode::HoldsBool(bool value) const { return If<bool>() && *If<bool>() == value; }

// The placeholder holds a handle to this node, so the parent stays alive until the value is
// attached.
JSONNode JSONNode::Placeholder(std::optional<std::string> key) const {
  return JSONNode(MakeBody(JSONLazyCreator{*this, std::move(key)}));
}

void JSONNode::Attach(JSONNode value) const {
  auto& placeholder = *If<JSONLazyCreator>();
  // The parent is taken out first, so a placeholder attaches once; later writes through it reach
  // none and do nothing.
  JSONNode parent = std::exchange(placeholder.parent, nullptr);
  placeholder.key ? parent.Add(*placeholder.key, std::move(value)) : parent.Add(std::move(value));
}

JSONArray::JSONArray() : JSONNode(MakeBody(ArrayBody())) {}

JSONArray::JSONArray(std::initializer_list<JSONNode> items) : JSONArray() {
  // Add leaves out null-like items, so {1, nullptr, 2} makes an array of two.
  for (const JSONNode& item : items) Add(item);
}

bool JSONArray::Contains(const JSONNode& node) const { return std::find(begin(), end(), node) != end(); }

// None gives a null pointer and a Count of 0, so end() is null as well and a loop runs zero times.
// Appending or removing can invalidate the pointers.
const JSONNode* JSONArray::begin() const { return IsArray() ? If<ArrayBody>()->items.data() : nullptr; }

JSONObject::JSONObject() : JSONNode(MakeBody(ObjectBody())) {}

JSONObject::JSONObject(std::initializer_list<std::pair<std::string_view, JSONNode>> members) : JSONObject() {
  for (const auto& [key, value] : members) Add(key, value);
}

bool JSONObject::Has(std::string_view key) const {
  const auto* object = If<ObjectBody>();
  return object && object->members.ContainsKey(key);
}

std::vector<std::string> JSONObject::Keys() const {
  const auto* object = If<ObjectBody>();
  return object ? object->members.Keys() : std::vector<std::string>();
}

const JSONObject::Member* JSONObject::begin() const {
  const auto* object = If<ObjectBody>();
  return object ? std::to_address(object->members.begin()) : nullptr;
}

JSONNull::JSONNull() : JSONNode(MakeBody(NullBody())) {}

}  // namespace Tovrin::Libs::JSON
