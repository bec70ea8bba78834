/*
 * Checks how DataCache turns values into stored JSON entries, when they expire, and what becomes
 * of them in a later run. Tests write through the cache, step or restart the run, then read back
 * either through the cache or straight from the store. An entry holds its data, a lifetime in
 * milliseconds and the date of writing. A separate list, key_for_keys, names the entries that
 * RemoveAll may remove.
 */
#include "data/cache/data_cache.h"

#include <thread>

#include "data/module.h"
#include "engine/platform/preferences.h"
#include "framework/log/console_tag_enabler_object.h"
#include "framework/log/velto_log.h"
#include "framework/module.h"
#include "support/test_run.h"

namespace Tovrin {
namespace {

using engine::Preferences;
using Libs::JSON::JSONObjectClass;
using testing::ElementsAre;
using testing::StartsWith;
using enum TIME_UNIT;

class DataCacheTest : public testing::Test {
protected:
  // A fixed clock makes the stored date predictable, so whole entries can be compared as text.
  DataCacheTest() { run.device->SetClock(1608249600750); }

  TestRun run{{modules::Framework, modules::Data}};
};

TEST_F(DataCacheTest, TheNextRunReadsWhatThisOneStored) {
  DataCache::CacheValue("k", 4, -1, Milliseconds);
  DataCache::CacheValue("k", 5, -1, Milliseconds);
  // The final true keeps this key out of key_for_keys, which is why RemoveAll leaves it below. Its
  // lifetime is stored in milliseconds: 2 hours are 7200000.
  DataCache::CacheValue("kept", "", 2, Hours, true);
  run.Restart();

  EXPECT_EQ(run.store->values,
            (decltype(run.store->values){{"k", R"({"data":[{"value":5}],"lifetime":-1,"date":1608249600750})"},
                                         {"kept", R"({"data":[{}],"lifetime":7200000,"date":1608249600750})"},
                                         {"key_for_keys", R"(["k"])"}}));
  DataCache::Entry entry;
  // Changing the array that was read does not change the cache: the next read still gives 5.
  DataCache::GetJSONArray("k", entry).Remove(0);
  EXPECT_TRUE(entry->FromCache());
  EXPECT_TRUE(DataCache::GetValue("k") == 5);
  // The default of 7 is for a missing key; an entry that exists without a value reads as null.
  EXPECT_TRUE(DataCache::GetValue("kept", 7) == nullptr);
  EXPECT_TRUE(DataCache::GetValue("absent", 7) == 7);

  DataCache::RemoveAll();
  EXPECT_TRUE(DataCache::GetValue("k") == nullptr);
  EXPECT_TRUE(DataCache::HasDataKey("kept"));
  EXPECT_EQ(Preferences::GetString("key_for_keys"), "[]");
}

TEST_F(DataCacheTest, AnExpiredEntryReadsAsNoneButStays) {
  DataCache::CacheValue("never", 1, 0, Days);
  DataCache::CacheValue("second", 1, 1, Seconds);
  // Far too many months to express in 64-bit milliseconds; the entry must still read as valid and
  // not wrap into the past.
  DataCache::CacheValue("ages", 1, INT64_MAX / 1000, Months);
  // A lifetime of 0 has expired as soon as it is written, while -1 never expires.
  EXPECT_TRUE(DataCache::GetValue("never") == nullptr);
  // One second was given at ...600750, so the entry is valid 999 ms later and expired at exactly
  // 1000 ms.
  run.device->SetClock(1608249601749);
  EXPECT_TRUE(DataCache::GetValue("second") == 1);
  run.device->SetClock(1608249601750);
  DataCache::Entry entry;
  // The plain result is null once expired, but the entry handed back still holds the old data, so
  // a caller can choose to use it.
  EXPECT_TRUE(DataCache::GetJSONObject("second", entry) == nullptr);
  EXPECT_EQ(entry->GetJSONArray().Count(), 1);
  EXPECT_TRUE(DataCache::GetValue("ages") == 1);
}

TEST_F(DataCacheTest, ReadsOtherFormsOfData) {
  // A lone object is read as an array of one, and a string is parsed as JSON itself. A number or
  // null gives no array. The data text also serves as the key, which keeps the cases apart.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"a":1})", R"([{"a":1}])"}, {R"("[1,2]")", "[1,2]"}, {"5", "null"}, {"null", "null"}};
  for (const auto& [data, array] : cases) {
    Preferences::SetString(data, R"({"lifetime":-1,"data":)" + data + "}");
    EXPECT_EQ(DataCache::GetJSONArray(data).ToString(), array);
  }
}

// A broken entry costs one logged error and then its own removal, from the store and from the key
// list. The other key in the list has to survive.
TEST_F(DataCacheTest, AnUnreadableEntryIsLoggedAndRemoved) {
  for (const char* text : {"rubbish", "{}}", "[1]", R"({"data":"]"})"}) {
    Preferences::SetString("k", text);
    Preferences::SetString("key_for_keys", R"(["k","other"])");
    run.Restart();
    EXPECT_TRUE(DataCache::GetJSONArray("k") == nullptr);
    EXPECT_THAT(run.TakeErrors(), ElementsAre(StartsWith("[velto]: Error : ")));
    EXPECT_FALSE(Preferences::HasKey("k"));
    EXPECT_EQ(Preferences::GetString("key_for_keys"), R"(["other"])");
  }
}

TEST_F(DataCacheTest, StoresRecordsInEveryShape) {
  const auto record = std::make_shared<JSONObjectClass>(JSONObject{{"a", 1}});
  DataCache::CacheOne("one", record, -1, Days);
  DataCache::CacheList<JSONObjectClass>("list", RecordList<JSONObjectClass>{record, record}, -1, Days);
  DataCache::CacheDictionary<JSONObjectClass>("map", {{"x", record}}, -1, Days);
  DataCache::CacheListedDictionary<JSONObjectClass>("lists", {{"x", {record}}}, -1, Days);
  run.Restart();

  EXPECT_EQ(DataCache::GetOne<JSONObjectClass>("one")->ToString(), R"({"a":1})");
  EXPECT_EQ(DataCache::GetList<JSONObjectClass>("list").value().size(), 2u);
  EXPECT_EQ(DataCache::GetDictionary<JSONObjectClass>("map").value()["x"]->ToString(), R"({"a":1})");
  EXPECT_EQ(DataCache::GetListedDictionary<JSONObjectClass>("lists").value()["x"].size(), 1u);
  // Caching a list that was not found removes the entry already stored under that key.
  DataCache::CacheList("list", DataCache::GetList<JSONObjectClass>("absent"), -1, Days);
  EXPECT_FALSE(DataCache::HasDataKey("list"));
}

// Under LOCAL the ordinary key and the key list get the prefix "LOCAL_", so environments do not
// mix. WORKSPACE_SETTINGS and SYMBOLS keep their plain names.
TEST_F(DataCacheTest, AnotherEnvironmentPrefixesAllButItsOwnSettings) {
  for (const char* key : {"k", "WORKSPACE_SETTINGS", "SYMBOLS"}) {
    DataCache::CacheValue(key, 1, -1, Days, false, WorkspaceSettings::ENVIRONMENT::LOCAL);
  }
  run.Step();
  using testing::Key;
  EXPECT_THAT(run.store->values,
              ElementsAre(Key("LOCAL_k"), Key("LOCAL_key_for_keys"), Key("SYMBOLS"), Key("WORKSPACE_SETTINGS")));
}

TEST_F(DataCacheTest, AnotherThreadsWriteReachesTheStoreInTheNextFrame) {
  // The write from the other thread is held until the next step, so the key is not visible yet.
  // Removing it in between does not cancel the write, which still arrives.
  std::thread([] { DataCache::CacheValue("k", 1, -1, Days); }).join();
  EXPECT_FALSE(DataCache::HasDataKey("k"));
  DataCache::RemoveOne("k");
  run.Step();
  EXPECT_TRUE(run.store->values.contains("k"));
}

TEST_F(DataCacheTest, ItsLogShowsValuesButNoSecrets) {
  // Reads once before the tag is on, so that nothing logged by a first use gets into the list
  // below.
  DataCache::GetValue("first use");
  VeltoLog::consoleTagEnablerObject().EnableTag(LogSource::Velto, true);
  DataCache::CacheJSONArray("k", {1}, -1, Milliseconds, true);
  // A field named token hides the whole value in the log; the key is still shown.
  DataCache::CacheJSONObject("session", {{"token", "secret"}}, -1, Milliseconds, true);
  EXPECT_THAT(run.TakeInfos(),
              ElementsAre(R"([velto]: Store Key : k - Value : {"data":[1],"lifetime":-1,"date":1608249600750})",
                          "[velto]: Store Key : session - Value : (hidden)"));
}

}  // namespace
}  // namespace Tovrin
