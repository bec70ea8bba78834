#include "framework/services/appstore_handler.h"

#include "engine/assets/type_builder.h"
#include "engine/core/percent_encoded.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "framework/log/velto_log.h"

namespace Tovrin {

using namespace engine;

void AppstoreHandler::Describe(TypeBuilder<AppstoreHandler>& type) {
  type.Operation("openAppInStore", &AppstoreHandler::openAppInStore)
      .Operation("appstoreClosed", &AppstoreHandler::appstoreClosed);
}

void AppstoreHandler::openAppInStore(std::string_view appID) {
  if (Platform().installation.installMode == InstallMode::Editor) {
    return VeltoLog::Log("AppstoreHandler:: Cannot open Appstore in Editor.");
  }
  Platform().device->OpenAddress("market://details?id=" + PercentEncoded(appID, "._-"));
}

void AppstoreHandler::appstoreClosed() { VeltoLog::Log("AppstoreHandler:: Appstore closed."); }

}  // namespace Tovrin
