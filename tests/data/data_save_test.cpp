/*
 * Checks that DataSave keeps typed values across runs, on top of DataCache, and tells missing
 * values from unreadable ones. A value is written as JSON text under a prefixed key, and a list of
 * the keys set in the current run is stored beside it. Writes are also counted, and enough writes
 * or enough time make a push fall due. The last test covers the record of the first version
 * played.
 */
#include "data/save/data_save.h"

#include <climits>

#include "data/cache/data_cache.h"
#include "data/module.h"
#include "data/save/user_data_infos.h"
#include "engine/platform/preferences.h"
#include "framework/module.h"
#include "support/test_run.h"

namespace Tovrin {
namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::HasSubstr;

class DataSaveTest : public testing::Test {
protected:
  TestRun run{{modules::Framework, modules::Data}};
};

TEST_F(DataSaveTest, TheNextRunReadsWhatThisOneSaved) {
  run.device->SetClock(1608249600000);
  DataSave::Set("StageId", 2);
  DataSave::Set<std::string>("WalletMoney", "12");
  EXPECT_EQ(DataSave::Set("StageId", 3), 3);
  run.Restart();

  const std::string tail = R"(,"lifetime":-1,"date":1608249600000})";
  // Values are stored as JSON text, so the number 3 becomes "3" and the string "12" keeps its own
  // quotes inside. Setting StageId twice lists it once.
  EXPECT_EQ(run.store->values,
            (decltype(run.store->values){{"user_data_StageId", R"({"data":[{"value":"3"}])" + tail},
                                         {"user_data_WalletMoney", R"({"data":[{"value":"\"12\""}])" + tail},
                                         {"data_save_key", R"({"data":["StageId","WalletMoney"])" + tail},
                                         {"key_for_keys", R"(["user_data_StageId","user_data_WalletMoney"])"}}));
  // After a restart a value is not in memory until it is read from the cache.
  EXPECT_FALSE(DataSave::ExistInRam("StageId"));
  EXPECT_EQ(DataSave::Get("StageId", 0), 3);
  EXPECT_EQ(DataSave::Get<std::string>("WalletMoney"), "12");
  EXPECT_EQ(DataSave::Get("Other", 7), 7);

  // Mixes a line break, a quote, a backslash, a control character, a brace and multi-byte UTF-8,
  // which must all survive both layers of JSON.
  const std::string awkward = "a\n\"\\\x01{é🐜";
  DataSave::Set("Text", awkward);
  run.Restart();
  EXPECT_EQ(DataSave::Get<std::string>("Text"), awkward);
  // The key list holds what this run has set, so the two earlier keys are no longer in it.
  EXPECT_EQ(DataCache::GetJSONArray("data_save_key").ToString(), R"(["Text"])");
}

TEST_F(DataSaveTest, TellsAMissingValueFromAnUnreadableOne) {
  EXPECT_THAT([] { DataSave::Get<bool>("Missing"); },
              testing::ThrowsMessage<UndefinedKeyException>(testing::EndsWith("KEY IS → Missing")));

  // A stored null exists as a key but reads as undefined: it throws without a default and gives
  // the default otherwise.
  DataSave::Set("Absent", nullptr);
  EXPECT_TRUE(DataSave::Exist("Absent"));
  EXPECT_THROW(DataSave::Get<std::string>("Absent"), UndefinedKeyException);
  EXPECT_EQ(DataSave::Get<std::string>("Absent", "default"), "default");

  DataSave::Set("Word", "many");
  // A default does not cover a value of the wrong type: Get throws, while GetOrDefault logs the
  // error and returns 7.
  EXPECT_THROW(DataSave::Get("Word", 7), UnreadableValueException);
  EXPECT_EQ(DataSave::GetOrDefault("Word", 7), 7);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("Word")));

  // A torn entry fails in the cache below, which logs it; DataSave then sees a missing key and
  // gives the default.
  Preferences::SetString("user_data_Torn", R"({"data":[{"val)");
  EXPECT_EQ(DataSave::Get("Torn", 7), 7);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("Error : ")));
}

// ClearCache goes by the current run's key list, so Old outlives it and has to be cleared by name.
TEST_F(DataSaveTest, ClearsTheKeysOfThisRunOnly) {
  DataSave::Set("Old", 1);
  run.Restart();
  DataSave::Set("New", 2);
  DataSave::ClearCache();
  EXPECT_FALSE(DataSave::Exist("New"));
  EXPECT_EQ(DataSave::Get<int>("Old"), 1);
  DataSave::Clear("Old");
  EXPECT_FALSE(DataSave::Exist("Old"));
}

TEST_F(DataSaveTest, APushFallsDueByCountOrTimeAndIsRefused) {
  // Makes that many writes, then returns the counter, which goes back to 0 when a push falls due.
  const auto countAfter = [](int writes) {
    while (writes-- > 0) DataSave::Set("k", 1);
    return DataSave::CurrentNbSet();
  };
  // Nine writes stay below the limit of 10, and the tenth resets the counter.
  EXPECT_EQ(countAfter(9), 9);
  EXPECT_EQ(countAfter(1), 0);
  // Takes the count out of play: 20 writes pass without a reset although MAX_SET_PUSH still says
  // 10. After 30 seconds the next write resets it by time alone.
  DataSave::SetMaxSetPush(INT_MAX);
  EXPECT_FALSE(DataSave::SetPushEnabled());
  EXPECT_EQ(DataSave::MAX_SET_PUSH(), 10);
  EXPECT_EQ(countAfter(20), 20);
  run.device->AdvanceClock(30);
  EXPECT_EQ(countAfter(1), 0);
  EXPECT_EQ(engine::MessageOf(DataSave::Push().Error()), "OFFLINE SELECTED");
}

TEST_F(DataSaveTest, RecordsTheFirstVersionPlayed) {
  using Services::MetaGame::UserDataInfos::UserDataInfos;
  EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession());
  run.Restart();
  EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession());
  EXPECT_EQ(DataCache::GetValue("FIRST_VERSION_PLAYED_BY_USER").Value(),
            engine::Platform().installation.applicationVersion);
}

}  // namespace
}  // namespace Tovrin
