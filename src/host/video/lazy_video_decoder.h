#pragma once

#include "engine/video/video_decoder.h"

namespace host {

/// Decodes videos with FFmpeg, whose libraries take long to load and which most runs never need. They are linked to a
/// module of their own (the folder "ffmpeg"), which is loaded at the first video and then stays.
class LazyVideoDecoder final : public engine::VideoDecoder {
public:
  /// The module's one export. It behaves as Open does, and the caller owns the stream.
  using OpenFunction = engine::VideoStream*(const char* path, int maxSide);

  /// The module is looked for beside the program, and where it is installed.
  explicit LazyVideoDecoder(std::string programFolder) : _programFolder(std::move(programFolder)) {}

  std::unique_ptr<engine::VideoStream> Open(const std::string& path, int maxSide) override;

private:
  std::string _programFolder;
  OpenFunction* _open = nullptr;
};

}  // namespace host
