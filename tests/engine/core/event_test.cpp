/*
 * Checks that an event survives what its listeners do to it, that listeners and continuations stop
 * with their owner, and how promises pass on values and rejections. An exception from an event's
 * listener ends up among the run's errors, while one from a continuation rejects the next promise
 * in the chain.
 */
#include "engine/core/promise.h"
#include "support/test_run.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(EventTest, ListenersMayChangeTheEventWhileItFires) {
  TestRun run;
  auto event = std::make_unique<Event<>>();
  std::string calls;
  Subscription removed{};
  event->Add([&] {
    calls += 'a';
    event->Remove(removed);
    event->Add([&] { calls += 'n'; });
  });
  removed = event->Add([&] { calls += 'r'; });
  event->Add([] { throw std::runtime_error("boom"); });
  // Destroys the event in the middle of its own call; the listener after this one must still run.
  event->Add([&] { event.reset(); });
  event->Add([&] { calls += 'z'; });

  (*event)();
  EXPECT_EQ(calls, "az");
  EXPECT_THAT(run.TakeErrors(), ElementsAre("boom"));
}

TEST(EventTest, ListenersAndContinuationsEndWithTheirOwner) {
  TestRun run;
  SceneObject& owner = SceneObject::Create("Owner");
  int total = 0;
  Event<int> event;
  const Promise<int> promise;
  event.Add(&owner, [&](int amount) { total += amount; });
  promise.While(&owner).Then([&](int amount) { total += amount; });

  event(1);
  owner.Destroy();
  // Each amount is a different power of ten, so a wrong total shows which call got through: 11
  // would mean this one, made before the frame ends.
  event(10);
  run.Step();
  event(100);
  promise.Resolve(1000);
  EXPECT_EQ(total, 1);
}

TEST(PromiseTest, ValuesAndRejectionsTravelDownAChain) {
  const Promise<int> first;
  const Promise<std::string> inner;
  const auto length = first.Then([&](int) { return inner; }).Then([](const std::string& text) { return text.size(); });
  std::string caught;
  bool finished = false;
  length.Then([](std::size_t) { throw std::runtime_error("boom"); })
      .Then([] { ADD_FAILURE() << "ran after a rejection"; })
      .Finally([&] { finished = true; })
      .Catch([&](const std::exception_ptr& error) { caught = MessageOf(error); });

  first.Resolve(1);
  // The first continuation returned a promise, so length stays open until inner settles too.
  EXPECT_FALSE(length.IsSettled());
  inner.Resolve("four");
  inner.Reject(std::runtime_error("too late"));
  EXPECT_EQ(length.Result(), 4u);
  EXPECT_TRUE(finished);
  EXPECT_EQ(caught, "boom");
}

TEST(PromiseTest, AllKeepsTheOrderAndFailsAtTheFirstRejection) {
  const Promise<int> slow;
  const auto all = Promise<int>::All({slow, Promise<int>::Resolved(2)});
  const auto failed = Promise<int>::All({slow, Promise<int>::Rejected(std::runtime_error("boom"))});
  EXPECT_EQ(MessageOf(failed.Error()), "boom");
  slow.Resolve(1);
  // The 2 was there first, yet results follow the order of the list.
  EXPECT_THAT(all.Result(), ElementsAre(1, 2));
  EXPECT_TRUE(Promise<>::All({}).IsResolved());
}

}  // namespace
