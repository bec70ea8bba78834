#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// The phone's vibration motor.
class Vibrator {
public:
  virtual ~Vibrator() = default;

  virtual void Vibrate(std::int64_t milliseconds) = 0;
  /// `pattern` alternates pauses and pulses, in milliseconds, and starts again at `repeatFrom` unless that is -1.
  virtual void Vibrate(std::span<const std::int64_t> pattern, int repeatFrom) = 0;
};

/// The phone's side of the application, behind which the distribution channel's SDK lives. Its methods are called by
/// name; what takes time is answered later with Scenes::SendMessage. Main thread only.
class Activity {
public:
  /// Texts by key, in the order in which they were put.
  using HashMap = std::vector<std::pair<std::string, std::string>>;
  /// A text need only last for the call. `nullptr` stands for a missing map.
  using Argument = std::variant<std::nullptr_t, int, std::int64_t, double, std::string_view, HashMap>;
  using Result = std::variant<std::monostate, bool, int, std::string>;

  virtual ~Activity() = default;

  /// Throws std::invalid_argument when no method has that name and takes those arguments.
  virtual Result Call(std::string_view method, std::span<const Argument> arguments) = 0;

  /// Whether the user has granted that permission.
  virtual bool HasPermission(std::string_view permission) const = 0;
  virtual Vibrator& VibratorService() = 0;
};

}  // namespace engine
