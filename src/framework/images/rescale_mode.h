#pragma once

namespace Tovrin::Tools::Extensions {

/// How something is scaled to a frame, keeping its proportions: to lie inside the frame, or to fill all of it.
enum class RESCALE_MODE { FIT, COVER };

}  // namespace Tovrin::Tools::Extensions
