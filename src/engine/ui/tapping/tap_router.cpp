/*
 * Turns pointer events into calls on controls and volumes. Begin stores a press for the finger,
 * Move marks it as a drag once it strays too far, and Finish takes it out again and decides
 * whether it was a tap. Receivers are looked up anew at the release, as the scene may have changed
 * since the press.
 */
#include "engine/ui/tapping/tap_router.h"

#include "engine/platform/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tap_volume.h"
#include "engine/ui/tapping/hit_test.h"

namespace engine {

void TapRouter::Deliver() {
  for (const PointerEvent& event : Input::PointerEvents()) {
    Guarded([&] {
      switch (event.kind) {
        case PointerEvent::Kind::Press: Begin(event.finger, event.position); break;
        case PointerEvent::Kind::Move: Move(event.finger, event.position); break;
        case PointerEvent::Kind::Release: Finish(event.finger, event.position); break;
      }
    });
  }
}

void TapRouter::Begin(int finger, Vec2 point) {
  // A press still held for this finger is released first, so its control gets OnRelease before the
  // new one gets OnPress.
  End(finger);
  Component* receiver = HitTest().ReceiverAt(point);
  if (InputField* field = InputField::Focused(); field && field != receiver) field->Blur();
  // Stored before OnPress runs, so that the release still finds the press if OnPress throws.
  _presses[finger] = {point, receiver};
  if (auto* control = dynamic_cast<Control*>(receiver)) control->OnPress();
}

void TapRouter::Move(int finger, Vec2 point) {
  const auto found = _presses.find(finger);
  if (found == _presses.end()) return;
  Press& press = found->second;
  // Once a drag, it stays one, even if the finger comes back to its start.
  press.isDrag |= glm::distance(point, press.start) > static_cast<float>(dragThreshold);
}

void TapRouter::Finish(int finger, Vec2 point) {
  Move(finger, point);
  const Press press = End(finger);
  if (auto* control = dynamic_cast<Control*>(press.receiver.Get())) {
    // Dragging does not matter to a control: the tap counts if the finger lifts where that same
    // control would answer.
    if (HitTest().ReceiverAt(point) == control) control->OnTap();
  } else if (auto* volume = dynamic_cast<TapVolume*>(press.receiver.Get())) {
    // It may have walked on from under a finger that stayed where it was, but a panel may not have opened over it.
    if (volume->IsLive() && !press.isDrag && !HitTest().FrontmostAt(point)) volume->onTap();
  }
}

TapRouter::Press TapRouter::End(int finger) {
  const auto ended = _presses.extract(finger);
  if (!ended) return {};
  if (auto* control = dynamic_cast<Control*>(ended.mapped().receiver.Get())) control->OnRelease();
  return ended.mapped();
}

}  // namespace engine
