// Plays the game from a script, without a window and as fast as it can. See docs/playtest.md.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>

#include "playtest/arguments.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

constexpr std::string_view Usage =
    "usage: playtest [--data DIR] [--seed N] [--clock UNIX_MS] [--size WxH] [--assets DIR] [SCRIPT]";

struct Options {
  std::string dataFolder;
  std::vector<std::string> assetRoots;
  std::int64_t seed = 1;
  std::int64_t clockMs = host::SimulatedDevice::DefaultClockMs;
  engine::Size2 size{540, 960};
  std::string script;
};

void SetOption(Options& options, std::string_view name, Arguments value) {
  if (name == "--data") {
    options.dataFolder = value.Rest();
  } else if (name == "--assets") {
    // May be given several times, and the folders keep their order; for the other options the last
    // one wins.
    options.assetRoots.push_back(value.Rest());
  } else if (name == "--seed") {
    options.seed = value.Integer();
  } else if (name == "--clock") {
    options.clockMs = value.Integer();
  } else if (name == "--size") {
    options.size = value.Size();
  } else {
    throw Failure(std::string(Usage));
  }
  value.Finish();
}

// Takes words in pairs, so a script is the one word left over: "--seed 7 a.txt" leaves a.txt. An
// option without its value is left over too, and its dash brings up the usage.
Options ReadOptions(std::span<char*> words) {
  Options options;
  for (; words.size() >= 2; words = words.subspan(2)) SetOption(options, words[0], Arguments(words[1]));
  if (!words.empty()) options.script = words[0];
  if (options.script.starts_with('-')) throw Failure(std::string(Usage));
  return options;
}

// Declared ahead because RunLines and RunFile call each other for included scripts.
void RunFile(SimulatedGame& game, const std::filesystem::path& path);

void RunLines(SimulatedGame& game, std::istream& script, const std::filesystem::path& name) {
  constexpr std::string_view Include = "include ";
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      // An included path is relative to the folder of the script that names it: "include b.txt" in
      // scripts/a.txt opens scripts/b.txt.
      line.starts_with(Include) ? RunFile(game, name.parent_path() / line.substr(Include.size())) : RunLine(game, line);
    } catch (const std::exception& error) {
      // Each level of inclusion adds its own file and line, so the message leads from the
      // outermost script to the failing line.
      throw Failure(fmt::format("{}: line {}: {}: {}", name.string(), number, line, error.what()));
    }
  }
}

void RunFile(SimulatedGame& game, const std::filesystem::path& path) {
  std::ifstream file(path);
  // Some platforms open a folder as a stream without complaint, and it would then pass for an
  // empty script.
  if (!file || std::filesystem::is_directory(path)) throw Failure("Cannot read " + path.string());
  RunLines(game, file, path);
}

void Run(const Options& options) {
  SimulatedGame game(options.dataFolder, options.assetRoots);
  // The device is set up before the first line of the script runs.
  game.Device().seed = static_cast<std::uint64_t>(options.seed);
  game.Device().SetClock(options.clockMs);
  game.Device().screenSize = options.size;
  options.script.empty() ? RunLines(game, std::cin, "standard input") : RunFile(game, options.script);

  // Closing comes before the check, so that errors logged while closing fail the run too.
  game.Close();
  if (!game.UnexpectedErrors().empty()) throw Failure("An error was logged: " + game.UnexpectedErrors().front());
}

}  // namespace
}  // namespace playtest

int main(int argumentCount, char** arguments) {
  try {
    playtest::Run(playtest::ReadOptions(std::span(arguments, argumentCount).subspan(1)));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
