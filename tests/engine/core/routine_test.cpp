/*
 * Checks in which frame each kind of coroutine wait ends, and what becomes of a routine that is
 * stopped, destroyed or left by an exception. The routines write frame numbers or flags through
 * pointers into the test's own variables, which therefore have to outlive the steps that resume
 * them. A test starts a routine, steps the run by whole frames of 1/60 s and then compares what
 * was noted.
 */
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "support/test_run.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Actor : Component {
  Routine Waits(std::vector<std::uint64_t>* frames) {
    frames->push_back(Time::Frame());
    co_await NextFrame();
    frames->push_back(Time::Frame());
    co_await Seconds(0.5);
    frames->push_back(Time::Frame());
    co_await RealWait();
    frames->push_back(Time::Frame());
    co_await Until([] { return Time::Frame() >= 200; });
    // A condition that already holds costs no frame: the next entry is still 200.
    co_await Until([] { return true; });
    frames->push_back(Time::Frame());
  }

  Routine RealWait() { co_await RealSeconds(0.5); }

  static Routine WaitsFor(double seconds, bool realTime, std::uint64_t* reached) {
    if (realTime) {
      co_await RealSeconds(seconds);
    } else {
      co_await Seconds(seconds);
    }
    *reached = Time::Frame();
  }

  /// `held` shows whether the routine's frame has been freed.
  Routine EndsItself(std::function<void()> end, std::shared_ptr<int> held) {
    // Puts the call of end() one frame after the start, when StartRoutine has returned and the
    // test has stored the id that one of the endings uses.
    co_await NextFrame();
    end();
    // Still runs, because ending a routine from inside lets it go on to its next wait. The second
    // increment must never be reached.
    ++*held;
    co_await NextFrame();
    ++*held;
  }

  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

  Routine AwaitsAFailure(bool* wentOn) {
    // The exception of the inner routine comes out of this co_await, so the flag stays false.
    co_await Throws();
    *wentOn = true;
  }
};

/// Starts routines in its third frame, before that frame's routines resume. Each notes the frame that ends its wait.
struct StartsInAFrame : Component {
  void OnFrame() override {
    if (Time::Frame() != 3) return;
    StartRoutine(AfterNextFrame(&frames));
    StartRoutine(AfterNoTime(&frames));
    StartRoutine(AfterASecondTest(&frames));
  }

  static Routine AfterNextFrame(std::vector<std::uint64_t>* frames) {
    co_await NextFrame();
    frames->push_back(Time::Frame());
  }
  static Routine AfterNoTime(std::vector<std::uint64_t>* frames) {
    // A wait of no time still gives up the rest of the frame.
    co_await Seconds(0);
    frames->push_back(Time::Frame());
  }
  static Routine AfterASecondTest(std::vector<std::uint64_t>* frames) {
    int tests = 0;
    // The condition is tested once at the co_await in frame 3 and again in frame 4, where the
    // count of 2 ends the wait. The counter lives in the coroutine's frame, so the reference stays
    // valid while the routine is suspended.
    co_await Until([&tests] { return ++tests > 1; });
    frames->push_back(Time::Frame());
  }

  std::vector<std::uint64_t> frames;
};

class RoutineTest : public testing::Test {
protected:
  TestRun run;
  // Declared after the run, because the object can be created only once the run exists.
  Ref<Actor> actor = &SceneObject::Create("Actor").Add<Actor>();
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  std::vector<std::uint64_t> frames;
  Time::SetScale(0.5f);
  actor->StartRoutine(actor->Waits(&frames));
  run.Step(300);
  // At half speed 0.5 s of game time takes 60 frames, from 1 to 61. The real-time wait ignores the
  // scale and takes 30, up to 91.
  EXPECT_THAT(frames, ElementsAre(0, 1, 61, 91, 200));
  EXPECT_EQ(State<Scheduler>().LiveCount(), 0);
}

TEST_F(RoutineTest, AWaitEndsInTheFrameThatCompletesItsSpanWhicheverWayTheClockRounded) {
  struct Case {
    float scale;
    double seconds;
    bool realTime;
    std::uint64_t frame;
  };
  // Thirty frames of 1/60 s add up to 0.49999999999999994, and a scale of 0.0001 is a float a little below it.
  const Case cases[] = {{1, 0.5, false, 30},      {0.0001f, 0.5, true, 30}, {0.0001f, 0.001, false, 600},
                        {0.01f, 0.01, false, 60}, {1, 2, false, 120},       {0.5f, 0.5, false, 60}};
  for (const auto& [scale, seconds, realTime, frame] : cases) {
    // Every case starts from frame 0 again, so the frame reached equals the length of the wait.
    // For example, 0.001 s at a scale of 0.0001 is 10 real seconds, or 600 frames.
    run.Restart();
    Time::SetScale(scale);
    std::uint64_t reached = 0;
    SceneObject::Create("Actor").Add<Actor>().StartRoutine(Actor::WaitsFor(seconds, realTime, &reached));
    // The two extra steps let a wait that ends late show its frame number instead of 0.
    run.Step(static_cast<int>(frame) + 2);
    EXPECT_EQ(reached, frame) << scale << " " << seconds << (realTime ? " real" : "");
  }
}

TEST_F(RoutineTest, OneStartedInsideAFrameResumesInTheNextAtTheEarliest) {
  StartsInAFrame& starter = actor->Owner().Add<StartsInAFrame>();
  run.Step(5);
  EXPECT_THAT(starter.frames, ElementsAre(4, 4, 4));
}

TEST_F(RoutineTest, OneThatEndsItselfRunsToItsNextWaitAndIsFreed) {
  RoutineId id{};
  const std::function<void()> endings[] = {
      [&] { actor->StopRoutine(id); }, [&] { actor->StopAllRoutines(); }, [&] { actor->Owner().SetActive(false); },
      [&] { actor->Destroy(); },       [&] { actor->Owner().Destroy(); },
  };
  for (const auto& end : endings) {
    // Some endings destroy the actor or switch its object off, so each one gets a new actor.
    actor = &SceneObject::Create("Actor").Add<Actor>();
    const auto steps = std::make_shared<int>(0);
    id = actor->StartRoutine(actor->EndsItself(end, steps));
    run.Step(3);
    EXPECT_EQ(*steps, 1);
    // The routine held the other copy of the pointer; a count of 1 proves that its frame is gone.
    EXPECT_EQ(steps.use_count(), 1);
  }
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnChain) {
  bool wentOn = false;
  bool otherRan = false;
  actor->StartRoutine(actor->AwaitsAFailure(&wentOn));
  // Runs on the same actor, to show that the failure does not stop the actor's other routines.
  actor->RunAfter(0, [&] { otherRan = true; });
  run.Step(2);
  EXPECT_FALSE(wentOn);
  EXPECT_TRUE(otherRan);
  // The error is reported once for the whole chain, not once for each routine it passes through.
  EXPECT_THAT(run.TakeErrors(), ElementsAre("boom"));
}

}  // namespace
