#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace host {

enum class AdResult { Watched, Skipped, Unanswered };
constexpr std::array<std::string_view, 3> EnumNames(AdResult) { return {"Watched", "Skipped", "Unanswered"}; }

/// Whether the channel has an exit dialog, and what the player is taken to choose in it.
enum class ExitDialog { Absent, Stay, Quit };
constexpr std::array<std::string_view, 3> EnumNames(ExitDialog) { return {"Absent", "Stay", "Quit"}; }

/// How the desktop plays the channel's part: the settings under "channel".
struct ChannelBehaviour {
  static ChannelBehaviour From(const engine::Settings& settings);

  bool IsReady(std::string_view placement) const;

  std::string name;
  /// Whether a placement is ready, unless `placementsReady` names it.
  bool adsReady = true;
  std::map<std::string, bool, std::less<>> placementsReady;
  AdResult adResult = AdResult::Watched;
  /// How long an advertisement takes, in real time.
  double adSeconds = 0;
  ExitDialog exitDialog = ExitDialog::Absent;
  std::string promotionText;
};

}  // namespace host
