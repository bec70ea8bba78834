#pragma once

#include <string>
#include <vector>

namespace Tovrin::GameFlow {

enum class Port { Input, Output };

/// A node of a graph, with one input and one output port. Nodes that are connected must share an owner: a connection
/// does not keep its ends alive.
class Node {
public:
  explicit Node(std::string name) : _name(std::move(name)) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  const std::string& Name() const { return _name; }

  /// The nodes at the other ends of a port's connections, in the order in which those were made.
  const std::vector<Node*>& Connections(Port port) const { return port == Port::Input ? _inputs : _outputs; }
  /// The first of them, or null.
  virtual Node* GetValue(Port port) const;

  /// Edit the connection from this node's output to the input of `target`, and tell both nodes.
  void Connect(Node& target);
  void Disconnect(Node& target);

protected:
  virtual void OnCreateConnection(Node& /*from*/, Node& /*to*/) {}
  virtual void OnRemoveConnection(Port /*port*/) {}

private:
  friend class GameFlowGraph;

  /// Connects without telling anybody: loading a graph is no edit.
  void Link(Node& target);

  std::string _name;
  std::vector<Node*> _inputs;
  std::vector<Node*> _outputs;
};

}  // namespace Tovrin::GameFlow
