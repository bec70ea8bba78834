#include <fmt/core.h>

#include <set>

#include "ads/ads_modules.h"
#include "ads/channel/xyx_manager.h"
#include "support/stand_ins.h"
#include "support/test_run.h"

using namespace testing;
using namespace Zeko;

namespace {

// Mixes an escaped ampersand with a CDATA section; the parser must join them into s?a&b&c.
const std::string Reports = "<extraparam><adShow>s?a&amp;<![CDATA[b&c]]></adShow><adClick>c</adClick></extraparam>";

std::string Videos(int count) {
  std::string items;
  for (int index = 0; index < count; ++index) {
    items += fmt::format(R"(<!-- {0} --><v icon="i{0}" image="m" linkUrl="l" open="url" param=""/>)", index);
  }
  return "<root>" + Reports + "<adlist/><videolist>" + items + "</videolist></root>";
}

struct Promotion : Test {
  void Load(std::string text) {
    Channel().behaviour.promotionText = std::move(text);
    xyx.LoadRemoteData();
  }

  /// What a tile shows when it gives each item back just before it asks for the next.
  std::vector<int> Rotate(int times) {
    std::vector<int> shown;
    while (times-- > 0) {
      shown.push_back(xyx.GetEnablePushIndex(VideoListName));
      xyx.PushToEnablePushData(shown.back(), VideoListName);
    }
    return shown;
  }

  TestRun run{AdsModules()};
  // Declared after run because the manager needs the run's modules. After Restart a test must
  // fetch the instance again, not use this reference.
  XyxManager& xyx = *XyxManager::Instance();
};

TEST_F(Promotion, TheTextIsReadWhenTheManagerIsMade) {
  EXPECT_FALSE(xyx.IsHaveHotPushItem());
  run.Restart();
  Channel().behaviour.promotionText = Videos(2);
  const auto fresh = XyxManager::Instance();
  EXPECT_TRUE(fresh->IsHaveHotPushItem());
  EXPECT_FALSE(fresh->IsHaveIconPushItem());
  EXPECT_EQ(fresh->GetEnablePushIndex(IconListName), -1);
  EXPECT_EQ(fresh->GetPushData(1, VideoListName), (XYXItem{"i1", "m", "l", "url", "", "s?a&b&c", "c"}));
  EXPECT_THROW(fresh->GetPushData(2, VideoListName), std::out_of_range);
}

// The first pass follows the text's order. Afterwards the pick is random, but the item just given
// back is passed over while another is free.
TEST_F(Promotion, ItemsComeInOrderAndThenAtRandomWithoutRepeating) {
  Load(Videos(3));
  EXPECT_THAT(Rotate(3), ElementsAre(0, 1, 2));
  const std::vector<int> later = Rotate(200);
  EXPECT_NE(later.front(), 2);
  EXPECT_EQ(std::ranges::adjacent_find(later), later.end());
  std::set<std::pair<int, int>> steps;
  for (std::size_t at = 1; at < later.size(); ++at) steps.emplace(later[at - 1], later[at]);
  // Three items allow 3 × 2 = 6 ordered pairs of different neighbours, and 200 picks are enough to
  // meet them all in practice. With two items only strict alternation is left.
  EXPECT_THAT(steps, SizeIs(6));

  Load(Videos(2));
  EXPECT_THAT(Rotate(6), ElementsAre(0, 1, 0, 1, 0, 1));
  Load(Videos(1));
  EXPECT_THAT(Rotate(3), ElementsAre(0, 0, 0));
}

TEST_F(Promotion, AnItemIsLentToOneTileAtATime) {
  Load(Videos(1));
  EXPECT_EQ(xyx.GetEnablePushIndex(VideoListName), 0);
  EXPECT_EQ(xyx.GetEnablePushIndex(VideoListName), -1);
  xyx.PushToEnablePushData(0, VideoListName);
  EXPECT_EQ(xyx.GetEnablePushIndex(VideoListName), 0);
}

TEST_F(Promotion, AMalformedTextLogsOneLineAndLeavesNoItems) {
  // Cuts the last occurrence, so only the final item loses its param. The piece must occur in the
  // text, or erase throws.
  const auto without = [](std::string_view piece) {
    std::string text = Videos(2);
    return text.erase(text.rfind(piece), piece.size());
  };
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 1},
      {"plain text", 1},
      {without("</root>"), 1},
      {without(Reports), 1},
      {without("<adClick>c</adClick>"), 1},
      {without(R"(param="")"), 1},
      {"<root>" + Reports + "<adlist/></root>", 1},
      {without("<adlist/>"), 0},
      {"<other/>", 0},
  };
  for (const auto& [text, errors] : cases) {
    // Loads a good text first, so the checks prove that the bad one clears the earlier items.
    Load(Videos(1));
    Load(text);
    EXPECT_THAT(run.TakeErrors(), SizeIs(errors)) << text;
    EXPECT_FALSE(xyx.IsHaveHotPushItem()) << text;
    EXPECT_EQ(xyx.GetEnablePushIndex(VideoListName), -1) << text;
  }
}

// The exposure report must precede the action. The kind is matched by exact case, so "Url" is
// reported but opens nothing, just like "image".
TEST_F(Promotion, AClickIsReportedAndThenCarriedOut) {
  const std::pair<std::string, std::string> cases[] = {
      {"url", R"(openInnerUrl("link"))"},
      {"miniProgram", R"(openMiniProgram("link", "path"))"},
      {"market", R"(openMarket("link"))"},
      {"download", R"(downloadApp("link"))"},
      {"image", ""},
      {"Url", ""},
  };
  for (const auto& [open, action] : cases) {
    xyx.handleClick({"icon", "image", "link", open, "path", "show", "click"});
    std::vector<std::string> expected{R"(exposure("click", "icon"))"};
    if (!action.empty()) expected.push_back(action);
    EXPECT_EQ(Channel().TakeCalls(), expected);
  }
}

}  // namespace
