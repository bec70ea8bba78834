#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

/// The one texture that holds the interface's sprites and glyphs, each at the size at which it is drawn, so that a
/// whole screen is one draw and needs no mipmaps. Pictures are made when first asked for. Nothing is ever taken out: an
/// atlas that runs full is started afresh and gets back only what is still in use. It grows if it soon runs full again.
class Atlas {
public:
  struct Key {
    /// What the picture is made from. The atlas keeps it alive, so that its address names nothing else.
    std::shared_ptr<const void> source;
    std::uint64_t variant = 0;

    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): the compiler's own "< 0".
  };

  /// A picture, and where its bottom left corner lies from the point at which it is drawn.
  struct Patch {
    Picture picture;
    Vec2 offset{0};
  };

  struct Entry {
    Rect uv;
    /// In pixels, from the point at which it is drawn.
    Rect area;
  };

  Atlas() { Restart(0); }

  /// The picture under that key, from `makePatch` when there is none yet. Empty when there is no room.
  template <class MakePatch>
  Entry Find(const Key& key, MakePatch makePatch) {
    const auto found = _entries.find(key);
    return found != _entries.end() ? found->second : _entries[key] = Insert(makePatch());
  }

  const Texture& GetTexture() const { return _texture; }

  /// Changes when the entries handed out so far have become void.
  int Edition() const { return _edition; }

  /// Empties it, and gives it a size that is likely to hold an interface drawn at that scale.
  void Restart(float canvasScale);
  /// When a picture has found no room, empties it, perhaps enlarges it, and answers true.
  bool MakeRoom();

  /// Runs `draw`, which asks for pictures, and runs it again after making room until all that it asked for found
  /// some, or as often as it takes the atlas to grow from its first size to its largest.
  template <class Draw>
  void DrawUntilAllFit(Draw draw) {
    constexpr int MostAttempts = 6;
    for (int attempt = 1;; ++attempt) {
      draw();
      if (attempt == MostAttempts || !MakeRoom()) return;
    }
  }

private:
  void Reset(int side);
  Entry Insert(const Patch& patch);
  std::optional<Size2> Reserve(Size2 size);

  Texture _texture{Picture(), {.mipmaps = false}};
  std::map<Key, Entry> _entries;
  /// How high the pictures reach, in each narrow column.
  std::vector<int> _skyline;
  int _edition = 0;
  bool _ranFull = false;
  /// When it last ran full at its present size, in real time.
  std::optional<double> _emptiedAt;
};

}  // namespace engine
