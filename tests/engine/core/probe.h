/*
 * Records the life of scene objects as lines of text, so that tests can compare the exact order of
 * callbacks with a list. Each callback of a probe goes through Say into one trace held in the
 * engine's shared state, and a test takes the lines out with TakeTrace. The module registers both
 * types by name, which lets JSON content create them and fill their fields.
 */
#pragma once

#include "engine/assets/type_registry.h"
#include "engine/core/state.h"
#include "engine/scene/template.h"
#include "support/test_run.h"

/// What the probes of a run have seen, in order.
struct Trace : std::vector<std::string> {};

// Taking the trace empties it, so a check sees just what was written since the last call.
inline std::vector<std::string> TakeTrace() { return std::exchange(engine::State<Trace>(), {}); }

struct Palette : engine::Asset {
  static void Describe(engine::TypeBuilder<Palette>& type) {
    type.Field("colors", &Palette::colors).Field("fallback", &Palette::fallback);
  }

  std::vector<engine::Color> colors;
  std::shared_ptr<Palette> fallback;
};

/// Writes each of its callbacks into the trace, after its object's name.
struct Probe : engine::Component {
  static void Describe(engine::TypeBuilder<Probe>& type) {
    type.Field("count", &Probe::count)
        .Field("other", &Probe::other)
        .Field("palette", &Probe::palette)
        .Field("onPoke", &Probe::onPoke)
        .Field("onText", &Probe::onText)
        .Operation("Say", &Probe::Say);
  }

  // Also bound as an operation, so an event in content can call it: "poked" sent to Part gives
  // "Part poked".
  void Say(const std::string& what) { engine::State<Trace>().push_back(Owner().Name() + " " + what); }

  void OnCreate() override { Say("create"); }
  void OnEnable() override { Say("enable"); }
  void OnStart() override { Say("start"); }
  void OnFrame() override { Say("frame"); }
  void OnLateFrame() override { Say("late"); }
  void OnQuit() override { Say("quit"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }

  int count = 0;
  engine::Ref<Probe> other;
  std::shared_ptr<Palette> palette;
  engine::Event<> onPoke;
  engine::Event<std::string> onText;
};

inline constexpr engine::Module Probes{"probes", [](engine::TypeRegistry& types) {
                                         types.Add<Probe>("Probe");
                                         types.Add<Palette>("Palette");
                                       }};
