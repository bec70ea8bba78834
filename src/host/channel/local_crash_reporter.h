#pragma once

#include "engine/platform/crash_reporter.h"
#include "host/channel/bounded_log.h"

namespace host {

/// Stands in for the crash-reporting service: each exception that reaches the engine becomes a line of "crashes.log"
/// in the data folder, unless it only repeats the one before, written as a BoundedLog writes, so that no report waits
/// for the disk. Nothing is sent.
class LocalCrashReporter final : public engine::CrashReporter {
public:
  static constexpr std::size_t MaxFileBytes = 64 * 1024;

  explicit LocalCrashReporter(const std::string& dataFolder) : _file(dataFolder + "/crashes.log", MaxFileBytes) {}

  void Initialize(std::string_view applicationId) override { _applicationId = applicationId; }
  void EnableExceptionHandler() override;

private:
  void Report(std::string_view message);

  BoundedLog _file;
  std::string _applicationId;
  std::string _lastMessage;
};

}  // namespace host
