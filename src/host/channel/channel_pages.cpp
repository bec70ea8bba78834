/*
 * Checks what it is given, builds one address from it and hands that to the device, where
 * DesktopDevice applies its own rules once more. A failed check ends in the log, and the caller is
 * not told.
 */
#include "host/channel/channel_pages.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/resources.h"
#include "engine/core/percent_encoded.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"

using namespace engine;

namespace host {
namespace {

constexpr std::string_view PrivacyPage = "pages/privacy.html";

// The parameter is unsigned because std::isalnum is undefined for negative values, which a plain
// char above 127 may have.
bool IsPlain(unsigned char letter) { return std::isalnum(letter) || letter == '.' || letter == '_'; }

std::string FileAddress(std::string_view path) { return "file://" + PercentEncoded(path, "/._-"); }

void Refuse(std::string_view what) { Log::Warning(fmt::format("The channel does not open \"{}\"", what)); }

}  // namespace

void OpenPrivacyPage() {
  const auto path = Resources::Locate(PrivacyPage);
  if (!path) return Log::Error(fmt::format("{}: the file is missing", PrivacyPage));
  Platform().device->OpenAddress(FileAddress(*path));
}

void OpenWebPage(std::string_view address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return Refuse(address);
  Platform().device->OpenAddress(std::string(address));
}

void OpenStorePage(std::string_view packageName) {
  // all_of holds for an empty name, so that is tested by itself. "a.b&c=d" is refused: its & would
  // start another parameter.
  if (packageName.empty() || !std::ranges::all_of(packageName, IsPlain)) return Refuse(packageName);
  Platform().device->OpenAddress(fmt::format("market://details?id={}", packageName));
}

}  // namespace host
