/*
 * Reads the wide placement's keys into one structure, which OnCreate then passes to the object's
 * rectangle. A key that is left out keeps that member's default.
 */
#include "engine/ui/wide_layout.h"

#include <tuple>

#include "engine/assets/type_builder.h"
#include "engine/ui/alignment.h"

namespace engine {

void WideLayout::Describe(TypeBuilder<WideLayout>& type) {
  type.Custom("anchor", &WideLayout::ReadAnchor)
      .Custom("pivot", [](WideLayout& wide, const Data& pivot) { wide._placement.pivot = pivot.As<Alignment>().share; })
      .Custom("position",
              [](WideLayout& wide, const Data& position) { wide._placement.position = position.As<Vec2>(); })
      .Custom("size", [](WideLayout& wide, const Data& size) { wide._placement.size = size.As<Vec2>(); })
      .Custom("scale", [](WideLayout& wide, const Data& scale) { wide._placement.scale = scale.As<float>(); });
}

// One key sets both corners: the first result of ReadAnchors goes to anchorMin and the second to
// anchorMax.
void WideLayout::ReadAnchor(const Data& anchor) {
  std::tie(_placement.anchorMin, _placement.anchorMax) = RectTransform::ReadAnchors(anchor);
}

}  // namespace engine
