/*
 * Runs small state graphs through the flow and checks which state it ends in, what it calls on the
 * way and what it reports. Open writes a graph of the states A, B and C as an asset, loads a scene
 * whose flow uses it and steps one frame, after which the flow rests in A. Tests then set
 * parameters, step again through StateAfterFrame and read the state, the diary or the log. Setting
 * a parameter is what makes the flow test its transitions, so a condition that already holds moves
 * nothing by itself.
 */
#include "gameflow/game_flow.h"

#include "engine/assets/type_registry.h"
#include "engine/core/name_hash.h"
#include "engine/ui/button.h"
#include "framework/module.h"
#include "gameflow/game_flow_events.h"
#include "gameflow/module.h"
#include "support/test_run.h"

namespace Tovrin::GameFlow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the words noted in one string, so that a test can compare the order of calls as well as
// the calls. The scene reaches Note by the name given in Describe.
struct Diary : engine::Component {
  static void Describe(engine::TypeBuilder<Diary>& type) { type.Operation("Note", &Diary::Note); }
  void Note(const std::string& word) { text += word + " "; }

  std::string text;
};

class GameFlowTest : public testing::Test {
protected:
  /// Opens a flow of the states A, B and C, each given as the inside of its list of transitions.
  GameFlow& Open(const std::string& a, const std::string& b = "", const std::string& moreObjects = "") {
    // A test may open several graphs in a row, and each needs a run without the flow of the one
    // before.
    run.Restart();
    run.WriteAsset("flow.json", R"({"type": "GameFlowGraph", "entry": "A",
        "states": {"A": [)" + a + R"(], "B": [)" +
                                    b + R"(], "C": []},
        "parameters": {"Go": "Trigger", "Jump": "Trigger", "On": ["Bool", true], "Lives": ["Int", 2], "Heat": "Float"}})");
    // moreObjects is pasted in front of the flow's object, so text given there has to end with a
    // comma.
    run.LoadScene("[" + moreObjects + R"({"name": "Flow", "components": {"Diary": {}, "GameFlow": {"_gameStateData": [
        {"gameState": "A", "onEnable": [["Diary.Note", "+A"]], "onDisable": [["Diary.Note", "-A"]]},
        {"gameState": "B", "onEnable": [["Diary.Note", "+B"]], "onDisable": [["Diary.Note", "-B"]]},
        {"gameState": "C", "onEnable": [["Diary.Note", "+C"], ["GameFlow.SetInt", "Lives", 9]]}], "_graph": "flow"}}}])");
    run.Step();
    return *GameFlow::Instance();
  }

  std::string StateAfterFrame() {
    run.Step();
    return GameFlow::Instance()->CurrentState()->Name();
  }

  Diary& TheDiary() { return run.Object("Flow").Require<Diary>(); }

  // The diary is registered by a module of its own, because the scene can name just those
  // component types that a module has added.
  TestRun run{
      {modules::Framework, modules::GameFlow, {"test", [](auto& types) { types.template Add<Diary>("Diary"); }}}};
};

TEST_F(GameFlowTest, PassesSeveralStatesInTheFrameInWhichAParameterIsSet) {
  // On is true from the start in the graph, yet the flow stays in A until SetBool below sets it
  // again, to the same value.
  GameFlow& flow = Open(R"({"to": "B", "when": "On"})", R"({"to": "C", "when": "On"})");
  const auto handler = std::make_shared<GameFlowEvents::Handler::element_type>(
      [this](GameState* current, GameState* previous) { TheDiary().Note(previous->Name() + ">" + current->Name()); });
  GameFlowEvents::AddOnGameStateChanged(handler);
  // The same handler is added twice but heard once for a move, as the diary shows.
  GameFlowEvents::AddOnGameStateChanged(handler);
  flow.AddOnEnableStateListener(1, [this] { TheDiary().Note("heard"); });
  // Removed as soon as it is added, by the handle that adding returns. If it stayed, leaving B
  // would fail the test.
  flow.RemoveOnDisableStateListener(1, flow.AddOnDisableStateListener(1, [] { FAIL(); }));
  EXPECT_EQ(StateAfterFrame(), "A");

  flow.SetBool("On", true);
  EXPECT_EQ(StateAfterFrame(), "C");
  // For each move the old state is disabled, the new one enabled, its listeners called and then
  // the change announced, before the next transition is tried.
  EXPECT_EQ(TheDiary().text, "+A -A +B heard A>B -B +C B>C ");
  EXPECT_EQ(flow.PreviousState()->Name(), "B");
  // C sets Lives to 9 in its own onEnable, while the flow is still moving.
  EXPECT_EQ(flow.GetInt(flow.GetParameterId("Lives")), 9);
}

TEST_F(GameFlowTest, TestsEachKindOfCondition) {
  // Heat is set to 0.5 and Lives starts at 2. Greater is strict, so 0.5 is not above 0.5. The
  // threshold for an Int is rounded, a half to the even neighbour: 2.5 and 1.5 both become 2 and
  // equal Lives, and 2.4 becomes 2, which Lives is not less than. Several conditions must hold
  // together, and an empty list is never met by itself.
  const std::pair<std::string, bool> cases[] = {
      {R"(["Heat", "Greater", 0.5])", false},
      {R"(["Heat", "Greater", 0.4])", true},
      {R"(["Heat", "Less", 0.6])", true},
      {R"(["Lives", "Equals", 2.5])", true},
      {R"(["Lives", "Equals", 1.5])", true},
      {R"(["Lives", "NotEquals", 2])", false},
      {R"(["Lives", "Less", 2.4])", false},
      {R"(["On", "IfNot"])", false},
      {R"("On", "Go")", false},
      {"", false},
  };
  for (const auto& [conditions, holds] : cases) {
    // SetFloat also sets off the test of the transitions, including those that do not look at
    // Heat.
    Open(R"({"to": "B", "when": [)" + conditions + "]}").SetFloat("Heat", 0.5f);
    EXPECT_EQ(StateAfterFrame(), holds ? "B" : "A") << conditions;
  }
}

TEST_F(GameFlowTest, OnlyTheTransitionTakenUsesUpItsTriggers) {
  // The first transition fails on its second condition, since On is true, although Jump is set by
  // then. Jump must survive that attempt, and also the move to B, which uses up Go alone.
  GameFlow& flow = Open(R"({"to": "C", "when": ["Jump", ["On", "IfNot"]]}, {"to": "B", "when": "Go"},
                           {"to": "C", "when": "Jump"})");
  flow.SetTrigger("Go");
  // A trigger that is reset before the frame comes has no effect.
  flow.ResetTrigger("Go");
  EXPECT_EQ(StateAfterFrame(), "A");
  flow.SetTrigger("Go");
  flow.SetTrigger("Jump");
  EXPECT_EQ(StateAfterFrame(), "B");
  // Parameters keep the order of the graph, so 0 is Go and 1 is Jump.
  EXPECT_FALSE(flow.Parameters()[0].valueBool);
  EXPECT_TRUE(flow.Parameters()[1].valueBool);
}

TEST_F(GameFlowTest, ACircleEndsWithAnError) {
  // On stays true, so A and B would hand over to each other without end within one frame. The flow
  // gives up after 256 moves, and three frames bring one error, not three.
  Open(R"({"to": "B", "when": "On"})", R"({"to": "A", "when": "On"})").SetBool("On", true);
  run.Step(3);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("after 256 moves")));
}

TEST_F(GameFlowTest, AForcedMoveNeedsATransitionButNotItsConditions) {
  GameFlow& flow = Open(R"({"to": "A"}, {"to": "B"})", R"({"to": "C", "when": "On"})");
  // State ids count from 0 in the order of the graph: A has no transition to C, which is 2, no
  // state is 7, and 0 is the current state, refused even though A has a transition to itself.
  for (const int id : {2, 7, 0}) EXPECT_FALSE(flow.SetState(id));
  EXPECT_FALSE(flow.SetState(nullptr));
  EXPECT_THAT(run.TakeErrors(), ElementsAre("[GameFlow] SetState failed, no transition found from states A to C",
                                            "[GameFlow] SetState failed, no state found for id 7",
                                            "[GameFlow] SetState failed, already in state A!",
                                            "[GameFlow] SetState failed, provided state is null!"));
  EXPECT_TRUE(flow.SetState(flow.Graph()->FindState("B")));
  // The flow rests in B although On is true, because a forced move does not set off a test of the
  // conditions.
  EXPECT_EQ(StateAfterFrame(), "B");
}

TEST_F(GameFlowTest, AParameterOfAnotherNameOrTypeChangesNothing) {
  GameFlow& flow = Open(R"({"to": "B", "when": "On"})");
  // Go is a Trigger, so SetBool refuses it. The refusal must not set off a test either, or the
  // true On would lead to B.
  flow.SetBool("Go", true);
  // The five parameters have the ids 0 to 4, so 5 is the first that does not exist, and reading it
  // gives zero.
  EXPECT_EQ(flow.GetFloat(5), 0);
  EXPECT_EQ(flow.GetParameterId("Nope"), -1);
  EXPECT_EQ(StateAfterFrame(), "A");
  EXPECT_THAT(run.TakeWarnings(), ElementsAre("[GameFlow] SetBool failed, no bool parameter found with the name Go",
                                              "[GameFlow] GetFloat failed, no float parameter found with the id 5"));
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("GetParameterId failed")));
}

TEST_F(GameFlowTest, AGraphEditedInCodeReportsItsFaultsAsItRuns) {
  GameFlow& flow = Open("");
  GameFlowGraph& graph = *flow.Graph();
  // Transitions added in code skip the checks made on loading, so the fault shows when the flow
  // tests them: Less means nothing for a Bool.
  GameTransition& wrongMode = graph.AddTransition("T", {{engine::NameHash("On"), GameTransitionConditionMode::Less}});
  GameTransition& loose = graph.AddTransition("Loose", {{5}});
  flow.CurrentState()->Connect(wrongMode);
  flow.CurrentState()->Connect(loose);
  // This connects a transition to another transition, so Loose still has no state to lead to.
  loose.Connect(wrongMode);
  flow.SetTrigger("Go");
  EXPECT_EQ(StateAfterFrame(), "A");
  EXPECT_THAT(run.TakeErrors(),
              ElementsAre("[GameFlow] Check for transition T failed. Less is not a valid mode for an bool condition."));
  EXPECT_THAT(run.TakeWarnings(), ElementsAre("[GameFlow] No parameter found with id 5 for transition Loose",
                                              "[GameFlow] GameTransition Loose has no output GameState."));

  // Without a connection there is no entry state. The one connected afterwards takes its place at
  // once.
  graph.Entry().Disconnect(*flow.CurrentState());
  EXPECT_EQ(flow.EntryState(), nullptr);
  graph.Entry().Connect(*graph.FindState("B"));
  EXPECT_EQ(flow.EntryState()->ToString(), "[GameState name=B, id=1]");
}

TEST_F(GameFlowTest, UnknownNamesFailTheLoadWithFileAndPlace) {
  // Each case holds the transitions of A, the extra objects, the place that the error must name
  // and its reason. Heat fails because a Float needs a mode and a threshold, and Go in the last
  // case because it is a Trigger.
  const std::array<std::string, 4> cases[] = {
      {R"({"to": "Z"})", "", "flow.json: states.A[0].to", "no state \"Z\""},
      {R"({"to": "B", "when": "Nope"})", "", "flow.json: states.A[0].when", "no parameter \"Nope\""},
      {R"({"to": "B", "when": "Heat"})", "", "flow.json: states.A[0].when", "cannot be tested"},
      {"", R"({"components": {"SetGameStateButton": {"gameStateId": "Z"}}},)", "gameStateId", "no state \"Z\""},
      {"", R"({"components": {"Button": {"onClick": [["GameFlow.SetBool", "Go", true]]}}},)", "onClick", "is no Bool"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Open(test[0], "", test[1]); },
                testing::ThrowsMessage<engine::ContentError>(AllOf(HasSubstr(test[2]), HasSubstr(test[3]))));
  }
}

TEST_F(GameFlowTest, ButtonsActWhileTheyAreEnabled) {
  Open(R"({"to": "B", "when": [["Lives", "Equals", 5]]})", R"({"to": "C"})", R"(
      {"name": "Set", "components": {"Button": {},
          "SetGameFlowParameter": {"parameterId": "Lives", "type": "Int", "intValue": 5}}},
      {"name": "Force", "components": {"Button": {}, "SetGameStateButton": {"gameStateId": "C"}}},)");
  // Calls the event directly, so a click reaches even a button whose object is inactive. What has
  // to be absent then is the listener of the component beside it.
  const auto click = [this](const char* name) { run.Object(name).Require<engine::Button>().onClick(); };
  run.Object("Set").SetActive(false);
  click("Set");
  EXPECT_EQ(StateAfterFrame(), "A");
  run.Object("Set").SetActive(true);
  click("Set");
  EXPECT_EQ(StateAfterFrame(), "B");
  // B's transition to C has no condition, so it was not taken by itself in the frame before, but
  // it permits the forced move.
  click("Force");
  EXPECT_EQ(StateAfterFrame(), "C");
}

// States and transitions share one base class and one graph, so the list has to go by the actual
// type. The transition added between the two states must not appear among them.
TEST(GameFlowGraph, ANodeListsTheNodesOfItsOwnType) {
  GameFlowGraph graph;
  GameFlowNode* a = &graph.AddState("A");
  GameFlowNode* way = &graph.AddTransition("A to B", {});
  GameFlowNode* b = &graph.AddState("B");
  EXPECT_THAT(b->GetIdentifiablesWithSameTypeFromGraph(graph), ElementsAre(a, b));
  EXPECT_THAT(way->GetIdentifiablesWithSameTypeFromGraph(graph), ElementsAre(way));
}

}  // namespace
}  // namespace Tovrin::GameFlow
