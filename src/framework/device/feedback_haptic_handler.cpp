/*
 * Turns feedback types into vibrations, with two flags in shared state: whether to log and whether
 * Init has run. Trigger goes no further than Init, while TriggerFeedbackGenerator picks a duration
 * or pattern and hands it to AndroidVibrate. The motor is fetched anew for each vibration, which
 * throws when there is no activity.
 */
#include "framework/device/feedback_haptic_handler.h"

#include "engine/core/enum_name.h"
#include "engine/core/state.h"
#include "engine/platform/activity.h"
#include "engine/platform/host.h"
#include "framework/log/velto_log.h"

using namespace engine;

namespace Tovrin::Ruvo::FeedbackHaptic {
namespace {

constexpr auto Names = EnumNames(FeedbackHapticType{});
// Covers SelectionChange to Success, so it depends on the order of the names.
constexpr std::size_t TypesWithGenerator = 5;

// Starts at once: 40 ms on, 80 off, 60 on.
constexpr std::array<std::int64_t, 4> TwoTaps{0, 40, 80, 60};
constexpr std::array<std::int64_t, 6> ThreeKnocks{0, 90, 60, 90, 60, 160};

struct Haptics {
  bool debug = true;
  bool feedbackGeneratorsSetUp = false;
};

Vibrator& Motor() {
  if (!Platform().activity) throw std::runtime_error("There is no activity to vibrate with");
  return Platform().activity->VibratorService();
}

}  // namespace

void FeedbackHapticHandler::Trigger(FeedbackHapticType /*feedbackHapticType*/) { Init(); }

void FeedbackHapticHandler::Init() {
  // The flag is set even when logging is off, so turning it on later does not bring these lines
  // back.
  if (std::exchange(State<Haptics>().feedbackGeneratorsSetUp, true) || !Debug()) return;
  for (const std::string_view name : std::span(Names).first(TypesWithGenerator)) {
    VeltoLog::Log("Instantiate iOS feedback generator " + std::string(name));
  }
}

void FeedbackHapticHandler::TriggerFeedbackGenerator(int id, bool advanced) {
  using enum FeedbackHapticType;
  // The names bound the cast: -1 and 8 both become None.
  const auto type = id >= 0 && id < std::ssize(Names) ? static_cast<FeedbackHapticType>(id) : None;
  if (Debug()) {
    VeltoLog::Log("Trigger iOS feedback generator " + EnumName(type) + ", advanced mode: " + TextOf(advanced));
  }
  switch (type) {
    case ImpactLight: return AndroidVibrate(300);
    case ImpactMedium: return AndroidVibrate(500);
    case ImpactHeavy: return AndroidVibrate(1000);
    case SelectionChange:
    case Success: return AndroidVibrate(TwoTaps);
    case Warning:
    case Failure: return AndroidVibrate(ThreeKnocks);
    case None: return;
  }
}

void FeedbackHapticHandler::AndroidVibrate(std::int64_t milliseconds) { Motor().Vibrate(milliseconds); }

// The -1 is the repeat index, and means no repetition.
void FeedbackHapticHandler::AndroidVibrate(std::span<const std::int64_t> pattern) { Motor().Vibrate(pattern, -1); }

bool FeedbackHapticHandler::Debug() { return State<Haptics>().debug; }

void FeedbackHapticHandler::SetDebug(bool debug) { State<Haptics>().debug = debug; }

}  // namespace Tovrin::Ruvo::FeedbackHaptic
