// The module that LazyVideoDecoder loads. It links to FFmpeg alone, and may use only the engine's inline code.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/video/lazy_video_decoder.h"

namespace host {
namespace {

using engine::Pixel;
using engine::Size2;

constexpr std::int64_t MaxPixels = 4096 * 4096;
constexpr double UsualFrameSeconds = 1.0 / 30;

struct Release {
  void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

/// The format is named instead of guessed, because some formats are lists of other files and addresses to open.
Owned<AVFormatContext> OpenMp4(const std::string& path) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  AVFormatContext* file = nullptr;
  avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("mp4"), &options);
  av_dict_free(&options);
  return Owned<AVFormatContext>(file);
}

/// It decodes one frame ahead, since a frame ends when the next begins.
class Mp4Stream final : public engine::VideoStream {
public:
  bool Open(const std::string& path, int maxSide) {
    _file = OpenMp4(path);
    return _file && _packet && _current && _next && _painted && OpenTrack() && DecodeStart() && ChooseSize(maxSide);
  }

  Size2 Size() const override { return {_painted->width, _painted->height}; }

  void Paint(std::span<Pixel> pixels) override {
    const int width = _painted->width, height = _painted->height;
    _scaler.reset(sws_getCachedContext(_scaler.release(), _current->width, _current->height,
                                       static_cast<AVPixelFormat>(_current->format), width, height, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) return;
    // The scaler writes past the end of a row, so it gets a padded frame. Pictures also begin at the bottom.
    sws_scale(_scaler.get(), _current->data, _current->linesize, 0, _current->height, _painted->data,
              _painted->linesize);
    for (int row = 0; row < height; ++row) {
      const auto* source = reinterpret_cast<const Pixel*>(_painted->data[0] + row * _painted->linesize[0]);
      std::copy_n(source, width, pixels.subspan((height - 1 - row) * width).begin());
    }
  }

  double FrameEnd() const override { return _frameEnd; }

  bool Advance() override {
    if (!_hasNext) return false;
    std::swap(_current, _next);
    _hasNext = Decode(*_next);
    // The last frame, and one with a senseless time, last as long as the frame before.
    const double length = _hasNext ? SecondsOf(*_next) - SecondsOf(*_current) : 0;
    if (length > 0) _frameSeconds = length;
    _frameEnd += _frameSeconds;
    return true;
  }

  bool Rewind() override {
    if (av_seek_frame(_file.get(), _track->index, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(_codec.get());
    return DecodeStart();
  }

private:
  bool OpenTrack() {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(_file.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0) return false;
    _track = _file->streams[index];
    _codec.reset(avcodec_alloc_context3(decoder));
    if (!_codec || avcodec_parameters_to_context(_codec.get(), _track->codecpar) < 0) return false;
    _codec->max_pixels = MaxPixels;
    // With threads, the frames ahead are decoded while the game runs on.
    _codec->thread_count = 3;
    return avcodec_open2(_codec.get(), decoder, nullptr) == 0;
  }

  bool DecodeStart() {
    _frameEnd = 0;
    _hasNext = Decode(*_next);
    return Advance();
  }

  bool ChooseSize(int maxSide) {
    const double scale = std::min(1.0, static_cast<double>(maxSide) / std::max(_current->width, _current->height));
    _painted->width = std::max(1, static_cast<int>(std::lround(_current->width * scale)));
    _painted->height = std::max(1, static_cast<int>(std::lround(_current->height * scale)));
    _painted->format = AV_PIX_FMT_RGBA;
    return av_frame_get_buffer(_painted.get(), 0) == 0;
  }

  bool Decode(AVFrame& frame) {
    int result = 0;
    while ((result = avcodec_receive_frame(_codec.get(), &frame)) == AVERROR(EAGAIN)) {
      if (!Feed()) return false;
    }
    return result == 0;
  }

  /// Gives the decoder the track's next packet, or tells it that there are no more.
  bool Feed() {
    do {
      av_packet_unref(_packet.get());
      if (av_read_frame(_file.get(), _packet.get()) < 0) return avcodec_send_packet(_codec.get(), nullptr) == 0;
    } while (_packet->stream_index != _track->index);
    return avcodec_send_packet(_codec.get(), _packet.get()) == 0;
  }

  double SecondsOf(const AVFrame& frame) const {
    const std::int64_t time = frame.best_effort_timestamp;
    return time == AV_NOPTS_VALUE ? 0 : static_cast<double>(time) * av_q2d(_track->time_base);
  }

  Owned<AVFormatContext> _file;
  const AVStream* _track = nullptr;
  Owned<AVCodecContext> _codec;
  Owned<SwsContext> _scaler;
  Owned<AVPacket> _packet{av_packet_alloc()};
  Owned<AVFrame> _current{av_frame_alloc()};
  Owned<AVFrame> _next{av_frame_alloc()};
  Owned<AVFrame> _painted{av_frame_alloc()};
  bool _hasNext = false;
  double _frameSeconds = UsualFrameSeconds;
  double _frameEnd = 0;
};

}  // namespace
}  // namespace host

extern "C" host::LazyVideoDecoder::OpenFunction PellmoorOpenVideo;

engine::VideoStream* PellmoorOpenVideo(const char* path, int maxSide) {
  av_log_set_level(AV_LOG_QUIET);
  auto stream = std::make_unique<host::Mp4Stream>();
  return stream->Open(path, maxSide) ? stream.release() : nullptr;
}
