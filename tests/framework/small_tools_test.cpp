#include "engine/assets/data.h"
#include "engine/platform/files.h"
#include "framework/log/console_tag_enabler_object.h"
#include "framework/log/velto_log.h"
#include "framework/module.h"
#include "framework/services/appstore_handler.h"
#include "framework/services/fb_wraper.h"
#include "framework/services/not_initialiazed_service_exception.h"
#include "framework/text/template_string.h"
#include "support/test_run.h"

namespace Tovrin {
namespace {

using namespace engine;
using namespace Velto::Tools::Class;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct SmallTools : testing::Test {
  TestRun run{{modules::Framework}};
};

TEST_F(SmallTools, KeysArePatternsAndValuesReplacements) {
  // Each case holds input, replacements and expected text. A key is a pattern for what stands
  // between the braces, and pairs apply in order, so {{b}} becomes {{a}} and then "in order". For
  // n12, $1 is 12, ${1}0 is 120, the unmatched $2 is empty and $& is the whole match with its
  // braces. In <{{ab}}>, the signs $` and $' add the text before and after the match. $$ gives one
  // dollar sign, and references to groups that don't exist stay as text. The long key would
  // exhaust a matcher that recurses for each character.
  const std::tuple<std::string, Replacements, std::string> cases[] = {
      {"{{a}} {{a}} {{b}}", {{"a", "ant"}}, "ant ant {{b}}"},
      {"x{{a}}y", {{"a", std::nullopt}}, "xy"},
      {"{{b}}", {{"b", "{{a}}"}, {"a", "in order"}}, "in order"},
      {"{{0}} {{1}} }", {{"0", "a"}, {"1", "b"}}, "a b }"},
      {"{{a.c}} {{a蚁c}}", {{"a.c", "!"}}, "! !"},
      {"{{n12}}", {{R"(n(\d{2})(x)?)", "$1 ${1}0 [$2] $&"}}, "12 120 [] {{n12}}"},
      {"<{{ab}}>", {{"(?<first>.)b", "${first}$`$'"}}, "<a<>>"},
      {"{{a}}", {{"a", "$$1 $5.00 ${b} US$"}}, "$1 $5.00 ${b} US$"},
      {"\xff{{a}}",
       {{"a", "b"}},
       "\xff"
       "b"},
      {"{{" + std::string(500'000, 'a') + "}}", {{".*", "long"}}, "long"}};
  for (const auto& [input, replacements, expected] : cases) {
    EXPECT_EQ(TemplateString::replace(input, replacements), expected);
  }

  // Drops the lines logged by the cases above, so the last check sees those of the two calls
  // below.
  run.TakeInfos();
  // The function replaces the usual braces around a key, so the pattern is y*, which matches the
  // empty text before, between and after the two characters. An empty match must step over the
  // whole of a multibyte character, not one byte of it.
  EXPECT_EQ(TemplateString::replace("蚁x", {{"y", "-"}}, [](const std::string& key) { return key + "*"; }), "-蚁-x-");
  TemplateString::replace("", {{"key", ""}});
  EXPECT_THAT(run.TakeInfos(), ElementsAre("replacement string y*", "replacement string {{key}}"));
}

TEST_F(SmallTools, AFileIsOverwrittenWholeOrLeftAsItWas) {
  run.WriteAsset("letter.txt", "Dear {{name}}");
  // The old text is longer than the new one, so any rest of it would show in the result.
  run.dataFolder.Write("out", "something older and longer");
  const std::string output = run.dataFolder.Path() + "/out";
  EXPECT_EQ(TemplateFile::replace("letter", output, {{"name", "Queen"}}), "Dear Queen");

  const auto fill = [](std::string input, std::string file, std::string key) {
    // Captures copies, because the returned function runs after these parameters are gone.
    return [=] { TemplateFile::replace(input, file, {{key, ""}}); };
  };
  EXPECT_THAT(fill("letter", output, "("), ThrowsMessage<std::invalid_argument>(HasSubstr("no regular expression")));
  EXPECT_THAT(fill("parcel", output, "name"), ThrowsMessage<ContentError>(HasSubstr("parcel")));
  // The output is a file, so no path can exist below it.
  EXPECT_THAT(fill("letter", output + "/below", "name"), ThrowsMessage<std::runtime_error>(HasSubstr("out/below")));
  EXPECT_EQ(ReadWholeFile(output), "Dear Queen");
}

TEST_F(SmallTools, TheStoreIsOpenedAtThePageOfTheApplicationAndNoOther) {
  AppstoreHandler::Instance()->openAppInStore("com.pellmoor.ants");
  // Unescaped, this name would add a second id to the address.
  AppstoreHandler::Instance()->openAppInStore("a&id=b");
  EXPECT_THAT(run.device->openedAddresses,
              ElementsAre("market://details?id=com.pellmoor.ants", "market://details?id=a%26id%3Db"));

  run.dataFolder.Write("settings.json", R"({"application": {"installMode": "Editor"}})");
  // The new run starts with the setting just written. The velto tag is silent by default, so it is
  // switched on for the message to be seen.
  run.Restart();
  VeltoLog::consoleTagEnablerObject().EnableTag(LogSource::Velto, true);
  AppstoreHandler::Instance()->openAppInStore("com.pellmoor.ants");
  EXPECT_EQ(run.device->openedAddresses.size(), 2u);
  EXPECT_THAT(run.TakeInfos(), testing::Contains("[velto]: AppstoreHandler:: Cannot open Appstore in Editor."));
}

TEST_F(SmallTools, AbsentServicesSaySo) {
  auto& network = Tools::Facebook::FbWraper::Instance();
  const auto login = network.LogIn();
  // Hiding the game halts game time: Now is still 0 after a wait of one second. The login stays
  // unsettled rather than failing.
  network.OnHideGame(false);
  run.Wait(1);
  EXPECT_FALSE(login.IsSettled());
  EXPECT_EQ(Time::Now(), 0);
  EXPECT_STREQ(NotInitialiazedServiceException("Ads").what(),
               "IF YOU WAN'T TO USE ADS THINK ABOUT INITIALIZING IT BEFORE!");
}

}  // namespace
}  // namespace Tovrin
