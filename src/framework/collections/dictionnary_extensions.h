#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/json/json_extensions.h"
#include "framework/reflection/type_name.h"
#include "framework/text/text_of.h"

/// Operations on whole dictionaries. They take a Tovrin::Dictionary or any standard map.
namespace Tovrin::Tools::Extensions::DictionnaryExtensions {

/// An object of the values as JSONNode::FromObject makes them; a list of records becomes an array of their ToJSON().
/// Members are stored with Add, so empty texts and values that have no node are left out.
template <class Map>
JSONObject ConvertToJSON(const Map& dictionary) {
  JSONObject json;
  for (const auto& entry : dictionary) {
    if constexpr (requires { JSONExtensions::ConvertIntoJSONArray(entry.second); }) {
      json.Add(entry.first, JSONExtensions::ConvertIntoJSONArray(entry.second));
    } else {
      json.Add(entry.first, JSONNode::FromObject(entry.second));
    }
  }
  return json;
}

/// An absent dictionary gives none, not an empty object.
template <class Map>
JSONObject ConvertToJSON(const std::optional<Map>& dictionary) {
  return dictionary ? ConvertToJSON(*dictionary) : JSONObject(nullptr);
}

/// Copies the entries of `other`; a key that `dictionary` has already is overwritten only with `replace`.
template <class Map, class Other>
void Add(Map& dictionary, const Other& other, bool replace) {
  for (const auto& [key, value] : other) {
    const size_t sizeBefore = dictionary.size();
    auto& held = dictionary[key];
    if (replace || dictionary.size() > sizeBefore) held = value;
  }
}

/// A new dictionary with the entries of all; for the same key the first dictionary wins.
template <class Map>
Map Fuse(const std::vector<Map>& dictionaries) {
  Map fused;
  for (const Map& dictionary : dictionaries) Add(fused, dictionary, false);
  return fused;
}

/// Empties every list and keeps the keys.
template <class Map>
void DeepClear(Map& dictionary) {
  for (auto& [key, list] : dictionary) list.clear();
}

/// The two types, then a line for each entry.
template <class Map>
std::string IntoString(const Map& dictionary) {
  std::string text =
      "Directory<" + FullTypeName<typename Map::key_type>() + ", " + FullTypeName<typename Map::mapped_type>() + "> :";
  for (const auto& [key, value] : dictionary) text += "\nKey : " + TextOf(key) + " - Value : " + TextOf(value);
  return text;
}

}  // namespace Tovrin::Tools::Extensions::DictionnaryExtensions
