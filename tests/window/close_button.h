#pragma once

#include <string_view>

/// Sends the window of that title what a window manager sends when its close button is pressed. A virtual display has
/// no window manager to ask. Throws when there is no such window.
void PressCloseButton(std::string_view title);
