/*
 * Gives typed access to the node tree of a content file and builds the messages for content that
 * does not fit. Each accessor checks the kind through Expect before it touches the node, and a
 * mismatch ends in Fail, which throws. Nodes do not know their parents, so Place finds a node's
 * path by searching down from the document's root.
 */
#include "engine/assets/data.h"

#include <fmt/core.h>

#include <array>

namespace engine {
namespace {

// Items of a list have empty keys and plain values have no children, so this can be asked of any
// kind of node.
const DataNode* MemberOf(const DataNode& map, std::string_view key) {
  for (const DataNode& member : map.children) {
    if (member.key == key) return &member;
  }
  return nullptr;
}

/// An item of a list goes by its name where it has one, which is easier to find than its number.
std::string StepTo(const DataNode& parent, std::size_t index) {
  const DataNode& child = parent.children[index];
  if (parent.kind == DataNode::Kind::Map) return "." + child.key;
  const DataNode* name = MemberOf(child, "name");
  return "[" + (name && !name->text.empty() ? name->text : std::to_string(index)) + "]";
}

// Compares addresses, not contents, so equal values in different places are told apart. An empty
// text means that the target is `from` itself, and nullopt that it is not below it; the steps are
// put in front on the way back up.
std::optional<std::string> PathTo(const DataNode& target, const DataNode& from) {
  if (&from == &target) return "";
  for (std::size_t index = 0; index < from.children.size(); ++index) {
    if (const auto rest = PathTo(target, from.children[index])) return StepTo(from, index) + *rest;
  }
  return std::nullopt;
}

std::string_view NameOf(DataNode::Kind kind) {
  // Must keep the order of DataNode::Kind, whose value is the index.
  constexpr std::array Names{"null", "true or false", "a number", "a text", "a list", "a map"};
  return Names[static_cast<std::size_t>(kind)];
}

}  // namespace

bool Data::Bool() const {
  Expect(Kind::Bool);
  return _node->number != 0;
}

double Data::Number() const {
  Expect(Kind::Number);
  return _node->number;
}

const std::string& Data::Text() const {
  Expect(Kind::Text);
  return _node->text;
}

std::vector<Data> Data::Items() const {
  Expect(Kind::List);
  std::vector<Data> items;
  items.reserve(_node->children.size());
  // Points into the document's nodes rather than copying them, and hands on the context.
  for (const DataNode& item : _node->children) items.emplace_back(item, *_document, _context);
  return items;
}

std::vector<Data> Data::Members() const {
  Expect(Kind::Map);
  std::vector<Data> members;
  members.reserve(_node->children.size());
  for (const DataNode& member : _node->children) {
    // Left out here, notes do not count as unknown fields in FieldReader::Finish.
    if (member.key != "note") members.emplace_back(member, *_document, _context);
  }
  return members;
}

std::optional<Data> Data::Find(std::string_view key) const {
  Expect(Kind::Map);
  const DataNode* member = MemberOf(*_node, key);
  return member ? std::optional(Data(*member, *_document, _context)) : std::nullopt;
}

Data Data::operator[](std::string_view key) const {
  const auto member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

std::string Data::Place() const {
  const std::string path = PathTo(*_node, _document->_root).value_or("");
  if (path.empty()) return _document->Name();
  // Drops the leading dot of a path from a map, so ".objects[Nest]" reads "objects[Nest]", while
  // "[2]" from a list stays whole.
  return _document->Name() + ": " + path.substr(path.front() == '.' ? 1 : 0);
}

void Data::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", Place(), problem)); }

void Data::Expect(Kind kind) const {
  if (KindOf() != kind) Fail(fmt::format("expected {}, found {}", NameOf(kind), NameOf(KindOf())));
}

}  // namespace engine
