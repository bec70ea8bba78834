#pragma once

#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/frame.h"

namespace engine {

class Camera;
class TypeRegistry;

/// Puts each frame together from the scene, at the runtime's Draw stage, and hands it to the host's renderer.
class Graphics {
public:
  Graphics();

  /// Raised for each frame that is drawn, once its size, camera and light are set. Listeners add their own batches:
  /// the interface to `overlay`, text in the scene to `worldTriangles`.
  static Event<Frame&>& OnCompose() { return State<Graphics>()._onCompose; }

  /// The frame that shows the present state. It is valid until the next one is composed or the scene changes.
  static const Frame& Compose() { return State<Graphics>().ComposeFrame(); }

  /// Draws the present state into a picture of the screen's size, whether or not frames are being shown.
  static Picture Screenshot();

private:
  const Frame& ComposeFrame();
  void LookThrough(const Camera& camera);
  void BeginDrawList();
  void DrawScene(const Camera& camera);

  Event<Frame&> _onCompose;
  DrawList _list;
  Frame _frame;
};

void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace engine
