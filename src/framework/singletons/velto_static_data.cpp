/*
 * Looks texts up in a dictionary by key and hands back the caller's default when the key is empty
 * or absent.
 */
#include "framework/singletons/velto_static_data.h"

namespace Tovrin {

void VeltoStaticData::Describe(engine::TypeBuilder<VeltoStaticData>& type) {
  type.Field("data", &VeltoStaticData::_data);
}

std::string VeltoStaticData::Get(std::string_view key, std::string_view defaultValue) const {
  const std::string* text = Find(key);
  return text ? *text : std::string(defaultValue);
}

JSONNode VeltoStaticData::GetJSON(std::string_view key, const JSONObject& defaultValue) const {
  const std::string* text = Find(key);
  // A stored text that is empty still counts as found, so it is parsed and does not give the
  // default.
  return text ? JSONNode::Parse(*text) : JSONNode(defaultValue);
}

void VeltoStaticData::Set(std::string_view key, std::string value) {
  if (!key.empty()) _data.Set(key, std::move(value));
}

}  // namespace Tovrin
