#pragma once

#include <optional>

#include "engine/graphics/listed_component.h"

namespace engine {

class Material;

struct Ray {
  Vec3 origin{0};
  /// Of length 1.
  Vec3 direction{0, 0, 1};
};

/// Looks along its object's +Z, in perspective. What it shows on a portrait screen of 9 by 16 stays in view on any
/// other: a wider screen adds to the sides, a narrower one above and below. A wide (landscape) screen may instead keep
/// only a band of that picture's height, and so show what is in it larger. One camera should be live at a time.
class Camera final : public ListedComponent<Camera> {
public:
  static void Describe(TypeBuilder<Camera>& type);

  /// The camera through which frames are drawn, if there is one.
  static Camera* Main() { return Live().empty() ? nullptr : Live().back(); }

  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }

  /// From the world to clip space, on the screen as it is now.
  Mat4 ViewProjection() const;
  /// The ray from the camera through a point of the screen, in pixels from the bottom left.
  Ray ScreenPointToRay(Vec2 point) const;
  /// Nothing for a point behind the camera.
  std::optional<Vec2> WorldToScreenPoint(Vec3 point) const;

private:
  /// The view one unit in front of the camera, from its bottom left corner to its top right, seen from behind.
  Rect View() const;

  float _fieldOfView = 40;
  /// The bottom and top of the band of the portrait picture's height that a wide screen shows, as shares of it.
  Vec2 _wideView{0, 1};
  float _near = 1;
  float _far = 200;
  Color _backgroundColor{0.55f, 0.8f, 0.95f, 1};
};

/// A component on the camera's object through whose material the 3D picture is drawn, before the interface goes on
/// top. Several live ones apply in the order of the object's components.
class ImageEffect : public Component {
public:
  /// Called once in each frame that is drawn, to bring the material's properties up to date. With no material the
  /// picture is left as it is.
  virtual const Material* OnRenderImage() = 0;
};

}  // namespace engine
