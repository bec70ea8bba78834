#pragma once

#include "framework/collections/serializable_dictionary.h"
#include "framework/json/json_based_class.h"

namespace Tovrin {

/// What the stores know an application by, and the key that signs it.
class ApplicationStoreConfig : public JSONBasedClass {
public:
  using JSONBasedClass::Init;
  /// A bundle identifier that `json` lacks stays as it is.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;

  std::string iOSBundleId;
  std::string AndroidBundleId;
  std::string AndroidKeyStoreName;
  std::string AndroidKeyStorePassword;
};

/// An application as the back office knows it. A new one has the installed version.
class Application : public JSONBasedClass {
public:
  Application();

  using JSONBasedClass::Init;
  /// Replaces every field. Only the version and the build number stay when `json` lacks them.
  void Init(const JSONObject& json) override;
  JSONObject ToJSON() const override;
  std::string GetPageIndex(std::string_view /*pageIndexKey*/) const override { return Slug.value_or(""); }

  /// 1.2.3 with build 4 is 1020304, and a version that has not three parts is 0. Throws std::invalid_argument for a
  /// part that is no number, and std::out_of_range for a code beyond an int.
  int GetAndroidVersionCode() const;

  std::string Name;
  std::optional<std::string> Slug;
  std::string IconURL;
  std::string OrgSlug;
  std::string VersionNumber;
  int BuildNumber = 0;
  bool isArchived = false;
  ApplicationStoreConfig StoreConfig;
  Velto::Tools::SerializableDictionary::StringJSONDictionary ModulesConfig;
};

}  // namespace Tovrin
