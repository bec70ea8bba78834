/*
 * Gives a bundle from disk if a readable copy of that version is kept, and otherwise downloads it
 * and keeps it. Each name has a folder with one file per version, so clearing a name removes a
 * single folder.
 */
#include "engine/assets/bundle_cache.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/assets/data.h"
#include "engine/core/percent_encoded.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/http_client.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The query goes first, as it may itself hold slashes and dots: "x/birds.v2.bundle?a=b/c.d" gives
// "birds.v2". Without a slash or a dot, the whole of that part is kept.
std::string_view NameIn(std::string_view address) {
  const std::string_view path = address.substr(0, address.find_first_of("?#"));
  const std::string_view file = path.substr(path.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

/// Every mark is spelt out and a suffix follows, so no name is a path, "..", or the cache's own folder.
fs::path FolderOf(std::string_view name) {
  return fs::path(Platform().dataFolder) / "BundleCache" / (PercentEncoded(name, "") + ".versions");
}

// A missing file and a damaged one both give null, which makes the caller download again.
std::shared_ptr<AssetBundle> ReadKept(const fs::path& file) {
  try {
    const auto bytes = ReadWholeFile(file);
    return bytes ? AssetBundle::Parse(*bytes) : nullptr;
  } catch (const ContentError&) {
    return nullptr;
  }
}

// Catches the errors of std::filesystem too, since they derive from std::system_error.
template <class Change>
void TryToChange(Change change) {
  try {
    change();
  } catch (const std::system_error& error) {
    Log::Warning(error.what());
  }
}

}  // namespace

Promise<std::shared_ptr<AssetBundle>> BundleCache::LoadOrDownload(const std::string& address, std::int32_t version) {
  // The cast gives negative versions a plain name as well: -1 becomes "ffffffff.bundle".
  const fs::path file = FolderOf(NameIn(address)) / fmt::format("{:08x}.bundle", static_cast<std::uint32_t>(version));
  if (auto kept = ReadKept(file)) return Promise<std::shared_ptr<AssetBundle>>::Resolved(std::move(kept));

  return Http::Get(address).Then([file](const HttpReply& reply) {
    if (reply.Failed()) throw std::runtime_error(reply.error);
    // Parsed before it is written, so that a reply that is no bundle is not kept.
    auto bundle = AssetBundle::Parse(reply.body);
    TryToChange([&] {
      fs::create_directories(file.parent_path());
      WriteWholeFile(file, reply.body);
    });
    return bundle;
  });
}

void BundleCache::ClearAllVersions(std::string_view name) {
  TryToChange([name] { fs::remove_all(FolderOf(name)); });
}

}  // namespace engine
