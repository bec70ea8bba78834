/*
 * Sets up runs and input for tests of the screen, with taps going through the engine's input
 * queue.
 */
#include "support/screen.h"

#include "engine/platform/input.h"
#include "host/gl/gl_renderer.h"

using namespace engine;

TestRun::Options WithRealRenderer() {
  // Runs at every start, so a restarted run gets a new renderer.
  return {.adjustHost = [](Host& host) { host.renderer = std::make_shared<host::GlRenderer>(); }};
}

void LoadInterface(TestRun& run, std::string_view children) {
  run.LoadScene(R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": )" + std::string(children) + "}]");
}

void TapAt(TestRun& run, Vec2 point) {
  for (const auto kind : {PointerEvent::Kind::Press, PointerEvent::Kind::Release}) {
    Input::Push(PointerEvent{kind, point});
    run.Step();
  }
}
