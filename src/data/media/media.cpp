#include "data/media/media.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <deque>

#include "data/api/tovrin_error.h"
#include "data/cache/data_cache.h"
#include "data/web/web_request.h"
#include "engine/assets/bundle_cache.h"
#include "engine/core/promised.h"
#include "engine/core/replace_all.h"
#include "engine/platform/settings.h"
#include "framework/log/velto_log.h"
#include "framework/singletons/velto_static_data.h"
#include "framework/threading/promise_extensions.h"

using namespace engine;

namespace Tovrin::Services::DevTools {
namespace {

struct Library {
  struct Download {
    std::string url;
    Media::SpritePromise sprite;
  };

  bool initialized = false;
  Dictionary<std::string, Media::Bundle> bundles;
  Dictionary<std::string, std::string> bundleVersions;
  Dictionary<std::string, JSONObject> jsonFiles;
  /// The first one is under way.
  std::deque<Download> downloadPool;
};

Library& TheLibrary() { return State<Library>(); }

Media::SplitUrl RequireSplit(std::string_view url) {
  auto split = Media::GetSplittedURL(url);
  if (!split) throw std::invalid_argument(fmt::format("Wrong url : {}", url));
  return *std::move(split);
}

std::string WithMediaHost(std::string url, bool isEditorUsing) {
  const auto direct = Setting<std::string>("backOffice.mediaHost");
  const auto regional = Setting<std::string>("backOffice.regionalMediaHost");
  return isEditorUsing ? ReplaceAll(std::move(url), direct, regional) : ReplaceAll(std::move(url), regional, direct);
}

void LogDownload(std::string_view arrow, const std::string& url, std::string_view outcome) {
  VeltoLog::Log(LogSource::Web,
                fmt::format("[DOWNLOAD][{}][{:.0f}][{}]{}", arrow, DataCache::GetTimeStamp(), url, outcome));
}

/// Starts the pool's first download, which starts the one after it however it ends.
void StartNextDownload() {
  const auto [url, sprite] = TheLibrary().downloadPool.front();
  LogDownload("-->", url, "");
  WebRequest::DownloadTextFile(url)
      .Then([url = url, sprite = sprite](const std::string& bytes) {
        auto decoded = DecodeSprite({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, Vec2(0));
        LogDownload("<--", url, " SUCCESS");
        sprite.Resolve(std::move(decoded));
      })
      .Catch([url = url, sprite = sprite](const std::exception_ptr& error) {
        LogDownload("<--", url, " ERROR");
        sprite.Reject(TovrinError(ERROR_STATUS::UNKNOWN_ERROR, MessageOf(error)));
      })
      .Finally([] {
        TheLibrary().downloadPool.pop_front();
        if (!TheLibrary().downloadPool.empty()) StartNextDownload();
      });
}

/// The first four bytes of the MD5, little-endian.
std::int32_t VersionOf(std::string_view assetId) {
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
  if (!EVP_Digest(assetId.data(), assetId.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available.");
  }
  return digest[0] | digest[1] << 8 | digest[2] << 16 | digest[3] << 24;
}

}  // namespace

void Media::Init() {
  Library& library = TheLibrary();
  if (std::exchange(library.initialized, true)) return;
  for (const auto& [key, id] : DataCache::GetJSONObject(ASSET_VERSIONS_CACHE_KEY)) {
    library.bundleVersions.Set(key, id.Value());
  }
}

std::optional<Media::SplitUrl> Media::GetSplittedURL(std::string_view url) {
  constexpr std::string_view SchemeEnd = "://";
  const size_t scheme = url.find(SchemeEnd);
  if (scheme == url.npos) return std::nullopt;
  url.remove_prefix(scheme + SchemeEnd.size());

  const std::string_view place = url.substr(0, url.find('?'));
  const std::string_view query = url.substr(std::min(place.size() + 1, url.size()));
  return SplitUrl{std::string(place.substr(0, place.rfind('.'))), std::string(query.substr(0, query.find('?')))};
}

Media::SpritePromise Media::GetSprite(std::string url, bool /*noStreamingAssetsCache*/, bool isEditorUsing) {
  return Promised([&] {
    if (url.empty()) throw std::invalid_argument("Missing url");
    url = WithMediaHost(url, isEditorUsing);
    const auto image = LoadLocalSprite(RequireSplit(url).spriteId);
    if (!image) throw std::runtime_error("Not allowed to download distant image: " + url);
    return image->GetSprite();
  });
}

Media::SpritePromise Media::DownloadProfilePictureFacebook(const std::string& facebookId) {
  const auto host = Setting<std::string>("backOffice.profilePictureHost");
  return DownloadProfilePicture(fmt::format("https://{}/{}/picture?type=large", host, facebookId));
}

std::string Media::GetSpritePath(std::string_view spriteId) {
  return fmt::format("{}/{}.json", PATH_TO_CACHED_MEDIAS, spriteId);
}

std::optional<CachedImage> Media::LoadLocalSprite(std::string_view spriteId) {
  const JSONObject json = VeltoStaticData::Instance().GetJSON(GetSpritePath(spriteId)).AsObject();
  return spriteId.empty() || json.IsNullLike() ? std::nullopt : std::optional(CachedImage(json));
}

std::shared_ptr<Sprite> Media::CacheImage(std::string_view url, std::shared_ptr<Sprite> sprite, bool noAssetsCache) {
  if (!sprite) return nullptr;
  const auto [spriteId, suffix] = RequireSplit(url);
  if (!noAssetsCache) VeltoStaticData::Instance().Set(GetSpritePath(spriteId), CachedImage(suffix, sprite).ToString());
  return sprite;
}

void Media::RemoveImage(std::string_view url) {
  VeltoStaticData::Instance().Remove(GetSpritePath(RequireSplit(url).spriteId));
}

Media::SpritePromise Media::DownloadInPool(std::string url) {
  auto& pool = TheLibrary().downloadPool;
  SpritePromise sprite;
  pool.push_back({std::move(url), sprite});
  if (pool.size() == 1) StartNextDownload();
  return sprite;
}

Promise<Media::Bundle> Media::DownloadAssetBundle(std::string url, std::string_view assetId) {
  const auto load = [url, id = std::string(assetId)] { return BundleCache::LoadOrDownload(url, VersionOf(id)); };
  return Tools::Extensions::PromiseExtensions::ThenInMainThread(Promise<>::Resolved(), load);
}

void Media::CacheAssetBundle(std::string_view assetKey, std::string assetId, Bundle bundle) {
  // The whole record is rewritten, so the versions of earlier runs must be in the map first.
  Init();
  Library& library = TheLibrary();
  library.bundles.Set(assetKey, std::move(bundle));
  library.bundleVersions.Set(assetKey, std::move(assetId));
  const JSONObject versions = Tools::Extensions::DictionnaryExtensions::ConvertToJSON(library.bundleVersions);
  DataCache::CacheJSONObject(ASSET_VERSIONS_CACHE_KEY, versions, DataCache::Forever, TIME_UNIT::Milliseconds);
}

Media::BundleInfos Media::GetAssetBundleInfos(std::string_view url) {
  const std::string path = RequireSplit(url).spriteId;
  const size_t slash = path.rfind('/');
  return {path.substr(0, slash == path.npos ? 0 : slash), path.substr(slash + 1)};
}

void Media::RemoveAssetBundleVersionName(std::string_view assetKey) {
  auto& bundles = TheLibrary().bundles;
  if (const Bundle* bundle = bundles.Find(assetKey); bundle && *bundle) (*bundle)->Unload();
  BundleCache::ClearAllVersions(assetKey);
  bundles.Remove(assetKey);
}

const Dictionary<std::string, Media::Bundle>& Media::ASSET_BUNDLES() { return TheLibrary().bundles; }

const Dictionary<std::string, std::string>& Media::ASSET_BUNDLE_VERSIONS() { return TheLibrary().bundleVersions; }

Promise<JSONObject> Media::GetJSONFile(const std::string& url) {
  return Promised([&] {
    auto& known = TheLibrary().jsonFiles;
    if (const JSONObject* json = known.Find(url)) return Promise<JSONObject>::Resolved(*json);

    const auto [folder, name] = GetAssetBundleInfos(url);
    const std::string path = GetSpritePath(folder + "/" + name);
    if (const JSONObject json = VeltoStaticData::Instance().GetJSON(path).AsObject(); !json.IsNullLike()) {
      known.Set(url, json);
      return Promise<JSONObject>::Resolved(json);
    }
    return DownloadJSONFileFromInternet(url).Then([path](const JSONObject& json) {
      VeltoStaticData::Instance().Set(path, json.ToString());
      return json;
    });
  });
}

Promise<JSONObject> Media::DownloadJSONFileFromInternet(std::string url) {
  return WebRequest::DownloadTextFile(std::move(url)).Then([](const std::string& text) {
    try {
      if (const JSONNode json = JSONNode::Parse(text); json.IsObject()) return json.AsObject();
    } catch (const Libs::JSON::JSONParseError&) {
      // Malformed text is no object either.
    }
    throw std::runtime_error("Fail decode text to JSONObject format.");
  });
}

}  // namespace Tovrin::Services::DevTools
