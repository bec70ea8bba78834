/*
 * Lets the bot play turn by turn while a Stopwatch samples the game after each turn, then prints
 * the figures as a table and holds them against fixed limits. The Stopwatch learns of stages and
 * purchases by comparing what it sees with what it saw last, so its times are only as fine as one
 * turn of the bot. They are simulated seconds since it was built.
 */
#include "playtest/pacing.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/scene/scenes.h"
#include "game/biomes/ascend_manager.h"
#include "game/colony/ant_nest.h"
#include "game/economy/idle_ascend_data.h"
#include "game/economy/idle_upgrade_data.h"
#include "playtest/arguments.h"
#include "playtest/bot.h"

using namespace engine;
using namespace Pellmoor;
using namespace Pellmoor::Balancing;

namespace playtest {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double LongestGame = 6 * Hour;

/// What happened from entering a biome to leaving it. Times are in seconds.
struct Visit {
  std::string name;
  std::vector<double> stages;
  double longestWait = 0;
  /// From arriving to the first purchase.
  std::optional<double> firstPurchase;
  std::array<int, UpgradeTypes.size()> levels{};
  int mostAntsOut = 0;

  double Length() const { return std::accumulate(stages.begin(), stages.end(), 0.0); }
};

// Minutes are not carried into hours: 3725.4 seconds give "62:05".
std::string Clock(double seconds) {
  const int whole = static_cast<int>(std::lround(seconds));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

/// Watches the game, and notes when stages end and purchases are made.
class Stopwatch {
public:
  explicit Stopwatch(const SimulatedGame& game) : _game(game) {}

  bool AllAreComplete() const { return _biomes->LastAscendPayableId() == _biomes->AscendCount(); }
  double Elapsed() const { return _game.SecondsPlayed() - _start; }

  // Has to run after every turn, since one call enters at most one biome and notes at most one
  // stage. While visits is empty, any Id from 0 up enters, which gives visits.back() its element.
  void Look() {
    const Ascend::Ascend& biome = _biomes->CurrentAscend();
    if (biome.Id >= std::ssize(visits)) Enter(biome);
    Visit& visit = visits.back();
    if (!firstDelivery && biome.StageProgression() > 0) firstDelivery = Elapsed();
    if (biome.StageId() > std::ssize(visit.stages)) visit.stages.push_back(Lap(_lastStage));

    const std::array levels{biome.UpgradeSpeedLevel(), biome.UpgradeWorkersLevel(), biome.UpgradeStrengthLevel()};
    // The exchange stores the new levels in either case. Once every track is at its maximum
    // nothing is left to buy, so each look then counts as a purchase, and the idle time does not
    // grow into a long wait.
    if (std::exchange(visit.levels, levels) != levels || HasBoughtEverything()) NotePurchase();
    visit.mostAntsOut = std::max(visit.mostAntsOut, _nest->BusyAntCount());
  }

  std::vector<Visit> visits;
  std::optional<double> firstDelivery;
  /// Of the purchases made in the first hour.
  double longestWaitInFirstHour = 0;

private:
  static bool HasBoughtEverything() {
    return std::ranges::all_of(UpgradeTypes, [](UpgradeType type) {
      return IdleUpgradeData::Track(type).CurrentLevel() == IdleUpgradeData::Track(type).MaxLevel();
    });
  }

  void Enter(const Ascend::Ascend& biome) {
    // Comes before the push, so that the wait still open is charged to the biome being left.
    if (!visits.empty()) NotePurchase();
    visits.push_back({biome.Name()});
    // Only restarts the stage clock. With the last stage noted at 600 s and the new biome first
    // seen at 604 s, those 4 s belong to no stage and so to no Length.
    Lap(_lastStage);
    _arrival = Elapsed();
  }

  void NotePurchase() {
    const double wait = Lap(_lastPurchase);
    Visit& visit = visits.back();
    visit.longestWait = std::max(visit.longestWait, wait);
    // Levels already above zero on arrival look like a purchase in that same look. Elapsed() then
    // equals _arrival, so they are not taken for the first one.
    if (!visit.firstPurchase && Elapsed() > _arrival) visit.firstPurchase = Elapsed() - _arrival;
    if (Elapsed() <= Hour) longestWaitInFirstHour = std::max(longestWaitInFirstHour, wait);
  }
  // Reads and restarts a clock in one go: with last at 40 and 55 seconds elapsed it returns 15 and
  // leaves last at 55.
  double Lap(double& last) const { return Elapsed() - std::exchange(last, Elapsed()); }

  const SimulatedGame& _game;
  const Ref<Ascend::AscendManager> _biomes = IdleAscendData::AscendManager();
  const Ref<AntNest> _nest = Scenes::Find<AntNest>();
  const double _start = _game.SecondsPlayed();
  double _lastStage = 0;
  double _lastPurchase = 0;
  double _arrival = 0;
};

void Print(const Stopwatch& watch) {
  fmt::print("| biome | time | first purchase | longest wait | levels | most ants out | stages |\n");
  fmt::print("|---|---|---|---|---|---|---|\n");
  for (const Visit& visit : watch.visits) {
    std::vector<std::string> stages;
    std::ranges::transform(visit.stages, std::back_inserter(stages), Clock);
    fmt::print("| {} | {} | {} | {} | {} | {} | {} |\n", visit.name, Clock(visit.Length()),
               Clock(visit.firstPurchase.value_or(0)), Clock(visit.longestWait), fmt::join(visit.levels, "/"),
               visit.mostAntsOut, fmt::join(stages, " "));
  }
  fmt::print("\nFirst delivery after {}; the longest wait of the first hour {}; the whole game in {:.2f} hours.\n",
             Clock(watch.firstDelivery.value_or(0)), Clock(watch.longestWaitInFirstHour), watch.Elapsed() / Hour);
}

void Check(const Stopwatch& watch, bool watchesAds) {
  // With advertisements only the upper limit counts: a first biome of 8:00 fails without them,
  // being under 10:00, and passes with them.
  const auto expect = [watchesAds](std::string_view what, double seconds, double least, double most) {
    if (seconds <= most && (seconds >= least || watchesAds)) return;
    throw Failure(fmt::format("{} took {}, not from {} to {}", what, Clock(seconds), Clock(least), Clock(most)));
  };
  // Advertisements must make the game clearly shorter than it may be without them.
  expect("the whole game", watch.Elapsed(), 3 * Hour, watchesAds ? 2.5 * Hour : LongestGame);
  expect("the first delivery", watch.firstDelivery.value(), 0, 12);
  expect("the first stage", watch.visits[0].stages.at(0), 0, 2 * Minute);
  expect("the first biome", watch.visits[0].Length(), 10 * Minute, 20 * Minute);
  expect("a purchase in the first hour", watch.longestWaitInFirstHour, 0, 90);
  for (const Visit& visit : watch.visits) {
    expect("a stage in " + visit.name, std::ranges::max(visit.stages), 0, 6 * Minute);
    expect("a purchase in " + visit.name, visit.longestWait, 0, 3 * Minute);
    // A biome without a purchase counts as six hours here and fails, although the table shows 0:00
    // for it.
    expect("the first purchase in " + visit.name, visit.firstPurchase.value_or(LongestGame), 0, 45);
  }
}

}  // namespace

void MeasurePacing(SimulatedGame& game, bool watchesAds) {
  // The Stopwatch looks up the biomes and the nest as it is built, so the game has to be loaded
  // first.
  game.WaitForSave();
  Bot bot(game, watchesAds);
  Stopwatch watch(game);
  while (!watch.AllAreComplete() && watch.Elapsed() <= LongestGame) {
    bot.TakeTurn();
    watch.Look();
  }
  // Printed first, because Check throws at the first limit that is missed.
  Print(watch);
  Check(watch, watchesAds);
}

}  // namespace playtest
