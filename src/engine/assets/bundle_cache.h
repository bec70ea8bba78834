#pragma once

#include "engine/assets/asset_bundle.h"

namespace engine {

/// Downloaded asset bundles, kept by name and version under "BundleCache" in the data folder. A bundle's name is the
/// last part of its address, without query and extension; whatever it is, it cannot lead out of that folder.
class BundleCache {
public:
  /// Downloads a version that is not there yet, or is damaged. Rejects with the client's error text, or when the answer
  /// is no bundle. One that cannot be kept is logged as a warning, and still given.
  static Promise<std::shared_ptr<AssetBundle>> LoadOrDownload(const std::string& address, std::int32_t version);

  /// A failure is logged as a warning.
  static void ClearAllVersions(std::string_view name);
};

}  // namespace engine
