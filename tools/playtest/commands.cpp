/*
 * Carries out a playtest script line by line. RunLine drops the comment, looks the first word up
 * in the Commands table and passes the remaining words to the function found there. The functions
 * share one SimulatedGame, take their words from the left, and throw a Failure when the game does
 * not do what the line demands.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/save/data_save.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/picture.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/references.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "playtest/bot.h"
#include "playtest/expectation.h"
#include "playtest/journal.h"
#include "playtest/monkey.h"
#include "playtest/pacing.h"
#include "playtest/soak.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace playtest {
namespace {

/// The rest of the line as JSON; what is not JSON is a text.
Json TakeValue(Arguments& arguments) {
  const std::string text = arguments.Rest();
  // So 12 gives a whole number and 1.5 a fraction, while "12" in quotes and the bare word fast
  // both give a text.
  return Json::accept(text) ? Json::parse(text) : Json(text);
}

/// The optional last word, "ads".
bool TakeAds(Arguments& arguments) {
  if (arguments.IsEmpty()) return false;
  if (arguments.Word() != "ads") throw Failure("expected \"ads\" or nothing");
  return true;
}

// Playing.

void Wait(SimulatedGame& game, Arguments& arguments) { game.Wait(arguments.Seconds()); }

void Watch(SimulatedGame& game, Arguments& arguments) { game.Watch(arguments.Seconds()); }

void Tap(SimulatedGame& game, Arguments& arguments) {
  game.Running();
  // Only a leading digit selects coordinates; anything else is taken to its end, spaces included,
  // as the name of one object.
  if (arguments.StartsWithDigit()) {
    const double x = arguments.Number();
    const double fromTop = arguments.Number();
    // Scripts count pixels from the top and the game counts from the bottom, and the halves aim at
    // the middle of the pixel. On a screen 960 high, "10 20" becomes 10.5 and 939.5.
    return game.Tap({x + 0.5, game.Device().screenSize.y - fromTop - 0.5});
  }
  const std::string name = arguments.Rest();
  const std::optional<Vec2> point = EventSystem::TapPointOf(name);
  if (!point) {
    throw Failure(fmt::format("no tap reaches {}; tappable is {}", name, Json(EventSystem::TappableNames()).dump()));
  }
  game.Tap(*point);
}

void Back(SimulatedGame& game, Arguments&) {
  game.Running();
  Input::PushBack();
  // Runs a frame, so that the game gets to see the press before the next line of the script.
  game.Step();
}

void Focus(SimulatedGame& game, Arguments& arguments) { game.Running().SetFocus(arguments.Switch()); }

void Pause(SimulatedGame& game, Arguments& arguments) { game.Running().SetPaused(arguments.Switch()); }

void PlayAsBot(SimulatedGame& game, Arguments& arguments) {
  const double seconds = arguments.Seconds();
  Bot(game, TakeAds(arguments)).Play(seconds);
}

void ClearStage(SimulatedGame& game, Arguments& arguments) {
  if (!Bot(game, false).ClearStage(arguments.Seconds())) throw Failure("the bot cleared no stage");
}

void PlayLong(SimulatedGame& game, Arguments& arguments) {
  // Taken in a statement of its own because C++ does not fix the order in which the arguments of a
  // call are evaluated, and the words must be read from left to right. Seconds serves here only to
  // refuse a negative number; the unit is hours.
  const double hours = arguments.Seconds();
  Soak(game, hours, TakeAds(arguments));
}

void Pacing(SimulatedGame& game, Arguments& arguments) { MeasurePacing(game, TakeAds(arguments)); }

void Monkey(SimulatedGame& game, Arguments& arguments) { PlayAsMonkey(game, arguments.Seconds()); }

void Resize(SimulatedGame& game, Arguments& arguments) { game.Device().screenSize = arguments.Size(); }

void Call(SimulatedGame& game, Arguments& arguments) {
  game.Running();
  const Document call(TakeValue(arguments).dump(), "the call");
  if (Scenes::Active().Roots().empty()) throw Failure("the scene is empty");
  // The call is bound as if it had been written on the first root object of the active scene,
  // which is why an empty scene is turned away first.
  ReadContext context{Scenes::Active().Roots().front()};
  const BoundCall bound(call.Root().With(context));
  // Binding may put checks off until after a load. No load follows here, so they are run by hand,
  // before the call itself.
  for (const auto& check : context.afterLoad) check();
  bound();
}

// Looking.

void PrintState(SimulatedGame& game, Arguments&) {
  game.Running();
  // The ordered JSON type keeps the keys in the order of StateKeys.
  Json state;
  for (const StateKey& key : StateKeys()) state[key.name] = key.read(game);
  fmt::print("{}\n", state.dump());
  // Without the flush, a program that reads this through a pipe could wait for a line still held
  // in the buffer.
  std::fflush(stdout);
}

void KeepJournal(SimulatedGame& game, Arguments&) { StartJournal(game); }

void Await(SimulatedGame& game, const Expectation& expectation, double seconds) {
  if (!game.WaitUntil([&] { return expectation.Holds(game); }, seconds)) throw Failure(expectation.Actual(game));
}

// The same wait as Until with a limit of zero seconds; a failure carries the actual state as its
// message.
void Expect(SimulatedGame& game, Arguments& arguments) { Await(game, Expectation(arguments), 0); }

void Until(SimulatedGame& game, Arguments& arguments) {
  // Has to be built before the seconds are read, since it takes its own words from the front of
  // the line.
  const Expectation expectation(arguments);
  Await(game, expectation, arguments.Seconds());
}

void ExpectError(SimulatedGame& game, Arguments& arguments) {
  if (!game.ExpectErrors(arguments.Rest())) throw Failure("no such error was logged");
}

// Makes the same call as ExpectError but drops the result, so it does not matter whether such an
// error was logged.
void Forgive(SimulatedGame& game, Arguments& arguments) { game.ExpectErrors(arguments.Rest()); }

void ExpectQuit(SimulatedGame& game, Arguments& arguments) {
  if (!game.WaitUntil([&] { return game.HasQuitByItself(); }, arguments.Seconds())) throw Failure("the game goes on");
}

void Screenshot(SimulatedGame& game, Arguments& arguments) {
  const std::string file = arguments.Rest();
  game.Running();
  const std::vector<std::uint8_t> png = Graphics::Screenshot().EncodePng();
  WriteWholeFile(file, std::string(png.begin(), png.end()));
}

// Closing the game, and preparing its next start.

void Kill(SimulatedGame& game, Arguments&) { game.Kill(); }

void Restart(SimulatedGame& game, Arguments& arguments) {
  game.Close();
  // Read with Number and not with Seconds, so a negative value is accepted too.
  if (!arguments.IsEmpty()) game.Device().AdvanceClock(arguments.Number());
}

void OpenScenes(SimulatedGame& game, Arguments& arguments) {
  std::vector<std::string> scenes;
  while (!arguments.IsEmpty()) scenes.push_back(arguments.Word());
  game.StartWith(std::move(scenes));
}

void SetSetting(SimulatedGame& game, Arguments& arguments) {
  std::string path = "/" + arguments.Word();
  // Turns a dotted name into a JSON pointer: audio.volume becomes /audio/volume. Assigning through
  // the pointer creates the levels that are absent, so an empty settings file will do.
  std::ranges::replace(path, '.', '/');
  const std::string file = game.DataFolder() + "/settings.json";
  Json settings = Json::parse(ReadWholeFile(file).value_or("{}"));
  settings[Json::json_pointer(path)] = TakeValue(arguments);

  game.Close();
  // The folder may not be there yet when a script changes a setting before the game has first run.
  std::filesystem::create_directories(game.DataFolder());
  WriteWholeFile(file, settings.dump(2));
}

void SaveValue(SimulatedGame& game, Arguments& arguments) {
  using Tovrin::DataSave;
  const std::string key = arguments.Word();
  const Json value = TakeValue(arguments);
  game.EditSave([&] {
    // The order of these tests matters, because is_number holds for whole numbers too: 5 is stored
    // as a 64-bit integer and 5.0 as a double.
    if (value.is_boolean()) {
      DataSave::Set(key, value.get<bool>());
    } else if (value.is_number_integer()) {
      DataSave::Set(key, value.get<std::int64_t>());
    } else if (value.is_number()) {
      DataSave::Set(key, value.get<double>());
    } else if (value.is_array()) {
      DataSave::Set(key, value.get<std::vector<std::int64_t>>());
    } else {
      // Only a text gets through here; for an object or null the conversion throws.
      DataSave::Set(key, value.get<std::string>());
    }
  });
}

void SetPreference(SimulatedGame& game, Arguments& arguments) {
  const std::string key = arguments.Word();
  const Json value = TakeValue(arguments);
  game.EditSave([&] {
    if (value.is_number_integer()) {
      Preferences::SetInt(key, value.get<int>());
    } else if (value.is_number()) {
      Preferences::SetFloat(key, value.get<float>());
    } else {
      // Unlike SaveValue, this takes every other kind of value: true, a list or an object is
      // stored as its JSON text.
      Preferences::SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    Preferences::Save();
  });
}

struct Command {
  std::string_view name;
  void (*run)(SimulatedGame& game, Arguments& arguments);
};

// RunLine finds a command by its exact name here, so a new function can be used in scripts only
// once it has a row.
constexpr Command Commands[]{
    {"wait", Wait},
    {"watch", Watch},
    {"tap", Tap},
    {"back", Back},
    {"focus", Focus},
    {"pause", Pause},
    {"monkey", Monkey},
    {"bot", PlayAsBot},
    {"pacing", Pacing},
    {"size", Resize},
    {"call", Call},
    {"state", PrintState},
    {"expect", Expect},
    {"until", Until},
    {"error", ExpectError},
    {"quits", ExpectQuit},
    {"screenshot", Screenshot},
    {"kill", Kill},
    {"restart", Restart},
    {"scene", OpenScenes},
    {"setting", SetSetting},
    {"save", SaveValue},
    {"preference", SetPreference},
    {"clear", ClearStage},
    {"soak", PlayLong},
    {"journal", KeepJournal},
    {"forgive", Forgive},
};

}  // namespace

void RunLine(SimulatedGame& game, std::string_view line) {
  // The mark needs a space on both sides, so a # inside a word is kept. "tap Shop # open it"
  // becomes "tap Shop"; with no mark, find gives npos and substr takes the whole line.
  Arguments arguments(line.substr(0, line.find(" # ")));
  if (arguments.IsEmpty()) return;
  const std::string name = arguments.Word();
  // Catches a line that is all comment, where no space need stand before the mark.
  if (name.starts_with('#')) return;

  const auto command = std::ranges::find(Commands, name, &Command::name);
  if (command == std::end(Commands)) throw Failure("there is no such command");
  command->run(game, arguments);
  // Surplus words are noticed only now, when the command has already had its effect on the game.
  arguments.Finish();
}

}  // namespace playtest
