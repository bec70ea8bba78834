#pragma once

#include <SDL.h>

namespace host {

/// Keeps a part of SDL started for as long as it lives. When it did not start, SDL_GetError says why.
class SdlSubsystem {
public:
  explicit SdlSubsystem(Uint32 part) : _part(part), _started(SDL_InitSubSystem(part) == 0) {}
  ~SdlSubsystem() {
    if (_started) SDL_QuitSubSystem(_part);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool HasStarted() const { return _started; }

private:
  Uint32 _part;
  bool _started;
};

}  // namespace host
