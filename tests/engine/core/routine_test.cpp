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
    co_await Until([] { return true; });
    frames->push_back(Time::Frame());
  }

  Routine RealWait() { co_await RealSeconds(0.5); }

  /// `held` shows whether the routine's frame has been freed.
  Routine EndsItself(std::function<void()> end, std::shared_ptr<int> held) {
    co_await NextFrame();
    end();
    ++*held;
    co_await NextFrame();
    ++*held;
  }

  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

  Routine AwaitsAFailure(bool* wentOn) {
    co_await Throws();
    *wentOn = true;
  }
};

class RoutineTest : public testing::Test {
protected:
  TestRun run;
  Ref<Actor> actor = &SceneObject::Create("Actor").Add<Actor>();
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  std::vector<std::uint64_t> frames;
  Time::SetScale(0.5f);
  actor->StartRoutine(actor->Waits(&frames));
  run.Step(300);
  EXPECT_THAT(frames, ElementsAre(0, 1, 61, 91, 200));
  EXPECT_EQ(State<Scheduler>().LiveCount(), 0);
}

TEST_F(RoutineTest, OneThatEndsItselfRunsToItsNextWaitAndIsFreed) {
  RoutineId id{};
  const std::function<void()> endings[] = {
      [&] { actor->StopRoutine(id); }, [&] { actor->StopAllRoutines(); }, [&] { actor->Owner().SetActive(false); },
      [&] { actor->Destroy(); },       [&] { actor->Owner().Destroy(); },
  };
  for (const auto& end : endings) {
    actor = &SceneObject::Create("Actor").Add<Actor>();
    const auto steps = std::make_shared<int>(0);
    id = actor->StartRoutine(actor->EndsItself(end, steps));
    run.Step(3);
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1);
  }
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnChain) {
  bool wentOn = false;
  bool otherRan = false;
  actor->StartRoutine(actor->AwaitsAFailure(&wentOn));
  actor->RunAfter(0, [&] { otherRan = true; });
  run.Step(2);
  EXPECT_FALSE(wentOn);
  EXPECT_TRUE(otherRan);
  EXPECT_THAT(run.TakeErrors(), ElementsAre("boom"));
}

}  // namespace
