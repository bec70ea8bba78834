#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace host {

/// A file of lines that cannot fill the disk: when it is full it becomes "<path>.old", in place of the one before.
/// It is made by the first line. When it cannot be written, one warning is logged and later lines are dropped.
class BoundedLog {
public:
  BoundedLog(std::string path, std::size_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

  /// Line breaks in `text` become spaces, and what a whole file could not hold is cut off.
  void Append(std::string_view text);

private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  bool Write(const std::string& line);
  bool Open();

  std::string _path;
  std::size_t _maxBytes;
  std::unique_ptr<std::FILE, Closer> _file;
  bool _failed = false;
};

}  // namespace host
