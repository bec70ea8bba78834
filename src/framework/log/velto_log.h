#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/log/log_source.h"
#include "framework/text/text_of.h"

namespace engine {
class SceneObject;
}

namespace Tovrin {

class ConsoleTagEnablerObject;

/// Writes "[tag]: message" to the engine's log, or the bare message when there is no tag.
class U {
public:
  using Tag = std::optional<std::string_view>;

  static void Log(std::string_view message, Tag tag = {});
  static void LogWarning(std::string_view message, Tag tag = {});
  /// The line ends with the name of the object that it is about.
  static void LogWarning(std::string_view message, const engine::SceneObject& context, Tag tag = {});
  static void LogError(std::string_view message, Tag tag = {});
};

/// The framework's tagged log. Warnings and errors are always printed; a plain line only when its source is switched
/// on in the ConsoleTagEnablerObject, and its text is not even built otherwise.
///
/// A line starts with a source, or with a free text tag when more follows, or else is the framework's own. Its parts
/// (anything that TextOf takes) are joined by blanks:
///
///     VeltoLog::Log(LogSource::Web, "Sent", 3, "files");   // [web]: Sent 3 files
///     VeltoLog::LogWarning("Online", "No answer");         // [Online]: No answer
///     VeltoLog::LogError(exception);                       // [velto]: the exception's message
class VeltoLog {
public:
  using LogSource = Tovrin::LogSource;
  enum class LogType { Log, Warning, Error };

  static void Log(const auto&... line) { Route(LogType::Log, line...); }
  static void LogWarning(const auto&... line) { Route(LogType::Warning, line...); }
  static void LogError(const auto&... line) { Route(LogType::Error, line...); }

  /// Whether a plain line would be printed. Only the main thread can load the switches: until it has, every source is
  /// off for the other threads.
  static bool CheckIfTagIsEnabled(LogSource tag, bool isCustomTag = false);

  /// The asset "Console/ConsoleTagEnablerObject", or else an empty one. Main thread only.
  static ConsoleTagEnablerObject& consoleTagEnablerObject();

private:
  template <class First, class... Rest>
  static void Route(LogType type, const First& first, const Rest&... rest) {
    if constexpr (std::same_as<First, LogSource>) {
      SubLog({}, first, type, rest...);
    } else if constexpr (sizeof...(Rest) > 0 && std::convertible_to<const First&, std::string_view>) {
      SubLog(TextOf(first), LogSource::Velto, type, rest...);
    } else {
      SubLog({}, LogSource::Velto, type, first, rest...);
    }
  }

  static void SubLog(std::string_view customTag, LogSource sourceTag, LogType type, const auto& text,
                     const auto&... objs) {
    if (type == LogType::Log && !CheckIfTagIsEnabled(sourceTag, !customTag.empty())) return;
    std::string message = TextOf(text);
    (message.append(" ").append(TextOf(objs)), ...);
    Print(customTag, sourceTag, type, message);
  }

  static void Print(std::string_view customTag, LogSource sourceTag, LogType type, std::string_view message);
};

}  // namespace Tovrin
