/*
 * Checks the two components that fill a text from a format, one from data components and one from
 * variables, and then a few number helpers and the time of day. The display tests load a small
 * scene, let the components write into the Text beside them and read it back.
 */
#include "app/modules.h"
#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/values/dynamic_text.h"
#include "game/values/utilities.h"
#include "game/values/variables.h"
#include "support/test_run.h"

using namespace Dorrit;
using testing::ElementsAre;

namespace {

struct Two final : DynamicTextData {
  std::string GetValue() const override { return "2"; }
};

std::string TextOn(TestRun& run, std::string_view name) { return run.Object(name).Require<engine::Text>().GetText(); }

TEST(DynamicTextTest, ADisplayFillsItsFormatOrWarns) {
  TestRun run(modules::All());
  // The type must be known before the scene that names it is loaded.
  engine::Types().Add<Two, DynamicTextData>("Two");
  run.LoadScene(R"([
    {"name": "One", "components": {"Two": {}, "Text": {}, "DynamicTextDisplay": {"_format": "x{0}", "_dynamicTextDatas": ["."]}}},
    {"name": "None", "components": {"Text": {"text": "old"}, "DynamicTextDisplay": {}}},
    {"name": "Four", "components": {"Text": {}, "DynamicTextDisplay": {"_dynamicTextDatas": ["One", "One", "One", "One"]}}}])");

  EXPECT_EQ(TextOn(run, "One"), "x2");
  EXPECT_EQ(TextOn(run, "None"), "old");
  EXPECT_THAT(run.TakeWarnings(),
              ElementsAre("DynamicTextData is missing on None DynamicTextDisplay. Please add at least one.",
                          "There are more than 3 DynamicTextData on Four DynamicTextDisplay."));
}

TEST(DynamicTextTest, ADisplayerFollowsItsVariablesWhileTheGameIsFrozen) {
  TestRun run(modules::All());
  run.WriteAsset("values/score.json", R"({"type": "VariableRef", "Value": "{1}"})");
  run.LoadScene(R"([{"name": "Score", "components": {"Text": {}, "DynamicTextDisplayer": {"_format": "{0}|{1}|{0}",
                     "_variableReferences": ["values/score", {"type": "IntVariable", "Value": 7}]}}}])");
  // The score's own "{1}" is put in as plain text and not filled in turn. The second variable
  // leaves its place empty.
  EXPECT_EQ(TextOn(run, "Score"), "{1}||{1}");

  // At this scale 0.15 seconds are next to nothing in game time, so the display must refresh by
  // real time.
  engine::Time::SetScale(0.0001f);
  engine::Resources::Require<Pellmoor::VariableRef>("values/score")->Value = 12.0;
  run.Wait(0.15);
  EXPECT_EQ(TextOn(run, "Score"), "12||12");
}

TEST(UtilitiesTest, WorkedFigures) {
  TestRun run;
  // 15 lies outside 0 to 10 and is carried on in proportion, not clamped: 15 / 10 * 100 = 150.
  EXPECT_FLOAT_EQ(MathUtils::Transpose(15, 0, 10, 0, 100), 150);
  EXPECT_FALSE(MathUtils::Chance(0));
  EXPECT_TRUE(MathUtils::Chance(1));
  EXPECT_THAT(MathUtils::GetModuloRange(7, 3), ElementsAre(6, 7, 8));
  // The division drops the fraction towards zero, so -2 falls into the block that starts at 0, not
  // at -3.
  EXPECT_THAT(MathUtils::GetModuloRange(-2, 3), ElementsAre(0, 1, 2));

  // The clock stands at 23:02:03.004, and two hours of offset carry it past midnight to
  // 01:02:03.004, which is 3,723,004 ms into the new day.
  run.device->SetClock(86'400'000 - 3'600'000 + 123'004);
  run.device->timeZoneOffsetMs = 2 * 3'600'000;
  EXPECT_EQ(Dorrit::Time::GetTimestamp(), 3'723'004);
}

}  // namespace
