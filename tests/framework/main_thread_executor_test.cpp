/*
 * Drives queued callbacks, focus handlers, coroutines and promise continuations through a
 * simulated run that is stepped by hand. The callbacks append marks to one shared string, so a
 * test reads from it what ran, in which order and how often. Work queued for a phase waits for a
 * step, which is why the tests compare the string before and after stepping. Exceptions thrown by
 * queued actions are gathered by the run and read back with TakeErrors.
 */
#include <thread>

#include "framework/module.h"
#include "framework/threading/promise_extensions.h"
#include "support/test_run.h"

namespace Tovrin {
namespace {

using namespace engine;
using namespace Tools::Extensions::PromiseExtensions;
using Executor = MainThreadExecutor;
using testing::ElementsAre;
using testing::HasSubstr;

class ExecutorTest : public testing::Test {
protected:
  // The generic parameter pack lets one marker serve as a plain action, as a continuation that
  // gets a value and as a handler that gets an error.
  auto Note(std::string mark) {
    return [this, mark](const auto&...) { trace += mark; };
  }

  // Members are destroyed in reverse order, so the string outlives the run, and a marker called
  // during the run's teardown would still find it.
  std::string trace;
  TestRun run{{modules::Framework}};
};

TEST_F(ExecutorTest, RunsEachPhasesBatchOnceWhateverItsActionsDo) {
  Executor::ExecuteInLateFrame(Note("L"));
  Executor::ExecuteInUpdate([this] { Executor::ExecuteInUpdate(Note("2")); });
  Executor::ExecuteInUpdate([] { throw std::runtime_error("broken"); });
  Executor::ExecuteInUpdate(Note("1"));
  Executor::ExecuteInFixedStep(Note("F"));
  Executor::ExecuteInFixedStep(nullptr);
  EXPECT_THROW(Executor::ExecuteInUpdate(nullptr), std::invalid_argument);

  // One step runs the fixed batch, then the update batch, then the late one, whatever the order of
  // queueing. The throwing action does not stop "1", and "2", queued from inside the batch, waits
  // for the next step.
  run.Runtime().Step(0.03);
  EXPECT_EQ(trace, "F1L");
  run.Step(5);
  EXPECT_EQ(trace, "F1L2");
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(ExecutorTest, FocusHandlersHearOfAChangeOnceWithOneTimeHandlersFirst) {
  run.LoadScene(R"([{"name": "Placed", "components": {"MainThreadExecutor": {}}}])");
  // Registered before the one-time handler, yet called after it. The second focus change adds only
  // "+", because "once" has been used up.
  Executor::ExecuteOnEachFocusChange([this](bool hasFocus) { trace += hasFocus ? "+" : "-"; });
  Executor::ExecuteOnFocusChange(Note("once"));
  run.Runtime().SetFocus(false);
  run.Runtime().SetFocus(true);
  EXPECT_EQ(trace, "once-+");
}

TEST_F(ExecutorTest, AFirstCallFromAnotherThreadOnlyQueues) {
  const auto twoSteps = [](std::string& marks) -> Routine {
    marks += "a";
    co_await NextFrame();
    marks += "b";
  };
  std::thread([&] { Executor::ExecuteCoroutine(twoSteps(trace)); }).join();
  // No host object exists yet: the call from the other thread has only queued the coroutine, and
  // the next step creates the host and runs the coroutine up to its first wait.
  EXPECT_EQ(Scenes::ObjectCount(), 0);
  run.Step();
  EXPECT_EQ(trace, "a");
  EXPECT_TRUE(run.Object("MainThreadExecuter").IsKeptOnSceneLoad());
  run.Step();
  EXPECT_EQ(trace, "ab");
}

TEST_F(ExecutorTest, ADisabledExecutorIsReplaced) {
  Executor::ExecuteInUpdate(Note("a"));
  run.Object("MainThreadExecuter").SetActive(false);
  Executor::ExecuteInUpdate(Note("b"));
  run.Step();
  EXPECT_EQ(trace, "ab");
}

TEST_F(ExecutorTest, PromisesContinueInTheirPhase) {
  const auto three = Promise<int>::Resolved(3);
  const auto broken = Promise<int>::Rejected(std::runtime_error("broken"));
  const Promise<int> caught = CatchInMainThread(broken, Note("catch"));
  const Promise<int> passedOn = ThenInMainThread(three, Note("then "));
  const Promise<int> doubled = ThenInMainThread(three, [](int value) { return Promise<int>::Resolved(2 * value); });
  const Promise<int> made = ThenInMainThread(Promise<>::Resolved(), [&] { return three; });
  // A continuation that does not apply settles within the call with the source's outcome; those
  // that do apply stay pending until the step.
  EXPECT_EQ(ThenInMainThread(broken, Note("never")).Error(), broken.Error());
  EXPECT_EQ(CatchInMainThread(three, Note("never")).Result(), 3);
  EXPECT_EQ(FinallyInMainThread(three, Note("finally ")).Result(), 3);
  EXPECT_FALSE(caught.IsSettled() || passedOn.IsSettled() || doubled.IsSettled());

  run.Step();
  EXPECT_EQ(trace, "then finally catch");
  EXPECT_EQ(caught.Error(), broken.Error());
  EXPECT_EQ(passedOn.Result(), 3);
  EXPECT_EQ(doubled.Result(), 6);
  EXPECT_EQ(made.Result(), 3);
}

}  // namespace
}  // namespace Tovrin
