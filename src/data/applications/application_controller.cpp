#include "data/applications/application_controller.h"

#include "data/api/request_handler.h"
#include "data/applications/application_settings.h"
#include "engine/core/promised.h"

using namespace engine;

namespace Tovrin {
namespace {

using Record = ApplicationController::Record;

struct Current {
  Record application;
};

}  // namespace

Record ApplicationController::Application() { return State<Current>().application; }

Record ApplicationController::GetSelectedApplication() {
  return ApplicationSettings::Instance().GetSelectedApplication();
}

Record ApplicationController::GetOne(std::string_view slug) {
  return ApplicationSettings::Instance().GetApplication(slug);
}

Record ApplicationController::SelectApplication(std::string_view slug) {
  Record application = GetOne(slug);
  if (!application) return nullptr;
  State<Current>().application = application;
  CacheApp(*application, true, true);
  WorkspaceSettings::Get();
  return application;
}

void ApplicationController::DeselectApplication() {
  State<Current>().application = nullptr;
  ApplicationSettings::Instance().selectedApplication.clear();
}

void ApplicationController::RemoveAllApplications() { ApplicationSettings::Instance().RemoveAllApplications(); }

void ApplicationController::CacheApp(const JSONObject& json, bool selected, bool save) {
  ApplicationSettings& settings = ApplicationSettings::Instance();
  const std::string slug = json["slug"].Value();
  settings.Set(slug, json.ToString());
  if (save) ApplicationSettings::SaveInstance();
  if (selected) settings.selectedApplication = slug;
}

Promise<Record> ApplicationController::UpdateApplication(const JSONObject& data, Attachment file) {
  return Promised([&] {
    Record application = GetSelectedApplication();
    if (!application) throw std::runtime_error("No application is selected.");
    State<Current>().application = application;
    application->Init(data);
    CacheApp(*application, false, true);
    return RequestHandler::PostAsAdmin("/app-admin/application/update", application->ToJSON(), {}, file)
        .Then([](const auto&) { return Application(); });
  });
}

}  // namespace Tovrin
