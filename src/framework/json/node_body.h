#pragma once

#include <variant>

#include "framework/collections/dictionary.h"
#include "framework/json/json_node.h"

namespace Tovrin::Libs::JSON {

struct NullBody {};

struct ArrayBody {
  std::vector<JSONNode> items;
  bool isInline = false;
};

struct ObjectBody {
  Dictionary<std::string, JSONNode> members;
  bool isInline = false;
};

/// The placeholder for a missing key or index. It lets go of its parent when it attaches, so it attaches once.
struct JSONLazyCreator {
  JSONNode parent;
  std::optional<std::string> key;
};

using RecordBody = std::shared_ptr<JSONBasedClass>;

/// What a JSONNode points to. Private to the JSON model.
struct NodeBody {
  template <class Kind>
  explicit NodeBody(Kind kind) : content(std::in_place_type<Kind>, std::move(kind)) {}

  std::variant<NullBody, bool, double, std::string, ArrayBody, ObjectBody, JSONLazyCreator, RecordBody> content;
};

template <class Kind>
Kind* JSONNode::If() const {
  return _body ? std::get_if<Kind>(&_body->content) : nullptr;
}

}  // namespace Tovrin::Libs::JSON
