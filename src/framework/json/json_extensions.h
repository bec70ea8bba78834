#pragma once

#include "framework/collections/dictionary.h"
#include "framework/json/json_based_class.h"

namespace Tovrin {
template <class T>
using RecordMap = Dictionary<std::string, std::shared_ptr<T>>;
template <class T>
using RecordListMap = Dictionary<std::string, RecordList<T>>;
}  // namespace Tovrin

/// Between JSON documents and collections of records. Convert... builds new records from plain JSON; Set... collects
/// the nodes that are records already. The texture conversions are in json_textures.h.
namespace Tovrin::Tools::Extensions::JSONExtensions {

/// A new object with the members of all; for the same key the last object wins.
JSONObject Fuse(const std::vector<JSONObject>& objects);

/// Merges `addition` into `base` and gives `base`. Objects merge member by member. For any other key that both have,
/// `replace` takes the addition's value; without it arrays merge and the base keeps the rest.
JSONObject Merge(JSONObject base, const JSONObject& addition, bool replace);

/// Merges index by index and gives `base`. Two objects merge; any other element overwrites the base's with `replace`
/// and is appended without.
JSONArray Merge(JSONArray base, const JSONArray& addition, bool replace);

/// Never null: a null-like `json` gives a record on which Init was not called.
template <class T>
std::shared_ptr<T> ConvertInto(const JSONObject& json, std::string_view id = {}) {
  auto record = std::make_shared<T>();
  if (!json.IsNullLike()) static_cast<JSONBasedClass&>(*record).Init(json, id);
  return record;
}

/// One record for each element, which it also replaces in the array. Nothing for a null-like array.
template <class T>
std::optional<RecordList<T>> ConvertIntoList(JSONArray array) {
  if (array.IsNullLike()) return std::nullopt;
  RecordList<T> records;
  for (int i = 0; i < array.Count(); ++i) array.Set(i, records.emplace_back(ConvertInto<T>(array[i].AsObject())));
  return records;
}

template <class T>
RecordList<T> SetIntoList(const JSONArray& array) {
  RecordList<T> records;
  for (const JSONNode& element : array) {
    if (auto record = element.AsRecord<T>()) records.push_back(std::move(record));
  }
  return records;
}

namespace detail {
/// The dictionary forms below read the members of their object at once: none is a std::invalid_argument.
inline const JSONObject& RequiredObject(const JSONObject& object) {
  if (object.IsNullLike()) throw std::invalid_argument("A dictionary is made of an object, and there is none");
  return object;
}
}  // namespace detail

/// One record for each member, with the member's key as its id.
template <class T>
RecordMap<T> ConvertIntoDictionary(const JSONObject& object) {
  RecordMap<T> records;
  for (const auto& [key, value] : detail::RequiredObject(object)) {
    records.Set(key, ConvertInto<T>(value.AsObject(), key));
  }
  return records;
}

template <class T>
RecordMap<T> SetIntoDictionary(const JSONObject& object) {
  RecordMap<T> records;
  for (const auto& [key, value] : detail::RequiredObject(object)) {
    if (auto record = value.template AsRecord<T>()) records.Set(key, std::move(record));
  }
  return records;
}

/// Members that are not arrays, or are empty, are left out.
template <class T>
RecordListMap<T> ConvertIntoListedDictionary(const JSONObject& object) {
  RecordListMap<T> lists;
  for (const auto& [key, value] : detail::RequiredObject(object)) {
    for (const JSONNode& element : value.AsArray()) lists[key].push_back(ConvertInto<T>(element.AsObject()));
  }
  return lists;
}

/// Members that hold no T are left out.
template <class T>
RecordListMap<T> SetIntoListedDictionary(const JSONObject& object) {
  RecordListMap<T> lists;
  for (const auto& [key, value] : detail::RequiredObject(object)) {
    if (auto records = SetIntoList<T>(value.AsArray()); !records.empty()) lists.Set(key, std::move(records));
  }
  return lists;
}

/// The record's ToJSON(), or an empty object for no record.
template <class T>
JSONObject ToJSONSecure(const std::shared_ptr<T>& record) {
  return record ? record->ToJSON() : JSONObject();
}

/// An array of the records' ToJSON(); an absent list gives an empty array.
template <class T>
JSONArray ConvertIntoJSONArray(const RecordList<T>& records) {
  JSONArray array;
  for (const auto& record : records) array.Add(JSONNode::FromObject(record));
  return array;
}

template <class T>
JSONArray ConvertIntoJSONArray(const std::optional<RecordList<T>>& records) {
  return records ? ConvertIntoJSONArray(*records) : JSONArray();
}

/// An array of the records themselves; an absent list gives none.
template <class T>
JSONArray SetIntoJSONArray(const RecordList<T>& records) {
  JSONArray array;
  for (const auto& record : records) array.Add(record);
  return array;
}

template <class T>
JSONArray SetIntoJSONArray(const std::optional<RecordList<T>>& records) {
  return records ? SetIntoJSONArray(*records) : JSONArray(nullptr);
}

}  // namespace Tovrin::Tools::Extensions::JSONExtensions
