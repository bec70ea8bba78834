#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/video/video_decoder.h"

namespace engine {

class RawImage;
class Texture;

enum class VideoEvent { FirstFrameReady, FinishedPlaying };

/// Plays a local video file into a RawImage, silently and in real time. It stands still while it is not live, and
/// keeps the image disabled while it has no frame for it.
class VideoPlayer final : public Component {
public:
  static void Describe(TypeBuilder<VideoPlayer>& type);

  /// Plays the file in place of the one before, from its next frame on. False when the file is no video; throws when
  /// the host cannot decode any.
  bool Open(const std::string& path);
  void Close();

  /// Never raised inside Open. A looping video finishes at the end of each round; any other keeps its last frame.
  Event<VideoPlayer&, VideoEvent> onEvent;

private:
  void OnCreate() override { Close(); }
  void OnFrame() override;

  void ShowFirstFrame();
  void Play(double seconds);
  void Finish();
  Picture CurrentFrame() const;

  Ref<RawImage> _target;
  bool _loop = false;
  /// Larger videos are shrunk to this many pixels.
  int _maxSide = 512;

  std::unique_ptr<VideoStream> _stream;
  /// Empty until the first frame is shown.
  std::shared_ptr<Texture> _texture;
  double _position = 0;
};

}  // namespace engine
