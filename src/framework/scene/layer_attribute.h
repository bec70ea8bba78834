#pragma once

namespace Tovrin::Tools::Engine {

/// Tells an editor that an int field holds a layer: `type.Field("layer", &Door::_layer).With<LayerAttribute>()`.
struct LayerAttribute {};

}  // namespace Tovrin::Tools::Engine
