/*
 * Splits a downloaded bundle into named files and turns each into an asset when it is first asked
 * for. After the first line, each entry is a line with a size and a file name, followed by that
 * many bytes, until the closing line. Parse copies the bytes into entries without decoding them,
 * so a faulty picture shows up only in Load. Loaded assets stay in their entry and are shared by
 * later calls.
 */
#include "engine/assets/asset_bundle.h"

#include <charconv>

#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

constexpr std::string_view FirstLine = "pellmoor bundle 1\n";
constexpr std::string_view LastLine = "end\n";

[[noreturn]] void Refuse(const std::string& why) { throw ContentError("Not an asset bundle: " + why); }

const AssetLoader* FindLoader(const TypeInfo& wanted, std::string_view extension) {
  for (const auto& type : Types().All()) {
    for (const AssetLoader& loader : type->loaders) {
      if (loader.extension == extension && type->IsA(wanted)) return &loader;
    }
  }
  return nullptr;
}

}  // namespace

// Stops only when exactly the last line remains, so a missing end or anything after it is read as
// another entry and refused.
std::shared_ptr<AssetBundle> AssetBundle::Parse(std::string_view bytes) {
  if (!bytes.starts_with(FirstLine)) Refuse("the first line is wrong");
  bytes.remove_prefix(FirstLine.size());
  auto bundle = std::make_shared<AssetBundle>();
  while (bytes != LastLine) bundle->ReadEntry(bytes);
  return bundle;
}

void AssetBundle::ReadEntry(std::string_view& rest) {
  const std::string_view line = rest.substr(0, rest.find('\n'));
  std::size_t size = 0;
  const auto [afterSize, problem] = std::from_chars(line.begin(), line.end(), size);
  const std::string_view file(afterSize, line.end());
  if (problem != std::errc() || !file.starts_with(' ')) Refuse("expected a size and a file's name");
  // Subtracting instead of adding keeps a huge size from overflowing. Without a newline the line
  // is all that is left, the difference is 0 and every size is refused.
  if (size >= rest.size() - line.size()) Refuse("it is cut short");
  if (!file.ends_with(".png") && !file.ends_with(".wav")) Refuse("it may hold only pictures and sounds");

  const std::size_t dot = file.rfind('.');
  Entry entry{std::string(file.substr(dot)), std::string(rest.substr(line.size() + 1, size))};
  // The key has no extension, so "a.png" and "a.wav" clash.
  if (!_entries.emplace(file.substr(1, dot - 1), std::move(entry)).second) Refuse("two files have one name");
  // For "5 a.png" and its newline, this drops 7 + 1 + 5 = 13 bytes and leaves the next entry at
  // the front.
  rest.remove_prefix(line.size() + 1 + size);
}

std::shared_ptr<Asset> AssetBundle::Load(const std::type_info& type, std::string_view name) {
  const auto found = _entries.find(name);
  if (found == _entries.end()) return nullptr;
  Entry& entry = found->second;

  const TypeInfo& wanted = Types().Of(type);
  for (const auto& asset : entry.loaded) {
    if (asset->Type().IsA(wanted)) return asset;
  }
  const AssetLoader* loader = FindLoader(wanted, entry.extension);
  if (!loader) return nullptr;
  // Without its name, so that the loader looks for no file beside it among the game's own.
  auto asset = entry.loaded.emplace_back(loader->load(entry.extension, entry.bytes));
  asset->SetName(found->first);
  return asset;
}

Promise<std::shared_ptr<Asset>> AssetBundle::LoadAsync(std::string name) {
  Promise<std::shared_ptr<Asset>> request;
  // The captured pointer keeps the bundle alive until the work runs. If Unload comes first, Load
  // finds no entry and gives an empty pointer.
  Runtime::Current().Post([request, bundle = shared_from_this(), name = std::move(name)] {
    request.SettleBy([&] { return bundle->Load<Asset>(name); });
  });
  return request;
}

}  // namespace engine
