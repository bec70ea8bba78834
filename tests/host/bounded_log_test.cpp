#include "host/channel/bounded_log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <optional>

#include "engine/platform/files.h"
#include "support/test_run.h"

using namespace testing;
using namespace std::chrono_literals;
using Clock = host::BoundedLog::Clock;

namespace {

/// A pipe in the log's place stands in for a disk that does not answer: whoever opens it to write waits until it is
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
    const auto deadline = Clock::now() + 5s;
    while (!_read.ends_with(last) && Clock::now() < deadline) {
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

/// Whether `call` returns within `seconds`; when it does not, `release` lets it end before this returns.
bool ReturnsWithin(std::chrono::duration<double> seconds, const std::function<void()>& call,
                   const std::function<void()>& release) {
  auto calling = std::async(std::launch::async, call);
  const bool returned = calling.wait_for(seconds) == std::future_status::ready;
  release();
  calling.wait();
  return returned;
}

std::string NumberedLines(int from, int to) {
  std::string lines;
  for (int line = from; line < to; ++line) lines += fmt::format("line {}\n", line);
  return lines;
}

TEST(BoundedLog, AddingLinesNeverWaitsForTheDiskAndTheyComeInOrderOnceItAnswers) {
  TestRun run;
  SilentDisk disk(run.dataFolder.Path() + "/log");
  host::BoundedLog log(disk.path, 4096);
  const auto addLines = [&] {
    for (const char* line : {"first", "two\nlines", "third\t3"}) log.Append(line);
  };
  EXPECT_TRUE(ReturnsWithin(2s, addLines, [&] { disk.Answer(); }));
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  EXPECT_EQ(disk.ReadUntil("third\t3\n"), "first\ntwo lines\nthird\t3\n");
  EXPECT_THAT(run.TakeWarnings(), IsEmpty());
}

TEST(BoundedLog, ASilentDiskCostsMemoryOnlyUpToACapThenLinesAreDroppedAndOneLineSaysSo) {
  TestRun run;
  SilentDisk disk(run.dataFolder.Path() + "/log");
  host::BoundedLog log(disk.path, 1024);
  for (int line = 0; line < 100; ++line) log.Append(fmt::format("line {}", line));
  EXPECT_FALSE(log.WaitUntilWritten(Clock::now() + 100ms));
  EXPECT_THAT(run.TakeWarnings(), ElementsAre(AllOf(HasSubstr(disk.path), HasSubstr("dropped"))));

  disk.Answer();
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  // Once the disk has taken all that waited, lines are taken again.
  log.Append("after");
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  const std::string written = disk.ReadUntil("after\n");
  const auto kept = std::ranges::count(written, '\n') - 1;
  EXPECT_GE(kept, 10);
  EXPECT_LE(kept * static_cast<std::ptrdiff_t>(sizeof("line 10")), 1024);
  EXPECT_EQ(written, NumberedLines(0, static_cast<int>(kept)) + "after\n");
  EXPECT_THAT(run.TakeWarnings(), IsEmpty());
}

TEST(BoundedLog, ItsEndWaitsForTheLinesButForNoneLongerThanAQuitWaitsForTheSave) {
  TestRun run;
  const std::string file = run.dataFolder.Path() + "/healthy";
  const std::string line(200, 'x');
  {
    host::BoundedLog log(file, 64 << 20);
    for (int index = 0; index < 20000; ++index) log.Append(line);
  }
  EXPECT_EQ(std::filesystem::file_size(file), 20000 * (line.size() + 1));

  SilentDisk disk(run.dataFolder.Path() + "/silent");
  std::optional<host::BoundedLog> log(std::in_place, disk.path, 4096);
  const Clock::time_point given = Clock::now();
  log->Append("given");
  EXPECT_FALSE(log->WaitUntilWritten(given + 3s));
  const Clock::time_point ending = Clock::now();
  EXPECT_TRUE(ReturnsWithin(
      4s, [&] { log.reset(); }, [&] { disk.Answer(); }));
  // Until five seconds after the line was given, not five more.
  EXPECT_GT(Clock::now() - ending, 1500ms);
  EXPECT_LT(Clock::now() - ending, 3500ms);
  // What was given stays given, and is written once the disk answers.
  disk.Answer();
  EXPECT_EQ(disk.ReadUntil("given\n"), "given\n");
}

TEST(BoundedLog, AFileThatCannotBeWrittenIsWarnedAboutOnce) {
  TestRun run;
  run.dataFolder.Write("log/in the way", "");
  host::BoundedLog log(run.dataFolder.Path() + "/log", 4096);
  log.Append("a");
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  log.Append("b");
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  EXPECT_THAT(run.TakeWarnings(), ElementsAre(AllOf(HasSubstr("Cannot write"), HasSubstr("/log"))));
}

}  // namespace
