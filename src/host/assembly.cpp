/*
 * Completes a Host for the desktop. It finds the game's content, creates the data folder and opens
 * the settings, then gives a default to each part that the caller left empty. The order matters:
 * the installation details and the activity channel are read from the settings, and the store is
 * given a data folder that exists by then.
 */
#include "host/assembly.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>

#include "engine/audio/speaker.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/settings.h"
#include "host/channel/desktop_activity.h"
#include "host/channel/local_analytics.h"
#include "host/channel/local_crash_reporter.h"
#include "host/http/curl_client.h"
#include "host/store/sqlite_store.h"
#include "host/video/lazy_video_decoder.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// On Linux this link leads to the running program, so the result does not depend on the working
// directory. read_symlink throws if the link cannot be read.
fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

/// The folder that holds "assets" and "generated": beside the program in a build, under "share" once installed.
fs::path ContentFolder() {
  const fs::path program = ProgramFolder();
  // For a program in /usr/bin this tries /usr/bin first, then the game's folder under /usr/share.
  // The first that holds "assets" wins; "generated" is not checked.
  for (const fs::path& folder : {program, program.parent_path() / "share" / "pellmoor"}) {
    if (fs::exists(folder / "assets")) return folder;
  }
  throw std::runtime_error(fmt::format("The game's assets are not in {}", program.string()));
}

void PrintProblems(engine::LogLevel level, std::string_view text) {
  // Anything below Error is dropped, so warnings show up only with a log sink that the caller
  // supplies.
  if (level >= engine::LogLevel::Error) fmt::print(stderr, "error: {}\n", text);
}

engine::Installation ReadInstallation(const engine::Settings& settings) {
  return {
      .applicationIdentifier = settings.Get<std::string>("application.identifier"),
      .applicationVersion = settings.Get<std::string>("application.version"),
      .installMode = settings.Get<engine::InstallMode>("application.installMode"),
      .deviceIdentifier = settings.Get<std::string>("device.identifier"),
      .deviceModel = settings.Get<std::string>("device.model"),
      .systemLanguage = settings.Get<std::string>("device.language"),
      .reachability = settings.Get<engine::NetworkReachability>("device.reachability"),
  };
}

}  // namespace

engine::Host Assemble(engine::Host host) {
  const fs::path content = ContentFolder();
  const fs::path dataFolder = host.dataFolder;
  // Creates missing parent folders as well, accepts a folder that is already there, and throws
  // when it cannot make one.
  fs::create_directories(dataFolder);

  host.assetRoots.push_back(content / "assets");
  host.assetRoots.push_back(content / "generated");
  host.settings = std::make_shared<engine::Settings>(content / "assets/settings.json", dataFolder / "settings.json");
  host.installation = ReadInstallation(*host.settings);
  // From here on each test for null keeps what the caller supplied, so a default is not even
  // constructed when its part is already there.
  if (!host.logSink) host.logSink = PrintProblems;
  if (!host.preferences) host.preferences = std::make_shared<SqliteStore>(dataFolder);
  if (!host.renderer) host.renderer = std::make_shared<engine::NullRenderer>();
  if (!host.speaker) host.speaker = std::make_shared<engine::SilentSpeaker>();
  if (!host.http) host.http = std::make_shared<CurlClient>();
  // This takes the program's own folder, which differs from the content folder once the game is
  // installed.
  if (!host.video) host.video = std::make_shared<LazyVideoDecoder>(ProgramFolder());
  if (!host.activity) host.activity = std::make_shared<DesktopActivity>(ChannelBehaviour::From(*host.settings));
  if (!host.analyticsSdk) host.analyticsSdk = std::make_shared<LocalAnalytics>(host.dataFolder);
  if (!host.crashReporter) host.crashReporter = std::make_shared<LocalCrashReporter>(host.dataFolder);

  return host;
}

}  // namespace host
