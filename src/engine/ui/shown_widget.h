#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A widget that can be seen now, with what it inherits. Valid until the scene changes.
struct ShownWidget {
  Widget* widget = nullptr;
  Inherited inherited;
};

}  // namespace engine
