/*
 * Keeps each value's text in one shared Saved state and mirrors every write into the DataCache
 * under a prefixed key. A write runs from SetText through Store, which updates memory and cache,
 * to PushWhenDue, which decides by count and elapsed time whether to send. A read goes through
 * FindText, which asks memory first and loads from the cache on a miss. The text "null" marks a
 * value as absent, so entries are blanked and never erased. Pull stores what the answer holds
 * without counting it as writes.
 */
#include "data/save/data_save.h"

#include <climits>
#include <map>

#include "data/api/request_handler.h"
#include "data/cache/data_cache.h"
#include "data/loader/data_loader.h"
#include "engine/core/state.h"
#include "framework/log/velto_log.h"

namespace Tovrin::Services::CustomUserData {
namespace {

constexpr std::string_view AbsentText = "null";

struct PushCondition {
  int threshold;
  bool isEnabled = true;

  // INT_MAX switches the condition off and leaves the old threshold in place. Another number
  // becomes the threshold and switches the condition on again, even after a Disable call; for
  // setPush, 0 makes each write push.
  void Set(int value) {
    isEnabled = value != INT_MAX;
    if (isEnabled) threshold = value;
  }
  bool IsMet(double amount) const { return isEnabled && amount >= threshold; }
};

struct Saved {
  struct Value {
    std::string text{AbsentText};
    bool isListed = false;
  };

  // Looks the key up by view first, so a std::string is built only for a new key, whose entry
  // starts as absent. std::map does not move its nodes, so the reference outlives later
  // insertions.
  Value& ValueOf(std::string_view key) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : values[std::string(key)];
  }

  std::map<std::string, Value, std::less<>> values;
  /// The keys written in this run, in the order of their first write.
  std::vector<std::string> cachedKeys;
  PushCondition timePush{DataSave::DEFAULT_MAX_TIME_PUSH};
  PushCondition setPush{DataSave::DEFAULT_MAX_SET_PUSH};
  int currentNbSet = 0;
  double lastPushTimeStamp = DataCache::GetTimeStamp();
};

Saved& Instance() { return engine::State<Saved>(); }

/// Stands in a request for every value in memory, so that they are gathered only for a request that is sent.
struct AllValues final : JSONBasedClass {
  void Init(const JSONObject&) override {}

  JSONObject ToJSON() const override {
    JSONObject texts;
    for (const auto& [key, value] : Instance().values) {
      if (value.text != AbsentText) texts.Add(key, value.text);
    }
    return texts;
  }
};

}  // namespace

UndefinedKeyException::UndefinedKeyException(std::string_view key)
    : runtime_error("YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS → " + std::string(key)) {}

bool DataSave::ExistInRam(std::string_view key) {
  const auto found = Instance().values.find(key);
  return found != Instance().values.end() && found->second.text != AbsentText;
}

bool DataSave::ExistInCache(std::string_view key) { return DataCache::HasDataKey(DataCacheKey(key)); }

std::optional<std::string> DataSave::RetrieveFromCache(std::string_view key) {
  std::optional<std::string> text = DataCache::GetValue(DataCacheKey(key)).ToText();
  // A miss is recorded as absent. isListed stays as it is, so a key that was merely read does not
  // join cachedKeys.
  Instance().ValueOf(key).text = text ? *text : AbsentText;
  return text;
}

std::string DataSave::DataCacheKey(std::string_view key) { return std::string(CACHE_USER_KEY).append(key); }

void DataSave::Clear(std::string_view key) {
  Instance().ValueOf(key).text = AbsentText;
  DataCache::RemoveOne(DataCacheKey(key));
  Push();
}

void DataSave::ClearCache() {
  // Blanks all of memory first, so that a push made by Clear finds no value left over from a key
  // whose turn is yet to come.
  for (auto& [key, value] : Instance().values) value.text = AbsentText;
  for (const std::string& key : std::vector(Instance().cachedKeys)) Clear(key);
}

ReplyPromise DataSave::Push() {
  const JSONObject parameters{{"custom_user_data", std::make_shared<AllValues>()}};
  return DataLoader::GetOne<APIResponse>({.route = std::string(PUSH_URL), .parameters = parameters});
}

ReplyPromise DataSave::Pull() {
  return RequestHandler::Post(std::string(PULL_URL), {{"containers_id", DataCache::GetJSONArray(CACHE_KEY)}})
      .Then([](const std::shared_ptr<APIResponse>& reply) {
        if (const JSONNode values = reply->Data["custom_user_data"]; values.IsObject()) {
          for (const auto& [key, text] : values.AsObject()) Store(key, text.Value());
        }
        return reply;
      });
}

void DataSave::SetMaxTimePush(int timePush) { Instance().timePush.Set(timePush); }

void DataSave::SetMaxSetPush(int setPush) { Instance().setPush.Set(setPush); }

void DataSave::DisableTimePush() { Instance().timePush.isEnabled = false; }

void DataSave::DisableSetPush() { Instance().setPush.isEnabled = false; }

bool DataSave::TimePushEnabled() { return Instance().timePush.isEnabled; }

bool DataSave::SetPushEnabled() { return Instance().setPush.isEnabled; }

int DataSave::MAX_TIME_PUSH() { return Instance().timePush.threshold; }

int DataSave::MAX_SET_PUSH() { return Instance().setPush.threshold; }

int DataSave::CurrentNbSet() { return Instance().currentNbSet; }

void DataSave::SetText(std::string_view key, std::string text) {
  Store(key, std::move(text));
  PushWhenDue();
}

void DataSave::Store(std::string_view key, std::string text) {
  Saved& saved = Instance();
  Saved::Value& value = saved.ValueOf(key);
  // Copied, because the next statement moves the text away.
  value.text = text;
  DataCache::CacheValue(DataCacheKey(key), std::move(text), DataCache::Forever, TIME_UNIT::Milliseconds);
  // Just the first write of a key extends the list and caches it anew. Clear leaves isListed set,
  // so a key that is cleared and written again is not listed twice.
  if (std::exchange(value.isListed, true)) return;

  saved.cachedKeys.emplace_back(key);
  JSONArray keys;
  for (const std::string& listed : saved.cachedKeys) keys.Add(listed);
  DataCache::CacheJSONArray(CACHE_KEY, keys, DataCache::Forever, TIME_UNIT::Milliseconds, true);
}

void DataSave::PushWhenDue() {
  Saved& saved = Instance();
  const double now = DataCache::GetTimeStamp();
  // Stops at INT_MAX, where one more increment would overflow.
  if (saved.currentNbSet < INT_MAX) ++saved.currentNbSet;
  // With the defaults the tenth write pushes (10 >= 10), and so does a write 30500 ms after the
  // last push (30.5 >= 30). No timer runs here: time is looked at only when something is written.
  if (!saved.setPush.IsMet(saved.currentNbSet) && !saved.timePush.IsMet((now - saved.lastPushTimeStamp) / 1000)) return;
  Push();
  // Both restart whatever becomes of the promise, so a refused push is not repeated at each
  // following write. The push in Clear resets neither.
  saved.currentNbSet = 0;
  saved.lastPushTimeStamp = now;
}

const std::string* DataSave::FindText(std::string_view key) {
  // Memory is asked again after the load, since the cached text may itself be "null", which counts
  // as no value.
  if (!ExistInRam(key) && ExistInCache(key)) RetrieveFromCache(key);
  return ExistInRam(key) ? &Instance().ValueOf(key).text : nullptr;
}

void DataSave::ReportUnreadable(std::string_view key, const UnreadableValueException& error) {
  VeltoLog::LogError("DataSave", std::string(key) + " starts again from its default.", error);
}

}  // namespace Tovrin::Services::CustomUserData
