#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tovrin::Ruvo::FeedbackHaptic {

enum class FeedbackHapticType {
  SelectionChange,
  ImpactLight,
  ImpactMedium,
  ImpactHeavy,
  Success,
  Warning,
  Failure,
  None
};
constexpr std::array<std::string_view, 8> EnumNames(FeedbackHapticType) {
  return {"SelectionChange", "ImpactLight", "ImpactMedium", "ImpactHeavy", "Success", "Warning", "Failure", "None"};
}

/// The small taps that a phone gives in answer to the player. This platform has none: Trigger only sets the service
/// up, and the motor moves only for whoever takes the direct path.
class FeedbackHapticHandler {
public:
  static constexpr bool IsSupportedForPlateform() { return false; }

  static void Trigger(FeedbackHapticType feedbackHapticType);
  /// Runs once; later calls do nothing.
  static void Init();

  /// The direct path: vibrates as the type numbered `id` asks. An unknown number is taken as None.
  static void TriggerFeedbackGenerator(int id, bool advanced);
  static void AndroidVibrate(std::int64_t milliseconds);
  /// Pauses and pulses in turn, in milliseconds, played once.
  static void AndroidVibrate(std::span<const std::int64_t> pattern);

  /// Whether the service logs what it does; on at first.
  static bool Debug();
  static void SetDebug(bool debug);
};

}  // namespace Tovrin::Ruvo::FeedbackHaptic
