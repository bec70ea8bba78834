#include "framework/json/json_extensions.h"

namespace Tovrin::Tools::Extensions::JSONExtensions {

JSONObject Fuse(const std::vector<JSONObject>& objects) {
  JSONObject fused;
  for (const JSONObject& object : objects) {
    for (const auto& [key, value] : object) fused.Add(key, value);
  }
  return fused;
}

JSONObject Merge(JSONObject base, const JSONObject& addition, bool replace) {
  for (const std::string& key : addition.Keys()) {
    const JSONNode held = base[key];
    const JSONNode added = addition[key];
    if (held.IsObject() && added.IsObject()) {
      base.Set(key, Merge(held.AsObject(), added.AsObject(), replace));
    } else if (replace || held.IsNullLike()) {
      base.Set(key, added);
    } else if (held.IsArray() && added.IsArray()) {
      Merge(held.AsArray(), added.AsArray(), false);
    }
  }
  return base;
}

JSONArray Merge(JSONArray base, const JSONArray& addition, bool replace) {
  // Counted once, so that an array merged into itself comes to an end.
  for (int i = 0, count = addition.Count(); i < count; ++i) {
    if (base[i].IsObject() && addition[i].IsObject()) {
      base.Set(i, Merge(base[i].AsObject(), addition[i].AsObject(), replace));
    } else if (replace) {
      base.Set(i, addition[i]);
    } else {
      base.Add(addition[i]);
    }
  }
  return base;
}

}  // namespace Tovrin::Tools::Extensions::JSONExtensions
