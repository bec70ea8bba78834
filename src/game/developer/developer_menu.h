#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pellmoor {

/// The way to every developer's tool: a tab at the edge of the screen, which only a developer build has.
class DeveloperMenu final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<DeveloperMenu>& type);

  /// The start hook: in a developer build, makes the menu for the whole run.
  static void InstallInDeveloperBuild();

  /// Lays a scene with a DeveloperScene over the game, which goes on beneath it.
  void OpenScene(const std::string& name);
};

/// Lets a scene that the menu has opened close itself.
class DeveloperScene final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<DeveloperScene>& type);

  void Close();
};

}  // namespace Pellmoor
