/*
 * Checks merging, fusing and the conversions between JSON, records, maps and textures. The Convert
 * functions build new records or plain JSON, while the SetInto functions pass on records that a
 * document already holds. Ant serves as the record: its members show which Init ran and whether it
 * ran at all.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/collections/dictionnary_extensions.h"
#include "framework/json/json_textures.h"

namespace Tovrin::Tools::Extensions {
namespace {

using namespace JSONExtensions;

struct Ant : JSONBasedClass {
  std::string id;
  // No test input has -1 legs, so this value marks a record that was never filled.
  int legs = -1;

  void Init(const JSONObject& json) override { legs = json["legs"].ToInt(); }
  void Init(const JSONObject& json, std::string_view key) override {
    // The key isn't part of the JSON, so it is kept in id here and ToJSON leaves it out.
    Init(json);
    id = key;
  }
  JSONObject ToJSON() const override { return {{"legs", legs}}; }
};

JSONObject Object(std::string_view text) { return JSONNode::Parse(text).AsObject(); }

TEST(JSONExtensions, MergesRecursively) {
  // Lists inside an object are joined or replaced as a whole. Lists merged directly go by position
  // when replacing, so [1,2] and [3] give [3,2]. Without replacing, plain values are appended, but
  // objects at the same position are merged.
  const struct {
    const char *base, *addition, *kept, *replaced;
  } cases[] = {
      {"{x:1,o:{p:1}}", "{x:2,o:{q:2},n:3}", "{x:1,o:{p:1,q:2},n:3}", "{x:2,o:{p:1,q:2},n:3}"},
      {"{l:[1,2]}", "{l:[3]}", "{l:[1,2,3]}", "{l:[3]}"},
      {"[1,2]", "[3]", "[1,2,3]", "[3,2]"},
      {"[1]", "[3,4]", "[1,3,4]", "[3,4]"},
      {"[{a:1}]", "[{a:2,b:2}]", "[{a:1,b:2}]", "[{a:2,b:2}]"},
  };
  for (const auto& test : cases) {
    for (const bool replace : {false, true}) {
      // Merge changes the base in place, so it must be parsed afresh for each of the two modes.
      const JSONNode base = JSONNode::Parse(test.base);
      const JSONNode addition = JSONNode::Parse(test.addition);
      if (base.IsArray()) Merge(base.AsArray(), addition.AsArray(), replace);
      if (base.IsObject()) Merge(base.AsObject(), addition.AsObject(), replace);
      EXPECT_EQ(base.ToString(), JSONNode::Parse(replace ? test.replaced : test.kept).ToString());
    }
  }
}

TEST(JSONExtensions, FusedObjectsLetTheLastWinAndDictionariesTheFirst) {
  JSONObject later{{"b", 3}};
  // Fuse drops the empty text that Set has stored, so c is missing from the result.
  later.Set("c", "");
  EXPECT_EQ(Fuse({Object("{a:1,b:2}"), later}).ToString(), R"({"a":1,"b":3})");

  using Counts = Dictionary<std::string, int>;
  Counts fused = DictionnaryExtensions::Fuse<Counts>({{{"b", 2}, {"a", 0}}, {{"a", 3}, {"c", 4}}});
  // Here the first value wins: a stays 0 and doesn't become 3. Adding with true, below, overwrites
  // it but keeps its place in the order.
  EXPECT_EQ(fused, (Counts{{"b", 2}, {"a", 0}, {"c", 4}}));
  DictionnaryExtensions::Add(fused, Counts{{"a", 5}}, true);
  EXPECT_EQ(DictionnaryExtensions::IntoString(fused),
            "Directory<std.string, int> :\nKey : b - Value : 2\nKey : a - Value : 5\nKey : c - Value : 4");
}

TEST(JSONExtensions, ConvertsArraysToRecordsInPlace) {
  const JSONArray array = JSONNode::Parse("[{legs:6,extra:1},3]").AsArray();
  // The array holds plain JSON and no records yet, so there is nothing to pass on. ConvertIntoList
  // then puts the new records into the array itself, and the same call finds them.
  EXPECT_TRUE(SetIntoList<Ant>(array).empty());
  const RecordList<Ant> ants = ConvertIntoList<Ant>(array).value();
  EXPECT_EQ(SetIntoList<Ant>(array), ants);
  // Unknown fields are gone, and the 3, which isn't an object, has become a record with its
  // default.
  EXPECT_EQ(array.ToString(), R"([{"legs":6},{"legs":-1}])");
  EXPECT_EQ(SetIntoList<Ant>(SetIntoJSONArray(ants)), ants);
  // Converting writes the records out as plain JSON, so they can't be found again, unlike after
  // SetIntoJSONArray.
  EXPECT_TRUE(SetIntoList<Ant>(ConvertIntoJSONArray(ants)).empty());

  // A list that is absent converts to an empty array but sets to null, so only the second keeps
  // the difference.
  const auto absent = ConvertIntoList<Ant>(nullptr);
  EXPECT_EQ(ConvertIntoJSONArray(absent).ToString(), "[]");
  EXPECT_TRUE(SetIntoJSONArray(absent) == nullptr);
}

TEST(JSONExtensions, ConvertsObjectsToMapsAndBack) {
  RecordMap<Ant> ants = ConvertIntoDictionary<Ant>(Object("{queen:{legs:6}}"));
  EXPECT_EQ(ants["queen"]->id, "queen");
  EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(ants).ToString(), R"({"queen":{"legs":6}})");
  // The 1 under other is no record and is skipped.
  EXPECT_EQ(SetIntoDictionary<Ant>({{"queen", ants["queen"]}, {"other", 1}}), ants);

  // Only m survives: k has no entries and n is no list. DeepClear, in contrast, empties the lists
  // but keeps their keys.
  RecordListMap<Ant> lists = ConvertIntoListedDictionary<Ant>(Object("{k:[],m:[{legs:4}],n:3}"));
  EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(lists).ToString(), R"({"m":[{"legs":4}]})");
  EXPECT_EQ(SetIntoListedDictionary<Ant>({{"m", SetIntoJSONArray(lists["m"])}, {"k", JSONArray{1}}}), lists);
  DictionnaryExtensions::DeepClear(lists);
  EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(lists).ToString(), R"({"m":[]})");
  EXPECT_THROW(ConvertIntoDictionary<Ant>(nullptr), std::invalid_argument);
  EXPECT_THROW(SetIntoDictionary<Ant>(nullptr), std::invalid_argument);
  EXPECT_THROW(ConvertIntoListedDictionary<Ant>(nullptr), std::invalid_argument);
  EXPECT_THROW(SetIntoListedDictionary<Ant>(nullptr), std::invalid_argument);

  using Texts = std::map<std::string, std::string>;
  EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(Texts{{"a", ""}, {"b", "x"}}).ToString(), R"({"b":"x"})");
  EXPECT_TRUE(DictionnaryExtensions::ConvertToJSON(std::optional<Texts>()) == nullptr);
}

TEST(JSONExtensions, ATextureTravelsAsAnImageOfItsOwnSize) {
  engine::Picture picture(3, 2, {10, 20, 30, 40});
  picture.At(2, 0) = {255, 0, 0, 255};
  JSONObject json = Object(ConvertToJSON(engine::Texture(picture)).ToString());
  EXPECT_EQ(json["width"].ToInt(), 3);
  EXPECT_EQ(json["height"].ToInt(), 2);
  // A wrong width must do no harm, since the size comes from the image data.
  json.Set("width", INT32_MAX);
  EXPECT_TRUE(ConvertToTexture2D(json)->Pixels() == picture);
  // This is valid Base64 that holds no image, which gives null. Text that isn't Base64 throws
  // instead.
  EXPECT_EQ(ConvertToTexture2D({{"texture", "YW50cw=="}}), nullptr);
  EXPECT_THROW(ConvertToTexture2D({{"texture", "not Base64!"}}), std::invalid_argument);
}

}  // namespace
}  // namespace Tovrin::Tools::Extensions
