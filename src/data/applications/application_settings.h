#pragma once

#include "data/applications/application.h"
#include "engine/assets/type_builder.h"
#include "framework/singletons/asset_singleton.h"

namespace Tovrin {

/// The known applications by slug, as JSON texts, and which of them is selected. Each read makes a new record, and
/// throws JSONParseError for a malformed text.
class ApplicationSettings final : public AssetSingleton<ApplicationSettings> {
public:
  static void Describe(engine::TypeBuilder<ApplicationSettings>& type);

  JSONNode GetJSON(std::string_view key, const JSONObject& defaultValue = nullptr) const;
  std::shared_ptr<Application> GetApplication(std::string_view slug,
                                              std::shared_ptr<Application> defaultValue = nullptr) const;
  /// Null when none is selected.
  std::shared_ptr<Application> GetSelectedApplication() const { return GetApplication(selectedApplication); }
  /// Each once, in the order of their applications.
  std::vector<std::string> GetOrganizationsSlug() const;
  RecordList<Application> GetApplications(std::string_view orgSlug) const;

  /// Ignores the empty slug.
  void Set(std::string_view slug, std::string json);
  void Set(std::string_view slug, const Application& application) { Set(slug, application.ToString()); }
  bool hasKey(std::string_view slug) const { return applications.ContainsKey(slug); }
  void Remove(std::string_view slug) { applications.Remove(slug); }
  void RemoveAllApplications() { applications.Clear(); }

  void OnInit() override {}

  std::string customCachePrefix;
  Velto::Tools::SerializableDictionary::StringStringDictionary applications;
  /// A slug, or empty.
  std::string selectedApplication;

private:
  RecordList<Application> All() const;
};

}  // namespace Tovrin
