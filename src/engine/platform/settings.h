#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/reader.h"
#include "engine/platform/host.h"

namespace engine {

/// The installation's configuration: the shipped defaults, overridden value by value by the player's own file.
///
/// The player's file may only name settings that the defaults have, with values of the same kind; where the default
/// is an empty map or a list, the content is free. A file that breaks this or is malformed is ignored as a whole.
class Settings {
public:
  /// Throws a ContentError when the defaults do not load. The overrides need not exist.
  Settings(const std::string& defaultsFile, const std::string& overridesFile);

  /// Why the player's file was ignored, with the place; empty when it was not. The runtime logs it.
  const std::string& Problem() const { return _problem; }

  /// The value at a dotted path such as "channel.name". An override that cannot be read as T is logged, and the
  /// default is used. Throws a ContentError for a path that the defaults lack.
  template <class T>
  T Get(std::string_view path) const {
    try {
      if (const auto value = Override(path)) return value->As<T>();
    } catch (const ContentError& error) {
      Log::Error(error.what());
    }
    return Default(path).As<T>();
  }

private:
  std::optional<Data> Override(std::string_view path) const;
  Data Default(std::string_view path) const;

  std::shared_ptr<const Document> _defaults;
  std::shared_ptr<const Document> _overrides;
  std::string _problem;
};

/// A setting of the current runtime.
template <class T>
T Setting(std::string_view path) {
  return Platform().settings->Get<T>(path);
}

}  // namespace engine
