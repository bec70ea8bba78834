/*
 * Keeps both ends of a connection in step: each change to one node's outputs is matched in the
 * other's inputs.
 */
#include "gameflow/node.h"

namespace Tovrin::GameFlow {

Node* Node::GetValue(Port port) const { return Connections(port).empty() ? nullptr : Connections(port).front(); }

void Node::Connect(Node& target) {
  Link(target);
  // The link is in place before the hooks run, so a hook can undo it.
  OnCreateConnection(*this, target);
  target.OnCreateConnection(*this, target);
}

void Node::Disconnect(Node& target) {
  // With nothing to remove, no hook runs.
  if (std::erase(_outputs, &target) == 0) return;
  std::erase(target._inputs, this);
  OnRemoveConnection(Port::Output);
  target.OnRemoveConnection(Port::Input);
}

void Node::Link(Node& target) {
  _outputs.push_back(&target);
  target._inputs.push_back(this);
}

}  // namespace Tovrin::GameFlow
