#pragma once

#include <memory>

#include "engine/audio/speaker.h"

namespace host {

/// The system's default sound device, or a silent speaker when none can be opened.
std::shared_ptr<engine::Speaker> OpenSpeaker();

}  // namespace host
