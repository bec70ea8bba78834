#pragma once

#include <cstdint>

#include "framework/json/json_extensions.h"

namespace Tovrin::Services::DevTools::Cache {

/// Each unit's value is its length in milliseconds.
enum class TIME_UNIT : int64_t {
  Milliseconds = 1,
  Seconds = 1000,
  Minutes = 60 * Seconds,
  Hours = 60 * Minutes,
  Days = 24 * Hours,
  Months = 30 * Days,
};

/// One entry of the DataCache: its data, when that was written, and for how long it holds.
class CachedData : public JSONBasedClass {
public:
  CachedData() = default;
  explicit CachedData(const JSONObject& obj) { CachedData::Init(obj); }
  /// Both in milliseconds; `date` since 1970. A negative lifetime never ends.
  CachedData(JSONNode data, int64_t lifetime, double date) : _data(std::move(data)), _lifetime(lifetime), _date(date) {}

  using JSONBasedClass::Init;
  /// Data that is an object is wrapped in an array, and a text is parsed, which may throw JSONParseError.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  /// It has data, and its lifetime has not run out.
  bool IsValid() const;
  /// Also sets `data` to the data, or to none when the entry is not valid.
  bool IsValid(JSONNode& data) const;

  const JSONNode& Data() const { return _data; }
  /// Whether it was read back from stored text.
  bool FromCache() const { return _fromCache; }

  /// The data when it is an array, else none; valid or not.
  JSONArray GetJSONArray() const { return _data.IsArray() ? _data.AsArray() : nullptr; }

  template <class T>
  std::optional<RecordList<T>> ConvertToList() const {
    return Tools::Extensions::JSONExtensions::ConvertIntoList<T>(GetJSONArray());
  }

private:
  JSONNode _data;
  int64_t _lifetime = 0;
  double _date = 0;
  bool _fromCache = false;
};

}  // namespace Tovrin::Services::DevTools::Cache

namespace Tovrin {
using Services::DevTools::Cache::CachedData;
using Services::DevTools::Cache::TIME_UNIT;
}  // namespace Tovrin
