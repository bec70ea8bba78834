/*
 * Builds the table of named readers that turn facts about the running game into JSON values. The
 * readers look things up afresh at each call and keep no results, so a value belongs to the
 * present frame. Those that need a loaded save are wrapped by InGame, which answers null before
 * that; the others ask the scenes, the engine or the SimulatedGame without that check.
 */
#include "playtest/state_keys.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scheduler.h"
#include "engine/core/state.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface.h"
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
#include "playtest/overlaps.h"
#include "playtest/simulated_game.h"

using namespace engine;
using namespace Pellmoor;
using Json = nlohmann::ordered_json;

namespace playtest {
namespace {

/// Without the digits that widening a float makes up.
double Rounded(double value) { return std::round(value * 1e5) / 1e5; }

// Follows the manager without a check, so it is called only by readers inside InGame.
const Ascend::AscendManager& Biomes() { return *Balancing::IdleAscendData::AscendManager(); }

/// A key that is null until the game scene has loaded the save.
template <class Read>
auto InGame(Read read) {
  // Tests for the save at every read, not when the table is built, so one key can turn from null
  // to a value and back. Both branches are made Json because the lambda needs one return type.
  return [read](const SimulatedGame&) { return AscendMap::Instance() ? Json(read()) : Json(); };
}

auto Level(UpgradeType type) {
  // Captures type by value, as the reader lives on in the table after this call.
  return InGame([type] { return Biomes().CurrentAscend().UpgradeLevel(type); });
}

std::string ButtonUnderTheBadge() {
  // The first match in the order of FindAll wins; without one the answer is a text, not null.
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
    // The lengths of the first two columns are the scales along the text's width and height, even
    // when it is turned in the plane. The smaller one counts: with scales 2 and 1.5 and a
    // squashScale of 1, a letter of size 20 measures 30 pixels.
    const float pixels =
        std::min(glm::length(Vec2(world[0])), glm::length(Vec2(world[1]))) * shown.inherited.squashScale;
    // Lays the text out again, so that the size comes from each letter as placed and not from the
    // style.
    const TextLayout layout(text->GetText(), text->Style(), text->GetColor(), text->GetRectTransform().GetRect());
    for (const TextLayout::Placed& placed : layout.letters) {
      // Leaves out spaces, line breaks and the control characters below them, which show nothing
      // to read.
      if (placed.letter.character <= U' ') continue;
      // For the first letter value_or yields that letter's own size, which so becomes the smallest
      // yet.
      smallest = std::min(smallest.value_or(placed.letter.size * pixels), placed.letter.size * pixels);
    }
  }
  return smallest ? Json(Rounded(*smallest)) : Json();
}

}  // namespace

const std::vector<StateKey>& StateKeys() {
  using Game = const SimulatedGame&;
  // Made once, at the first call, so the returned reference stays good until the program ends.
  // Money is given as text, which keeps every digit. The keys overlaps and air each measure the
  // picture anew.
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
      {"overlaps", [](Game) { return Json(MeasureCrowding().overlaps); }},
      {"air", [](Game) { return MeasureCrowding().air; }},
      {"objects", [](Game) { return Scenes::ObjectCount(); }},
      {"routines", [](Game) { return State<Scheduler>().LiveCount(); }},
      {"errors", [](Game game) { return game.ErrorCount(); }},
  };
  return keys;
}

}  // namespace playtest
