#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/value_serializer.h"
#include "engine/core/promise.h"

namespace Tovrin {
class APIResponse;
}

namespace Tovrin::Services::CustomUserData {

/// A read without a default found no value.
class UndefinedKeyException : public std::runtime_error {
public:
  explicit UndefinedKeyException(std::string_view key);
};

/// The player's saved values by key. Each is held as its JSON text and written through the DataCache at once, so
/// nothing ever needs flushing. The types are those of ValueSerializer. Main thread only.
///
///     DataSave::Set("StageId", 3);
///     const int stage = DataSave::Get("StageId", 0);
class DataSave {
public:
  static constexpr std::string_view CACHE_KEY = "data_save_key";
  static constexpr std::string_view CACHE_USER_KEY = "user_data_";
  static constexpr std::string_view PULL_URL = "/custom_user_data/get";
  static constexpr std::string_view PUSH_URL = "/custom_user_data/send";
  static constexpr int DEFAULT_MAX_TIME_PUSH = 30;
  static constexpr int DEFAULT_MAX_SET_PUSH = 10;

  /// Gives `data` back. `nullptr` stores the absent value, which reads like a missing one although the key exists.
  template <class T>
  static T Set(std::string_view key, T data) {
    SetText(key, ValueSerializer::Serialize(data));
    return data;
  }

  /// Throws UndefinedKeyException when there is no value, and UnreadableValueException when there is one that is no T.
  template <class T>
  static T Get(std::string_view key) {
    const std::string* text = FindText(key);
    if (!text) throw UndefinedKeyException(key);
    return ValueSerializer::Deserialize<T>(*text);
  }

  /// `defaultValue` when there is no value. Throws UnreadableValueException when there is one that is no T.
  template <class T>
  static T Get(std::string_view key, T defaultValue) {
    const std::string* text = FindText(key);
    return text ? ValueSerializer::Deserialize<T>(*text) : defaultValue;
  }

  /// For values without which play can go on: an unreadable one is logged as an error, and gives the default too.
  template <class T>
  static T GetOrDefault(std::string_view key, T defaultValue) {
    try {
      return Get(key, defaultValue);
    } catch (const UnreadableValueException& error) {
      ReportUnreadable(key, error);
      return defaultValue;
    }
  }

  static bool Exist(std::string_view key) { return ExistInRam(key) || ExistInCache(key); }
  static bool ExistInRam(std::string_view key);
  static bool ExistInCache(std::string_view key);
  /// Reads the value's text from the DataCache into memory.
  static std::optional<std::string> RetrieveFromCache(std::string_view key);
  static std::string DataCacheKey(std::string_view key);

  static void Clear(std::string_view key);
  /// Clears every key that was written in this run.
  static void ClearCache();

  /// Offers the values to the back office. The offline rule refuses, so the promise is rejected and nothing is sent.
  static engine::Promise<std::shared_ptr<APIResponse>> Push();
  /// Asks the back office for the keys that the latest run wrote, and saves every value that it answers with.
  static engine::Promise<std::shared_ptr<APIResponse>> Pull();

  /// Set pushes after so many seconds, or so many writes, since it last did. The largest int turns a condition off.
  static void SetMaxTimePush(int timePush);
  static void SetMaxSetPush(int setPush);
  static void DisableTimePush();
  static void DisableSetPush();
  static bool TimePushEnabled();
  static bool SetPushEnabled();
  static int MAX_TIME_PUSH();
  static int MAX_SET_PUSH();
  /// The number of writes since Set last pushed.
  static int CurrentNbSet();

private:
  static void SetText(std::string_view key, std::string text);
  static void Store(std::string_view key, std::string text);
  static void PushWhenDue();
  /// Null when the key has no usable value.
  static const std::string* FindText(std::string_view key);
  static void ReportUnreadable(std::string_view key, const UnreadableValueException& error);
};

}  // namespace Tovrin::Services::CustomUserData

namespace Tovrin {
using Services::CustomUserData::DataSave;
using Services::CustomUserData::UndefinedKeyException;
}  // namespace Tovrin
