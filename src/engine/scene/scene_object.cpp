/*
 * Keeps the tree of scene objects consistent: links to parents and scenes, inherited activity,
 * cached world matrices and the first half of destruction. A changed transform goes through Moved,
 * which marks the caches below it stale and then tells the components; a matrix is rebuilt when it
 * is next read. Destroy dooms a subtree and queues its top with the World, which frees it later. A
 * linked object stands in one list, its parent's children or its scene's roots, so a move is an
 * Unlink followed by a Link.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/type_builder.h"
#include "engine/core/state.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// One zero axis is enough: (2, 0, 5) gives 0. Such a scale cannot be divided by, nor its matrix
// inverted.
bool IsFlat(Vec3 scale) { return scale.x * scale.y * scale.z == 0; }

}  // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
  // These four go through setters because activity, caches and callbacks depend on them; nothing
  // here is derived from the plain fields.
  type.Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
      .Property("rotation", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
      .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
      .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
      .Field("name", &SceneObject::_name)
      .Field("tag", &SceneObject::_tag)
      .Field("layer", &SceneObject::_layer)
      .Operation("SetActive", &SceneObject::SetActive)
      .Operation("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  return State<World>().CreateObject(std::move(name), parent, Scenes::Active());
}

void SceneObject::Destroy() {
  // Keeps an object from being queued twice. A child doomed along with its ancestor is not queued
  // itself, but goes with the ancestor.
  if (IsDoomed()) return;
  DoomSubtree();
  State<World>().RemoveAtEndOfFrame(*this);
}

// Only marks and stops; OnDestroy follows in World::Retire, and the child lists stay as they are
// until then.
void SceneObject::DoomSubtree() {
  Doom();
  for (const auto& component : _components) {
    component->Doom();
    component->StopAllRoutines();
  }
  for (SceneObject* child : _children) child->DoomSubtree();
}

void SceneObject::SetActive(bool active) {
  _active = active;
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  const bool active = _active && (!_parent || _parent->_activeInScene);
  // When the result is unchanged, so is everything below: switching a child off under an inactive
  // parent sets only its own switch. The new state is stored before any callback can ask for it.
  if (std::exchange(_activeInScene, active) == active) return;

  // Callbacks may add components and rearrange children, so neither list is walked by iterator.
  for (std::size_t index = 0; index < _components.size(); ++index) {
    if (!_activeInScene) _components[index]->StopAllRoutines();
    _components[index]->RefreshLive();
  }
  for (SceneObject* child : std::vector(_children)) child->RefreshActivity();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent && parent->IsWithin(*this)) {
    throw std::invalid_argument(fmt::format(R"("{}" cannot go below itself, into "{}")", _name, parent->_name));
  }
  // Only the new parent's scale matters here, because the calculation below divides by it.
  const bool keepsWorld = keep == Keep::World && !(parent && IsFlat(parent->WorldScale()));
  if (keepsWorld && parent != _parent) {
    // Read before relinking, while the old parent still determines them. An object at x = 12 moved
    // below an unrotated, unscaled parent at x = 10 gets the local x = 2.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    _position = parent ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(position, 1)) : position;
    _rotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
    _scale = parent ? scale / parent->WorldScale() : scale;
  }

  // A child has no scene of its own, so the scene is found through the old parents; a child set
  // free becomes a root there.
  Scene& scene = ContainingScene();
  Unlink();
  Link(parent, &scene);
  // Outside its doomed ancestor it would no longer be reached through it, so it is queued in its
  // own right.
  if (IsDoomed()) State<World>().RemoveAtEndOfFrame(*this);
  Moved(TransformChange::Parent);
  RefreshActivity();
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

// Sets either _parent or _scene and clears the other, which Siblings relies on. Callers must bring
// activity and world matrices up to date themselves.
void SceneObject::Link(SceneObject* parent, Scene* scene) {
  _parent = parent;
  _scene = parent ? nullptr : scene;
  Siblings().push_back(this);
  if (_parent) _parent->Tell(TransformChange::Children);
}

// Leaves _parent and _scene pointing to the old place, so a Link or the object's end must follow.
void SceneObject::Unlink() {
  std::vector<SceneObject*>& siblings = Siblings();
  siblings.erase(siblings.begin() + SiblingIndex());
  if (_parent) _parent->Tell(TransformChange::Children);
}

SceneObject& SceneObject::Child(std::size_t index) const {
  if (index >= _children.size()) throw std::out_of_range(fmt::format("\"{}\" has no child {}", _name, index));
  return *_children[index];
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  const auto child = std::find_if(_children.begin(), _children.end(), [&](auto* each) { return each->_name == name; });
  return child == _children.end() ? nullptr : *child;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  const std::vector<SceneObject*>& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  siblings.erase(siblings.begin() + SiblingIndex());
  // The size is taken after the erase: of three siblings two remain, so index 5 becomes 2, the
  // end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (_parent) _parent->Tell(TransformChange::Children);
}

Scene& SceneObject::ContainingScene() const { return _parent ? _parent->ContainingScene() : *_scene; }

void SceneObject::KeepOnSceneLoad() {
  if (_parent) return _parent->KeepOnSceneLoad();
  // A root stays a root, so neither its transform nor its activity needs refreshing.
  Unlink();
  Link(nullptr, &State<World>().KeptScene());
}

bool SceneObject::IsKeptOnSceneLoad() const { return &ContainingScene() == &State<World>().KeptScene(); }

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) Moved(TransformChange::Local);
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) Moved(TransformChange::Local);
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) Moved(TransformChange::Local);
}

void SceneObject::SetPosition(Vec3 position) {
  if (!_parent) return SetLocalPosition(position);
  // Below a flat parent a world position has no local counterpart, and the object stays where it
  // is.
  if (!IsFlat(_parent->WorldScale())) SetLocalPosition(glm::inverse(_parent->WorldMatrix()) * Vec4(position, 1));
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point) {
  const Vec3 direction = point - Position();
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

void SceneObject::Moved(TransformChange change) {
  // Comes first, so that components that read the world matrix when told already get the new one.
  MarkWorldStale();
  Tell(change);
}

void SceneObject::Tell(TransformChange change) {
  for (std::size_t index = 0; _watched && index < _components.size(); ++index) {
    _components[index]->OnTransformChanged(change);
  }
}

// Everything below a stale object is stale too, so an object that moves in every frame marks its subtree only once
// for each time that it is looked at.
void SceneObject::MarkWorldStale() {
  // Stopping here relies on RefreshWorldMatrix, which refreshes the parents first: nothing fresh
  // ever lies below something stale.
  if (std::exchange(_worldIsStale, true)) return;
  for (SceneObject* child : _children) child->MarkWorldStale();
}

void SceneObject::RefreshWorldMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(_rotation);
  // Scales first, then rotates, then moves: with scale 2, no rotation and position x = 1, the
  // local x = 3 becomes 7.
  const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                   Vec4(_position, 1));
  _world = _parent ? _parent->WorldMatrix() * local : local;
  _worldIsStale = false;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_owner = this;
  return *_components.emplace_back(std::move(component));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  // Set before OnCreate, so that a component that is doomed during that call still gets its
  // OnDestroy.
  added._created = true;
  Guarded([&] { added.OnCreate(); });
  added.RefreshLive();
  return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("\"{}\" has no {}", _name, ReadableName(type)));
}

}  // namespace engine
