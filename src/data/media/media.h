#pragma once

#include "data/media/cached_image.h"
#include "engine/assets/asset_bundle.h"
#include "framework/collections/dictionary.h"

namespace Tovrin::Services::DevTools {

/// Sprites, asset bundles and JSON files by their address, taken from the static data where that has them.
/// Every failure of a promise is its rejection. Main thread only.
class Media {
public:
  using SpritePromise = engine::Promise<std::shared_ptr<engine::Sprite>>;
  using Bundle = std::shared_ptr<engine::AssetBundle>;

  struct SplitUrl {
    std::string spriteId;
    std::string suffix;
  };
  struct BundleInfos {
    std::string folder;
    std::string name;
  };

  static constexpr std::string_view ASSET_VERSIONS_CACHE_KEY = "ASSET_VERSIONS_CACHE_KEY";
  static constexpr std::string_view PATH_TO_CACHED_MEDIAS = "medias";

  /// Reads the bundles' versions from the cache, once in a run.
  static void Init();

  /// "https://host/a/b.png?v=2" gives "host/a/b" and "v=2": the id ends before its last full stop, if it has one.
  /// Nothing for a text without "://".
  static std::optional<SplitUrl> GetSplittedURL(std::string_view url);

  /// Only from the static data: any other sprite is refused, and never downloaded. The editor knows the media storage
  /// by its regional name, the game by its direct one.
  static SpritePromise GetSprite(std::string url, bool noStreamingAssetsCache = false, bool isEditorUsing = false);
  static SpritePromise DownloadProfilePicture(std::string url) { return GetSprite(std::move(url)); }
  static SpritePromise DownloadProfilePictureFacebook(const std::string& facebookId);

  static std::string GetSpritePath(std::string_view spriteId);
  static std::optional<CachedImage> LoadLocalSprite(std::string_view spriteId);
  /// Gives the sprite back. These two throw std::invalid_argument for an address that does not split.
  static std::shared_ptr<engine::Sprite> CacheImage(std::string_view url, std::shared_ptr<engine::Sprite> sprite,
                                                    bool noAssetsCache = false);
  static void RemoveImage(std::string_view url);

  /// Downloads sprites one after another, in the order asked. A failure rejects with a TovrinError.
  static SpritePromise DownloadInPool(std::string url);

  /// From the engine's download cache when that has the version of `assetId`.
  static engine::Promise<Bundle> DownloadAssetBundle(std::string url, std::string_view assetId);
  /// Holds the bundle for this run, and stores its version.
  static void CacheAssetBundle(std::string_view assetKey, std::string assetId, Bundle bundle);
  /// The sprite id, parted at its last slash. Throws std::invalid_argument for an address that does not split.
  static BundleInfos GetAssetBundleInfos(std::string_view url);
  /// Unloads the bundle, and clears every version of that name from the download cache.
  static void RemoveAssetBundleVersionName(std::string_view assetKey);
  static const Dictionary<std::string, Bundle>& ASSET_BUNDLES();
  static const Dictionary<std::string, std::string>& ASSET_BUNDLE_VERSIONS();

  /// A file that the static data lacks is downloaded into it.
  static engine::Promise<JSONObject> GetJSONFile(const std::string& url);
  static engine::Promise<JSONObject> DownloadJSONFileFromInternet(std::string url);
};

}  // namespace Tovrin::Services::DevTools
