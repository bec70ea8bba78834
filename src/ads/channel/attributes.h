#pragma once

#include <optional>
#include <string>

#include "framework/collections/dictionary.h"

namespace Zeko {

/// Texts by key for the SDK, which tells a missing dictionary from an empty one.
using Attributes = std::optional<Tovrin::Dictionary<std::string, std::string>>;

}  // namespace Zeko
