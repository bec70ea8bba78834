#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Document;
class SceneObject;

/// A fault in a content file. The message begins with the file and the place.
class ContentError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// What reading a component's fields needs beside the data.
struct ReadContext {
  /// Where the search for the objects that the data names begins.
  SceneObject* owner = nullptr;
  /// Checks that run once every field of the scene or template has been read.
  std::vector<std::function<void()>> afterLoad;
};

struct DataNode {
  enum class Kind : std::uint8_t { Null, Bool, Number, Text, List, Map };

  Kind kind = Kind::Null;
  double number = 0;
  std::string text;
  std::string key;
  std::vector<DataNode> children;
};

/// A view of one value in a content file that knows where it stands. Asking it for what it is not throws a
/// ContentError that names the file and the place. It is valid for as long as its Document lives.
class Data {
public:
  using Kind = DataNode::Kind;

  Data(const DataNode& node, const Document& document, ReadContext* context = nullptr)
      : _node(&node), _document(&document), _context(context) {}

  Kind KindOf() const { return _node->kind; }
  bool IsNull() const { return KindOf() == Kind::Null; }
  bool IsBool() const { return KindOf() == Kind::Bool; }
  bool IsNumber() const { return KindOf() == Kind::Number; }
  bool IsText() const { return KindOf() == Kind::Text; }
  bool IsList() const { return KindOf() == Kind::List; }
  bool IsMap() const { return KindOf() == Kind::Map; }

  bool Bool() const;
  double Number() const;
  const std::string& Text() const;

  /// The items of a list.
  std::vector<Data> Items() const;
  /// The values of a map in the order written, each knowing its Key. Members called "note" are for people only.
  std::vector<Data> Members() const;
  const std::string& Key() const { return _node->key; }

  /// A member of a map that may be absent, and one that must be there.
  std::optional<Data> Find(std::string_view key) const;
  Data operator[](std::string_view key) const;

  /// Read as any type that "engine/assets/reader.h" knows, which defines these two.
  template <class T>
  T As() const;
  template <class T>
  void ReadInto(T& value) const;

  /// Such as "scenes/game.json: objects[Nest].components.AntNest._ant".
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view problem) const;
  void Expect(Kind kind) const;

  /// Empty outside a scene or template.
  ReadContext* Context() const { return _context; }
  Data With(ReadContext& context) const { return {*_node, *_document, &context}; }

private:
  const DataNode* _node;
  const Document* _document;
  ReadContext* _context;
};

/// A parsed content file.
class Document {
public:
  /// `name` is what errors call it. Throws a ContentError, with line and column, for text that is not JSON.
  Document(std::string_view json, std::string name);

  Data Root() const { return {_root, *this}; }
  const std::string& Name() const { return _name; }

private:
  friend class Data;

  std::string _name;
  DataNode _root;
};

}  // namespace engine
