#include "host/channel/bounded_log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/core/log.h"

namespace host {
namespace {

/// What a waiting line costs in memory, its bookkeeping included.
template <class Line>
std::size_t CostOf(const Line& line) {
  return line.text.size() + sizeof(Line);
}

}  // namespace

BoundedLog::BoundedLog(std::string path, std::size_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes), _shared(std::make_shared<Shared>(_path, maxBytes)) {
  try {
    MakeThread();
  } catch (const std::system_error&) {
    // The next line tries again; meanwhile lines wait, as on a disk that does not answer.
  }
}

BoundedLog::~BoundedLog() {
  // A line under way may wait for a disk that never answers; the thread holds all that it uses, and writes what is left
  // if the disk answers.
  _shared->End(_thread);
}

void BoundedLog::Append(std::string_view text) {
  TellProblems();
  Line line{.text = std::string(text.substr(0, _maxBytes - 1)), .given = Clock::now()};
  std::replace(line.text.begin(), line.text.end(), '\n', ' ');
  line.text += '\n';
  const std::size_t cost = CostOf(line);
  std::string dropping;
  {
    const std::scoped_lock lock(_shared->mutex);
    if (_shared->failed) return;
    if (_shared->waitingBytes > 0 && _shared->waitingBytes + cost > _maxBytes) {
      if (std::exchange(_shared->dropping, true)) return;
      const auto silent = std::chrono::duration<double>(line.given - _shared->OldestGiven()).count();
      dropping = fmt::format(
          "The disk has not taken a line of {} for {} s: later lines are dropped until it takes "
          "those that wait",
          _path, std::lround(silent));
    } else {
      _shared->waiting.push_back(std::move(line));
      _shared->waitingBytes += cost;
    }
  }
  if (!dropping.empty()) return engine::Log::Warning(dropping);
  _shared->changed.notify_all();
  if (_thread.joinable()) return;
  try {
    MakeThread();
  } catch (const std::system_error&) {
    // Tried again with the next line.
  }
}

bool BoundedLog::WaitUntilWritten(Clock::time_point deadline) {
  const bool written = _shared->WaitUntilIdle(deadline);
  TellProblems();
  return written;
}

void BoundedLog::MakeThread() {
  _thread = std::jthread([shared = _shared](const std::stop_token& stop) { Work(shared, stop); });
}

void BoundedLog::TellProblems() {
  std::string problem;
  {
    const std::scoped_lock lock(_shared->mutex);
    problem = std::exchange(_shared->untold, {});
  }
  if (!problem.empty()) engine::Log::Warning(problem);
}

void BoundedLog::Work(const std::shared_ptr<Shared>& shared, const std::stop_token& stop) {
  // The game's threads take its signals; a pipe in the file's place that closes fails a write here, and ends nothing.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  const auto write = [&shared](const Line& line) {
    return shared->file.Write(line.text) ? std::nullopt : std::optional(errno);
  };
  const auto account = [&shared](const Line& line, std::optional<int> error) {
    shared->waitingBytes -= CostOf(line);
    if (error) {
      shared->failed = true;
      shared->untold = fmt::format("Cannot write {}: {}", shared->file.Path(), std::strerror(*error));
      shared->waiting.clear();
      shared->waitingBytes = 0;
    }
    if (shared->waiting.empty()) shared->dropping = false;
  };
  shared->Serve(stop, write, account);
}

BoundedLog::File::~File() {
  if (_descriptor >= 0) ::close(_descriptor);
}

bool BoundedLog::File::Write(std::string_view line) {
  if (_descriptor < 0 && !Open()) return false;
  if (_size + line.size() > _maxBytes) {
    if (std::rename(_path.c_str(), (_path + ".old").c_str()) != 0 || !Open()) return false;
  }
  return WriteAll(line);
}

bool BoundedLog::File::Open() {
  if (_descriptor >= 0) ::close(std::exchange(_descriptor, -1));
  do {
    // O_CLOEXEC keeps the file from a browser that the game starts.
    _descriptor = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  } while (_descriptor < 0 && errno == EINTR);
  struct stat status {};
  if (_descriptor < 0 || ::fstat(_descriptor, &status) != 0) return false;
  _size = static_cast<std::size_t>(status.st_size);
  return true;
}

bool BoundedLog::File::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    _size += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace host
