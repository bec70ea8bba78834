// Writes the video that "support/sample_video.h" describes to the file given as the argument.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// 20 frames at 10 a second last two seconds. Both sides are even, so the half-size colour planes
// come out whole, at 50 by 32.
constexpr int Width = 100, Height = 64, FramesPerSecond = 10, Frames = 20;

using Yuv = std::array<std::uint8_t, 3>;
constexpr Yuv Red{81, 90, 240}, Green{145, 54, 34}, Blue{41, 240, 110};

void Check(int result) {
  if (result >= 0) return;
  std::fprintf(stderr, "The sample video cannot be made: error %d\n", result);
  std::exit(EXIT_FAILURE);
}

void Paint(AVFrame& frame, Yuv top, Yuv bottom) {
  // The encoder may still hold a reference to the frame sent before; this gives the frame a buffer
  // of its own before it is painted over.
  Check(av_frame_make_writable(&frame));
  for (int plane = 0; plane < 3; ++plane) {
    const int rows = plane == 0 ? Height : Height / 2, stride = frame.linesize[plane];
    for (int row = 0; row < rows; ++row) {
      // The halves meet at row 32 of 64 in the brightness plane and at row 16 of 32 in the colour
      // planes, which is the same height in the picture.
      std::memset(frame.data[plane] + row * stride, (row < rows / 2 ? top : bottom)[plane], stride);
    }
  }
}

AVCodecContext* OpenEncoder() {
  const AVCodec* usual = avcodec_find_encoder_by_name("libx264");
  AVCodecContext* encoder = avcodec_alloc_context3(usual ? usual : avcodec_find_encoder(AV_CODEC_ID_MPEG4));
  encoder->width = Width;
  encoder->height = Height;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, FramesPerSecond};
  // As in real videos, frames are stored out of order, and a decoder has to be drained of the last ones.
  encoder->max_b_frames = 2;
  // MP4 keeps the codec's parameters in its header, not in the packets, so this must be set before
  // the encoder is opened.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(encoder, nullptr, nullptr));
  return encoder;
}

/// No frame means that there are no more.
void Write(AVFormatContext& file, AVCodecContext& encoder, const AVFrame* frame) {
  Check(avcodec_send_frame(&encoder, frame));
  AVPacket* packet = av_packet_alloc();
  // One frame can yield no packet or several, because B-frames hold others back; the loop ends
  // once the encoder wants more input or is drained.
  while (avcodec_receive_packet(&encoder, packet) == 0) {
    packet->duration = 1;
    // The muxer may choose its own time base when the header is written. With 1/90000, for
    // example, frame 3 moves from 3 to 27000.
    av_packet_rescale_ts(packet, encoder.time_base, file.streams[0]->time_base);
    // This takes over the packet's data and leaves it blank, so the next turn can fill it again.
    Check(av_interleaved_write_frame(&file, packet));
  }
  av_packet_free(&packet);
}

void WriteFrames(AVFormatContext& file, AVCodecContext& encoder) {
  AVFrame* frame = av_frame_alloc();
  frame->width = Width;
  frame->height = Height;
  frame->format = encoder.pix_fmt;
  Check(av_frame_get_buffer(frame, 0));
  for (frame->pts = 0; frame->pts < Frames; ++frame->pts) {
    Paint(*frame, frame->pts < FramesPerSecond ? Red : Green, Blue);
    Write(file, encoder, frame);
  }
  Write(file, encoder, nullptr);
  av_frame_free(&frame);
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount != 2) return EXIT_FAILURE;
  av_log_set_level(AV_LOG_ERROR);
  AVCodecContext* encoder = OpenEncoder();
  AVFormatContext* file = nullptr;
  Check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr));
  Check(avcodec_parameters_from_context(avformat_new_stream(file, nullptr)->codecpar, encoder));
  Check(avio_open(&file->pb, arguments[1], AVIO_FLAG_WRITE));

  Check(avformat_write_header(file, nullptr));
  WriteFrames(*file, *encoder);
  Check(av_write_trailer(file));

  Check(avio_closep(&file->pb));
  avformat_free_context(file);
  avcodec_free_context(&encoder);
}
