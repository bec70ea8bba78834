#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The callbacks that come round again and again.
enum class Phase : std::uint8_t { FixedStep, Frame, LateFrame };

/// One behaviour of a scene object. A component overrides the callbacks that it needs; the others cost nothing.
///
/// Each callback reaches the components of the world by their Order, and then in the order of their creation, which
/// in a scene is the order of its file. An exception in a callback is logged and ends that call only.
/// A component is *live* while it is enabled and its object is active in the scene.
class Component : public Entity {
public:
  static void Describe(TypeBuilder<Component>& type);

  /// Valid from the end of the constructor on.
  SceneObject& Owner() const { return *_owner; }

  /// Another component of the same object: one that may be absent, and one whose absence throws.
  template <class T>
  T* Get() const {
    return _owner->Get<T>();
  }
  template <class T>
  T& Require() const {
    return _owner->Require<T>();
  }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsLive() const { return _live; }

  /// Lower comes first; 0 unless the scene says "order".
  int Order() const { return _order; }

  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait now, and the rest in later frames. It ends when the component is destroyed
  /// or its object becomes inactive, and on an inactive object it does not start: that is logged as an error.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();

  /// A routine that calls `action` after a span of game time.
  RoutineId RunAfter(double seconds, std::function<void()> action);

protected:
  /// Once, active or not, when every field of its scene or template is set and before any of those is enabled.
  virtual void OnCreate() {}
  /// Each time it becomes live, and each time it stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, when it is live, before its first per-frame callback.
  virtual void OnStart() {}

  /// While it is live.
  virtual void OnFixedStep() { SetCalledIn(Phase::FixedStep, false); }
  virtual void OnFrame() { SetCalledIn(Phase::Frame, false); }
  virtual void OnLateFrame() { SetCalledIn(Phase::LateFrame, false); }

  /// The application's events, live or not.
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  /// Last of all, while everything that is destroyed with it can still be reached.
  virtual void OnDestroy() {}

  /// After WatchTransform: the object's own transform, parent or list of children has changed.
  virtual void OnTransformChanged(TransformChange /*change*/) {}
  void WatchTransform() { _owner->_watched = true; }

  /// Lets a component that has nothing to do rest from one of the per-frame callbacks, and wake up again.
  void SetCalledIn(Phase phase, bool called);

private:
  friend class SceneBuilder;
  friend class SceneObject;
  friend class World;

  /// Calls OnEnable or OnDisable when the component has become, or ceased to be, live.
  void RefreshLive();

  SceneObject* _owner = nullptr;
  int _order = 0;
  /// One bit for each Phase.
  std::uint8_t _wantedPhases = 0b111;
  std::uint8_t _listedPhases = 0;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _mayHaveRoutines = false;
};

}  // namespace engine
