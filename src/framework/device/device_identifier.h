#pragma once

#include <array>
#include <string_view>

namespace Tovrin::Tools::UI::DeviceIdentifier {

/// The models whose screen has a notch.
inline constexpr std::array<std::string_view, 8> _devicesWithNotch{
    "iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,4", "iPhone12,1", "iPhone12,3", "iPhone12,5"};

/// None of them runs this platform.
constexpr bool HasNotch() { return false; }

}  // namespace Tovrin::Tools::UI::DeviceIdentifier
