#pragma once

namespace Tovrin::Tools::Engine {

/// A clock of real time that stands still while the application has no focus. Main thread only.
class GameTimer {
public:
  /// Seconds since the start, less the spans without focus since the first call. When that call comes without focus,
  /// the clock counts from the next gain.
  static double GetTime();

  /// Starts watching the focus. GetTime does this by itself.
  static void Init();
  static void OnAppFocus(bool hasFocus);
};

}  // namespace Tovrin::Tools::Engine

namespace Tovrin {
using Tools::Engine::GameTimer;
}
