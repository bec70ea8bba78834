#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/platform/work_queue.h"

namespace host {

/// A file of lines that cannot fill the disk, written on a thread of its own, so that whoever adds a line never waits
/// for the disk. When the file is full it becomes "<path>.old", in place of the one before. It is made by the first
/// line. Lines keep their order and their text.
///
/// While the disk does not take them, lines wait in memory, up to about as much as the file holds; beyond that they are
/// dropped, with one warning, until the disk has taken all that waits. When the file cannot be written, one warning is
/// logged and later lines are dropped. Warnings are logged on the thread that adds the lines, so that the writer's own
/// failure is told with the next line, or by WaitUntilWritten.
///
/// Destroying it waits for the lines given so far as a quit waits for the save: 5 s at most, counted from when the
/// oldest of them was given, so that lines that the disk has already kept that long are not waited for again. What is
/// left then is written if the disk answers while the process lives.
class BoundedLog {
public:
  using Clock = std::chrono::steady_clock;

  /// Makes the writer's thread, or leaves that to the next line when the system cannot make one now.
  BoundedLog(std::string path, std::size_t maxBytes);
  BoundedLog(const BoundedLog&) = delete;
  BoundedLog& operator=(const BoundedLog&) = delete;
  ~BoundedLog();

  /// Line breaks in `text` become spaces, and what a whole file could not hold is cut off.
  void Append(std::string_view text);

  /// Returns once every line given so far has been written or dropped, true; or at the deadline, false.
  bool WaitUntilWritten(Clock::time_point deadline);

private:
  struct Line {
    std::string text;
    Clock::time_point given;
  };

  /// The file itself, which only the writer's thread touches.
  class File {
  public:
    File(std::string path, std::size_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    const std::string& Path() const { return _path; }
    /// False, with errno set, when the line could not be written.
    bool Write(std::string_view line);

  private:
    bool Open();
    bool WriteAll(std::string_view bytes);

    std::string _path;
    std::size_t _maxBytes;
    int _descriptor = -1;
    std::size_t _size = 0;
  };

  /// All that the writer's thread uses, which it owns as much as this object does.
  struct Shared : engine::WorkQueue<Line> {
    Shared(const std::string& path, std::size_t maxBytes) : file(path, maxBytes) {}

    File file;
    /// What the waiting lines cost, counted against the cap.
    std::size_t waitingBytes = 0;
    /// Lines are being dropped until the disk has taken all that waits.
    bool dropping = false;
    /// The file cannot be written: every line is dropped.
    bool failed = false;
    /// What the writer's thread found wrong, to be told by the thread that adds lines.
    std::string untold;
  };

  static void Work(const std::shared_ptr<Shared>& shared, const std::stop_token& stop);

  void MakeThread();
  /// Logs what the writer's thread found wrong, if anything.
  void TellProblems();

  std::string _path;
  std::size_t _maxBytes;
  std::shared_ptr<Shared> _shared;
  std::jthread _thread;
};

}  // namespace host
