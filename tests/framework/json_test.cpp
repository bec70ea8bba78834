/*
 * Fixes the behaviour of the JSON parser, writer and nodes, including how much loose text is
 * accepted. Most tests compare the compact text of a document, which shows values, order and
 * dropped entries at once. Nodes act as handles on shared data, so a change through one is seen
 * through the others. Reading a missing entry gives a placeholder that joins its document only
 * when something is written through it.
 */
#include <gtest/gtest.h>

#include "framework/json/json_based_class.h"

namespace Tovrin::Libs::JSON {
namespace {

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(JSONParser, ForgivesLooseText) {
  // Objects drop nulls and empty texts, while arrays drop only nulls. A repeated key keeps its
  // first place but takes the last value. A number that is cut short or too large for a double
  // stays text. Half a surrogate pair becomes U+FFFD, and the character behind it is still read.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":null,"b":"","c":[null,""]})", R"({"c":[""]})"},
      {"{a : tr ue, b: Word, c:FALSE, d:NULL}", R"({"a":true,"b":"Word","c":false})"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      {R"({"a":1)", "{}"},
      {R"("{\"a\":[1,2]}")", R"({"a":[1,2]})"},
      {"[\"a\nb\\n\\/\\\"{:,}\"}", R"(["ab\n/\"{:,}"])"},
      {R"([+1.50,-.5e1,1e,"7",1e999,nan])", R"([1.5,-5,"1e","7","1e999","nan"])"},
      {R"(["\u0041\u00e9\u4e2d\ud83d\udc1c"])", R"(["Aé中🐜"])"},
      {R"(["\ud83d\u0041\udc1c"])", "[\"\uFFFDA\uFFFD\"]"},
      {"[1]\\", "[1]"},
  };
  for (const auto& [text, compact] : cases) EXPECT_EQ(JSON::Parse(text).ToString(), compact) << text;
}

TEST(JSONParser, GivesNoneWithoutAContainer) {
  // A quoted literal is unwrapped once: what it holds is read as it stands.
  for (const char* text : {"", "12", "word", "\"text\"", "1,2", "\"a\",[1]", R"(""[1]"")"}) {
    EXPECT_TRUE(JSON::Parse(text) == nullptr) << text;
  }
}

TEST(JSONParser, RefusesMalformedText) {
  const std::pair<std::string, const char*> cases[] = {
      {"[1]]", "JSON Parse: Too many closing brackets"},
      {R"({"a)", "JSON Parse: Quotation marks seems to be messed up."},
      {R"(["a\)", "JSON Parse: Quotation marks seems to be messed up."},
      {R"(["\u12g4"])", "JSON Parse: A \\u escape needs four hexadecimal digits"},
      {R"(["\ud83d\u1)", "JSON Parse: A \\u escape needs four hexadecimal digits"},
      {std::string(1'000'000, '['), "JSON Parse: Nesting is too deep"},
      // Each root that closes takes the next one in, so they nest without an open bracket to count.
      {Repeated("[]", 500'000), "JSON Parse: Nesting is too deep"},
  };
  for (const auto& [text, message] : cases) {
    // The message is part of the contract and is compared in full. Accepted text is cut to 20
    // characters, since some cases are a million long.
    try {
      JSON::Parse(text);
      ADD_FAILURE() << "accepted " << text.substr(0, 20);
    } catch (const JSONParseError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  // Exactly MaxDepth levels are still allowed; the limit refuses only what goes beyond it.
  const std::string deepest = std::string(JSONNode::MaxDepth, '[') + std::string(JSONNode::MaxDepth, ']');
  EXPECT_EQ(JSON::Parse(deepest).ToString(), deepest);
}

TEST(JSONWriter, WritesNumbersInOneForm) {
  // Rounding hides the tail of 0.1 + 0.2, which is really 0.30000000000000004. Exponents start at
  // 1e15 and below 0.0001 and have at least two digits, and minus zero loses its sign.
  const std::pair<double, const char*> cases[] = {
      {2.5, "2.5"},    {0.1 + 0.2, "0.3"}, {0.0001, "0.0001"},     {1e-5, "1E-05"}, {1608249600750, "1608249600750"},
      {1e15, "1E+15"}, {-0.0, "0"},        {-1.5e300, "-1.5E+300"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(JSONNode(number).Value(), text);
}

TEST(JSONWriter, IndentsAllButInlineContainers) {
  JSONNode json = JSON::Parse(R"({"a":[1],"b":{},"c":{"d":[2]}})");
  // Inline also holds for what is inside: the list d is written on the same line.
  json["c"].SetInline(true);
  std::string text;
  json.WriteToStringBuilder(text, 0, 2, JSON_TEXTMODE::Indent);
  EXPECT_EQ(text, "{\n  \"a\" : [\n    1\n  ],\n  \"b\" : {\n  },\n  \"c\" : {\"d\":[2]}\n}");
  // Control characters without a short escape, such as \x01, and letters beyond ASCII pass through
  // unchanged.
  EXPECT_EQ(JSONNode::Escape("\"\\\b\t\n\f\r\x01é"), "\\\"\\\\\\b\\t\\n\\f\\r\x01é");
}

TEST(JSONNode, PlaceholdersAttachOnceAndOnlyWhenWritten) {
  JSONObject root;
  EXPECT_TRUE(root["a"]["b"] == nullptr);
  // The placeholder equals null in comparisons but doesn't report itself as null.
  EXPECT_FALSE(root["a"].IsNull());
  EXPECT_EQ(root["a"].ToInt(), 0);
  EXPECT_EQ(root["a"].AsString(), "");
  EXPECT_EQ(root.Count(), 0);

  JSONNode missing = root["a"];
  // This write attaches both missing levels, a and b. The handle has then done its work, so the
  // next Set through it leaves no trace in the document.
  missing["b"].Set("c", 5);
  missing.Set("late", 1);
  root["list"].Set(7, "x");
  // AsInt and AsBool write their default into the document, as the n and f in the result show,
  // whereas ToInt above leaves it untouched.
  EXPECT_EQ(root["n"].AsInt(), 0);
  EXPECT_FALSE(root["f"].AsBool());
  root["made"].AsArray().Add(1);
  EXPECT_EQ(root.ToString(), R"({"a":{"b":{"c":5}},"list":["x"],"n":0,"f":false,"made":[1]})");

  JSONObject nested;
  nested["rows"][0].Add(1);
  // The empty key can't be stored, but the attempt already turns the placeholder into an object.
  nested["keyless"].Set("", 1);
  EXPECT_EQ(nested.ToString(), R"({"rows":[[1]],"keyless":{}})");
}

TEST(JSONNode, ContainersIgnoreWhatTheyCannotStore) {
  // The constructor leaves out empty texts and empty keys. Set refuses null and keeps the old
  // value, yet it does store an empty text.
  JSONObject object{{"a", 1}, {"empty", ""}, {"", 2}};
  object.Set("a", JSONNull());
  object.Set("kept", "");
  // Index 5 doesn't exist, and an object has no key to add the value under, so nothing happens. An
  // existing index, as below, replaces the value.
  object.Set(5, 9);
  EXPECT_EQ(object.ToString(), R"({"a":1,"kept":""})");
  object.Set(0, 3);
  EXPECT_TRUE(object.Remove(1) == "");
  EXPECT_TRUE(object.Remove("kept") == nullptr);
  EXPECT_EQ(object.ToString(), R"({"a":3})");

  JSONArray array;
  // An array appends whatever it can't place: an index past the end, a negative one or a key. Only
  // the null is dropped.
  array.Set(5, 1);
  array.Set(-1, "");
  array.Set(0, nullptr);
  array.Set("key", 2);
  EXPECT_EQ(array.ToString(), R"([1,"",2])");
  EXPECT_TRUE(array.Contains(2));
  EXPECT_FALSE(array.Contains("2"));
  EXPECT_TRUE(array[-1] == nullptr);

  // An array can't be read as an object. The result is a null handle that ignores writes and
  // iterates over nothing.
  JSONObject none = array.AsObject();
  none.Set("a", 1);
  EXPECT_TRUE(none == nullptr);
  EXPECT_EQ(none.begin(), none.end());
}

TEST(JSONNode, LargeObjectsKeepTheirOrderThroughRemovals) {
  JSONObject object;
  for (int i = 99; i >= 0; --i) object.Set(std::to_string(i), i);
  // Removing every second entry shifts the places of those behind it, so the lookups below fail if
  // an index by key isn't kept up to date.
  for (int i = 0; i < 100; i += 2) object.Remove(std::to_string(i));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(object[std::to_string(i)].ToInt(), i % 2 ? i : 0);
  EXPECT_EQ(object.Keys().front(), "99");
}

TEST(JSONNode, ReadsAcrossKinds) {
  EXPECT_EQ(JSONNode("2.9").AsInt(), 2);
  EXPECT_EQ(JSONNode(-2.9).AsInt(), -2);
  EXPECT_EQ(JSONNode("abc").AsInt(), 0);
  EXPECT_EQ(JSONNode(" -1,234.5 ").AsDouble(), -1234.5);
  // Values that are too large saturate at the limit of the type, and fractions are cut towards
  // zero.
  EXPECT_EQ(JSONNode(1e30).AsInt(), INT32_MAX);
  EXPECT_EQ(JSONNode(-1e30).ToInt64(), INT64_MIN);
  EXPECT_EQ(JSONNode(int64_t{1608249600750}).ToInt64(), 1608249600750);
  // A number counts as true even when it is 0; of these, only the text false, whatever its case
  // and spaces, gives false. Comparing with true is stricter and needs a real boolean.
  EXPECT_TRUE(JSONNode(0).AsBool());
  EXPECT_FALSE(JSONNode(" FALSE ").AsBool());
  EXPECT_TRUE(JSONNode(true) == true);
  EXPECT_FALSE(JSONNode(1) == true);
  EXPECT_EQ(JSONNull().ToText(), std::nullopt);
  EXPECT_EQ(JSONNull().Value(), "null");
}

TEST(JSONNode, FromObjectMakesNumbersOfTheFourKindsOnly) {
  // Only int, int64_t, float and double become numbers. Smaller and unsigned integers give null
  // below, so callers have to convert them first.
  const JSONArray numbers{JSONNode::FromObject(-2), JSONNode::FromObject(int64_t{1608249600750}),
                          JSONNode::FromObject(0.5f), JSONNode::FromObject(2.5)};
  EXPECT_EQ(numbers.ToString(), "[-2,1608249600750,0.5,2.5]");
  EXPECT_TRUE(JSONNode::FromObject(true) == true);
  EXPECT_EQ(JSONNode::FromObject(std::string("a")).Value(), "a");
  EXPECT_TRUE(JSONNode::FromObject('a') == nullptr);
  EXPECT_TRUE(JSONNode::FromObject(uint8_t{1}) == nullptr);
  EXPECT_TRUE(JSONNode::FromObject(int16_t{1}) == nullptr);
  EXPECT_TRUE(JSONNode::FromObject(1u) == nullptr);
  EXPECT_TRUE(JSONNode::FromObject(std::vector<int>{1}) == nullptr);
}

TEST(JSONBasedClass, RecordsStandInDocumentsAsTheirJSON) {
  // A null document gives the record an empty object, so there is something to write to below.
  const auto record = std::make_shared<JSONObjectClass>(nullptr);
  const JSONObject document{{"record", record}};
  EXPECT_EQ(document.ToString(), R"({"record":{}})");

  // The document holds the record itself and no snapshot, so this later change appears in its
  // text.
  record->ToJSON().Set("a", 1);
  EXPECT_EQ(document.ToString(), R"({"record":{"a":1}})");
  EXPECT_TRUE(document["record"].IsObject());
  // The node says that it is an object, but indexing doesn't reach into the record's data.
  EXPECT_TRUE(document["record"]["a"] == nullptr);
  EXPECT_TRUE(JSONNode::FromObject(record) == record->Data());
  // Naming the base class calls its own version directly, past any override, and that one always
  // throws.
  EXPECT_THROW(record->JSONBasedClass::GetPageIndex("key"), std::logic_error);
}

}  // namespace
}  // namespace Tovrin::Libs::JSON
