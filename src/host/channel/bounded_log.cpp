#include "host/channel/bounded_log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace host {

void BoundedLog::Append(std::string_view text) {
  if (_failed) return;
  std::string line(text.substr(0, _maxBytes - 1));
  std::replace(line.begin(), line.end(), '\n', ' ');
  if (Write(line + '\n')) return;
  const std::string reason = std::strerror(errno);
  _failed = true;
  engine::Log::Warning("Cannot write " + _path + ": " + reason);
}

bool BoundedLog::Write(const std::string& line) {
  if (!_file && !Open()) return false;
  if (static_cast<std::size_t>(std::ftell(_file.get())) + line.size() > _maxBytes) {
    if (std::rename(_path.c_str(), (_path + ".old").c_str()) != 0 || !Open()) return false;
  }
  return std::fwrite(line.data(), line.size(), 1, _file.get()) == 1 && std::fflush(_file.get()) == 0;
}

bool BoundedLog::Open() {
  // "e" keeps the file from a browser that the game starts.
  _file.reset(std::fopen(_path.c_str(), "ae"));
  return _file && std::fseek(_file.get(), 0, SEEK_END) == 0;
}

}  // namespace host
