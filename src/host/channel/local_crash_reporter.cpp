#include "host/channel/local_crash_reporter.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/platform/host.h"

using namespace engine;

namespace host {
namespace {

/// The log's listeners end with the run, while the reporter may serve the next one too.
struct Handler {
  bool enabled = false;
};

}  // namespace

void LocalCrashReporter::EnableExceptionHandler() {
  if (_applicationId.empty() || std::exchange(State<Handler>().enabled, true)) return;
  Log::OnMessage().Add([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Exception) Report(message);
  });
}

void LocalCrashReporter::Report(std::string_view message) {
  if (message == _lastMessage) return;
  _lastMessage = message;
  const std::string& version = Platform().installation.applicationVersion;
  _file.Append(fmt::format("{}\t{}\t{}\t{}", Time::WallClockMs(), _applicationId, version, message));
}

}  // namespace host
