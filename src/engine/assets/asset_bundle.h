#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/promise.h"
#include "engine/core/text_map.h"

namespace engine {

/// Named pictures and sounds in one file, made to be downloaded. It holds nothing that runs, and its names are never
/// used as paths. docs/content.md has the format.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
  /// Throws a ContentError for bytes that are no bundle, or not the whole of one.
  static std::shared_ptr<AssetBundle> Parse(std::string_view bytes);

  /// An asset's name is that of its file, without the extension.
  bool Contains(std::string_view name) const { return _entries.contains(name); }

  /// Empty when there is no such asset, or it is no T. It is loaded once. Throws when its file is faulty.
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(typeid(T), name));
  }

  /// Loads it before the next frame: a picture as a Texture, a sound as an AudioClip. A faulty file rejects.
  Promise<std::shared_ptr<Asset>> LoadAsync(std::string name);

  /// Lets go of the files and of the assets loaded from them. The bundle is empty afterwards.
  void Unload() { _entries.clear(); }

private:
  struct Entry {
    std::string extension;
    std::string bytes;
    std::vector<std::shared_ptr<Asset>> loaded;
  };

  void ReadEntry(std::string_view& rest);
  std::shared_ptr<Asset> Load(const std::type_info& type, std::string_view name);

  TextMap<Entry> _entries;
};

}  // namespace engine
