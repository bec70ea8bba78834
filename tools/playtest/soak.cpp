/*
 * Plays the game with one bot for eight equal periods, samples a table of gauges every few seconds
 * and keeps each gauge's peak per period. A row is printed as each period ends. After the last one
 * the late peaks are compared with earlier ones, and a gauge that has grown too far makes the run
 * fail.
 */
#include "playtest/soak.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/scheduler.h"
#include "engine/core/state.h"
#include "engine/scene/scenes.h"
#include "playtest/arguments.h"
#include "playtest/bot.h"

using namespace engine;

namespace playtest {
namespace {

// CheckLevelledOff picks periods by fixed indices up to 7, so it has to change with this number.
constexpr int Periods = 8;
constexpr double SecondsPerSample = 5;
constexpr double Growth = 1.05;

std::size_t HeapKib(const SimulatedGame&) {
  // uordblks leaves out the blocks that malloc maps on their own, so hblkhd is added.
  const struct mallinfo2 heap = mallinfo2();
  return (heap.uordblks + heap.hblkhd) / 1024;
}

std::size_t ResidentKib(const SimulatedGame&) {
  std::size_t pages = 0;
  std::size_t resident = 0;
  // The first two fields of statm are the total and the resident size, both in pages.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1024;
}

std::size_t DataKib(const SimulatedGame& game) {
  std::size_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(game.DataFolder())) bytes += file.file_size();
  return bytes / 1024;
}

struct Gauge {
  std::string_view name;
  std::size_t (*read)(const SimulatedGame&);
  /// What chance alone may add, such as two squads at once, or logs that have yet to reach their limit.
  int slack;
};

constexpr Gauge Gauges[]{
    {"objects", [](const SimulatedGame&) -> std::size_t { return Scenes::ObjectCount(); }, 2000},
    {"routines", [](const SimulatedGame&) -> std::size_t { return State<Scheduler>().LiveCount(); }, 100},
    {"heap KiB", HeapKib, 2048},
    {"resident KiB", ResidentKib, 2048},
    {"data folder KiB", DataKib, 128},
};

using Peaks = std::array<std::size_t, std::size(Gauges)>;

Peaks PlayPeriod(SimulatedGame& game, Bot& bot, double seconds) {
  Peaks peaks{};
  // Plays whole samples, so a period of 12 seconds would take 15. What rises and falls again
  // between two samples is not seen.
  for (double left = seconds; left > 0; left -= SecondsPerSample) {
    bot.Play(SecondsPerSample);
    for (std::size_t index = 0; index < peaks.size(); ++index) {
      peaks[index] = std::max(peaks[index], Gauges[index].read(game));
    }
  }
  return peaks;
}

/// The last quarter is held against the second, since the first is spent warming up.
void CheckLevelledOff(const std::array<Peaks, Periods>& peaks) {
  for (std::size_t index = 0; index < std::size(Gauges); ++index) {
    const std::size_t early = std::max(peaks[2][index], peaks[3][index]);
    const std::size_t late = std::max(peaks[6][index], peaks[7][index]);
    // After an early heap peak of 40000 KiB, up to 44048 is let through: 5 percent more, plus the
    // slack of 2048.
    if (static_cast<double>(late) <= static_cast<double>(early) * Growth + Gauges[index].slack) continue;
    throw Failure(fmt::format("{} grew from {} to {}", Gauges[index].name, early, late));
  }
}

}  // namespace

void Soak(SimulatedGame& game, double hours, bool watchesAds) {
  fmt::print("| until hour |");
  for (const Gauge& gauge : Gauges) fmt::print(" {} |", gauge.name);
  // One column more than there are gauges, for the hour.
  fmt::print("\n|{}\n", fmt::join(std::vector<std::string_view>(std::size(Gauges) + 1, "---|"), ""));

  Bot bot(game, watchesAds);
  std::array<Peaks, Periods> peaks;
  for (int period = 0; period < Periods; ++period) {
    peaks[period] = PlayPeriod(game, bot, hours * 3600 / Periods);
    fmt::print("| {:g} | {} |\n", hours * (period + 1) / Periods, fmt::join(peaks[period], " | "));
    std::fflush(stdout);
  }
  CheckLevelledOff(peaks);
}

}  // namespace playtest
