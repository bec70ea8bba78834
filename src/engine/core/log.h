#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event;

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log, usable from any thread. Lines go to the host's sink and to the listeners of OnMessage.
/// Without a runtime, warnings and errors go to standard error.
class Log {
public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Exception(const std::exception_ptr& error);
  static void Write(LogLevel level, std::string_view text);

  /// Raised on the main thread for every line; for a line from another thread, before the next frame.
  static Event<LogLevel, std::string_view>& OnMessage();

  /// The number of error and exception lines of this run.
  static int ErrorCount();
};

/// While it lives, the lines that its thread logs are kept in it instead of written, for another thread to log.
class HeldLines {
public:
  HeldLines();
  HeldLines(const HeldLines&) = delete;
  HeldLines& operator=(const HeldLines&) = delete;
  ~HeldLines();

  std::vector<std::pair<LogLevel, std::string>> Take() { return std::exchange(_lines, {}); }

private:
  friend class Log;
  std::vector<std::pair<LogLevel, std::string>> _lines;
  HeldLines* _outer;
};

/// The text of an exception.
std::string MessageOf(const std::exception_ptr& error);

/// Runs `call`. An exception is logged and ends that call only.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace engine
