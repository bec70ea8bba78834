#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class Scene;
template <class T>
class TypeBuilder;

enum class TransformChange { Local, Parent, Children };

/// What an object keeps when it changes its parent: its place in the world, or its local values.
enum class Keep { World, Local };

/// Marks for objects that are the program's own and no part of the scene's content.
enum class HideFlags : std::uint8_t { None, NotEditable, HideAndDontSave };

/// A node of a scene: a name, a transform relative to its parent, children and components.
/// The world owns it. Refer to it with a Ref, and keep a pointer or reference no longer than the frame.
class SceneObject final : public Entity {
public:
  static void Describe(TypeBuilder<SceneObject>& type);

  /// A new, empty object: the last child of `parent`, or a root of the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  /// Stops the object and everything below it at once, and removes them at the end of the frame.
  void Destroy();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  HideFlags Flags() const { return _flags; }
  void SetFlags(HideFlags flags) { _flags = flags; }

  /// The object's own switch. It is active in the scene when its ancestors' switches are on too.
  bool IsActive() const { return _active; }
  void SetActive(bool active);
  bool IsActiveInScene() const { return _activeInScene; }

  // The hierarchy.

  SceneObject* Parent() const { return _parent; }
  /// Makes it the last child of `parent`, or with none a root of its scene. Throws when `parent` is the object itself
  /// or lies below it. Under a parent that is scaled to nothing, the world cannot be kept and the local values are.
  void SetParent(SceneObject* parent, Keep keep = Keep::World);

  /// Children that were destroyed in this frame are still listed. Copy the list before changing it in a loop.
  const std::vector<SceneObject*>& Children() const { return _children; }
  /// Throws when there is no such child.
  SceneObject& Child(std::size_t index) const;
  /// The first direct child of that name.
  SceneObject* FindChild(std::string_view name) const;
  /// Whether it is `ancestor` or lies below it.
  bool IsWithin(const SceneObject& ancestor) const;

  int SiblingIndex() const;
  /// An index beyond either end means that end.
  void SetSiblingIndex(int index);

  Scene& ContainingScene() const;
  /// Moves its root into the part of the world that no scene load replaces.
  void KeepOnSceneLoad();
  bool IsKeptOnSceneLoad() const;

  // The transform. Setting a value that it already has changes nothing.

  Vec3 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return _parent ? Vec3(WorldMatrix()[3]) : _position; }
  void SetPosition(Vec3 position);
  Quat Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
  void SetRotation(Quat rotation);
  /// The product of the scales from the root down.
  Vec3 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  /// Turns to face a point; stays as it is when it stands on that point.
  void LookAt(Vec3 point);

  /// From local space to the world. Worked out when asked for, and kept until something above it moves.
  const Mat4& WorldMatrix() const {
    if (_worldIsStale) RefreshWorldMatrix();
    return _world;
  }

  // Components. T may be any base class or interface.

  /// Adds a component, whose OnCreate and OnEnable run inside the call.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Throws, naming the object and the type, when there is none.
  template <class T>
  T& Require() const {
    T* match = Get<T>();
    if (!match) ThrowMissing(typeid(T));
    return *match;
  }

  /// The first on this object or below it, depth first, active or not.
  template <class T>
  T* FindBelow() const {
    T* match = Get<T>();
    for (auto child = _children.begin(); !match && child != _children.end(); ++child) match = (*child)->FindBelow<T>();
    return match;
  }

  /// The nearest on this object or above it.
  template <class T>
  T* FindAbove() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->FindAbove<T>();
  }

private:
  friend class Component;
  friend class SceneBuilder;
  friend class Scenes;
  friend class World;

  explicit SceneObject(std::string name);

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;
  void Link(SceneObject* parent, Scene* scene);
  void Unlink();
  void DoomSubtree();
  void RefreshActivity();
  void Moved(TransformChange change);
  void Tell(TransformChange change);
  void MarkWorldStale();
  void RefreshWorldMatrix() const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Vec3 _position{0};
  Quat _rotation = NoRotation;
  Vec3 _scale{1};
  mutable bool _worldIsStale = true;
  bool _active = true;
  bool _activeInScene = true;
  bool _watched = false;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  mutable Mat4 _world{1};
  std::vector<std::unique_ptr<Component>> _components;
  /// Set for roots only.
  Scene* _scene = nullptr;
  std::string _name;
  std::string _tag;
  int _layer = 0;
  HideFlags _flags = HideFlags::None;
  std::size_t _indexInWorld = 0;
};

}  // namespace engine
