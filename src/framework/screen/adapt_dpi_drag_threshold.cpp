#include "framework/screen/adapt_dpi_drag_threshold.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/type_builder.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/ui/event_system.h"

namespace Tovrin::Tools::Class {

using namespace engine;

void AdaptDpiDragThreshold::Describe(TypeBuilder<AdaptDpiDragThreshold>& type) {
  type.Field("referenceDpi", &AdaptDpiDragThreshold::referenceDpi)
      .Field("referencePixelDrag", &AdaptDpiDragThreshold::referencePixelDrag)
      .Operation("UpdatePixelDrag", &AdaptDpiDragThreshold::UpdatePixelDrag);
}

void AdaptDpiDragThreshold::OnCreate() { UpdatePixelDrag(Platform().device->ScreenDpi()); }

void AdaptDpiDragThreshold::UpdatePixelDrag(float dpi) {
  if (referenceDpi <= 0) throw std::invalid_argument("The reference density of a drag threshold must be positive");
  const float pixels = referencePixelDrag * dpi / static_cast<float>(referenceDpi);
  Require<EventSystem>().SetDragThreshold(static_cast<int>(std::lrint(pixels)));
}

}  // namespace Tovrin::Tools::Class
