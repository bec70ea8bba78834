#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The byte at which the character after the one at `offset` starts, and the one before it; they stop at the text's
/// ends.
std::size_t NextCharacter(std::string_view text, std::size_t offset);
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);

/// The character that starts at `offset`, which must lie within the text. U+FFFD for bytes that are no UTF-8.
char32_t CharacterAt(std::string_view text, std::size_t offset);

std::string Utf8Of(char32_t character);

}  // namespace engine
