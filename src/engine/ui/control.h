#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A widget that answers the pointer. It gets the presses on its own rectangle and on every raycast target below it,
/// unless a control further down takes them.
class Control : public Widget {
public:
  static void Describe(TypeBuilder<Control>& type);

  /// One that is not interactable still stops taps, but does not answer them.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  void HandDown(Inherited& inherited) override { inherited.control = this; }
  bool IsRaycastTarget() const override { return true; }

  virtual void OnPress() {}
  /// Ends every press, however it ends.
  virtual void OnRelease() {}
  /// After OnRelease, when the pointer went up where it would have pressed this control.
  virtual void OnTap() {}

private:
  bool _interactable = true;
};

}  // namespace engine
