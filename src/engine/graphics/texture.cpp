/*
 * Loads PNG files as textures and sprites, and puts off decoding until pixels are needed. A
 * texture from a file starts with its encoded bytes and the size read from them; the first use of
 * its pixels decodes them and drops the bytes. Each change stamps the rows it touches with a new
 * number from one counter, so rows changed later carry higher numbers. Sprites share a texture and
 * check that their area lies inside it.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/assets/type_builder.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::shared_ptr<Texture> LoadTexture(const std::string& file, std::string bytes) {
  return std::make_shared<Texture>(file, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

Sprite::Border BorderOfDrawing(const std::string& drawing) {
  constexpr std::string_view Attribute = "data-border=\"";
  const std::size_t start = drawing.find(Attribute);
  if (start == std::string::npos) return {};

  std::istringstream text(drawing.substr(start + Attribute.size()));
  std::vector<float> widths;
  // Reading stops at the closing quote, which is no number. A single 8 becomes 8 on all four
  // sides.
  for (float width = 0; text >> width;) widths.push_back(width);
  if (widths.size() == 1) widths.resize(4, float{widths.front()});
  if (widths.size() != 4) throw std::runtime_error("the drawing's data-border needs one number or four");
  return {widths[0], widths[1], widths[2], widths[3]};
}

std::shared_ptr<Sprite> LoadSprite(const std::string& file, std::string bytes) {
  auto sprite = std::make_shared<Sprite>(LoadTexture(file, std::move(bytes)));
  // For "ui/panel.png" this reads "ui/panel.svg". Without such a drawing the sprite gets the
  // default border.
  sprite->SetBorder(BorderOfDrawing(Resources::ReadFile(file.substr(0, file.rfind('.')) + ".svg").value_or("")));
  return sprite;
}

Rect WholeOf(const Texture& texture) {
  return {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

bool LiesInside(Rect area, const Texture& texture) {
  const Vec2 size = WholeOf(texture).Size();
  // The least of the four also rejects a negative width or height, which could otherwise pass the
  // upper limits.
  return std::min({area.x, area.y, area.width, area.height}) >= 0 && area.Max().x <= size.x && area.Max().y <= size.y;
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) { type.Loader(".png", LoadTexture); }

Texture::Texture(Picture pixels) : Texture(std::move(pixels), Sampling{}) {}

Texture::Texture(Picture pixels, Sampling sampling) : _sampling(sampling) { SetPixels(std::move(pixels)); }

Texture::Texture(std::string file, std::vector<std::uint8_t> bytes) {
  // Only the size is read here, before `bytes` is moved away. An unreadable header fails the load,
  // but damage further on shows only when decoding.
  const std::optional<Size2> size = Picture::SizeIn(bytes);
  if (!size) throw std::runtime_error("not a picture that can be read");
  _encoded = {std::move(file), std::move(bytes)};
  MarkAllChanged(*size);
}

const Picture& Texture::Pixels() const {
  DecodeIfNeeded();
  return _pixels;
}

void Texture::SetPixels(Picture pixels) {
  // Otherwise the next DecodeIfNeeded would overwrite the new pixels with the old file's.
  _encoded.reset();
  _pixels = std::move(pixels);
  MarkAllChanged({_pixels.Width(), _pixels.Height()});
}

void Texture::Paste(int x, int y, const Picture& patch) {
  DecodeIfNeeded();
  _pixels.Paste(x, y, patch);
  // Pasting has thrown by now if the patch does not fit, so these rows exist. A patch 10 high at y
  // 20 stamps rows 20 to 29 with one number.
  std::fill_n(_rowRevisions.begin() + y, patch.Height(), ++_revision);
}

void Texture::DecodeIfNeeded() const {
  if (!_encoded) return;
  std::optional<Picture> picture = Picture::Decode(_encoded->bytes);
  if (!picture) Log::Error(_encoded->file + ": the picture is damaged");
  // A damaged file leaves a blank picture of the promised size, so sizes and areas taken from it
  // still hold. Dropping the bytes afterwards means the error is logged once.
  _pixels = picture ? std::move(*picture) : Picture(Width(), Height());
  _encoded.reset();
}

void Texture::MarkAllChanged(Size2 size) {
  _size = size;
  _rowRevisions.assign(size.y, ++_revision);
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Field("texture", &Sprite::_texture)
      .Field("area", &Sprite::_area)
      .Field("pivot", &Sprite::_pivot)
      .Custom("border",
              [](Sprite& sprite, const Data& value) {
                const auto widths = value.As<Vec4>();
                sprite._border = {widths.x, widths.y, widths.z, widths.w};
              })
      .Loader(".png", LoadSprite);
}

// The area is taken from the member, since the parameter has been moved from.
Sprite::Sprite(std::shared_ptr<Texture> texture) : _texture(std::move(texture)), _area(WholeOf(*_texture)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect area, Vec2 pivot)
    : _texture(std::move(texture)), _area(area), _pivot(pivot) {
  if (!LiesInside(area, *_texture)) throw std::out_of_range("The sprite's rectangle does not lie inside its texture");
}

void Sprite::OnLoaded(const Data& data) {
  if (!_texture) data.Fail("a sprite needs a texture");
  // An area left out of the data means the whole texture.
  if (_area == Rect{}) _area = WholeOf(*_texture);
  if (!LiesInside(_area, *_texture)) data.Fail("the area does not lie inside the texture");
}

Rect Sprite::UvArea() const {
  const Vec2 size(_texture->Width(), _texture->Height());
  // An area of 64, 32, 128, 64 in a 256 by 128 texture becomes 0.25, 0.25, 0.5, 0.5.
  return {_area.x / size.x, _area.y / size.y, _area.width / size.x, _area.height / size.y};
}

}  // namespace engine
