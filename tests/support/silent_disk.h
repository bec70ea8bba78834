#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/platform/disk_thread.h"

/// A pipe in a file's place stands in for a disk that does not answer: whoever opens it to write waits until it is
/// opened to read, and then each write comes out in the order in which it was made.
class SilentDisk {
public:
  explicit SilentDisk(std::string path) : path(std::move(path)) { EXPECT_EQ(mkfifo(this->path.c_str(), 0600), 0); }
  SilentDisk(const SilentDisk&) = delete;
  SilentDisk& operator=(const SilentDisk&) = delete;
  ~SilentDisk() {
    if (_reader >= 0) close(_reader);
  }

  void Answer() {
    if (_reader < 0) _reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  }

  /// What was written since the disk answered, once it ends with `last`, or after 5 s.
  std::string ReadUntil(std::string_view last) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!_read.ends_with(last) && std::chrono::steady_clock::now() < deadline) {
      char bytes[4096];
      const ssize_t count = read(_reader, bytes, sizeof bytes);
      if (count > 0) {
        _read.append(bytes, static_cast<std::size_t>(count));
      } else {
        std::this_thread::sleep_for(10ms);
      }
    }
    return _read;
  }

  const std::string path;

private:
  int _reader = -1;
  std::string _read;
};

/// Stands in for a disk that stops answering the run's DiskThread: the piece of work that it gives the thread when it
/// is made waits until Answer, or twenty seconds, and all that is given after waits behind it.
class HeldDisk {
public:
  HeldDisk() {
    engine::DiskThread::Run([gate = _gate] {
      std::unique_lock lock(gate->mutex);
      gate->changed.wait_for(lock, std::chrono::seconds(20), [&gate] { return gate->open; });
    });
  }
  HeldDisk(const HeldDisk&) = delete;
  HeldDisk& operator=(const HeldDisk&) = delete;
  ~HeldDisk() { Answer(); }

  void Answer() {
    const std::scoped_lock lock(_gate->mutex);
    _gate->open = true;
    _gate->changed.notify_all();
  }

private:
  /// Held by the piece too, which may outlive the run and the test.
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
  };
  const std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
};

/// Whether `call` returns within `seconds`; when it does not, `release` lets it end before this returns.
inline bool ReturnsWithin(std::chrono::duration<double> seconds, const std::function<void()>& call,
                          const std::function<void()>& release) {
  auto calling = std::async(std::launch::async, call);
  const bool returned = calling.wait_for(seconds) == std::future_status::ready;
  release();
  calling.wait();
  return returned;
}
