/*
 * Drives whole scenes from JSON text or direct calls and checks what the engine does with their
 * objects: callback order, lifetime, transforms, templates, loading and messages. Most effects are
 * read from the probe trace, which is emptied after the setup so that the comparison covers just
 * the step in question. Destroying and unloading finish during a step, so tests make a change,
 * look at the state in between, step the run and look again.
 */
#include "engine/core/probe.h"
#include "engine/core/time.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SceneTest : public testing::Test {
protected:
  Probe& ProbeOf(std::string_view name) { return run.Object(name).Require<Probe>(); }

  // The module has to be passed in, or scenes could not name Probe and Palette as types.
  TestRun run{{Probes}};
};

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

TEST_F(SceneTest, CallbacksComeInTheirOrderAndTheSceneCanChangeIt) {
  run.LoadScene(R"([{"name": "A", "components": {"Probe": {}}},
                    {"name": "B", "components": {"Probe": {"order": -1}}},
                    {"name": "C", "active": false, "components": {"Probe": {}}}])");
  // B comes before A through its order of -1, although it is listed later. Every object is created
  // before the first one is enabled, and the inactive C is created but not enabled.
  EXPECT_THAT(TakeTrace(), ElementsAre("B create", "A create", "C create", "B enable", "A enable"));
  run.Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("B start", "A start", "B frame", "A frame", "B late", "A late"));

  // The first two changes call back at once. The destruction waits for the end of the frame, yet A
  // gets no more frame callbacks in between.
  run.Object("C").SetActive(true);
  ProbeOf("B").SetEnabled(false);
  run.Object("A").Destroy();
  run.Step();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("C enable", "B disable", "C start", "C frame", "C late", "A disable", "A destroy"));

  ProbeOf("B").SetEnabled(true);
  run.Step();
  // Enabling B a second time does not bring a second start.
  EXPECT_THAT(TakeTrace(), ElementsAre("B enable", "B frame", "C frame", "B late", "C late"));

  run.Runtime().Quit();
  // All probes hear of the quit before the first one is torn down; then each is disabled and
  // destroyed in turn.
  EXPECT_THAT(TakeTrace(), ElementsAre("B quit", "C quit", "B disable", "B destroy", "C disable", "C destroy"));
}

TEST_F(SceneTest, HandlesEmptyAtTheEndOfTheFrameAndStayEmpty) {
  SceneObject& parent = SceneObject::Create("Parent");
  const Ref<Probe> probe = &SceneObject::Create("Child", &parent).Add<Probe>();
  parent.Destroy();
  // The child is doomed with its parent, but its handle stays usable until the step ends the
  // frame.
  EXPECT_TRUE(probe);
  run.Step();
  EXPECT_EQ(Scenes::ObjectCount(), 0);

  // A new probe must not bring the old handle back to life, even if it takes over the place of the
  // old one.
  const Ref<Probe> successor = &SceneObject::Create("Reuses the slots").Add<Probe>();
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Say("anything"), std::logic_error);
  run.Restart();
  EXPECT_FALSE(successor);
}

TEST_F(SceneTest, WhatIsMadeOrDestroyedDuringTheLastCallbacksGetsItsOwn) {
  struct Mourner : Component {
    // Runs while Parent's tree is being destroyed and hangs a new object under First, which is
    // going too. The wreath must still get its full set of callbacks, from create to destroy.
    void OnDestroy() override { SceneObject::Create("Wreath", &Owner().Parent()->Child(0)).Add<Probe>(); }
    static Routine Guard(SceneObject* guarded) {
      // The coroutine's frame owns this guard. When the routine ends with its component, long
      // before the 100 s are up, freeing the frame runs the deleter, which asks for another
      // destruction in the middle of the first.
      const std::unique_ptr<SceneObject, void (*)(SceneObject*)> guard(guarded, [](auto* it) { it->Destroy(); });
      co_await Seconds(100);
    }
  };
  run.LoadScene(R"([{"name": "Parent", "children": [{"name": "First"}, {"name": "Second"}]},
                    {"name": "Guarded", "components": {"Probe": {}}}])");
  run.Object("Second").Add<Mourner>().StartRoutine(Mourner::Guard(&run.Object("Guarded")));
  // Disabled beforehand, so that destroying it later adds no "Guarded disable" to the trace.
  ProbeOf("Guarded").SetEnabled(false);
  TakeTrace();

  run.Object("Parent").Destroy();
  run.Step();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("Wreath create", "Wreath enable", "Wreath disable", "Wreath destroy", "Guarded destroy"));
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(SceneTest, AnObjectThatEntersAnUnloadedSceneGoesWithIt) {
  run.LoadScene(R"([{"name": "Root"}])");
  SceneObject& root = run.Object("Root");
  Scenes::Unload(root.ContainingScene().Name());
  const Ref<SceneObject> late = &SceneObject::Create("Late", &root);
  // Without a parent it is no longer reached through Root, but it still belongs to the scene that
  // is being unloaded.
  late->SetParent(nullptr);
  run.Step();
  EXPECT_FALSE(late);
}

TEST_F(SceneTest, TransformsComposeAndReparentingKeepsThePlaceInTheWorld) {
  run.LoadScene(R"([{"name": "Arm", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                     "children": [{"name": "Hand", "position": [0, 0, 1]}]},
                    {"name": "Table", "position": [0, 5, 0], "rotation": [20, 30, 40], "scale": 4}])");
  SceneObject& hand = run.Object("Hand");
  // The hand's offset (0, 0, 1) doubles to (0, 0, 2), the turn of 90 degrees makes it (2, 0, 0),
  // and the arm's position adds 1.
  ExpectNear(hand.Position(), {3, 0, 0});
  run.Object("Arm").SetLocalPosition({2, 0, 0});
  ExpectNear(hand.Position(), {4, 0, 0});

  hand.SetParent(&run.Object("Table"));
  ExpectNear(hand.Position(), {4, 0, 0});
  ExpectNear(hand.Forward(), {1, 0, 0});
  // The hand had a world scale of 2 from the arm; under the table's scale of 4 that takes a local
  // scale of 2 / 4.
  ExpectNear(hand.LocalScale(), Vec3(0.5f));
  ExpectNear(run.Object("Table").LocalEulerAngles(), {20, 30, 40});

  hand.LookAt({4, 3, -4});
  // From (4, 0, 0) the target lies (0, 3, -4) away, a distance of 5.
  ExpectNear(hand.Forward(), {0, 0.6f, -0.8f});
  // The hand is now a child of the table, so this would close a loop.
  EXPECT_THROW(run.Object("Table").SetParent(&hand), std::invalid_argument);
}

TEST_F(SceneTest, TemplatesAreOverriddenAndReferencesTakeTheNearestObject) {
  run.WriteAsset("palettes/warm.json", R"({"type": "Palette", "colors": ["#ff000080"]})");
  run.WriteAsset("templates/pair.json", R"({
    "components": {"Probe": {"count": 1, "other": "Part", "palette": "palettes/warm",
                             "onPoke": [["Part:Probe.Say", "poked"]], "onText": ["Probe.Say"]}},
    "children": [{"name": "Part", "components": {"Probe": {"count": 2}}}]})");
  run.LoadScene(R"([
    {"name": "First", "template": "templates/pair"},
    {"name": "Second", "template": "templates/pair",
     "components": {"Probe": {"onPoke": [["First/Part:SceneObject.SetActive", false]]}},
     "overrides": {"Part": {"components": {"Probe": {"count": 3, "palette": {"colors": []}}}}}}])");
  TakeTrace();

  // Both pairs contain an object called Part, and each root's reference finds the one in its own
  // pair, with the count from the template or from the override.
  EXPECT_EQ(ProbeOf("First").other->count, 2);
  EXPECT_EQ(ProbeOf("Second").other->count, 3);
  // The two roots share one palette object, because they name the same asset.
  EXPECT_EQ(ProbeOf("First").palette, ProbeOf("Second").palette);
  EXPECT_EQ(ProbeOf("First").palette->colors.at(0), (Color{1, 0, 0, 128 / 255.0f}));

  ProbeOf("Second").onPoke();
  ProbeOf("Second").onText("hello");
  // Second's event keeps the call from the template and adds its own after it. That one switches
  // off the Part of First by its path, while onText hands its argument on to Say.
  EXPECT_THAT(TakeTrace(), ElementsAre("Part poked", "Part disable", "Second hello"));
  EXPECT_FALSE(ProbeOf("First").other->IsLive());
}

TEST_F(SceneTest, FaultyContentIsNamedWithItsPlaceAndLeavesNothingBehind) {
  run.WriteAsset("templates/loop.json", R"({"children": [{"template": "templates/loop"}]})");
  run.WriteAsset("palettes/loop.json", R"({"type": "Palette", "fallback": "palettes/loop"})");
  // Wraps the fields in a valid object, so that the fault lies in the fields alone.
  const auto probeWith = [](std::string fields) {
    return R"([{"name": "A", "components": {"Probe": )" + fields + "}}]";
  };
  // Each text is paired with a part of the message it must cause. Column 27 in the first counts
  // within the scene's file, not within the text given here, where the stray brace is character
  // 15.
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"name": "A",}])", ".json: parse error at line 1, column 27"},
      {R"([{"name": "A", "name": "B"}])", "\"name\" is given twice"},
      {R"([{"name": "A", "components": {"Prob": {}}}])", ".json: objects[A].components.Prob: there is no such type"},
      {R"([{"template": "templates/none"}])", "objects[0].template: there is no Template \"templates/none\""},
      {R"([{"template": "templates/loop"}])", "templates/loop.json: "},
      {R"([{"name": "B"}, {"name": "B"}, {"components": {"Probe": {"other": "B"}}}])", "more than one object \"B\""},
      {probeWith(R"({"cont": 1})"), "Probe.cont: Probe has no such field"},
      {probeWith(R"({"count": 1.5})"), "Probe.count: expected a whole number"},
      {probeWith(R"({"other": "Nobody"})"), "Probe.other: there is no object \"Nobody\""},
      {probeWith(R"({"palette": "../settings"})"), "Probe.palette: there is no Palette"},
      {probeWith(R"({"palette": "palettes/loop"})"), "palettes/loop.json: the asset contains itself"},
      {probeWith(R"({"palette": {"colors": ["red"]}})"), "Probe.palette.colors[0]: expected a colour"},
      {probeWith(R"({"onPoke": ["Probe.Shout"]})"), "onPoke[0]: Probe has no operation \"Shout\""},
      {probeWith(R"({"onPoke": [["Probe.Say", 3]]})"), "onPoke[0][1]: expected a text"},
  };
  for (const auto& [objects, problem] : cases) {
    EXPECT_THAT([&] { run.LoadScene(objects); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem))) << objects;
    // A fault is found before any callback has run, so even the sound objects of a faulty scene
    // leave no trace.
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    EXPECT_THAT(TakeTrace(), IsEmpty());
  }
}

TEST_F(SceneTest, ASingleLoadReplacesAllButKeptObjectsAndAFailedOneNothing) {
  run.WriteAsset("scenes/next.json", R"({"objects": [{"name": "New"}]})");
  run.LoadScene(R"([{"name": "Old"}, {"name": "Kept"}])");
  run.Object("Kept").KeepOnSceneLoad();

  const auto failed = Scenes::LoadAsync("missing", LoadMode::Single);
  const auto loaded = Scenes::LoadAsync("next", LoadMode::Single);
  // The first step finishes the failing load and no more: Old is still there, and the second load
  // replaces it in the next step.
  run.Step();
  EXPECT_TRUE(failed.Error());
  EXPECT_THAT(run.TakeErrors(), ElementsAre("scenes/missing.json: the file is missing"));
  EXPECT_TRUE(Scenes::FindObject("Old"));

  run.Step();
  EXPECT_EQ(loaded.Result().Get(), &Scenes::Active());
  EXPECT_FALSE(Scenes::FindObject("Old"));
  EXPECT_TRUE(Scenes::FindObject("Kept") && Scenes::FindObject("New"));
}

TEST_F(SceneTest, UnloadingTakesTheOldestCopyAndSparesWhatWasMovedOrMerged) {
  run.WriteAsset("scenes/food.json", R"({"objects": [{"name": "Food"}, {"name": "Plate"}]})");
  Scene& game = run.LoadScene(R"([{"name": "Table"}])");
  const Ref<SceneObject> moved = Scenes::Load("food", LoadMode::Additive).Roots().front();
  const Ref<Scene> newer = &Scenes::Load("food", LoadMode::Additive);
  // Under Table, the first copy's Food belongs to the game's scene and no longer goes with its
  // own.
  moved->SetParent(&run.Object("Table"));

  EXPECT_TRUE(Scenes::Unload("food"));
  run.Step();
  EXPECT_TRUE(moved);
  Scenes::Merge(*newer, game);
  run.Step();
  // One copy was unloaded and the other merged, so no scene of that name remains.
  EXPECT_FALSE(Scenes::Unload("food"));
  // Table and the merged Food and Plate; the moved Food is a child of Table and does not count as
  // a root.
  EXPECT_EQ(game.Roots().size(), 3u);
}

TEST_F(SceneTest, MessagesArriveBeforeTheNextFrame) {
  // A disabled probe still receives messages but writes no frame lines that would mix with them.
  run.LoadScene(R"([{"name": "A", "components": {"Probe": {"enabled": false}}}])");
  TakeTrace();
  Scenes::SendMessage("A", "Say", "hello");
  Scenes::SendMessage("A", "Shout", "hello");
  EXPECT_THAT(TakeTrace(), IsEmpty());
  run.Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("A hello"));
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("has no receiver")));
}

TEST_F(SceneTest, ClocksKeepGoingAfterDaysAndAtTinyScales) {
  struct Stepper : Component {
    void OnFixedStep() override { ++steps; }
    int steps = 0;
  };
  const Stepper& stepper = SceneObject::Create("Stepper").Add<Stepper>();
  // A single step of 30 days: the game clock moves on by a third of a second at most, which holds
  // 16 fixed steps, while the real clock counts the whole span.
  run.Runtime().Step(30 * 86'400);
  EXPECT_DOUBLE_EQ(Time::Now(), 1.0 / 3);
  EXPECT_EQ(stepper.steps, 16);

  Time::SetScale(0.0001f);
  run.Wait(1);
  // One real second at this scale adds 0.0001 s, which must not get lost in the rounding.
  EXPECT_NEAR(Time::Now(), 1.0 / 3 + 0.0001, 1e-9);
  EXPECT_NEAR(Time::Real(), 30 * 86'400 + 1, 1e-6);

  Time::SetScale(0);
  // A loop that used up time in steps of length zero would never end; the wait has to return and
  // add no step.
  Time::SetFixedStep(0);
  run.Wait(1);
  EXPECT_EQ(stepper.steps, 16);
}

}  // namespace
