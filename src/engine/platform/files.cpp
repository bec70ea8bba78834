/*
 * Reads and writes whole files, reporting a failed read as an empty optional and a failed write as
 * an exception.
 */
#include "engine/platform/files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code problem;
  const std::uintmax_t size = fs::file_size(path, problem);
  if (problem) return std::nullopt;

  std::string bytes(size, '\0');
  // A file that has shrunk since it was measured ends the read early, which counts as a failure.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  const std::string unfinished = path + ".part";
  std::ofstream file(unfinished, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error is known before the rename replaces the old
  // file.
  file.close();

  std::error_code problem;
  if (file) {
    fs::rename(unfinished, path, problem);
  } else {
    problem.assign(errno ? errno : EIO, std::generic_category());
  }
  if (!problem) return;

  // A separate code keeps the original reason for the exception.
  std::error_code ignored;
  fs::remove(unfinished, ignored);
  throw std::system_error(problem, "Cannot write " + path);
}

}  // namespace engine
