/*
 * Finds, parses and builds assets and keeps them in one Cache held by State. Load looks first for
 * a fitting asset already made from the path, then tries the path's .json document, then the
 * wanted type's own loaders in order, and stores the result. ReadAsset fills the fields through
 * the type registry, and a field may lead back into Load, so loading can nest. Reading a file goes
 * through Locate, which checks the path and picks the root.
 */
#include "engine/assets/resources.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "engine/assets/type_registry.h"
#include "engine/core/state.h"
#include "engine/core/text_map.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Cache {
  // Held by pointer so that a Document keeps its address while the map grows; beingRead and
  // callers of RequireDocument rely on that.
  TextMap<std::unique_ptr<Document>> documents;
  /// One path can be several assets: a picture is a texture and a sprite.
  TextMap<std::vector<std::shared_ptr<Asset>>> byPath;
  std::vector<std::shared_ptr<Asset>> inOrderOfLoading;
  // Documents whose assets are under construction, from the outermost to the innermost nested
  // load.
  std::set<const Document*> beingRead;
};

std::shared_ptr<Asset> FirstOfType(const std::vector<std::shared_ptr<Asset>>& assets, const TypeInfo& type) {
  for (const auto& asset : assets) {
    if (asset->Type().IsA(type)) return asset;
  }
  return nullptr;
}

// Only a parsed document is kept. A missing file gives null and is looked for again next time; if
// parsing throws, nothing is stored.
const Document* FindDocument(std::string_view path) {
  auto& documents = State<Cache>().documents;
  if (const auto known = documents.find(path); known != documents.end()) return known->second.get();

  const std::string file = std::string(path) + ".json";
  const auto text = Resources::ReadFile(file);
  return text ? documents.emplace(path, std::make_unique<Document>(*text, file)).first->second.get() : nullptr;
}

// Relies on Fail to throw, since the pointer is dereferenced right after.
const TypeInfo& NamedType(const Data& name) {
  const TypeInfo* type = Types().Find(name.Text());
  if (!type) name.Fail(fmt::format("there is no type \"{}\"", name.Text()));
  return *type;
}

// Starts with the given name, which a "name" member replaces. "type" is skipped because the caller
// has already used it to choose the type; other keys must be fields, or ReadField fails. OnLoaded
// comes last so that it sees the fields filled.
std::shared_ptr<Asset> ReadAsset(const TypeInfo& type, const Data& data, std::string name) {
  std::shared_ptr<Asset> asset = type.Create<Asset>();
  if (!asset) data.Fail(type.name + " is not an asset that can be written as a map");

  asset->SetName(std::move(name));
  for (const Data& member : data.Members()) {
    if (member.Key() == "name") {
      asset->SetName(member.Text());
    } else if (member.Key() != "type") {
      type.ReadField(*asset, member);
    }
  }
  asset->OnLoaded(data);
  return asset;
}

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is kept.
// "balancing/speed" has its slash at 9, so the part from 10 on, "speed", remains.
std::string LastPartOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::shared_ptr<Asset> LoadFromFields(const TypeInfo& wanted, std::string_view path) {
  const Document* document = FindDocument(path);
  const auto typeName = document && document->Root().IsMap() ? document->Root().Find("type") : std::nullopt;
  // A document with no type, or of a type that does not fit, is not an error: null lets Load go on
  // to the loaders. The check also matters because the templates in the header cast without
  // checking.
  if (!typeName || !NamedType(*typeName).IsA(wanted)) return nullptr;

  auto& beingRead = State<Cache>().beingRead;
  // The asset enters the cache only when complete, so a reference back to its own path arrives
  // here again and finds the document already in the set. Without this the loading would recurse
  // without end.
  if (!beingRead.insert(document).second) document->Root().Fail("the asset contains itself");
  try {
    auto asset = ReadAsset(NamedType(*typeName), document->Root(), LastPartOf(path));
    beingRead.erase(document);
    return asset;
  } catch (...) {
    // Removed on failure too, or a later attempt would be reported as an asset that contains
    // itself.
    beingRead.erase(document);
    throw;
  }
}

std::shared_ptr<Asset> LoadWith(const AssetLoader& loader, std::string_view path) {
  const std::string file = std::string(path) + loader.extension;
  auto bytes = Resources::ReadFile(file);
  if (!bytes) return nullptr;
  try {
    auto asset = loader.load(file, std::move(*bytes));
    if (asset && asset->Name().empty()) asset->SetName(LastPartOf(path));
    return asset;
  } catch (const ContentError&) {
    // Passed on unchanged; the handler below would otherwise wrap it in a second message.
    throw;
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("{}: {}", file, error.what()));
  }
}

std::string NoSuchAsset(const std::type_info& type, std::string_view path) {
  return fmt::format("there is no {} \"{}\"", Types().Of(type).name, path);
}

// Judges the path part by part without resolving it: "a/../b" is refused although it would end up
// inside, while "a..b" is accepted. Absolute paths are refused because appending one to a root
// would discard the root.
bool StaysInside(const fs::path& file) {
  return file.is_relative() && std::none_of(file.begin(), file.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

std::shared_ptr<Asset> Resources::Load(const std::type_info& type, std::string_view path) {
  Cache& cache = State<Cache>();
  const TypeInfo& wanted = Types().Of(type);
  if (const auto known = cache.byPath.find(path); known != cache.byPath.end()) {
    if (auto asset = FirstOfType(known->second, wanted)) return asset;
  }

  std::shared_ptr<Asset> asset = LoadFromFields(wanted, path);
  for (const AssetLoader& loader : wanted.loaders) {
    if (!asset) asset = LoadWith(loader, path);
  }
  if (asset) {
    // Stored only after loading, so nested assets come before the one that contains them in
    // inOrderOfLoading. A null result is not remembered, and the next call searches again.
    cache.byPath[std::string(path)].push_back(asset);
    cache.inOrderOfLoading.push_back(asset);
  }
  return asset;
}

std::shared_ptr<Asset> Resources::Require(const std::type_info& type, std::string_view path) {
  auto asset = Load(type, path);
  if (!asset) throw ContentError(NoSuchAsset(type, path));
  return asset;
}

std::shared_ptr<Asset> Resources::FindLoaded(const std::type_info& type) {
  return FirstOfType(State<Cache>().inOrderOfLoading, Types().Of(type));
}

// This is the live list: a Load during iteration can append to it and invalidate iterators.
const std::vector<std::shared_ptr<Asset>>& Resources::Loaded() { return State<Cache>().inOrderOfLoading; }

std::shared_ptr<Asset> Resources::Read(const std::type_info& type, const Data& value) {
  if (value.IsNull()) return nullptr;
  if (value.IsText()) {
    auto asset = Load(type, value.Text());
    if (!asset) value.Fail(NoSuchAsset(type, value.Text()));
    return asset;
  }

  // A map written in place may name a derived type, or leave "type" out to get the wanted one. Its
  // asset has no path, so it is not cached or listed in Loaded, and each reading makes a new one.
  const TypeInfo& wanted = Types().Of(type);
  const auto typeName = value.Find("type");
  const TypeInfo& actual = typeName ? NamedType(*typeName) : wanted;
  if (!actual.IsA(wanted)) value.Fail(fmt::format("{} is not a {}", actual.name, wanted.name));
  return ReadAsset(actual, value, "");
}

const Document& Resources::RequireDocument(std::string_view path) {
  const Document* document = FindDocument(path);
  if (!document) throw ContentError(fmt::format("{}.json: the file is missing", path));
  return *document;
}

std::optional<std::string> Resources::ReadFile(std::string_view file) {
  const auto path = Locate(file);
  return path ? ReadWholeFile(*path) : std::nullopt;
}

// The first root that has the file wins, so earlier roots hide files of the same path in later
// ones. A file system error counts as not found.
std::optional<std::string> Resources::Locate(std::string_view file) {
  if (!StaysInside(file)) return std::nullopt;
  for (const std::string& root : Platform().assetRoots) {
    const fs::path path = fs::path(root) / file;
    if (std::error_code ignored; fs::is_regular_file(path, ignored)) return path.string();
  }
  return std::nullopt;
}

std::vector<std::string> Resources::ListFiles() {
  std::set<std::string> files;
  for (const std::string& root : Platform().assetRoots) {
    // With an error code, a root that cannot be opened yields an empty iteration instead of an
    // exception. The set merges a path found under several roots into one entry.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(root, absent)) {
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {files.begin(), files.end()};
}

}  // namespace engine
