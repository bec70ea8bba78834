#pragma once

#include "engine/assets/type_builder.h"
#include "framework/collections/serializable_dictionary.h"
#include "framework/singletons/asset_singleton.h"

namespace Tovrin {

/// Texts by key that ship with the build. The empty key never has a value.
class VeltoStaticData final : public AssetSingleton<VeltoStaticData> {
public:
  static void Describe(engine::TypeBuilder<VeltoStaticData>& type);

  std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
  /// The text, parsed. Throws JSONParseError when it is malformed.
  JSONNode GetJSON(std::string_view key, const JSONObject& defaultValue = nullptr) const;
  void Set(std::string_view key, std::string value);
  bool hasKey(std::string_view key) const { return _data.ContainsKey(key); }
  void Remove(std::string_view key) { _data.Remove(key); }

  void OnInit() override {}

private:
  const std::string* Find(std::string_view key) const { return key.empty() ? nullptr : _data.Find(key); }

  Velto::Tools::SerializableDictionary::StringStringDictionary _data;
};

}  // namespace Tovrin
