#pragma once

#include <string_view>

// The pages that a phone would show inside the game, opened in the system's browser. What they are given comes from
// outside: what is not of the expected form is warned about and not opened.

namespace host {

/// The page that ships with the game.
void OpenPrivacyPage();
/// An http or https address.
void OpenWebPage(std::string_view address);
/// The store's page for a package name, made of letters, digits, dots and underscores.
void OpenStorePage(std::string_view packageName);

}  // namespace host
