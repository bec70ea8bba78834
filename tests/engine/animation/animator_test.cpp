/*
 * Checks Animator, which plays states made of curves and events, described as JSON, on the
 * components of a scene. Load builds a small doll whose Puppet component records what reaches it;
 * the tests then set parameters, let a known time pass and compare state, pose and events with the
 * values worked out from the data. The expected numbers therefore depend on the exact waits, and a
 * changed wait or key time shifts the checks after it.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_override_controller.h"
#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "support/test_run.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Something to animate that tells how often it was, and what events said to it.
struct Puppet final : Component {
  static void Describe(TypeBuilder<Puppet>& type) {
    // Level goes through its setter so that writes are counted; the fields next to it are changed
    // directly.
    type.Property("level", &Puppet::Level, &Puppet::SetLevel)
        .Field("color", &Puppet::color)
        .Field("label", &Puppet::label)
        .Operation(
            "Say", +[](Puppet& puppet, std::string word) { puppet.heard.push_back(std::move(word)); });
  }

  float Level() const { return level; }
  void SetLevel(float value) {
    level = value;
    ++writes;
  }

  float level = 0;
  int writes = 0;
  Color color;
  std::string label;
  std::vector<std::string> heard;
};

constexpr Module PuppetModule{"puppets", [](TypeRegistry& types) { types.Add<Puppet>("Puppet"); }};

class AnimatorTest : public testing::Test {
protected:
  // The controller is pasted in as JSON text. Extra fields belong to the Animator component and
  // must begin with a comma.
  void Load(const std::string& controller, const std::string& moreFields = "") {
    run.LoadScene(R"([{"name": "Doll", "components": {"Animator": {"controller": )" + controller + moreFields +
                  R"(}, "Puppet": {}}, "children": [
      {"name": "Body", "children": [{"name": "Arm", "position": [1, 2, 3], "scale": 2}, {"name": "Leg"}]}]}])");
    animator = &run.Object("Doll").Require<Animator>();
    puppet = &run.Object("Doll").Require<Puppet>();
  }

  bool IsIn(AnimatorName state, int layer = 0) const { return animator->CurrentState(layer).IsName(state); }

  TestRun run{{PuppetModule}};
  Animator* animator = nullptr;
  Puppet* puppet = nullptr;
};

// It starts in the first state listed. Open and Close have a single key at 1 s, so they set out
// from whatever level they find.
constexpr const char* Panel = R"({"parameters": {"Shown": false}, "states": {
  "Hidden": {"curves": {"Puppet.level": 0}, "to": {"Open": "Shown"}},
  "Open": {"curves": {"Puppet.level": [[1, 10]]}, "to": {"Close": "!Shown"}},
  "Close": {"curves": {"Puppet.level": [[1, 0]]}, "to": {"Open": "Shown", "Hidden": "end"}}}})";

TEST_F(AnimatorTest, CurvesDriveFieldsChannelsAndOffsetsOfObjectsBelow) {
  Load(R"({"states": {"Wave": {"curves": {
    "+Body/Arm:position.y": [[0, 0], [1, 4]], "*Arm:scale": [[0, 1], [1, 3, "in"]],
    "Arm,Leg:rotation.x": [[0, 0], [1, 240]], "Leg:rotation.y": 0,
    "Puppet.color": [[0, "#000000"], [1, "#ff0000"]], "Body:active": [[0, true], [0.75, false]]}}}})");
  run.Wait(0.5);
  // Halfway, the "+" curve adds 2 to the arm's own y of 2, giving 4.
  EXPECT_NEAR(distance(run.Object("Arm").LocalPosition(), Vec3(1, 4, 3)), 0, 1e-4);
  // The "*" curve multiplies the arm's scale of 2. Its "in" ease has covered a quarter of the way
  // from 1 to 3 by half time, so the factor is 1.5.
  EXPECT_NEAR(run.Object("Arm").LocalScale().z, 3, 1e-4);
  EXPECT_NEAR(puppet->color.r, 0.5, 1e-4);
  EXPECT_TRUE(run.Object("Body").IsActive());
  for (const char* limb : {"Arm", "Leg"}) {
    // Half of 240 is 120 degrees. A quaternion and its negative are the same rotation, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(dot(run.Object(limb).LocalRotation(), FromEuler({120, 0, 0}))), 1, 1e-4) << limb;
  }
  run.Wait(0.3);
  // A switch does not blend: it holds until its key at 0.75 s, which 0.5 + 0.3 has passed.
  EXPECT_FALSE(run.Object("Body").IsActive());
}

TEST_F(AnimatorTest, AnInterruptedMotionTurnsRoundWhereItIsAndThenRests) {
  Load(Panel);
  animator->SetBool("Shown", true);
  run.Wait(0.5);
  EXPECT_NEAR(puppet->level, 5, 1e-3);
  animator->SetBool(NameHash("Shown"), false);
  run.Wait(0.5);
  // Closing sets out from 5, not from 10, and is halfway to 0 after 0.5 s.
  EXPECT_NEAR(puppet->level, 2.5, 1e-3);
  run.Wait(0.6);
  EXPECT_TRUE(IsIn("Hidden"));

  puppet->writes = 0;
  animator->SetBool("Shown", false);
  run.Wait(1);
  run.Runtime().Draw();
  // Setting a parameter to the value it has must not wake the animator, and a resting one writes
  // nothing even when drawn.
  EXPECT_EQ(puppet->writes, 0);
}

TEST_F(AnimatorTest, EveryLayerSeesATriggerOnceAndItWaitsUntilUsed) {
  Load(R"({"parameters": {"Hit": "trigger", "Late": "trigger"}, "layers": [
    {"any": {"Shake": "Hit"}, "states": {"Idle": {"to": {"Done": "Late"}}, "Done": {},
      "Shake": {"length": 1, "events": [[0, ["Puppet.Say", "shake"]]], "to": {"Idle": "end"}}}},
    {"states": {"A": {"to": {"B": "Hit"}}, "B": {"to": {"A": "Hit"}}}}]})");
  // The second layer goes to B and back, one move per trigger; a trigger that outlived its use
  // would flip it again. In the first layer the second Hit restarts Shake while it still plays.
  for (const char* expected : {"B", "A"}) {
    animator->SetTrigger("Hit");
    run.Wait(0.5);
    EXPECT_TRUE(IsIn(expected, 1));
  }
  EXPECT_THAT(puppet->heard, ElementsAre("shake", "shake"));

  // Shake was restarted 0.5 s ago, so it ends after another 0.5 s. Late is set before that and
  // must wait until Idle can use it.
  animator->SetTrigger("Late");
  run.Wait(0.4);
  EXPECT_TRUE(IsIn("Shake"));
  run.Wait(0.2);
  EXPECT_TRUE(IsIn("Done"));
}

TEST_F(AnimatorTest, TransitionsWaitForTimesThresholdsAndTheEndOfARound) {
  Load(R"({"parameters": {"Speed": 2, "Stop": false}, "states": {
    "Wait": {"to": {"Walk": ["after 1 & Speed > 1", "Stop"]}},
    "Walk": {"length": 1, "loop": true, "speed": "Speed", "to": {"Stand": "end & Stop"}}, "Stand": {}}})");
  run.Wait(0.9);
  EXPECT_TRUE(IsIn("Wait"));
  EXPECT_FALSE(animator->CurrentClip());
  run.Wait(0.7);
  // Walk began at 1 s, so it has run for 0.6 s at speed 2, which makes 1.2 rounds.
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.2, 0.05);
  animator->SetBool("Stop", true);
  // Another 0.3 s leads to round 1.8, so Stop must still wait. The round ends at 2.0, within the
  // next 0.2 s.
  run.Wait(0.3);
  EXPECT_EQ(animator->CurrentClip().value().clip->Name(), "Walk");
  run.Wait(0.2);
  EXPECT_TRUE(IsIn("Stand"));
}

TEST_F(AnimatorTest, ACosmeticLayerCallsItsEventsUndrawnAndPosesOnlyForAPicture) {
  Load(R"({"cosmetic": true, "states": {"Run": {"loop": true, "curves": {"Puppet.level": [[0, 0], [1, 10]]},
    "events": [["end", ["Puppet.Say", "end"]], [0, ["Puppet.Say", "start"]], [0.5, ["Puppet.Say", "half"]]]},
    "Sit": {"curves": {"Puppet.level": [[0.5, -1]]}}}})");
  run.Wait(1.6);
  // Events run in order of time, not in the order of the data, and the loop's end comes before its
  // new start.
  EXPECT_THAT(puppet->heard, ElementsAre("start", "half", "end", "start", "half"));
  // No picture was drawn, so the curve was not applied step by step; Draw then sets the pose for
  // 0.6 s.
  EXPECT_LE(puppet->writes, 1);
  run.Runtime().Draw();
  EXPECT_NEAR(puppet->level, 6, 1e-3);

  animator->Play("Sit");
  run.Wait(1);
  // No Draw here: a motion that has ended leaves its final value even if nobody saw it.
  EXPECT_EQ(puppet->level, -1);
}

TEST_F(AnimatorTest, OnlyRealTimeLayersMoveWhileTheGameStandsStill) {
  Load(R"({"realTime": true, "layers": [{"states": {"A": {"length": 1}}},
                                        {"realTime": false, "states": {"B": {"length": 1}}}]})");
  // Game time now passes 10,000 times slower. The second layer overrides the controller's setting
  // and follows it.
  Time::SetScale(0.0001f);
  run.Wait(0.5);
  EXPECT_NEAR(animator->CurrentState(0).normalizedTime, 0.5, 1e-3);
  EXPECT_NEAR(animator->CurrentState(1).normalizedTime, 0, 1e-3);
}

TEST_F(AnimatorTest, AnEventMayRedirectDeactivateOrDestroyItsAnimator) {
  Load(R"({"states": {
    "Jump": {"events": [[0.1, ["Animator.Play", "Hide"]], [0.1, ["Puppet.Say", "left behind"]]]},
    "Hide": {"events": [[0.1, ["SceneObject.SetActive", false]], [0.1, ["Puppet.Say", "left behind"]]]},
    "Die": {"events": [[0.1, "SceneObject.Destroy"]], "to": {"Jump": "end"}},
    "Ping": {"to": {"Pong": "end"}}, "Pong": {"to": {"Ping": "end"}}}})");
  run.Wait(0.5);
  // Jump led to Hide, which switched the object off. In both states the second event falls at the
  // same moment, but its state or object is gone by then, so it must not be called.
  EXPECT_FALSE(animator->IsLive());
  EXPECT_THAT(puppet->heard, IsEmpty());

  // The reference turns null when the animator is destroyed, whereas the plain pointer would
  // dangle.
  const Ref<Animator> handle = animator;
  animator->Owner().SetActive(true);
  animator->Play("Ping");
  // Ping and Pong have no length and lead to each other at their end; a step must still finish.
  run.Step(2);
  animator->Play("Die");
  run.Wait(0.5);
  EXPECT_FALSE(handle);
}

TEST_F(AnimatorTest, ItStartsAgainWithItsParametersWhenActivated) {
  Load(Panel, R"(, "onEnter": {"Open": [["Puppet.Say", "open"]]})");
  animator->SetBool("Shown", true);
  run.Wait(2);
  animator->Owner().SetActive(false);
  run.Step();
  animator->Owner().SetActive(true);
  run.Wait(0.5);
  // The level was 10 before. Reading 5 shows that it began again from Hidden, with Shown still
  // true.
  EXPECT_NEAR(puppet->level, 5, 1e-3);
  EXPECT_THAT(puppet->heard, ElementsAre("open", "open"));
}

TEST_F(AnimatorTest, OverridesSwapClipsFromDataAndWhilePlaying) {
  Load(std::string(R"({"type": "AnimatorOverrideController", "base": )") + Panel +
       R"(, "clips": {"Open": {"curves": {"Puppet.level": [[0, 0], [1, 100]]}}}})");
  animator->SetBool("Shown", true);
  run.Wait(0.5);
  EXPECT_NEAR(puppet->level, 50, 1e-2);

  auto& controller = dynamic_cast<AnimatorOverrideController&>(*animator->Controller());
  ASSERT_EQ(controller.GetOverrides().size(), 3u);
  // A null override brings back the base's clip, here for Open, the second state. Time goes on, so
  // at 1.1 s the level rests at the base's 10.
  controller.ApplyOverrides({{controller.GetOverrides()[1].first, nullptr}});
  run.Wait(0.6);
  EXPECT_TRUE(IsIn("Open"));
  EXPECT_EQ(puppet->level, 10);
}

TEST_F(AnimatorTest, AnotherControllerOfTheSameStatesGoesOnFromWhereItStands) {
  Load(Panel);
  animator->SetBool("Shown", true);
  run.Wait(0.5);
  const auto panel = animator->Controller();
  run.LoadScene(
      std::string(
          R"([{"name": "Other", "components": {"Animator": {"controller": {"type": "AnimatorOverrideController", "base": )") +
      Panel + R"(, "clips": {"Open": {"curves": {"Puppet.level": [[1, 100]]}}}}}, "Puppet": {}}}])");
  animator->ContinueWith(run.Object("Other").Require<Animator>().Controller());
  // State, time and parameters carry over. Had Shown been reset, the panel would now be closing.
  EXPECT_TRUE(IsIn("Open"));
  run.Wait(0.6);
  EXPECT_EQ(puppet->level, 100) << "it is open still, and heads for the other's end";

  animator->ContinueWith(panel);
  animator->SetBool("Shown", false);
  run.Wait(1.1);
  EXPECT_TRUE(IsIn("Hidden"));
}

TEST_F(AnimatorTest, UnknownNamesFromCodeAreLoggedAndChangeNothing) {
  Load(Panel);
  // Three mistakes: an unknown name, a bool used as a trigger, and a layer that does not exist.
  animator->SetBool("Displayed", true);
  animator->SetTrigger("Shown");
  animator->Play("Open", 2);
  run.Step();
  EXPECT_TRUE(IsIn("Hidden"));
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr(R"("Doll" has no bool parameter "Displayed")"),
                                            HasSubstr(R"(no trigger "Shown")"), HasSubstr(R"("Open" in layer 2)")));
}

TEST_F(AnimatorTest, FaultsInTheDataFailTheSceneAndNameTheirPlace) {
  // Each fragment becomes the body of state A, beside a single parameter, the bool Flag. Names
  // such as B or Pace are therefore unknown.
  const std::pair<std::string, std::string> faults[]{
      {R"("to": {"Nowhere": "end"})", "no state \"Nowhere\""},
      {R"("to": {"A": "Unknown"})", "parameter \"Unknown\""},
      {R"("to": {"A": "Flag > 1"})", "float parameter \"Flag\""},
      {R"("speed": "Pace")", "float parameter \"Pace\""},
      {R"("curves": {"Tail:scale": 1})", "Tail"},
      {R"("curves": {"Arm:Puppet.level": 1})", "has no Puppet"},
      {R"("curves": {"Puppet.height": 1})", "no field \"height\""},
      {R"("curves": {"Puppet.label": 1})", "can be animated"},
      {R"("curves": {"scale.w": 1})", "no such channel"},
      {R"("curves": {"scale": [1, 2]})", "2 channels"},
      {R"("curves": {"scale": [[1, 1], [0.5, 2]]})", "order of time"},
      {R"("events": [[0, "Puppet.Shout"]])", "Shout"},
      {R"("events": [[0, ["Animator.SetTrigger", "Flag"]]])", "no trigger \"Flag\""},
      {R"("events": [[0, ["Animator.Play", "B"]]])", "no state \"B\""},
      {R"("length": 1, "events": [[2, ["Puppet.Say", "x"]]])", "after the clip's end"},
      {R"("loop": true)", "length above 0"},
      {R"("curve": {})", "curve"},
  };
  for (const auto& [keys, message] : faults) {
    // A structured binding is not an ordinary variable, so the capture gives the lambda a named
    // reference to it.
    const auto load = [&, &keys = keys] {
      Load(R"({"parameters": {"Flag": false}, "states": {"A": {)" + keys + "}}}");
    };
    EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("states.A"), HasSubstr(message)))) << keys;
  }
}

TEST(AnimationCurveTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const std::string_view name : EnumNames(Ease{})) {
    const Document data('"' + std::string(name) + '"', "curve");
    const auto curve = data.Root().As<AnimationCurve>();
    EXPECT_EQ(curve.Evaluate(-1), 0) << name;
    EXPECT_EQ(curve.Evaluate(2), 1) << name;
    // Starting at 0 and running past 1 also compares both ends with the constant parts outside.
    // Step is left out because it jumps by design.
    for (float time = 0; time < 1.01f && name != "step"; time += 0.001f) {
      ASSERT_NEAR(curve.Evaluate(time), curve.Evaluate(time - 0.001f), 0.02) << name << " at " << time;
    }
  }
  EXPECT_EQ(AnimationCurve().Evaluate(0.25f), 0.25f);
}

}  // namespace
