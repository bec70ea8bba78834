#include "framework/device/shared_data.h"

#include "engine/core/state.h"
#include "engine/platform/activity.h"
#include "engine/platform/host.h"
#include "framework/device/tovrin_encryption.h"

using namespace engine;
using Velto::Tools::Encryption::TovrinEncryption;

namespace Tovrin::Services::ExternalServices::DevTools {
namespace {

struct Notice {
  bool alreadyInit = false;
};

}  // namespace

void SharedData::Init() {
  if (std::exchange(State<Notice>().alreadyInit, true)) return;
  Log::Info("Shared data won't work since we want to avoid to display a popup to the users");
}

void SharedData::SetString(std::string_view key, std::string_view value) {
  if (auto cipherText = TovrinEncryption::Encrypt(value)) SaveDataAndroid(Libs::JSON::JSONString(*cipherText), key);
}

std::optional<std::string> SharedData::GetString(std::string_view key) {
  const std::string cipherText = GetDataAndroid(key).Value();
  return cipherText.empty() ? std::nullopt : TovrinEncryption::Decrypt(cipherText);
}

bool SharedData::CanShareData() {
  const auto& activity = Platform().activity;
  return activity && activity->HasPermission("android.permission.WRITE_EXTERNAL_STORAGE");
}

}  // namespace Tovrin::Services::ExternalServices::DevTools
