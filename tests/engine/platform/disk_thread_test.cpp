#include "engine/platform/disk_thread.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/files.h"
#include "support/silent_disk.h"
#include "support/test_run.h"

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
using Clock = DiskThread::Clock;

namespace {

/// What the pieces of work did, in order, whichever thread did them.
struct Record {
  void Add(const std::string& what) {
    const std::scoped_lock lock(mutex);
    done.push_back(what);
  }
  // Returns a copy made under the lock, so the caller can compare it while work may still be
  // adding.
  std::vector<std::string> Done() {
    const std::scoped_lock lock(mutex);
    return done;
  }

  std::mutex mutex;
  std::vector<std::string> done;
};

TEST(DiskThread, DoesItsWorkInOrderOffTheMainThreadAndAnswersAtTheStartOfALaterFrame) {
  TestRun run;
  Record record;
  std::vector<Promise<std::thread::id>> answers;
  for (const char* piece : {"first", "second", "third"}) {
    // The piece is held by value, since the loop variable is gone when the work runs. The record
    // is held by reference and must outlive the work.
    answers.push_back(DiskThread::Run([&record, piece] {
      record.Add(piece);
      return std::this_thread::get_id();
    }));
  }
  // What the work throws does not end the thread; it comes back as the error of its promise.
  const auto failing = DiskThread::Run([]() -> int { throw std::runtime_error("No room is left"); });
  EXPECT_FALSE(answers.front().IsSettled());

  ASSERT_TRUE(DiskThread::WaitUntilDone(Clock::now() + 5s));
  EXPECT_THAT(record.Done(), ElementsAre("first", "second", "third"));
  EXPECT_FALSE(answers.back().IsSettled()) << "the answers come between frames";
  run.Step();
  for (const auto& answer : answers) {
    ASSERT_TRUE(answer.IsResolved());
    EXPECT_NE(answer.Result(), std::this_thread::get_id());
  }
  EXPECT_EQ(MessageOf(failing.Error()), "No room is left");
}

TEST(DiskThread, TheFramesGoOnWhileTheDiskDoesNotAnswerAndTheWorkBehindItWaits) {
  TestRun run;
  run.waitsForDisk = false;
  const std::string file = run.dataFolder.Path() + "/file";
  SilentDisk disk(file + ".part");
  Promise<> written, after;
  const auto play = [&] {
    written = DiskThread::Run([file] { WriteWholeFile(file, "bytes"); });
    // Empty work, given only to show that it cannot overtake the write stuck before it.
    after = DiskThread::Run([] {});
    run.Wait(1);
  };
  EXPECT_TRUE(ReturnsWithin(5s, play, [&] { disk.Answer(); }));
  EXPECT_FALSE(written.IsSettled());
  EXPECT_FALSE(after.IsSettled());

  disk.Answer();
  EXPECT_EQ(disk.ReadUntil("bytes"), "bytes");
  // From here the run waits for the disk again, so the last answers can come.
  run.waitsForDisk = true;
  EXPECT_TRUE(run.WaitUntil([&] { return after.IsSettled(); }));
  EXPECT_TRUE(written.IsResolved());
}

// The work holds all that it uses; its answer goes with its run, and the next run's work waits for it.
TEST(DiskThread, TheEndOfARunWaitsForItsWorkAsAQuitForTheSaveAndItsAnswersReachNoLaterRun) {
  TestRun run;
  run.waitsForDisk = false;
  Record record;
  // Optional, so that the test can let the disk go in its middle and not at the end of the scope.
  std::optional<HeldDisk> disk(std::in_place);
  const Clock::time_point given = Clock::now();
  const auto orphan = DiskThread::Run([&record] { record.Add("the ended run's"); });
  run.Restart();
  EXPECT_GT(Clock::now() - given, 4s) << "the end waits for the work given";
  EXPECT_LT(Clock::now() - given, 8s) << "but no longer than a quit waits for the save";

  const auto later = DiskThread::Run([&record] {
    record.Add("the later run's");
    return 2;
  });
  // The ended run's work still holds the thread, so the new run's promise stays open through this
  // wait.
  run.Wait(1);
  EXPECT_FALSE(later.IsSettled());
  disk.reset();
  run.waitsForDisk = true;
  ASSERT_TRUE(run.WaitUntil([&] { return later.IsSettled(); }));
  EXPECT_EQ(later.Result(), 2);
  EXPECT_THAT(record.Done(), ElementsAre("the ended run's", "the later run's"));
  // Its work was done, as the record shows, but three more frames still bring no answer to a
  // promise of the ended run.
  run.Step(3);
  EXPECT_FALSE(orphan.IsSettled());
}

}  // namespace
