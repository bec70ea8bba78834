#include "data/applications/application_settings.h"

#include "framework/json/json_extensions.h"

namespace Tovrin {

void ApplicationSettings::Describe(engine::TypeBuilder<ApplicationSettings>& type) {
  type.Field("customCachePrefix", &ApplicationSettings::customCachePrefix)
      .Field("applications", &ApplicationSettings::applications)
      .Field("selectedApplication", &ApplicationSettings::selectedApplication);
}

JSONNode ApplicationSettings::GetJSON(std::string_view key, const JSONObject& defaultValue) const {
  const std::string* text = key.empty() ? nullptr : applications.Find(key);
  return text ? JSONNode::Parse(*text) : JSONNode(defaultValue);
}

std::shared_ptr<Application> ApplicationSettings::GetApplication(std::string_view slug,
                                                                 std::shared_ptr<Application> defaultValue) const {
  const JSONObject json = GetJSON(slug).AsObject();
  return json.IsNullLike() ? std::move(defaultValue)
                           : Tools::Extensions::JSONExtensions::ConvertInto<Application>(json);
}

std::vector<std::string> ApplicationSettings::GetOrganizationsSlug() const {
  std::vector<std::string> slugs;
  for (const auto& application : All()) {
    if (std::ranges::find(slugs, application->OrgSlug) == slugs.end()) slugs.push_back(application->OrgSlug);
  }
  return slugs;
}

RecordList<Application> ApplicationSettings::GetApplications(std::string_view orgSlug) const {
  RecordList<Application> owned = All();
  std::erase_if(owned, [orgSlug](const auto& application) { return application->OrgSlug != orgSlug; });
  return owned;
}

void ApplicationSettings::Set(std::string_view slug, std::string json) {
  if (!slug.empty()) applications.Set(slug, std::move(json));
}

RecordList<Application> ApplicationSettings::All() const {
  RecordList<Application> all;
  for (const auto& [slug, text] : applications) {
    if (auto application = GetApplication(slug)) all.push_back(std::move(application));
  }
  return all;
}

}  // namespace Tovrin
