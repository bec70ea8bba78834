#pragma once

#include "data/applications/application.h"
#include "data/web/form_file.h"
#include "engine/core/promise.h"

namespace Tovrin {

/// Selects and updates the back office's applications. The selected one gives every request its slugs and its version.
/// A change lasts until the run ends. Main thread only.
class ApplicationController {
public:
  using Record = std::shared_ptr<Tovrin::Application>;

  static constexpr std::string_view CACHE_KEY = "APPLICATION_";

  /// Nothing needs preparing.
  static void Init(bool /*isAdmin*/ = false) {}

  /// The record of the latest selection or update, or null.
  static Record Application();

  /// These give a new record, or null when there is no such application.
  static Record GetSelectedApplication();
  static Record GetOne(std::string_view slug);

  /// An unknown slug gives null and changes nothing.
  static Record SelectApplication(std::string_view slug);
  static void DeselectApplication();
  static void RemoveAllApplications();

  /// Records the application in the settings under its slug.
  static void CacheApp(const JSONObject& json, bool selected, bool save);
  static void CacheApp(const Tovrin::Application& application, bool selected, bool save) {
    CacheApp(application.ToJSON(), selected, save);
  }

  /// Applies `data`, the whole description, to the selected application with Application::Init, records it and sends
  /// it; then resolves with Application(). Rejects when none is selected, and otherwise fails like any administrative
  /// request.
  static engine::Promise<Record> UpdateApplication(const JSONObject& data, Attachment file = nullptr);
};

}  // namespace Tovrin
