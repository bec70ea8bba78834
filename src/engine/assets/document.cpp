/*
 * Parses JSON straight into DataNodes through the parser's events, with no second tree in between.
 * Opening a map or list pushes its node on a stack, and each new value joins the node on top. A
 * key arrives before its value and waits in _key until Add takes it. A handler that returns false
 * stops the parser, and the stored problem becomes the ContentError.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/data.h"

namespace engine {
namespace {

// Also bounds the walks that recurse over the tree later, such as the search for a node's path.
// The 101st open level is refused.
constexpr std::size_t DeepestNesting = 100;

/// Receives the parser's events and grows the tree from them.
class TreeGrower final : public nlohmann::json_sax<nlohmann::json> {
  using Kind = DataNode::Kind;

public:
  explicit TreeGrower(DataNode& root) : _root(root) {}

  bool null() override { return Leaf(Kind::Null, 0); }
  bool boolean(bool value) override { return Leaf(Kind::Bool, value); }
  // Every number is kept as a double, so integers beyond 2^53 may be rounded.
  bool number_integer(number_integer_t value) override { return Leaf(Kind::Number, static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Leaf(Kind::Number, static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Leaf(Kind::Number, value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Kind::Map); }
  bool start_array(std::size_t) override { return Open(Kind::List); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool string(string_t& value) override {
    Add(Kind::Text).text = value;
    return true;
  }

  // Searching the members already there is enough, since the last one is added before the next key
  // comes.
  bool key(string_t& value) override {
    _key = value;
    const auto& members = _open.back()->children;
    const bool repeated = std::any_of(members.begin(), members.end(), [&](auto& other) { return other.key == value; });
    return !repeated || Refuse("the key \"" + value + "\" is given twice in one map");
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string message = error.what();
    // Cuts off the library's bracketed error id and keeps the text with line and column.
    return Refuse(message.substr(message.find("] ") + 2));
  }

  const std::string& Problem() const { return _problem; }

private:
  DataNode& Add(Kind kind) {
    DataNode& node = _open.empty() ? _root : _open.back()->children.emplace_back();
    node.kind = kind;
    // Taking the key empties it, so that items of a list, which have none, do not inherit the last
    // one.
    node.key = std::exchange(_key, {});
    return node;
  }

  bool Leaf(Kind kind, double number) {
    Add(kind).number = number;
    return true;
  }

  bool Open(Kind kind) {
    // The pointer stays valid while it is on the stack: only the innermost open node gains
    // children, so the vector that holds an open node does not grow.
    _open.push_back(&Add(kind));
    return _open.size() <= DeepestNesting || Refuse("nested too deeply");
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  bool Refuse(std::string problem) {
    _problem = std::move(problem);
    return false;
  }

  DataNode& _root;
  std::vector<DataNode*> _open;
  std::string _key;
  std::string _problem;
};

}  // namespace

Document::Document(std::string_view json, std::string name) : _name(std::move(name)) {
  TreeGrower grower(_root);
  // Uses _name, because the parameter has been moved from.
  if (!nlohmann::json::sax_parse(json, &grower)) throw ContentError(_name + ": " + grower.Problem());
}

}  // namespace engine
