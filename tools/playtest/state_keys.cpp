#include "playtest/state_keys.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scheduler.h"
#include "engine/core/state.h"
#include "engine/core/time.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"
#include "game/analytics/analytics_controller.h"
#include "game/biomes/ascend_manager.h"
#include "game/biomes/ascend_map.h"
#include "game/colony/ant_nest.h"
#include "game/colony/squad_ant.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/upgrade_button.h"
#include "game/economy/wallet.h"
#include "game/guide/guide_manager.h"
#include "game/values/variables.h"
#include "gameflow/game_flow.h"
#include "playtest/simulated_game.h"

using namespace engine;
using namespace Pellmoor;
using Json = nlohmann::ordered_json;

namespace playtest {
namespace {

/// Without the digits that widening a float makes up.
double Rounded(double value) { return std::round(value * 1e5) / 1e5; }

const Ascend::AscendManager& Biomes() { return *Balancing::IdleAscendData::AscendManager(); }

/// A key that is null until the game scene has loaded the save.
template <class Read>
auto InGame(Read read) {
  return [read](const SimulatedGame&) { return AscendMap::Instance() ? Json(read()) : Json(); };
}

auto Level(UpgradeType type) {
  return InGame([type] { return Biomes().CurrentAscend().UpgradeLevel(type); });
}

std::string ButtonUnderTheBadge() {
  for (const UpgradeButton* button : Scenes::FindAll<UpgradeButton>()) {
    if (button->isCanAds) return button->Owner().Name();
  }
  return "none";
}

/// In pixels of the screen, the smallest letter of the interface that can be seen now; null when none can.
Json SmallestLetter() {
  std::optional<float> smallest;
  for (const ShownWidget& shown : State<Interface>().Shown()) {
    const auto* text = dynamic_cast<const Text*>(shown.widget);
    if (!text || text->Alpha() <= 0) continue;
    const Mat4& world = text->Owner().WorldMatrix();
    const float pixels =
        std::min(glm::length(Vec2(world[0])), glm::length(Vec2(world[1]))) * shown.inherited.squashScale;
    const TextLayout layout(text->GetText(), text->Style(), text->GetColor(), text->GetRectTransform().GetRect());
    for (const TextLayout::Placed& placed : layout.letters) {
      if (placed.letter.character <= U' ') continue;
      smallest = std::min(smallest.value_or(placed.letter.size * pixels), placed.letter.size * pixels);
    }
  }
  return smallest ? Json(Rounded(*smallest)) : Json();
}

/// What shows without taking taps and still counts as a control: badges, timers, tags and captions, banners, bars, the
/// guide's box and hand. Everything with a button counts too.
constexpr std::string_view ShownControls[] = {"ProfitBadge", "SpeedTimer", "VideoTag", "Caption",    "Ribbon",
                                              "GuideText",   "Hand",       "Purse",    "Population", "BiomeGauge"};

/// The screens, and the guide's spotlight, that cover by design whatever is drawn before them.
constexpr std::string_view Panels[] = {"WinPanel",     "WorldMap",  "SettingsPanel", "SocialPanel", "VipPanel",
                                       "WelcomePanel", "ExitPanel", "Transition",    "GuideMask"};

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

Rect OnScreen(const RectTransform& rect) {
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (const Vec3& corner : rect.WorldCorners()) {
    min = glm::min(min, Vec2(corner));
    max = glm::max(max, Vec2(corner));
  }
  return Rect::Between(min, max);
}

/// The control that an object is part of: itself or the nearest one above it.
const SceneObject* ControlOf(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (IsControl(*above) && above->Get<RectTransform>()) return above;
  }
  return nullptr;
}

/// Whether a shown widget is part of what its control shows and takes taps on: a visible image that stops taps. Glows
/// and bursts, which let taps through, and texts, whose boxes are wider than their letters, are left out.
bool IsSurface(const ShownWidget& shown) {
  const auto* image = dynamic_cast<const Image*>(shown.widget);
  return image && image->Alpha() > 0 && image->IsRaycastTarget();
}

/// Images that only light what lies behind them, as the ring that the guide's hand sends out on each tap: no part of
/// what a player sees as a control, even where they are a control's only pictures.
constexpr std::string_view Lights[] = {"Ripple"};

bool IsLight(const Image& image) { return std::ranges::count(Lights, image.Owner().Name()) > 0; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A convex four-sided shape on the screen, its corners in turn.
using Quad = std::array<Vec2, 4>;

Quad Corners(const Rect& rect) {
  return {rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)};
}

/// The rows of a sprite's pixels that are not transparent, each from its first such pixel to its last, as shares of
/// the sprite's area from the bottom left: its whole area when it has no sprite, or none that shows. Read afresh on
/// each call, for the few controls that are only pictures.
std::vector<Rect> DrawnRows(const Sprite* sprite) {
  const std::vector<Rect> whole{{0, 0, 1, 1}};
  if (!sprite || !sprite->GetTexture()) return whole;
  const Picture& pixels = sprite->GetTexture()->Pixels();
  const Rect area = sprite->Area();
  constexpr std::uint8_t Seen = 16;
  std::vector<Rect> rows;
  for (int y = int(area.Min().y); y < int(area.Max().y); ++y) {
    int first = int(area.Max().x), last = -1;
    for (int x = int(area.Min().x); x < int(area.Max().x); ++x) {
      if (pixels.At(x, y).a < Seen) continue;
      first = std::min(first, x);
      last = x;
    }
    if (last < 0) continue;
    rows.push_back(
        Rect::Between((Vec2(first, y) - area.Min()) / area.Size(), (Vec2(last + 1, y + 1) - area.Min()) / area.Size()));
  }
  return rows.empty() ? whole : rows;
}

/// On the screen, the rows of pixels that images draw, however they are turned; none when they draw nothing.
std::vector<Quad> DrawnOnScreen(const std::vector<const Image*>& images) {
  std::vector<Quad> drawn;
  for (const Image* image : images) {
    const auto corners = image->GetRectTransform().WorldCorners();
    const auto onScreen = [&corners](Vec2 share) {
      return Vec2(corners[0] + (corners[3] - corners[0]) * share.x + (corners[1] - corners[0]) * share.y);
    };
    for (const Rect& row : DrawnRows(image->GetSprite().get())) {
      const Quad share = Corners(row);
      const Quad quad{onScreen(share[0]), onScreen(share[1]), onScreen(share[2]), onScreen(share[3])};
      // An image scaled flat draws nothing.
      if (Cross(quad[2] - quad[0], quad[3] - quad[1]) != 0) drawn.push_back(quad);
    }
  }
  return drawn;
}

/// The part of a convex polygon that lies inside a convex quad, as the corners of a polygon: none when they share no
/// area.
std::vector<Vec2> Clipped(std::vector<Vec2> polygon, const Quad& quad) {
  // Which side is inside depends on whether the quad's corners turn left or right.
  const float turn = Cross(quad[2] - quad[0], quad[3] - quad[1]) > 0 ? 1.f : -1.f;
  for (std::size_t edge = 0; edge < quad.size() && !polygon.empty(); ++edge) {
    const Vec2 from = quad[edge], along = quad[(edge + 1) % quad.size()] - from;
    const auto inside = [&](Vec2 point) { return turn * Cross(along, point - from) >= 0; };
    std::vector<Vec2> kept;
    for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
      const Vec2 a = polygon[corner], b = polygon[(corner + 1) % polygon.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) == inside(b)) continue;
      const float t = Cross(along, a - from) / Cross(along, a - b);
      kept.push_back(a + (b - a) * t);
    }
    polygon = std::move(kept);
  }
  return polygon;
}

/// Whether two measures share more than a pixel each way: the upright box round all that they share is wider and
/// taller than a pixel. Between two upright rectangles that is the part where they overlap.
bool Touch(const std::vector<Quad>& a, const std::vector<Quad>& b) {
  constexpr float Pixel = 1;
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (const Quad& one : a) {
    for (const Quad& other : b) {
      for (const Vec2 point : Clipped({one.begin(), one.end()}, other)) {
        min = glm::min(min, point);
        max = glm::max(max, point);
      }
    }
  }
  return max.x - min.x > Pixel && max.y - min.y > Pixel;
}

/// Pairs of controls in view whose measures share more than a pixel each way, as "A/B" in the order of their names. A
/// control in view shows some of itself or of what it holds, and is measured round its rectangle and the images below
/// it that take taps and belong to no control of their own, so that a ring or a tag that pokes out of it counts. A
/// control and what lies inside it make no pair, and an open panel hides what is drawn before it, outside it. A control
/// that neither takes taps nor draws itself, as the guide's hand, is measured row by row round the pixels of its
/// pictures instead, without the empty margin that its rectangle has, and without the lights that it sends out.
Json Overlaps() {
  struct Control {
    std::size_t drawn;
    Rect rect;
    /// The images that it shows, measured round their pixels when the control is only pictures.
    std::vector<const Image*> pictures;
    /// It takes taps, or draws itself.
    bool takesTaps;
    /// What it covers: its rectangle, or the rows of its pictures' pixels.
    std::vector<Quad> measure;
  };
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
      const bool itself = above->Get<Button>() || above->Get<Graphic>();
      auto& control =
          controls.try_emplace(above, Control{drawn, OnScreen(above->Require<RectTransform>()), {}, itself, {}})
              .first->second;
      control.drawn = std::min(control.drawn, drawn);
    }
    const SceneObject* owner = ControlOf(object);
    if (!owner) continue;
    Control& control = controls.at(owner);
    if (IsSurface(shown[drawn])) {
      control.rect = control.rect.Around(OnScreen(shown[drawn].widget->GetRectTransform()));
      control.takesTaps = true;
    }
    if (const auto* image = dynamic_cast<const Image*>(shown[drawn].widget);
        image && image->Alpha() > 0 && !IsLight(*image))
      control.pictures.push_back(image);
  }
  std::erase_if(controls, [&panels](const auto& control) {
    return std::ranges::any_of(panels, [&control](const auto& panel) {
      return control.second.drawn < panel.second && !IsWithin(*control.first, *panel.first);
    });
  });
  for (auto& [object, control] : controls) {
    if (!control.takesTaps) control.measure = DrawnOnScreen(control.pictures);
    if (control.measure.empty()) control.measure = {Corners(control.rect)};
  }

  std::set<std::string> pairs;
  for (auto first = controls.begin(); first != controls.end(); ++first) {
    for (auto second = std::next(first); second != controls.end(); ++second) {
      const auto& [a, inA] = *first;
      const auto& [b, inB] = *second;
      if (IsWithin(*a, *b) || IsWithin(*b, *a) || !Touch(inA.measure, inB.measure)) continue;
      const auto names = std::minmax(a->Name(), b->Name());
      pairs.insert(fmt::format("{}/{}", names.first, names.second));
    }
  }
  return Json(std::vector<std::string>(pairs.begin(), pairs.end()));
}

}  // namespace

const std::vector<StateKey>& StateKeys() {
  using Game = const SimulatedGame&;
  static const std::vector<StateKey> keys{
      {"time", [](Game game) { return Rounded(game.SecondsPlayed()); }},
      {"money", InGame([] { return Wallet::Instance()->Money().get_str(); })},
      {"biome", InGame([] { return Biomes().CurrentAscendId(); })},
      {"unlocked", InGame([] { return Biomes().LastAscendUnlockId(); })},
      {"completed", InGame([] { return Biomes().LastAscendPayableId(); })},
      {"stage", InGame([] { return Biomes().CurrentAscend().StageId(); })},
      {"food", InGame([] { return AnalyticsController::Instance()->LevelPrefabName.value_or(""); })},
      {"progress", InGame([] { return Rounded(Biomes().CurrentAscend().StageProgression()); })},
      {"speed", Level(UpgradeType::Speed)},
      {"workers", Level(UpgradeType::Workers)},
      {"strength", Level(UpgradeType::Strength)},
      {"ants", InGame([] { return Scenes::Find<AntNest>()->AntCount(); })},
      {"busy", InGame([] { return Scenes::Find<AntNest>()->BusyAntCount(); })},
      {"squad", [](Game) { return Scenes::FindAll<SquadAnt>().size(); }},
      {"payout", InGame([] { return Scenes::Find<AntNest>()->Multiplier(); })},
      {"pace", InGame([] { return Resources::Require<IntVariable>("balancing/speed_multiplier")->Value; })},
      {"badge", [](Game) { return ButtonUnderTheBadge(); }},
      {"muted", [](Game) { return std::ranges::any_of(Scenes::FindAll<AudioSource>(), &AudioSource::IsMuted); }},
      {"flow", InGame([] { return Tovrin::GameFlow::GameFlow::Instance()->CurrentState()->Name(); })},
      {"map", InGame([] { return AscendMap::Instance()->IsOpen(); })},
      {"guide", [](Game) { return Guider::GuideManager::inst().isShowing(); }},
      {"timeScale", [](Game) { return Rounded(Time::Scale()); }},
      {"tappable", [](Game) { return EventSystem::TappableNames(); }},
      {"smallestText", [](Game) { return SmallestLetter(); }},
      {"overlaps", [](Game) { return Overlaps(); }},
      {"objects", [](Game) { return Scenes::ObjectCount(); }},
      {"routines", [](Game) { return State<Scheduler>().LiveCount(); }},
      {"errors", [](Game game) { return game.ErrorCount(); }},
  };
  return keys;
}

}  // namespace playtest
