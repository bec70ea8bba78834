#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data.h"

namespace engine {

/// Assets by path, relative to the asset roots and without extension ("balancing/speed"). An asset is loaded once and
/// shared for the rest of the run. A path never leads outside the roots.
class Resources {
public:
  /// Empty when there is no such asset of type T. Throws a ContentError when its file is faulty.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(typeid(T), path));
  }

  /// As Load, but a missing asset is a ContentError too.
  template <class T>
  static std::shared_ptr<T> Require(std::string_view path) {
    return std::static_pointer_cast<T>(Require(typeid(T), path));
  }

  /// The first T that was loaded in this run, or empty.
  template <class T>
  static std::shared_ptr<T> FindLoaded() {
    return std::static_pointer_cast<T>(FindLoaded(typeid(T)));
  }

  /// Every asset that was loaded in this run, in that order.
  static const std::vector<std::shared_ptr<Asset>>& Loaded();

  /// The asset that a field's value stands for: a path, a map written in place, or null for none.
  static std::shared_ptr<Asset> Read(const std::type_info& type, const Data& value);

  /// A parsed JSON file, kept for the rest of the run. Throws a ContentError when it is missing or malformed.
  static const Document& RequireDocument(std::string_view path);

  /// The bytes of a file, named with its extension; nothing when no root has it.
  static std::optional<std::string> ReadFile(std::string_view file);
  /// Where that file is on the disk.
  static std::optional<std::string> Locate(std::string_view file);
  /// Every file under the roots, with its extension, sorted.
  static std::vector<std::string> ListFiles();

private:
  static std::shared_ptr<Asset> Load(const std::type_info& type, std::string_view path);
  static std::shared_ptr<Asset> Require(const std::type_info& type, std::string_view path);
  static std::shared_ptr<Asset> FindLoaded(const std::type_info& type);
};

}  // namespace engine
