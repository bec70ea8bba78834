#pragma once

#include "engine/graphics/picture.h"
#include "support/test_run.h"

/// Options for a run whose screenshots are really drawn.
TestRun::Options WithRealRenderer();

/// Loads a canvas, called "Canvas", with that JSON list of objects in it.
void LoadInterface(TestRun& run, std::string_view children);

/// Presses at a pixel of the screen and releases there, a frame each.
void TapAt(TestRun& run, engine::Vec2 point);

MATCHER_P(IsAbout, expected, "") {
  *result_listener << "which is " << +arg.r << " " << +arg.g << " " << +arg.b << " " << +arg.a;
  return glm::distance(engine::ToColor(arg).ToVec4(), engine::ToColor(expected).ToVec4()) < 0.02f;
}
