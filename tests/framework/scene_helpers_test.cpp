/*
 * Checks the helpers that sit on top of scene objects: setting single transform axes, searching
 * and walking hierarchies, delayed calls tied to a component, rectangle layout, loading scenes,
 * and waiting for or replacing animation clips. The tests load small scenes from JSON, call a
 * helper and advance simulated time. A counter in the shared fixture records callbacks, and the
 * animation tests extend that fixture with a two-layer animator. Several tests check timing as
 * well as outcome, so the order of waits and changes inside them matters.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "framework/animation/animator_controller_extensions.h"
#include "framework/animation/animator_utils.h"
#include "framework/module.h"
#include "framework/scene/a_scene_controller.h"
#include "framework/scene/component_extensions.h"
#include "framework/scene/event_system_extensions.h"
#include "framework/scene/rect_transform_extensions.h"
#include "framework/scene/scene_object_extensions.h"
#include "framework/scene/transform_utils.h"
#include "support/screen.h"

namespace Tovrin::Tools::Extensions {
namespace {

using namespace engine;
using namespace AnimatorControllerExtensions;
using namespace SceneObjectExtensions;
using namespace TransformUtils;
using namespace VeltoRectTrasformExtensions;
using Engine::ASceneController;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Components = Velto::Tools::Extensions::ComponentExtensions;

// Rotations leave rounding errors, so vectors match when they lie less than a thousandth apart.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

// Records its scene and position at the moment InitScene runs, which lets the loading test prove
// that merging and placing came first.
struct Level : ASceneController {
  void InitScene() override { startedIn = Owner().ContainingScene().Name(), startedAt = Owner().Position(); }

  std::string startedIn;
  Vec3 startedAt{0};
};

struct SceneHelpers : testing::Test {
  TestRun run{{modules::Framework, {"test", [](TypeRegistry& types) { types.Add<Level, ASceneController>("Level"); }}}};
  int calls = 0;
  std::function<void()> count = [this] { ++calls; };
};

TEST_F(SceneHelpers, AnAxisThatIsNotGivenKeepsItsValue) {
  run.LoadScene(R"([{"name": "Parent", "position": [10, 0, 0], "rotation": [0, 90, 0], "children": [
      {"name": "Child", "position": [0, 1, 2], "rotation": [20, 30, 0], "scale": 2}]}])");
  SceneObject& child = run.Object("Child");
  SetPosition(child, Unchanged, 5);
  // The parent's turn of 90 degrees about y maps the child's local z of 2 onto world x, so the
  // child starts at (12, 1, 0) and only y changes to 5.
  EXPECT_THAT(child.Position(), IsNear(Vec3(12, 5, 0)));
  SetLocalRotation(child, Unchanged, Unchanged, 90);
  EXPECT_THAT(child.LocalEulerAngles(), IsNear(Vec3(20, 30, 90)));
  SetRotation(child, 10);
  // World yaw is the child's 30 plus the parent's 90. Only x was given, so 120 and the roll of 90
  // stay.
  EXPECT_THAT(ToVector(child.Rotation()), IsNear(Vec3(10, 120, 90)));
  SetScaleY(child, 3);
  EXPECT_EQ(child.LocalScale(), Vec3(2, 3, 2));

  SceneObject& copy = SceneObject::Create("Copy");
  ApplyFrom(copy, child);
  Reset(child);
  EXPECT_THAT(copy.Position(), IsNear(Vec3(12, 5, 0)));
  // Reset works in world terms. Clearing only the local values would leave the child at its
  // parent, and this sum would be (11, 0, 0).
  EXPECT_THAT(child.Position() + child.Forward(), IsNear(Vec3(0, 0, 1)));
}

TEST_F(SceneHelpers, TheHierarchyIsSearchedAndWalkedInOrder) {
  run.LoadScene(R"([{"name": "X", "children": [
      {"name": "A", "children": [{"name": "X"}, {"name": "B"}]}, {"name": "B", "children": [{"name": "X"}]}]}])");
  SceneObject& root = run.Object("X");
  std::vector<std::string> found;
  for (const SceneObject* object : FindChildrenWithName(root, "X")) found.push_back(GetHierarchyName(*object));
  // The root itself is included, and the matches come depth first.
  EXPECT_THAT(found, ElementsAre("X", "X.A.X", "X.B.X"));
  // The single search prefers the nearer level: X.B wins although X.A.B comes earlier in a
  // depth-first walk.
  EXPECT_EQ(GetHierarchyName(*FindChildWithName(root, "B")), "X.B");
  EXPECT_EQ(FindChildWithName(root, "C"), nullptr);
  SetLayerToAllChildren(root, 4);
  EXPECT_EQ(root.Layer() + root.Child(1).Child(0).Layer(), 8);

  const Ref<SceneObject> first = &root.Child(0);
  // The callback detaches and destroys the child it is given, and the walk must still reach the
  // next one. Only direct children are visited, hence two calls.
  ForAllChildren(root, [&](SceneObject& child) { child.SetParent(nullptr), child.Destroy(), ++calls; });
  EXPECT_EQ(calls, 2);
  // The object counts as gone right after Destroy, before the step that follows.
  EXPECT_FALSE(IsSceneObject(first));
  run.Step();
  EXPECT_NO_THROW(SetActiveIfNeeded(first, false));
}

TEST_F(SceneHelpers, DelaysAndWaitsBelongToTheirComponent) {
  Component& component = SceneObject::Create("Owner").Add<Level>();
  Components::ExecuteWithDelay(component, 0, count);
  Components::Wait(
      component, [] { return true; }, count);
  // A delay of zero and a condition that already holds both call back at once, without a step.
  EXPECT_EQ(calls, 2);

  // With time stopped, only the delay that passes true can elapse. It fires after 0.5 seconds and
  // makes calls 3, which releases the wait for 3 and makes it 4. The other delay and the wait for
  // a running clock stay pending.
  Time::SetScale(0);
  Components::ExecuteWithDelay(component, 0.5f, count, true);
  Components::ExecuteWithDelay(component, 0.5f, count, false);
  Components::Wait(
      component, [this] { return calls == 3; }, count);
  Components::Wait(
      component, [] { return Time::Scale() > 0; }, count);
  run.Wait(0.4);
  EXPECT_EQ(calls, 2);
  run.Wait(0.4);
  EXPECT_EQ(calls, 4);
  Time::SetScale(1);
  // Destroying the owner before time passes again drops both pending callbacks, so the count stays
  // at 4.
  Components::ForceDestroy(component, component.Owner());
  run.Wait(1);
  EXPECT_EQ(calls, 4);
}

TEST_F(SceneHelpers, RectanglesAreMovedRescaledAndFoundOnTheScreen) {
  LoadInterface(run, R"([{"name": "Box", "components": {"Graphic": {}, "Button": {}}},
                         {"name": "Cover", "components": {"Graphic": {}}}])");
  RectTransform& box = *GetRectTransform(run.Object("Box"));
  // The values are insets from the parent's edges. In a parent of 1080 by 1920 the box runs from x
  // -100 to 100 and from y 100 to 200, so its two left corners lie off the screen.
  SetLeft(box, -100), SetRight(box, 980), SetTop(box, 1720), SetBottom(box, 100);
  EXPECT_EQ(box.Size(), Vec2(200, 100));
  EXPECT_EQ(CountCornersVisibleFrom(&box), 2);
  EXPECT_TRUE(IsVisible(&box) && !IsFullyVisible(&box) && !IsVisible(nullptr));

  for (const auto& [point, isOver] : {std::pair{Vec2(20, 70), true}, {Vec2(300, 300), false}}) {
    TapAt(run, point);
    EXPECT_EQ(EventSystemExtensions::IsTouchOverUIObject(), isOver);
  }

  // FIT takes the smaller factor: 100/200 against 100/100 gives 0.5, so 200 by 100 becomes 100 by
  // 50. COVER takes the larger: 100/50 gives 2 and restores the size.
  Rescale(box, 100, 100, RESCALE_MODE::FIT);
  EXPECT_EQ(box.Size(), Vec2(100, 50));
  Rescale(box, 100, 100, RESCALE_MODE::COVER);
  EXPECT_EQ(box.Size(), Vec2(200, 100));
  box.SetSize({0, 10});
  // A width of zero gives no factor to scale by, so the call throws.
  EXPECT_THROW(Rescale(box, 100, 100, RESCALE_MODE::COVER), std::invalid_argument);
}

TEST_F(SceneHelpers, ALoadedSceneIsPlacedAndMergedBeforeItIsStarted) {
  run.WriteAsset("scenes/level.json",
                 R"({"objects": [{"name": "Root", "components": {"Level": {}}}, {"name": "Rock"}]})");
  run.WriteAsset("scenes/empty.json", R"({"objects": []})");
  const Scene* active = &Scenes::Active();
  const auto merged = ASceneController::LoadSceneAsync("level", {1, 2, 3}, true);
  run.Step(2);
  // After a merge the loaded scene is gone and its objects live in the active one. Rock moves too,
  // not just the object with the controller.
  EXPECT_THAT(Scenes::Loaded(), ElementsAre(active));
  EXPECT_EQ(merged.Result()->Require<Level>().startedIn, Scenes::Active().Name());
  EXPECT_EQ(merged.Result()->Require<Level>().startedAt, Vec3(1, 2, 3));
  EXPECT_EQ(&run.Object("Rock").ContainingScene(), &Scenes::Active());

  const auto apart = ASceneController::LoadSceneAsync("level", false);
  const auto empty = ASceneController::LoadSceneAsync("empty", true);
  const auto missing = ASceneController::LoadSceneAsync("missing", true);
  run.Step(4);
  EXPECT_EQ(apart.Result()->Require<Level>().startedIn, "level");
  // A scene without a controller still resolves, with an empty result, whereas a missing scene
  // rejects and reports an error.
  EXPECT_FALSE(empty.Result());
  EXPECT_TRUE(missing.Error());
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("missing")));
}

// Layer 0 holds Idle, the one-second Dig, which Go leads out of, and the nine-second Sleep. Layer
// 1 holds the looping Look of two seconds and Wave of half a second.
struct AnimationHelpers : SceneHelpers {
  AnimationHelpers() {
    run.LoadScene(R"([{"name": "Ant", "components": {"Animator": {"controller": {
        "parameters": {"Go": "trigger"}, "layers": [
          {"states": {"Idle": {}, "Dig": {"length": 1, "to": {"Sleep": "Go"}}, "Sleep": {"length": 9}}},
          {"states": {"Look": {"length": 2, "loop": true}, "Wave": {"length": 0.5}}}]}}}}])");
    animator = run.Object("Ant").Get<Animator>();
  }

  double SecondsUntilCalled() {
    const double start = Time::Real();
    // The exchange reads and clears the counter, so each measurement starts from zero.
    EXPECT_TRUE(run.WaitUntil([this] { return std::exchange(calls, 0) > 0; }));
    return Time::Real() - start;
  }

  Routine Dig() {
    co_await AnimatorUtils::PlayAndWaitAnimationEnd(animator, state, 0);
    ++calls;
  }

  Ref<Animator> animator;
  std::string state = "Dig";
};

TEST_F(AnimationHelpers, PlayingAStateEndsWithItsClipOrWhenItIsLeft) {
  animator->StartRoutine(Dig());
  EXPECT_NEAR(SecondsUntilCalled(), 1, 0.05);
  animator->StartRoutine(Dig());
  run.Wait(0.3);
  animator->SetTrigger("Go");
  // Dig has 0.7 seconds left when the trigger fires, so a call within 0.05 proves that leaving the
  // state ends the wait.
  EXPECT_LT(SecondsUntilCalled(), 0.05);
}

TEST_F(AnimationHelpers, ClipsAreWaitedForOnTheirOwnLayer) {
  OnClipFinished(*animator, count);
  OnNextClipFinished(*animator, count);
  OnNextClipFinished(*animator, 1, count);
  animator->Play("Dig");
  run.Wait(3);
  // Three seconds cover the whole of Dig and a loop of Look, and none of the waits has called
  // back.
  EXPECT_EQ(calls, 0);
  animator->Play("Wave", 1);
  EXPECT_NEAR(SecondsUntilCalled(), 0.5, 0.05);

  OnClipFinished(*animator, count);
  OnNextClipFinished(*animator, count);
  animator->Owner().Destroy();
  // A callback still arrives about a second after the animator's object is destroyed, and the ten
  // seconds that follow bring no more.
  EXPECT_NEAR(SecondsUntilCalled(), 1, 0.05);
  run.Wait(10);
  EXPECT_EQ(calls, 0);
}

TEST_F(AnimationHelpers, ClipsAreReplacedByNameWhileTheyPlay) {
  const auto controller = GetOverrideController(animator->Controller());
  const Clip sleep = animator->Controller()->Layers()[0].states[2].clip;
  animator->SetController(controller);
  animator->Play("Dig");
  const auto lengths = [this] { return Vec2(animator->CurrentState(0).length, animator->CurrentState(1).length); };

  // No clip is called Fly, so the lengths do not change. Replacing Look, which is playing, changes
  // its length from 2 to 9 at once.
  ReplaceAnimationBy(*controller, "Fly", sleep);
  EXPECT_EQ(lengths(), Vec2(1, 2));
  ReplaceAnimationBy(*controller, "Look", sleep);
  EXPECT_EQ(lengths(), Vec2(1, 9));
  EXPECT_EQ(AnimationClipOverrides{controller->GetOverrides()}.Get("Look"), sleep);
  ReplaceAllAnimationsBy(*controller, sleep);
  EXPECT_EQ(lengths(), Vec2(9, 9));
}

}  // namespace
}  // namespace Tovrin::Tools::Extensions
