#pragma once

#include <span>
#include <vector>

#include "engine/core/state.h"
#include "engine/scene/component.h"

namespace engine {

/// The base of a component T that is looked up when a frame is drawn, and so needs no callback of its own.
/// Joining and leaving the list take constant time.
template <class T>
class ListedComponent : public Component {
public:
  /// The live ones, in no particular order.
  static std::span<T* const> Live() { return State<List>().members; }

protected:
  void OnEnable() override {
    std::vector<T*>& members = State<List>().members;
    _place = members.size();
    members.push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    std::vector<T*>& members = State<List>().members;
    members[_place] = members.back();
    members[_place]->_place = _place;
    members.pop_back();
  }

private:
  struct List {
    std::vector<T*> members;
  };

  std::size_t _place = 0;
};

}  // namespace engine
