#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Data;

/// Gives its object's rectangle a wide placement from scene data (see `RectTransform::WidePlacement`): another place,
/// and maybe another scale, while the screen is wide, so that a wide window is one arrangement of its own and not a
/// phone's column in the middle. The rectangle follows every turn of the screen; whatever else moves the object, an
/// animator or code, moves it in a tall window, which shows where it was moved when the screen turns back.
class WideLayout final : public Component {
public:
  static void Describe(TypeBuilder<WideLayout>& type);

protected:
  void OnCreate() override { RectTransform::Of(Owner()).SetWidePlacement(_placement); }

private:
  void ReadAnchor(const Data& anchor);

  RectTransform::WidePlacement _placement;
};

}  // namespace engine
