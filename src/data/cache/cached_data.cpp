#include "data/cache/cached_data.h"

#include "data/cache/data_cache.h"

namespace Tovrin::Services::DevTools::Cache {

void CachedData::Init(const JSONObject& json) {
  _data = json["data"];
  _lifetime = json["lifetime"].ToInt64();
  _date = json["date"].ToDouble();
  _fromCache = true;
  if (_data.IsObject()) {
    _data = JSONArray{_data};
  } else if (!_data.IsArray()) {
    _data = JSONNode::Parse(_data.AsString());
  }
}

JSONObject CachedData::ToJSON() const { return {{"data", _data}, {"lifetime", _lifetime}, {"date", _date}}; }

bool CachedData::IsValid() const {
  return !_data.IsNullLike() && (_lifetime < 0 || DataCache::GetTimeStamp() - _date < static_cast<double>(_lifetime));
}

bool CachedData::IsValid(JSONNode& data) const {
  data = IsValid() ? _data : nullptr;
  return !data.IsNullLike();
}

}  // namespace Tovrin::Services::DevTools::Cache
