/*
 * Checks a log that takes lines at once and writes them to its file later, within a limit on size.
 * SilentDisk stands in the place of the file and accepts nothing until Answer is called, which
 * lets a test look at the log while its lines still wait. Tests append, wait with WaitUntilWritten
 * up to a deadline, and compare what arrived and what was warned about.
 */
#include "host/channel/bounded_log.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>

#include "engine/platform/files.h"
#include "support/silent_disk.h"
#include "support/test_run.h"

using namespace testing;
using namespace std::chrono_literals;
using Clock = host::BoundedLog::Clock;

namespace {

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
    // A line break inside a line becomes a space, so that one Append stays one line in the file. A
    // tab is kept.
    for (const char* line : {"first", "two\nlines", "third\t3"}) log.Append(line);
  };
  // Nothing else in this test lets the disk answer, so the wait that follows depends on the last
  // argument having run.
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
  // The line "after" is not one of the hundred.
  const auto kept = std::ranges::count(written, '\n') - 1;
  EXPECT_GE(kept, 10);
  // The size of the literal counts its closing zero, which stands for the line break: 8 bytes a
  // line, so at most 128 lines fit in 1024.
  EXPECT_LE(kept * static_cast<std::ptrdiff_t>(sizeof("line 10")), 1024);
  // The lines kept are the first ones without a gap; those dropped came later.
  EXPECT_EQ(written, NumberedLines(0, static_cast<int>(kept)) + "after\n");
  EXPECT_THAT(run.TakeWarnings(), IsEmpty());
}

TEST(BoundedLog, ItsEndWaitsForTheLinesButForNoneLongerThanAQuitWaitsForTheSave) {
  TestRun run;
  const std::string file = run.dataFolder.Path() + "/healthy";
  const std::string line(200, 'x');
  {
    // 20,000 lines of 201 bytes are about 4 MB, far below this limit, so nothing is dropped. The
    // end of the block destroys the log, which must first write them all.
    host::BoundedLog log(file, 64 << 20);
    for (int index = 0; index < 20000; ++index) log.Append(line);
  }
  EXPECT_EQ(std::filesystem::file_size(file), 20000 * (line.size() + 1));

  SilentDisk disk(run.dataFolder.Path() + "/silent");
  std::optional<host::BoundedLog> log(std::in_place, disk.path, 4096);
  const Clock::time_point given = Clock::now();
  log->Append("given");
  // Three of the five seconds pass here, which leaves about two for the destructor.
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
  // A file below this path makes the path a folder, which cannot be opened as a log.
  run.dataFolder.Write("log/in the way", "");
  host::BoundedLog log(run.dataFolder.Path() + "/log", 4096);
  log.Append("a");
  // A line that could not be written counts as dealt with, or the wait would run to its deadline.
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  log.Append("b");
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  EXPECT_THAT(run.TakeWarnings(), ElementsAre(AllOf(HasSubstr("Cannot write"), HasSubstr("/log"))));
}

// A pipe in the log's place whose reader has gone refuses the next line, which must end nothing but that line.
TEST(BoundedLog, APipeWhoseReaderHasGoneFailsTheWriteAndEndsNothing) {
  TestRun run;
  std::optional<SilentDisk> disk(std::in_place, run.dataFolder.Path() + "/log");
  host::BoundedLog log(disk->path, 4096);
  disk->Answer();
  log.Append("read");
  EXPECT_EQ(disk->ReadUntil("read\n"), "read\n");
  // Closes the reading end, so the next write gets an error instead of waiting for a reader.
  disk.reset();
  log.Append("refused");
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  log.Append("dropped");
  EXPECT_THAT(run.TakeWarnings(), ElementsAre(AllOf(HasSubstr("Cannot write"), HasSubstr("Broken pipe"))));
}

TEST(BoundedLog, ALineLongerThanTheWholeFileIsCutToFitIt) {
  TestRun run;
  const std::string file = run.dataFolder.Path() + "/log";
  host::BoundedLog log(file, 64);
  log.Append(std::string(100, 'a'));
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  log.Append("short");
  EXPECT_TRUE(log.WaitUntilWritten(Clock::now() + 5s));
  // 63 letters and the line break fill the 64 bytes. The next line no longer fits, so the full
  // file is kept as .old and a new one begins.
  EXPECT_EQ(engine::ReadWholeFile(file + ".old"), std::string(63, 'a') + "\n");
  EXPECT_EQ(engine::ReadWholeFile(file), "short\n");
}

}  // namespace
