#pragma once

#include "engine/core/time.h"

namespace Tovrin::Services::GameTools::TimeManipulation {

/// Sets the time scale, and the fixed step with it, so that fixed steps keep their pace in real time.
inline void SetTimeScale(float timeScale) {
  engine::Time::SetScale(timeScale);
  engine::Time::SetFixedStep(0.02f * timeScale);
}

}  // namespace Tovrin::Services::GameTools::TimeManipulation

namespace Tovrin {
namespace TimeManipulation = Services::GameTools::TimeManipulation;
}
