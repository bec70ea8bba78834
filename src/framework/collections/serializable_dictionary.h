/*
 * Lets content data fill dictionaries and JSON objects, and names the dictionary types meant for
 * fields. The dictionary reader empties its target and then takes one of two forms, a map for text
 * keys alone or a list of pairs, converting through As. Both forms store through Set, so a
 * repeated key keeps its first place and takes its last value. The SceneObject and Transform names
 * are aliases of the same types, since both stand for ObjectRef; they cannot be told apart by
 * overloads or by separate specialisations.
 */
#pragma once

#include "engine/assets/reader.h"
#include "engine/scene/references.h"
#include "framework/collections/dictionary.h"
#include "framework/json/json_node.h"

/// In a content file, a dictionary is a list of [key, value] pairs; one with text keys may also be a map.
template <class K, class V>
struct engine::Reader<Tovrin::Dictionary<K, V>> {
  static void Read(const Data& data, Tovrin::Dictionary<K, V>& dictionary) {
    // The old entries go before anything is parsed. If a conversion throws halfway, the target
    // holds just the entries read up to then, not its former contents.
    dictionary.Clear();
    // Decided at compile time, because member.Key() is handed to Set without conversion to K. With
    // a K such as int that call would not compile, so the branch has to vanish for it.
    if constexpr (std::is_same_v<K, std::string>) {
      // A map {a: 1, b: 2} gives a = 1 and b = 2 in that order. A text-keyed dictionary written as
      // a list skips this branch and goes on to the loop below.
      if (data.IsMap()) {
        for (const Data& member : data.Members()) dictionary.Set(member.Key(), member.As<V>());
        return;
      }
    }
    // For int keys, [[1, x], [2, y], [1, z]] gives 1 = z, then 2 = y: the third pair replaces the
    // value of the first and does not move it. An empty list leaves the dictionary empty.
    for (const Data& entry : data.Items()) {
      const std::vector<Data> pair = entry.Items();
      // The size is tested before pair[0] and pair[1] are indexed, and a third item is refused as
      // well as a missing one. The failure is raised on the entry itself, not on the whole list.
      if (pair.size() != 2) entry.Fail("expected a key and a value");
      dictionary.Set(pair[0].As<K>(), pair[1].As<V>());
    }
  }
};

/// A JSON object is written as a map with any content.
template <>
struct engine::Reader<Tovrin::JSONObject> {
  // The specialisation has to be visible wherever a JSONObject is read, for instance as the value
  // type of StringJSONDictionary. The body is not a template, so it can live in the source file.
  static void Read(const Data& data, Tovrin::JSONObject& object);
};

/// The dictionaries that a component or an asset can have as a field, each named <Key><Value>Dictionary.
namespace Velto::Tools::SerializableDictionary {

using Tovrin::Dictionary;
using Tovrin::JSONObject;
/// A scene object is its own transform, so one handle serves for both.
using ObjectRef = engine::Ref<engine::SceneObject>;

using StringStringDictionary = Dictionary<std::string, std::string>;
using StringIntDictionary = Dictionary<std::string, int>;
using StringFloatDictionary = Dictionary<std::string, float>;
using StringBoolDictionary = Dictionary<std::string, bool>;
using StringVector2Dictionary = Dictionary<std::string, engine::Vec2>;
using StringVector3Dictionary = Dictionary<std::string, engine::Vec3>;
using StringVector4Dictionary = Dictionary<std::string, engine::Vec4>;
using StringSceneObjectDictionary = Dictionary<std::string, ObjectRef>;
using StringTransformDictionary = Dictionary<std::string, ObjectRef>;
using StringColorDictionary = Dictionary<std::string, engine::Color>;
using StringJSONDictionary = Dictionary<std::string, JSONObject>;

using IntStringDictionary = Dictionary<int, std::string>;
using IntIntDictionary = Dictionary<int, int>;
using IntFloatDictionary = Dictionary<int, float>;
using IntBoolDictionary = Dictionary<int, bool>;
using IntVector2Dictionary = Dictionary<int, engine::Vec2>;
using IntVector3Dictionary = Dictionary<int, engine::Vec3>;
using IntVector4Dictionary = Dictionary<int, engine::Vec4>;
using IntSceneObjectDictionary = Dictionary<int, ObjectRef>;
using IntTransformDictionary = Dictionary<int, ObjectRef>;
using IntColorDictionary = Dictionary<int, engine::Color>;
using IntJSONDictionary = Dictionary<int, JSONObject>;

using SceneObjectStringDictionary = Dictionary<ObjectRef, std::string>;
using SceneObjectIntDictionary = Dictionary<ObjectRef, int>;
using SceneObjectFloatDictionary = Dictionary<ObjectRef, float>;
using SceneObjectBoolDictionary = Dictionary<ObjectRef, bool>;
using SceneObjectVector2Dictionary = Dictionary<ObjectRef, engine::Vec2>;
using SceneObjectVector3Dictionary = Dictionary<ObjectRef, engine::Vec3>;
using SceneObjectVector4Dictionary = Dictionary<ObjectRef, engine::Vec4>;
using SceneObjectSceneObjectDictionary = Dictionary<ObjectRef, ObjectRef>;
using SceneObjectTransformDictionary = Dictionary<ObjectRef, ObjectRef>;
using SceneObjectColorDictionary = Dictionary<ObjectRef, engine::Color>;
using SceneObjectJSONDictionary = Dictionary<ObjectRef, JSONObject>;

using TransformStringDictionary = Dictionary<ObjectRef, std::string>;
using TransformIntDictionary = Dictionary<ObjectRef, int>;
using TransformFloatDictionary = Dictionary<ObjectRef, float>;
using TransformBoolDictionary = Dictionary<ObjectRef, bool>;
using TransformVector2Dictionary = Dictionary<ObjectRef, engine::Vec2>;
using TransformVector3Dictionary = Dictionary<ObjectRef, engine::Vec3>;
using TransformVector4Dictionary = Dictionary<ObjectRef, engine::Vec4>;
using TransformSceneObjectDictionary = Dictionary<ObjectRef, ObjectRef>;
using TransformTransformDictionary = Dictionary<ObjectRef, ObjectRef>;
using TransformColorDictionary = Dictionary<ObjectRef, engine::Color>;
using TransformJSONDictionary = Dictionary<ObjectRef, JSONObject>;

using ColorStringDictionary = Dictionary<engine::Color, std::string>;
using ColorIntDictionary = Dictionary<engine::Color, int>;
using ColorFloatDictionary = Dictionary<engine::Color, float>;
using ColorBoolDictionary = Dictionary<engine::Color, bool>;
using ColorVector2Dictionary = Dictionary<engine::Color, engine::Vec2>;
using ColorVector3Dictionary = Dictionary<engine::Color, engine::Vec3>;
using ColorVector4Dictionary = Dictionary<engine::Color, engine::Vec4>;
using ColorSceneObjectDictionary = Dictionary<engine::Color, ObjectRef>;
using ColorTransformDictionary = Dictionary<engine::Color, ObjectRef>;
using ColorColorDictionary = Dictionary<engine::Color, engine::Color>;
using ColorJSONDictionary = Dictionary<engine::Color, JSONObject>;

}  // namespace Velto::Tools::SerializableDictionary
