/*
 * Resolves names and paths from scene data to objects and components by breadth-first search over
 * the object tree. A search from an owner widens through its ancestors up to the scene's roots,
 * while a path walks one step at a time, each step starting from the object that the last one
 * found. A missing or ambiguous object ends in place.Fail, which must not return.
 */
#include "engine/scene/object_search.h"

#include <fmt/core.h>

#include "engine/assets/type_registry.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct Search {
  const ObjectFilter& filter;
  std::string_view what;
  const Data& place;

  /// Level by level from `level` down, leaving out a subtree that has been searched already.
  SceneObject* Descend(std::vector<SceneObject*> level, const SceneObject* searched = nullptr) const {
    for (std::vector<SceneObject*> next; !level.empty(); level.swap(next), next.clear()) {
      // The level is read to its end before a match is returned, so that a second match on it is
      // noticed. One on a deeper level is not, as the nearer object wins.
      SceneObject* found = nullptr;
      for (SceneObject* object : level) {
        // Skipping an object also leaves out everything below it, since its children are not added
        // to the next level.
        if (object == searched || object->IsDoomed()) continue;
        // The exchange gives back the previous match: null for the first, which passes, and an
        // object for the second, which fails.
        if (filter(*object) && std::exchange(found, object)) place.Fail(fmt::format("there is more than one {}", what));
        next.insert(next.end(), object->Children().begin(), object->Children().end());
      }
      if (found) return found;
    }
    return nullptr;
  }
};

ObjectFilter Named(std::string_view name) {
  // The filter holds a view, so it must not outlive the text of the name.
  return [name](const SceneObject& object) { return object.Name() == name; };
}

std::string Describe(std::string_view name) { return fmt::format("object \"{}\"", name); }

SceneObject& Step(SceneObject& from, std::string_view name, const Data& place) {
  if (name == ".") return from;
  SceneObject* found =
      name == ".." ? from.Parent() : Search{Named(name), Describe(name), place}.Descend(from.Children());
  if (!found) place.Fail(fmt::format("there is no {} in \"{}\"", Describe(name), from.Name()));
  return *found;
}

}  // namespace

SceneObject& FindReferenced(SceneObject& owner, std::string_view reference, const Data& place) {
  const std::size_t slash = reference.find('/');
  const std::string_view first = reference.substr(0, slash);
  if (first == "." || first == "..") return FindPathBelow(owner, reference, place);

  SceneObject& found = FindNearest(owner, Named(first), Describe(first), place);
  return slash == std::string_view::npos ? found : FindPathBelow(found, reference.substr(slash + 1), place);
}

SceneObject& FindPathBelow(SceneObject& top, std::string_view path, const Data& place) {
  const std::size_t slash = path.find('/');
  SceneObject& found = Step(top, path.substr(0, slash), place);
  return slash == std::string_view::npos ? found : FindPathBelow(found, path.substr(slash + 1), place);
}

SceneObject& FindNearest(SceneObject& owner, const ObjectFilter& filter, std::string_view what, const Data& place) {
  const Search search{filter, what, place};
  const SceneObject* searched = nullptr;
  // With an owner C under B under A, this searches C and below, then B without C's subtree, then A
  // without B's.
  for (SceneObject* scope = &owner; scope; searched = scope, scope = scope->Parent()) {
    if (SceneObject* found = search.Descend({scope}, searched)) return *found;
  }
  // By now `searched` is the topmost ancestor, so just the other roots are left to go through.
  if (SceneObject* found = search.Descend(owner.ContainingScene().Roots(), searched)) return *found;
  place.Fail(fmt::format("there is no {}", what));
}

Component* FindComponent(const SceneObject& object, const TypeInfo& type) {
  for (const auto& component : object.Components()) {
    const Component& candidate = *component;
    // The typeid is that of the actual class, not of Component. A component whose type is not
    // registered is passed over.
    const TypeInfo* actual = Types().Find(typeid(candidate));
    if (actual && actual->IsA(type)) return component.get();
  }
  return nullptr;
}

Entity& FindPart(SceneObject& object, const TypeInfo& type, const Data& place) {
  if (type.id == typeid(SceneObject)) return object;
  Component* component = FindComponent(object, type);
  if (!component) place.Fail(fmt::format("\"{}\" has no {}", object.Name(), type.name));
  return *component;
}

}  // namespace engine
