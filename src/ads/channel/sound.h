#pragma once

namespace Zeko::Extend {

/// Silences the game while an advertisement plays.
class Sound {
public:
  /// Mutes every audio source in the scenes that is not muted yet, and remembers it beside those of an earlier call.
  static void SoundMute();
  /// Unmutes the remembered sources and forgets them. What was muted before the advertisement stays muted.
  static void SoundOpen();
};

}  // namespace Zeko::Extend
