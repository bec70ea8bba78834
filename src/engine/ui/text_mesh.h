#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/listed_component.h"
#include "engine/ui/graphic_mesh.h"
#include "engine/ui/text/text_style.h"

namespace engine {

/// A text in the 3D scene, on any object and without a canvas. It faces the camera, is sized in units of the world, and
/// is hidden by what stands in front of it. For a badge of several parts, see WorldAnchor.
class TextMesh final : public ListedComponent<TextMesh> {
public:
  static void Describe(TypeBuilder<TextMesh>& type);

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  Color GetColor() const { return _color; }
  void SetColor(Color color);

  /// Texts that overlap are drawn in the alphabetical order of their layers.
  const std::string& SortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(std::string layer) { _sortingLayer = std::move(layer); }

  /// Its triangles around the object's origin, fit for `density` pixels to a unit.
  const GraphicMesh& MeshToDraw(float density);

protected:
  void OnCreate() override;

private:
  std::string _text;
  TextStyle _style{.size = 1};
  Color _color;
  std::string _sortingLayer;

  GraphicMesh _mesh;
  /// 0 while the mesh is stale.
  float _builtDensity = 0;
  int _builtAtlasEdition = 0;
};

}  // namespace engine
