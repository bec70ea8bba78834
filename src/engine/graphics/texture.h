#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/graphics/gpu_resource.h"
#include "engine/graphics/picture.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A picture that can be drawn. Its pixels stay readable; the renderer premultiplies them, and takes over only the rows
/// that have changed.
class Texture : public Asset, public GpuResource {
public:
  struct Sampling {
    /// Keeps the picture clean when it is drawn smaller. Leave room between the pictures of an atlas.
    bool mipmaps = true;
    /// Tiles the picture outside 0 to 1, in place of stretching its border.
    bool repeat = false;
  };

  static void Describe(TypeBuilder<Texture>& type);

  Texture() = default;
  explicit Texture(Picture pixels);
  Texture(Picture pixels, Sampling sampling);
  /// A picture file's bytes, which are decoded when the pixels are first needed: a run shows few of those it loads.
  /// Throws std::runtime_error unless they begin as a picture does.
  Texture(std::string file, std::vector<std::uint8_t> bytes);

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  /// If the file turns out to be damaged, that is logged with its name, and the pixels are transparent.
  const Picture& Pixels() const;
  Sampling GetSampling() const { return _sampling; }

  /// Takes the picture's size and pixels.
  void SetPixels(Picture pixels);
  /// Overwrites a rectangle, as when an atlas gains a picture. Throws std::out_of_range unless the patch fits.
  void Paste(int x, int y, const Picture& patch);

  /// Grows with every change.
  std::uint32_t Revision() const { return _revision; }
  /// The revision at which each row last changed.
  std::span<const std::uint32_t> RowRevisions() const { return _rowRevisions; }

private:
  struct Encoded {
    std::string file;
    std::vector<std::uint8_t> bytes;
  };

  void DecodeIfNeeded() const;
  void MarkAllChanged(Size2 size);

  mutable std::optional<Encoded> _encoded;
  mutable Picture _pixels;
  Size2 _size{0};
  Sampling _sampling;
  std::uint32_t _revision = 0;
  std::vector<std::uint32_t> _rowRevisions;
};

/// A texture that the renderer draws into (`Renderer::Blit`). What it holds then is had from `Renderer::ReadBack`, not
/// from `Pixels`.
class RenderTexture final : public Texture {
public:
  RenderTexture(int width, int height) : Texture(Picture(width, height), {.mipmaps = false}) {}
};

/// A rectangle of a texture, with a pivot and the borders that keep their size when it is drawn sliced.
///
/// The path of a picture is a sprite of all of it. A drawing gives its borders on its root element, as in
/// `<svg data-border="left bottom right top">`, where one number stands for all four.
class Sprite : public Asset {
public:
  /// In pixels of the texture.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  static void Describe(TypeBuilder<Sprite>& type);

  Sprite() = default;
  /// The whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture);
  /// Throws std::out_of_range unless `area`, in pixels from the bottom left, lies inside the texture.
  Sprite(std::shared_ptr<Texture> texture, Rect area, Vec2 pivot = Vec2(0.5f));

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  Rect Area() const { return _area; }
  /// The area in texture coordinates.
  Rect UvArea() const;
  /// As a share of the area.
  Vec2 Pivot() const { return _pivot; }
  Border GetBorder() const { return _border; }
  void SetBorder(Border border) { _border = border; }

  void OnLoaded(const Data& data) override;

private:
  std::shared_ptr<Texture> _texture;
  Rect _area;
  Vec2 _pivot{0.5f};
  Border _border;
};

}  // namespace engine
