#pragma once

#include <optional>
#include <string>

#include "engine/core/state.h"
#include "framework/device/shared_data.h"

namespace Tovrin::Services::ExternalServices::Analytics {

/// Says whether analytics may know which device it is on. On this platform it never may.
class DeviceIdentifierManager {
public:
  static DeviceIdentifierManager& Instance() { return engine::State<DeviceIdentifierManager>(); }

  static bool CanUseDeviceIdentifier() { return false; }
  static std::optional<std::string> GetDeviceIdentifier() { return std::nullopt; }

  bool CanUseLocalStorage() const { return DevTools::SharedData::CanShareData(); }

private:
  friend engine::StateSlots;

  DeviceIdentifierManager() { Init(); }
  static void Init() { DevTools::SharedData::Init(); }
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
