#pragma once

#include "engine/graphics/texture.h"
#include "framework/json/json_node.h"

namespace Tovrin::Tools::Extensions::JSONExtensions {

/// {"width", "height", "texture"}, the last being the Base64 of a PNG file.
JSONObject ConvertToJSON(const engine::Texture& texture);

/// The texture takes the image's own size, whatever the object says. Null when the bytes are no image; throws
/// std::invalid_argument when the text is not Base64.
std::shared_ptr<engine::Texture> ConvertToTexture2D(const JSONObject& json);

}  // namespace Tovrin::Tools::Extensions::JSONExtensions
