#pragma once

#include "engine/animation/animator.h"

namespace Tovrin {

/// The panel that warns of a build which talks to the wrong back office. Its animator has the triggers "Show" and
/// "Close". It becomes the EnvironmentChecker's panel as it is created.
class EnvironmentCheckerBehaviour final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<EnvironmentCheckerBehaviour>& type);

  /// Closes the panel, and destroys its object a second of game time later.
  void OnClose();

  engine::Ref<engine::Animator> animator;

private:
  void OnCreate() override;
};

/// Brings up the scene's environment warning.
class EnvironmentChecker {
public:
  static engine::Ref<EnvironmentCheckerBehaviour>& environmentCheckerBehaviour();

  /// Shows the panel after a second of real time. Fails when there is none by then.
  static engine::Routine DisplayWarning();
};

}  // namespace Tovrin
