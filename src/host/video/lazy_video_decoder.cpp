/*
 * Finds and loads the video module through dlopen and hands each existing file to its one export,
 * whose address is kept for later calls.
 */
#include "host/video/lazy_video_decoder.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ModuleName = "pellmoor_video.so";

LazyVideoDecoder::OpenFunction* LoadModule(const fs::path& program) {
  const fs::path beside = program / ModuleName;
  const fs::path file = fs::exists(beside) ? beside : program.parent_path() / "lib" / "pellmoor" / ModuleName;
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* function = module ? dlsym(module, "PellmoorOpenVideo") : nullptr;
  // When dlopen fails, dlsym is skipped, so dlerror still tells why the module did not load.
  if (!function) throw std::runtime_error(fmt::format("Videos cannot be played: {}", dlerror()));
  return reinterpret_cast<LazyVideoDecoder::OpenFunction*>(function);
}

}  // namespace

std::unique_ptr<engine::VideoStream> LazyVideoDecoder::Open(const std::string& path, int maxSide) {
  std::error_code absent;
  if (!fs::is_regular_file(path, absent)) return nullptr;
  // A failed load throws before _open is set, so the next video tries again.
  if (!_open) _open = LoadModule(_programFolder);
  return std::unique_ptr<engine::VideoStream>(_open(path.c_str(), maxSide));
}

}  // namespace host
