#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tovrin::Libs::JSON {

class JSONArray;
class JSONBasedClass;
class JSONObject;
struct NodeBody;

template <class T>
concept NumberOrBool = std::is_arithmetic_v<T>;

enum class JSON_TEXTMODE { Compact, Indent };

/// What the parser throws for malformed text.
class JSONParseError : public std::runtime_error {
public:
  using runtime_error::runtime_error;
};

/// A handle to one node of a JSON document, or to none. Copies share the node, which lives as long as a handle or a
/// container holds it; a container must not be put inside itself. One document belongs to one thread at a time.
///
/// The model is forgiving. No read fails: a missing key or index gives a placeholder, and a wrong kind gives 0,
/// false, none or the empty text. None, JSONNull and placeholders are "null-like": they equal `nullptr`, and storing
/// one does nothing. Writing into a placeholder attaches it to its parent, so missing levels build themselves:
///
///     JSONObject save{{"version", 2}};
///     save["nest"].Set("ants", 5);              // {"version":2,"nest":{"ants":5}}
///     int level = save["level"].ToInt();        // 0
class JSONNode {
public:
  JSONNode() = default;
  JSONNode(std::nullptr_t) {}
  JSONNode(std::string text);
  JSONNode(std::string_view text) : JSONNode(std::string(text)) {}
  JSONNode(const char* text) : JSONNode(text ? JSONNode(std::string(text)) : JSONNode()) {}
  template <NumberOrBool T>
  JSONNode(T value) : JSONNode(std::is_same_v<T, bool> ? FromBool(value != T()) : FromNumber(double(value))) {}
  template <std::convertible_to<JSONNode> T>
  JSONNode(const std::optional<T>& value) : JSONNode(value ? JSONNode(*value) : JSONNode()) {}
  /// A record stands in a document as itself and is written as its ToJSON().
  template <std::derived_from<JSONBasedClass> T>
  JSONNode(std::shared_ptr<T> record) : JSONNode(FromRecord(std::move(record))) {}

  JSONNode(const JSONNode&) = default;
  JSONNode(JSONNode&&) = default;
  /// Assignment repoints a handle. `json["key"] = value` would change nothing and so does not compile: use Set.
  JSONNode& operator=(const JSONNode&) & = default;
  JSONNode& operator=(JSONNode&&) & = default;

  /// The root container of `text`, or none when it has none (the empty text, `12`, `1,2`). Keys and words need no
  /// quotation marks, and members are stored with Add, so nulls disappear. Throws JSONParseError for a surplus
  /// closing bracket, an open quotation, a broken \u escape, and nesting beyond MaxDepth.
  static JSONNode Parse(std::string_view text);
  static constexpr size_t MaxDepth = 512;

  /// A record's ToJSON(), and the node of a node, a text, a boolean, or a number of the four kinds that documents
  /// are made of: int32_t, int64_t, float and double. None for anything else, a char or a uint8_t included.
  template <class T>
  static JSONNode FromObject(const T& value) {
    if constexpr (std::derived_from<T, JSONBasedClass>) {
      return value.ToJSON();
    } else if constexpr (std::is_arithmetic_v<T>) {
      constexpr bool isWhole = std::signed_integral<T> && (sizeof(T) == 4 || sizeof(T) == 8);
      if constexpr (std::same_as<T, bool> || std::floating_point<T> || isWhole) return JSONNode(value);
      return {};
    } else if constexpr (std::convertible_to<T, JSONNode>) {
      return JSONNode(value).WithoutRecord();
    } else {
      return {};
    }
  }

  /// `text` as it stands between quotation marks. Only quotation marks, backslashes and \b \t \n \f \r are escaped.
  static std::string Escape(std::string_view text);

  bool IsNullLike() const;
  /// True for JSONNull alone; a missing value is tested with IsNullLike or against `nullptr`.
  bool IsNull() const;
  bool IsArray() const;
  bool IsObject() const;

  /// A member of an object. A missing key, and any key of an array, gives a placeholder; a leaf gives none.
  JSONNode operator[](std::string_view key) const;
  /// An element of an array (out of range: a placeholder) or the value of an object's n-th member (none).
  JSONNode operator[](int index) const;
  int Count() const;
  std::vector<JSONNode> Children() const;

  /// Adds or replaces a member of an object; an array appends.
  void Set(std::string_view key, JSONNode value);
  /// Replaces the n-th child. Out of range, an array appends and an object does nothing.
  void Set(int index, JSONNode value);
  /// As Set, but an object also ignores the empty key and the empty text.
  void Add(std::string_view key, JSONNode item);
  /// Appends to an array, which a placeholder becomes first.
  void Add(JSONNode item);
  /// Add, giving the node itself for chaining (a record gives none).
  JSONNode Accumulate(std::string_view key, JSONNode item);
  /// The removed child, or none.
  JSONNode Remove(std::string_view key);
  JSONNode Remove(int index);

  /// Plain reads, which never change the document. Null-like gives 0, false or nothing. Texts are read as numbers
  /// where they can be; integers are truncated and held to their range. A text other than "true" and "false" is
  /// true unless it is empty, and so is every number, 0 included.
  double ToDouble() const;
  int ToInt() const;
  int64_t ToInt64() const;
  bool ToBool() const;
  std::optional<std::string> ToText() const;

  /// Reads that create: as above, but a placeholder attaches 0, false or a new container to its parent first.
  double AsDouble() const;
  int AsInt() const;
  bool AsBool() const;
  /// None for a node of another kind. A record's AsObject is its ToJSON().
  JSONArray AsArray() const;
  JSONObject AsObject() const;

  /// The record that this node is, when it is a T.
  template <class T>
  std::shared_ptr<T> AsRecord() const {
    return std::dynamic_pointer_cast<T>(Record());
  }

  /// A text's content, the JSON text of any other node, and the empty text for none and a placeholder.
  std::string Value() const;
  std::string Stringified() const { return Value(); }
  /// Value, except that a record gives the empty text.
  std::string AsString() const;

  /// The compact JSON text; null-like is "null".
  std::string ToString() const;
  /// Appends the JSON text. In Indent mode the node stands `indent` blanks deep and each level adds `indentStep`.
  void WriteToStringBuilder(std::string& builder, int indent, int indentStep, JSON_TEXTMODE mode) const;
  /// Makes a container and all that it holds compact even inside an indented text.
  void SetInline(bool isInline);

  /// Null-like nodes equal each other, texts and numbers compare by value, all else by identity. A boolean node
  /// equals the plain `bool` of its value.
  bool operator==(const JSONNode& other) const;
  template <std::same_as<bool> Bool>
  bool operator==(Bool value) const {
    return HoldsBool(value);
  }
  size_t GetHashCode() const;

protected:
  explicit JSONNode(std::shared_ptr<NodeBody> body) : _body(std::move(body)) {}

  /// The node's content when it is of that kind, else null.
  template <class Kind>
  Kind* If() const;

private:
  static JSONNode FromBool(bool value);
  static JSONNode FromNumber(double value);
  static JSONNode FromRecord(std::shared_ptr<JSONBasedClass> record);

  std::shared_ptr<JSONBasedClass> Record() const;
  JSONNode WithoutRecord() const;
  bool HoldsBool(bool value) const;
  JSONNode Placeholder(std::optional<std::string> key) const;
  void Attach(JSONNode value) const;

  std::shared_ptr<NodeBody> _body;
};

/// A handle to an ordered list of nodes. It starts as a new empty array; `nullptr` makes it none, which reads as
/// empty and ignores writes.
class JSONArray : public JSONNode {
public:
  JSONArray();
  JSONArray(std::nullptr_t) {}
  JSONArray(std::initializer_list<JSONNode> items);

  bool Contains(const JSONNode& node) const;
  const JSONNode* begin() const;
  const JSONNode* end() const { return begin() + Count(); }

private:
  friend JSONNode;
  explicit JSONArray(std::shared_ptr<NodeBody> body) : JSONNode(std::move(body)) {}
};

/// A handle to named nodes, kept in the order in which their keys were added. It starts as a new empty object;
/// `nullptr` makes it none, which reads as empty and ignores writes.
class JSONObject : public JSONNode {
public:
  using Member = std::pair<std::string, JSONNode>;

  JSONObject();
  JSONObject(std::nullptr_t) {}
  /// The members are stored with Add.
  JSONObject(std::initializer_list<std::pair<std::string_view, JSONNode>> members);

  bool Has(std::string_view key) const;
  std::vector<std::string> Keys() const;
  const Member* begin() const;
  const Member* end() const { return begin() + Count(); }

private:
  friend JSONNode;
  explicit JSONObject(std::shared_ptr<NodeBody> body) : JSONNode(std::move(body)) {}
};

/// A leaf made of one plain value. Values convert to nodes by themselves; these name the kind where that reads better.
template <class Plain>
class JSONLeaf : public JSONNode {
public:
  explicit JSONLeaf(Plain value) : JSONNode(std::move(value)) {}
};
using JSONString = JSONLeaf<std::string>;
using JSONNumber = JSONLeaf<double>;
using JSONBool = JSONLeaf<bool>;

/// The null leaf. No container stores it.
class JSONNull : public JSONNode {
public:
  JSONNull();
};

/// The short way to the parser.
struct JSON {
  static JSONNode Parse(std::string_view text) { return JSONNode::Parse(text); }
};

}  // namespace Tovrin::Libs::JSON

namespace Tovrin {
using Libs::JSON::JSONArray;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONObject;
}  // namespace Tovrin
