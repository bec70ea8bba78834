/*
 * Steps through UTF-8 text by skipping continuation bytes, and converts single characters to and
 * from code points.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace engine {
namespace {

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
  if (offset < text.size()) ++offset;
  while (offset < text.size() && ContinuesCharacter(text[offset])) ++offset;
  return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
  if (offset > 0) --offset;
  while (offset > 0 && ContinuesCharacter(text[offset])) --offset;
  return offset;
}

char32_t CharacterAt(std::string_view text, std::size_t offset) {
  const std::string_view bytes = text.substr(offset, NextCharacter(text, offset) - offset);
  const auto lead = static_cast<unsigned char>(bytes.front());
  // The number of leading ones is the character's length in bytes, with none for a single byte.
  // Exactly one marks a continuation byte, which cannot start a character.
  const std::size_t marks = std::countl_one(lead);
  if (marks == 1 || marks > 4 || bytes.size() != (marks == 0 ? 1 : marks)) return U'\uFFFD';

  // The mask keeps the lead's own bits. For C3 A9 it is 1F, which leaves 3; shifted by six and
  // joined with 29 that gives U+00E9.
  char32_t character = lead & 0x7F >> marks;
  for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
  return character;
}

std::string Utf8Of(char32_t character) {
  const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  // U+00E9 has one following byte: FF80 shifted by one ends in C0, and with the character's top
  // bits, 3, that makes C3. The cast drops the higher bits.
  std::string bytes(1, static_cast<char>((following ? 0xFF80 >> following : 0) | character >> 6 * following));
  for (int left = following - 1; left >= 0; --left) bytes += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
  return bytes;
}

}  // namespace engine
