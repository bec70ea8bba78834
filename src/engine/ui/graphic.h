#pragma once

#include "engine/ui/graphic_mesh.h"
#include "engine/ui/widget.h"

namespace engine {

/// Something drawn in the interface: by itself, its rectangle in one colour. A derived class builds a mesh of its own
/// (BuildMesh) and may filter taps (StopsTapAt). The mesh is built when it is first drawn, and again only after a
/// change.
class Graphic : public Widget {
public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { Change(_color.a, alpha); }

  /// A graphic that is a target stops taps, also when its own colour is transparent.
  bool IsRaycastTarget() const override { return _raycastTarget; }
  void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

  const GraphicMesh* MeshToDraw(float density) override;

protected:
  /// Fills an empty mesh that will be drawn at about `density` pixels to a unit.
  virtual void BuildMesh(GraphicMesh& mesh, float density);

  /// A change of the rectangle or the colour needs no call.
  void MarkMeshStale() { _meshIsStale = true; }

  template <class T>
  void Change(T& value, const T& wanted) {
    if (value == wanted) return;
    value = wanted;
    MarkMeshStale();
  }

private:
  /// What a mesh depends on beside the graphic's own fields.
  struct Surroundings {
    Rect rect;
    float density = 0;
    int atlasEdition = 0;

    bool operator==(const Surroundings&) const = default;
  };

  Color _color;
  bool _raycastTarget = true;
  bool _meshIsStale = true;
  Surroundings _builtFor;
  GraphicMesh _mesh;
};

}  // namespace engine
