/*
 * Checks which log lines are printed and how they look. Information passes through the switches
 * for its tag, while warnings and errors are printed without them. The first test runs without a
 * switches asset, the second writes one before its first log line and then changes a switch while
 * running.
 */
#include "framework/log/velto_log.h"

#include "framework/log/console_tag_enabler_object.h"
#include "framework/module.h"
#include "support/test_run.h"

namespace Tovrin {
namespace {

using testing::ElementsAre;

TEST(VeltoLog, WithoutSwitchesOnlyFreeTagsWarningsAndErrorsArePrinted) {
  // Throws when turned into text, which proves that a silent line costs no formatting.
  struct Costly {
    std::string ToString() const { throw std::logic_error("the text of a silent line was built"); }
  };
  TestRun run({modules::Framework});
  VeltoLog::Log(LogSource::Ads, Costly());
  VeltoLog::Log("x");
  VeltoLog::Log("", "x");
  VeltoLog::Log("Online", "x");
  // The null argument prints as nothing but keeps its separator, hence the two spaces before 2.5.
  VeltoLog::LogWarning(LogSource::ABTesting, "x", nullptr, 2.5);
  VeltoLog::LogWarning("x");
  VeltoLog::LogError(std::runtime_error("broken"));
  U::LogError("bare");

  EXPECT_THAT(run.TakeInfos(), ElementsAre("[Online]: x"));
  EXPECT_THAT(run.TakeWarnings(), ElementsAre("[abtesting]: x  2.5", "[velto]: x"));
  EXPECT_THAT(run.TakeErrors(), ElementsAre("[velto]: broken", "bare"));
}

TEST(VeltoLog, FollowsTheSwitchesAsset) {
  TestRun run({modules::Framework});
  run.WriteAsset("Console/ConsoleTagEnablerObject.json", R"({"type": "ConsoleTagEnablerObject",
      "TagsEnabled": [{"source": "Web", "enabled": true}], "CustomTagsEnabled": false})");
  VeltoLog::Log(LogSource::Web, "a", 1);
  VeltoLog::Log(LogSource::Shop, "off");
  VeltoLog::Log("Online", "off");
  // Shop is missing from the asset and so was off. Enabling it adds a second entry next to Web.
  VeltoLog::consoleTagEnablerObject().EnableTag(LogSource::Shop, true);
  VeltoLog::Log(LogSource::Shop, "on");

  EXPECT_THAT(run.TakeInfos(), ElementsAre("[web]: a 1", "[shop]: on"));
  EXPECT_EQ(VeltoLog::consoleTagEnablerObject().GetTags().size(), 2u);
}

}  // namespace
}  // namespace Tovrin
