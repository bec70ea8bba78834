/*
 * Carries a texture through JSON as the Base64 of its PNG encoding, and rebuilds it from that text
 * alone.
 */
#include "framework/json/json_textures.h"

#include "framework/text/base64.h"

namespace Tovrin::Tools::Extensions::JSONExtensions {

JSONObject ConvertToJSON(const engine::Texture& texture) {
  return {
      {"width", texture.Width()}, {"height", texture.Height()}, {"texture", ToBase64(texture.Pixels().EncodePng())}};
}

std::shared_ptr<engine::Texture> ConvertToTexture2D(const JSONObject& json) {
  // Value gives the bare text, where ToString would put quotation marks around it.
  std::optional<engine::Picture> picture = engine::Picture::Decode(FromBase64(json["texture"].Value()));
  return picture ? std::make_shared<engine::Texture>(*std::move(picture)) : nullptr;
}

}  // namespace Tovrin::Tools::Extensions::JSONExtensions
