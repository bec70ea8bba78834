#pragma once

#include <string_view>

#include "framework/singletons/scene_singleton.h"

namespace Tovrin {

/// Opens applications' pages in the store, for buttons that are bound to it.
class AppstoreHandler final : public SceneSingleton<AppstoreHandler> {
public:
  static void Describe(engine::TypeBuilder<AppstoreHandler>& type);

  /// In an editor's installation it only logs that it cannot.
  void openAppInStore(std::string_view appID);
  void appstoreClosed();
};

}  // namespace Tovrin
