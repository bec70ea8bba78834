#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

/// What the channel's statistics and the log are told of a rewarded advertisement, by its placement.
namespace Pellmoor::VideoReport {

/// The player can see a button for it.
void Shown(std::string_view placement);
void Tapped(std::string_view placement);
/// The channel has answered, either way.
void Finished(std::string_view placement);

void Completed(std::string_view placement, const engine::SceneObject& button);
void Failed(const engine::SceneObject& button);

}  // namespace Pellmoor::VideoReport
