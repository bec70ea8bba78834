#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

class Data;

/// Shared data that lives outside any scene, held by std::shared_ptr: a table, a mesh, a sound, a setting.
///
/// In a file it is a map of its "type" and its registered fields. A field that holds an asset takes the path of such
/// a file, or the same map written in place, where "type" may be left out and "name" may be given.
class Asset : public Object {
public:
  /// The last part of its path, unless its data names it.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// Called once its fields are read from `data`: the place to check them (data.Fail) and to work out the rest.
  virtual void OnLoaded(const Data& /*data*/) {}

private:
  std::string _name;
};

}  // namespace engine
