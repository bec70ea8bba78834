#pragma once

#include <string_view>

namespace Tovrin::OpenURL {

/// This platform does not tell which addresses it has an application for.
constexpr bool CanOpenURL(std::string_view /*url*/) { return false; }

}  // namespace Tovrin::OpenURL
