/*
 * Checks sequences, the game timer and the back-off against a simulated clock. Actions made by
 * Mark note the real time at which they run, the test lets time pass with Wait or Step, and
 * ExpectTimes compares the notes and clears them. Times therefore count from the start of the run,
 * not from the previous check. Sequences run on the main thread executor, which takes them on
 * frame by frame.
 */
#include "framework/module.h"
#include "framework/threading/main_thread_executor.h"
#include "framework/time/exponential_back_off.h"
#include "framework/time/game_timer.h"
#include "framework/time/time_manipulation.h"
#include "support/test_run.h"

namespace Tovrin {
namespace {

using namespace engine;
using testing::ElementsAre;

class TimeTest : public testing::Test {
protected:
  /// An action that notes the real time at which it runs.
  auto Mark() {
    // Takes any arguments, so the same action fits callbacks with and without a parameter.
    return [this](auto...) { times.push_back(Time::Real()); };
  }

  /// The marks so far stand within a few frames of these times.
  void ExpectTimes(const std::vector<double>& expected) {
    // Pointwise also compares the lengths, so a missing or surplus mark fails as well.
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(0.1), expected));
    times.clear();
  }

  std::vector<double> times;
  TestRun run{{modules::Framework}};
};

TEST_F(TimeTest, EachKindOfStepWaitsByItsOwnClock) {
  TimeManipulation::SetTimeScale(0.5f);
  EXPECT_FLOAT_EQ(Time::FixedStep(), 0.01f);
  Sequence tail = Sequence::Create().WaitUntil([] { return Time::Real() >= 5; }).AddAction(Mark());
  Sequence::Create()
      .AddAction(Mark())
      .AddDelay(1)
      .AddAction(Mark())
      .AddRealTimeDelay(1)
      .AddAction(Mark())
      .AddFrameDelay(30)
      .AddAction(Mark())
      .AddSequence(tail)
      .Run();
  // The steps of the tail were taken over when it was added, so clearing it now does not remove
  // the mark at 5.
  tail.Clear();
  // The first action runs within Run itself, before any frame.
  EXPECT_EQ(times.size(), 1u);
  EXPECT_EQ(run.Object("MainThreadExecuter").Flags(), HideFlags::HideAndDontSave);
  run.Wait(6);
  // At half speed one second of game time takes two real ones, giving 2. The real delay adds 1,
  // thirty frames add 0.5, and the tail waits until 5.
  ExpectTimes({0, 2, 3, 3.5, 5});
}

TEST_F(TimeTest, ActionsInARowRunInConsecutiveFrames) {
  Sequence::Create().AddAction(Mark()).AddAction(Mark()).Run();
  EXPECT_EQ(times.size(), 1u);
  run.Step();
  EXPECT_EQ(times.size(), 2u);
}

TEST_F(TimeTest, RepeatsCountPasses) {
  // Three passes, the first after 1 second and the others 0.5 apart.
  Sequence::RunRepeat(Mark(), 3, 1, 0.5f);
  run.Wait(4);
  ExpectTimes({1, 1.5, 2});
  // These counts each give a single pass. INT32_MIN has no positive counterpart, so it must not be
  // negated on the way.
  for (const int once : {0, -2, INT32_MIN}) Sequence::RunRepeat(Mark(), once, 0, 0);
  // A sequence without steps that repeats forever must still let the frame end.
  Sequence::Create().RunRepeat(Sequence::Forever, 0, 0);
  run.Wait(1);
  ExpectTimes({4, 4, 4});
}

TEST_F(TimeTest, AnEndlessRunWhosePassesTakeNoTimeGoesOnOncePerFrame) {
  int passes = 0;
  // Without a frame between them, the passes would spin within one frame until this stops them.
  Sequence::RunRepeat(
      [&passes] {
        if (++passes > 100) throw std::runtime_error("spinning");
        return Routine();
      },
      Sequence::Forever, 0, 0);
  run.Step(10);
  // One pass runs at once and one in each of the ten steps.
  EXPECT_EQ(passes, 11);
}

TEST_F(TimeTest, ARoutineRunsInTheFirstPassAndAProducerInEach) {
  // The routine keeps a reference to the counter, which must outlive it.
  const auto count = [](int& runs) -> Routine {
    co_await NextFrame();
    ++runs;
  };
  int single = 0;
  int fresh = 0;
  // A routine can run through once, so the second and third pass find it finished. The producer
  // below makes a new one for each pass.
  Sequence::RunRepeat(count(single), 3, 0, 0);
  Sequence::RunRepeat([&] { return count(fresh); }, 3, 0, 0);
  run.Step(10);
  EXPECT_EQ(single, 1);
  EXPECT_EQ(fresh, 3);
}

TEST_F(TimeTest, StopFinishesThePassAndStopNowTheStep) {
  Sequence sequence = Sequence::Create().AddDelay(1).AddAction(Mark());
  sequence.Stop();
  sequence.StopNow();
  sequence.RunRepeat(Sequence::Forever, 0, 0);
  run.Wait(1.5);
  // Comes at 1.5, in the middle of the second pass, which still makes its mark at 2. There is no
  // third.
  sequence.Stop();
  run.Wait(2.5);
  ExpectTimes({1, 2});

  sequence.Run();
  // The delay in progress still counts as running, so the Run that follows is refused with a
  // warning. When the delay ends, the mark is left out.
  sequence.StopNow();
  sequence.Run();
  run.Wait(2);
  ExpectTimes({});
  EXPECT_FALSE(sequence.IsRunning());
  EXPECT_THAT(run.TakeWarnings(), ElementsAre("[velto]: Sequence is not Running", "[sequence]: Sequence is not Running",
                                              "[velto]: Sequence is already Running"));
}

TEST_F(TimeTest, ARunEndsWithItsOwnerAnExceptionOrTheExecutorsRoutines) {
  SceneObject& owner = SceneObject::Create("Owner");
  Sequence::Run(&owner, Mark(), 1);
  // The condition reads the owner, so it must not be asked again once the owner is destroyed.
  Sequence waiting = Sequence::Create(&owner).WaitUntil([&owner] { return owner.Name().empty(); });
  waiting.Run();
  owner.Destroy();
  // The exception is logged as the one error and ends the run before the mark.
  Sequence broken = Sequence::Create().AddAction([] { throw std::runtime_error("broken"); }).AddAction(Mark());
  broken.Run();
  run.Wait(2);
  Sequence::Run(Mark(), 1);
  MainThreadExecutor::StopAllCoroutine();
  run.Wait(2);

  ExpectTimes({});
  EXPECT_FALSE(waiting.IsRunning() || broken.IsRunning());
  EXPECT_EQ(run.TakeErrors().size(), 1u);
}

TEST_F(TimeTest, TheGameTimerStandsStillWithoutFocus) {
  GameTimer::GetTime();
  // Each round has one second with focus and three without, and the timer counts the first alone.
  // Regaining focus must not add the missed time in one jump.
  for (const double focused : {1, 2}) {
    run.Wait(1);
    run.Runtime().SetFocus(false);
    run.Wait(3);
    EXPECT_NEAR(GameTimer::GetTime(), focused, 1e-6);
    run.Runtime().SetFocus(true);
    EXPECT_NEAR(GameTimer::GetTime(), focused, 1e-6);
  }
}

TEST_F(TimeTest, BackOffWaitsLongerEachTimeAndGivesUp) {
  std::vector<int> attempts;
  // The action reports its own failure through the variable being initialized here, which works
  // because it first runs on Start. The first wait is 1 and each further one twice as long, so the
  // attempts come at 0, 1 and 3, and the third failure is the last.
  ExponentialBackOff backOff(
      [&](int attempt) {
        Mark()();
        attempts.push_back(attempt);
        backOff.Failed();
      },
      1, 2, 3);
  backOff.Start();
  EXPECT_TRUE(backOff.IsPending());
  run.Wait(10);
  ExpectTimes({0, 1, 3});
  EXPECT_THAT(attempts, ElementsAre(0, 1, 2));
  EXPECT_TRUE(backOff.HasFailed());

  backOff.Start();
  // The first attempt has run within Start, hence the mark at 10. Reset cancels the retry that
  // would follow at 11.
  backOff.Reset();
  // The temporary is destroyed at the end of this line, and its pending retry must go with it.
  ExponentialBackOff(Mark(), 1, 2).Failed();
  run.Wait(3);
  ExpectTimes({10});
}

}  // namespace
}  // namespace Tovrin
