#pragma once

#include "engine/scene/component.h"

namespace Tovrin::Tools::Engine {

/// Destroys its object, as it is created, unless that is wanted on this platform. The desktop stands in for Android.
class Disabler final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<Disabler>& type);

  void perform(bool show);

  bool showOnIOS = false;
  bool showOnAndroid = false;
  bool showOnWebGL = false;

private:
  void OnCreate() override { perform(showOnAndroid); }
};

}  // namespace Tovrin::Tools::Engine
