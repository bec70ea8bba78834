#pragma once

#include "engine/graphics/texture.h"
#include "framework/json/json_based_class.h"

namespace Tovrin::Services::DevTools {

/// A sprite as the static data holds it: a PNG file in Base64, with the query of the address that it came from.
/// Each form is made from the other when it is first asked for.
class CachedImage : public JSONBasedClass {
public:
  static constexpr engine::Vec2 PIVOT{0.5f, 0.5f};

  CachedImage() = default;
  explicit CachedImage(const JSONObject& json) { CachedImage::Init(json); }
  CachedImage(std::string suffix, std::shared_ptr<engine::Sprite> sprite)
      : _suffix(std::move(suffix)), _sprite(std::move(sprite)) {}

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override { return {{"suffix", _suffix}, {"image64", GetBase64()}}; }

  bool SuffixEquals(std::string_view suffix) const { return _suffix == suffix; }

  /// Throws std::invalid_argument when the text is no image.
  std::shared_ptr<engine::Sprite> GetSprite() const;
  /// Of the sprite's whole texture. Empty for a record that has neither form.
  const std::string& GetBase64() const;

private:
  std::string _suffix;
  mutable std::string _image64;
  mutable std::shared_ptr<engine::Sprite> _sprite;
};

/// A sprite over the whole of an image file. Throws std::invalid_argument when the bytes are no image.
std::shared_ptr<engine::Sprite> DecodeSprite(std::span<const std::uint8_t> bytes, engine::Vec2 pivot);

}  // namespace Tovrin::Services::DevTools
