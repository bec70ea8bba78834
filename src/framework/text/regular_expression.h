#pragma once

#include <string>
#include <string_view>

namespace Tovrin {

/// Replaces every match of a regular expression in UTF-8 text. A brace that begins no count stands for itself.
///
/// In the replacement, "$1", "${1}" and "${name}" are groups of the match, "$0" and "$&" are all of it, "$`" and "$'"
/// the text before and after it, and "$$" is a dollar sign. So is one that is followed by anything else.
///
/// Throws std::invalid_argument for a pattern that is no expression, and std::runtime_error when the search gives up.
std::string ReplaceMatches(std::string_view text, const std::string& pattern, std::string_view replacement);

}  // namespace Tovrin
