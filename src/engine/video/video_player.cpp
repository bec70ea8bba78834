/*
 * Shows a decoded video in a texture and keeps it in step with real time. Open only prepares the
 * stream; the first OnFrame makes the texture, and later ones advance it until Finish rewinds or
 * releases the stream. Frame calls are on only while there is a stream, because Play uses it
 * unchecked.
 */
#include "engine/video/video_player.h"

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/graphics/texture.h"
#include "engine/platform/host.h"
#include "engine/ui/raw_image.h"

namespace engine {
namespace {

/// A video that would need more slows down, so that it cannot hold the game up.
constexpr int MaxFramesAtOnce = 4;

}  // namespace

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
  type.Field("target", &VideoPlayer::_target)
      .Field("loop", &VideoPlayer::_loop)
      .Field("maxSide", &VideoPlayer::_maxSide);
}

bool VideoPlayer::Open(const std::string& path) {
  // Close also drops the texture, which is how OnFrame knows that the new video's first frame is
  // still to be shown. If opening throws, the player is left closed.
  Close();
  _stream = Platform().video->Open(path, _maxSide);
  SetCalledIn(Phase::Frame, _stream != nullptr);
  return _stream != nullptr;
}

void VideoPlayer::Close() {
  _stream.reset();
  _texture.reset();
  _position = 0;
  SetCalledIn(Phase::Frame, false);
  if (!_target) return;
  _target->SetTexture(nullptr);
  _target->SetEnabled(false);
}

void VideoPlayer::OnFrame() { _texture ? Play(Time::RealDelta()) : ShowFirstFrame(); }

void VideoPlayer::ShowFirstFrame() {
  _texture = std::make_shared<Texture>(CurrentFrame(), Texture::Sampling{.mipmaps = false});
  if (_target) {
    _target->SetTexture(_texture);
    _target->SetEnabled(true);
  }
  onEvent(*this, VideoEvent::FirstFrameReady);
}

void VideoPlayer::Play(double seconds) {
  _position += seconds;
  if (_position < _stream->FrameEnd()) return;

  for (int frames = 0; frames < MaxFramesAtOnce && _position >= _stream->FrameEnd(); ++frames) {
    // Returns at once, since Finish may have released the stream that the lines below need.
    if (!_stream->Advance()) return Finish();
  }
  // Gives up the time that could not be caught up. With 30 frames a second and a step of 0.5 s
  // from the start, four advances reach the frame ending at 0.167 s, and the position falls back
  // to that.
  _position = std::min(_position, _stream->FrameEnd());
  _texture->SetPixels(CurrentFrame());
}

void VideoPlayer::Finish() {
  const bool goesOn = _loop && _stream->Rewind();
  _position = 0;
  // The last or rewound frame must be painted before the stream is released.
  _texture->SetPixels(CurrentFrame());
  if (!goesOn) _stream.reset();
  SetCalledIn(Phase::Frame, goesOn);
  // Raised last, so a handler that calls Open or Close finds the state settled and nothing here
  // undoes its work.
  onEvent(*this, VideoEvent::FinishedPlaying);
}

Picture VideoPlayer::CurrentFrame() const {
  Picture frame(_stream->Size().x, _stream->Size().y);
  _stream->Paint(frame.Pixels());
  return frame;
}

}  // namespace engine
