#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/graphics/picture.h"

namespace engine {

/// An open video, standing on one of its frames.
class VideoStream {
public:
  virtual ~VideoStream() = default;

  /// The size in which frames are painted.
  virtual Size2 Size() const = 0;
  /// Writes the current frame into the pixels of a Picture of that size.
  virtual void Paint(std::span<Pixel> pixels) = 0;

  /// When the current frame gives way, in seconds from the first.
  virtual double FrameEnd() const = 0;
  /// Moves on by one frame. At the end, and where the rest of the file is damaged, it stays and answers false.
  virtual bool Advance() = 0;
  /// Goes back to the first frame; false when it cannot.
  virtual bool Rewind() = 0;
};

/// The host's way of reading videos; the game uses it through VideoPlayer. It reads pictures only, never sound.
class VideoDecoder {
public:
  virtual ~VideoDecoder() = default;

  /// Opens a local MP4 file on its first frame, shrunk so that no side is longer than `maxSide` pixels. Empty for
  /// anything else: neither the path nor the file's content can lead to the network or to another file.
  /// Throws, saying why, when this installation cannot decode videos at all.
  virtual std::unique_ptr<VideoStream> Open(const std::string& path, int maxSide) = 0;
};

}  // namespace engine
