/*
 * Collects input as it is pushed and shows it to readers one frame at a time. Push and PushBack
 * fill `nextFrame`; BeginFrame makes that `thisFrame`, which the getters read. The pointer
 * position and the multi-touch setting bypass this and change at once.
 */
#include "engine/platform/input.h"

#include <optional>
#include <utility>

#include "engine/core/state.h"

namespace engine {
namespace {

struct Happenings {
  std::vector<PointerEvent> pointer;
  std::vector<TextEvent> text;
  bool back = false;
};

struct InputState {
  Happenings thisFrame;
  Happenings nextFrame;
  Vec2 pointerPosition{};
  bool multiTouch = true;
  std::optional<int> firstFinger;
};

}  // namespace

void Input::Push(PointerEvent event) {
  InputState& input = State<InputState>();
  if (event.kind == PointerEvent::Kind::Press && !input.firstFinger) input.firstFinger = event.finger;
  // With no finger recorded, any event counts as the first finger's. If finger 1 is held and 2
  // presses, 2 is not first, and is dropped when multi-touch is off.
  const bool isFirst = input.firstFinger.value_or(event.finger) == event.finger;
  if (!isFirst && !input.multiTouch) return;

  // `isFirst` was settled before this reset, so the release still updates the position.
  if (isFirst && event.kind == PointerEvent::Kind::Release) input.firstFinger.reset();
  if (isFirst) input.pointerPosition = event.position;
  input.nextFrame.pointer.push_back(event);
}

void Input::Push(TextEvent event) { State<InputState>().nextFrame.text.push_back(std::move(event)); }

void Input::PushBack() { State<InputState>().nextFrame.back = true; }

const std::vector<PointerEvent>& Input::PointerEvents() { return State<InputState>().thisFrame.pointer; }

const std::vector<TextEvent>& Input::TextEvents() { return State<InputState>().thisFrame.text; }

bool Input::BackPressed() { return State<InputState>().thisFrame.back; }

Vec2 Input::PointerPosition() { return State<InputState>().pointerPosition; }

void Input::SetMultiTouch(bool enabled) { State<InputState>().multiTouch = enabled; }

void Input::BeginFrame() {
  InputState& input = State<InputState>();
  // The exchange also empties `nextFrame`, so that no event is seen in two frames.
  input.thisFrame = std::exchange(input.nextFrame, {});
}

}  // namespace engine
