#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/data.h"
#include "engine/scene/component.h"

namespace engine {

/// A scene object described in a file of its own, to be made any number of times. Its format is that of an object
/// in a scene; see SceneBuilder.
class Template final : public Asset {
public:
  static void Describe(TypeBuilder<Template>& type);

  explicit Template(const Document& document) : _document(document) {}

  /// A new copy with the template's local transform: the last child of `parent`, or a root of the active scene.
  /// Throws a ContentError, and leaves nothing behind, when the file is faulty.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

  /// The T on the root of a new copy.
  template <class T>
  T& Instantiate(SceneObject* parent = nullptr) const {
    return Instantiate(parent).Require<T>();
  }

  Data Root() const { return _document.Root(); }

private:
  const Document& _document;
};

}  // namespace engine
