#include "playtest/overlaps.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "engine/core/state.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "playtest/drawn_pixels.h"

using namespace engine;

namespace playtest {
namespace {

/// What shows without taking taps and still counts as a control: badges, timers, tags and captions, banners, bars, the
/// arrows that say an upgrade can be paid, the stars of a cleared stage, the guide's box and hand. Everything with a
/// button counts too.
constexpr std::string_view ShownControls[] = {"ProfitBadge", "SpeedTimer", "VideoTag", "Caption",
                                              "Ribbon",      "GuideText",  "Hand",     "Purse",
                                              "Population",  "BiomeGauge", "Arrow",    "Heading"};

/// The screens that cover by design whatever is drawn before them. The guide's spotlight only dims it.
constexpr std::string_view Panels[] = {"WinPanel", "WorldMap",     "SettingsPanel", "SocialPanel",
                                       "VipPanel", "WelcomePanel", "ExitPanel",     "Transition"};

/// Images that only light what lies behind them, as the ring that the guide's hand sends out on each tap: no part of
/// what a player sees as a control, even where they are a control's only pictures.
constexpr std::string_view Lights[] = {"Ripple"};

bool IsControl(const SceneObject& object) {
  // A panel's shade, which closes it when tapped, is the panel itself.
  if (object.Name() == "Shade") return false;
  return object.Get<Button>() || std::ranges::count(ShownControls, object.Name()) > 0;
}

bool IsWithin(const SceneObject& inner, const SceneObject& outer) {
  for (const SceneObject* above = inner.Parent(); above; above = above->Parent()) {
    if (above == &outer) return true;
  }
  return false;
}

/// The button that takes the taps on an object: its own or the nearest one above it.
const SceneObject* ButtonOf(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (above->Get<Button>()) return above;
  }
  return nullptr;
}

/// Whether two controls are one to a player: one lies inside the other, or both are parts of one button, as an arrow
/// on its card and the hand that points at the card.
bool AreOne(const SceneObject& a, const SceneObject& b) {
  const SceneObject* button = ButtonOf(a);
  return IsWithin(a, b) || IsWithin(b, a) || (button && button == ButtonOf(b));
}

/// The control that an object is part of: itself or the nearest one above it.
const SceneObject* ControlOf(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (IsControl(*above) && above->Get<RectTransform>()) return above;
  }
  return nullptr;
}

struct Control {
  /// The first of its pieces to be drawn.
  std::size_t drawn = 0;
  /// It has a button, or a picture inside it takes taps.
  bool takesTaps = false;
  /// What is drawn of it or inside it, its lights among them.
  std::vector<const ShownWidget*> pieces;
  DrawnPixels pixels;
};

/// Whether a piece is part of what its control shows: its own graphic, and the texts and the pictures that take taps
/// inside it; of a control that takes no taps, as the guide's box and hand, any picture but a light.
bool IsPartOf(const ShownWidget& piece, const SceneObject& control, bool takesTaps) {
  const auto* graphic = dynamic_cast<const Graphic*>(piece.widget);
  if (!graphic || graphic->Alpha() <= 0) return false;
  if (&graphic->Owner() == &control || dynamic_cast<const Text*>(graphic)) return true;
  if (takesTaps) return graphic->IsRaycastTarget();
  return std::ranges::count(Lights, graphic->Owner().Name()) == 0;
}

/// The controls in view, with the pieces of each; those hidden by an open panel are left out.
std::map<const SceneObject*, Control> ControlsInView() {
  std::map<const SceneObject*, Control> controls;
  std::map<const SceneObject*, std::size_t> panels;
  const auto shown = State<Interface>().Shown();
  for (std::size_t drawn = 0; drawn < shown.size(); ++drawn) {
    if (shown[drawn].inherited.alpha <= 0) continue;
    const SceneObject& object = shown[drawn].widget->Owner();
    for (const SceneObject* above = &object; above; above = above->Parent()) {
      if (std::ranges::count(Panels, above->Name()) > 0) {
        auto& first = panels.try_emplace(above, drawn).first->second;
        first = std::min(first, drawn);
      }
      if (!IsControl(*above) || !above->Get<RectTransform>()) continue;
      auto& control =
          controls.try_emplace(above, Control{drawn, above->Get<Button>() != nullptr, {}, {}}).first->second;
      control.drawn = std::min(control.drawn, drawn);
    }
    const SceneObject* owner = ControlOf(object);
    if (!owner) continue;
    Control& control = controls.at(owner);
    control.pieces.push_back(&shown[drawn]);
    if (const auto* image = dynamic_cast<const Image*>(shown[drawn].widget);
        image && image->Alpha() > 0 && image->IsRaycastTarget())
      control.takesTaps = true;
  }
  std::erase_if(controls, [&panels](const auto& control) {
    return std::ranges::any_of(panels, [&control](const auto& panel) {
      return control.second.drawn < panel.second && !IsWithin(*control.first, *panel.first);
    });
  });
  State<Atlas>().DrawUntilAllFit([&controls] {
    for (auto& [object, control] : controls) {
      control.pixels = {};
      for (const ShownWidget* piece : control.pieces) {
        if (IsPartOf(*piece, *object, control.takesTaps)) control.pixels.Add(*piece);
      }
    }
  });
  return controls;
}

}  // namespace

Crowding MeasureCrowding() {
  const auto controls = ControlsInView();
  std::set<std::string> pairs;
  int air = MostAir;
  for (auto first = controls.begin(); first != controls.end(); ++first) {
    for (auto second = std::next(first); second != controls.end(); ++second) {
      const auto& [a, inA] = *first;
      const auto& [b, inB] = *second;
      if (AreOne(*a, *b)) continue;
      const int between = inA.pixels.AirTo(inB.pixels, MostAir);
      air = std::min(air, between);
      if (between > 0) continue;
      const auto names = std::minmax(a->Name(), b->Name());
      pairs.insert(fmt::format("{}/{}", names.first, names.second));
    }
  }
  return {{pairs.begin(), pairs.end()}, air};
}

}  // namespace playtest
