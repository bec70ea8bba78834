#pragma once

#include <string_view>

namespace engine {

/// The client of the crash-reporting service. Its failures are its own: neither call throws.
///
///     CrashReporter& reporter = *Platform().crashReporter;
///     reporter.Initialize(Setting<std::string>("crashReporter.applicationId"));
///     reporter.EnableExceptionHandler();
class CrashReporter {
public:
  virtual ~CrashReporter() = default;

  /// `applicationId` is what the service knows this application by.
  virtual void Initialize(std::string_view applicationId) = 0;
  /// Reports every exception that no code of the game handles, for the rest of the run. Does nothing before
  /// Initialize, and nothing more when it is called again.
  virtual void EnableExceptionHandler() = 0;
};

}  // namespace engine
