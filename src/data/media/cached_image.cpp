#include "data/media/cached_image.h"

#include "framework/images/image_extensions.h"
#include "framework/text/base64.h"

using namespace engine;

namespace Tovrin::Services::DevTools {

namespace Images = Tools::Extensions::ImageExtensions;

void CachedImage::Init(const JSONObject& json) {
  _suffix = json["suffix"].Value();
  _image64 = json["image64"].Value();
  _sprite = nullptr;
}

std::shared_ptr<Sprite> CachedImage::GetSprite() const {
  if (!_sprite) _sprite = DecodeSprite(FromBase64(_image64), PIVOT);
  return _sprite;
}

const std::string& CachedImage::GetBase64() const {
  if (_image64.empty() && _sprite) _image64 = ToBase64(Images::GetBytes(*_sprite->GetTexture()));
  return _image64;
}

std::shared_ptr<Sprite> DecodeSprite(std::span<const std::uint8_t> bytes, Vec2 pivot) {
  const auto texture = Images::LoadTexture(bytes);
  if (!texture) throw std::invalid_argument("The bytes are not an image.");
  return std::make_shared<Sprite>(texture, Sprite(texture).Area(), pivot);
}

}  // namespace Tovrin::Services::DevTools
