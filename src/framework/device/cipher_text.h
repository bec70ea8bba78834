#pragma once

#include <string>
#include <string_view>

#include "framework/device/rijndael256.h"

/// The form in which the studio's games exchange encrypted text: Base64 of a salt, an initialisation vector and the
/// text under Rijndael256 in CBC mode with PKCS7 padding. The key is PBKDF2-HMAC-SHA1 of a pass phrase and the salt.
/// The form has no checksum, so a changed text is noticed only when its padding breaks.
namespace Velto::Tools::Encryption::CipherText {

inline constexpr int DerivationIterations = 1000;

std::string Seal(std::string_view plainText, std::string_view passPhrase, const Rijndael256::Block& salt,
                 const Rijndael256::Block& initialisationVector);

/// Throws std::invalid_argument for a text that is not Base64, or is short, misaligned or badly padded.
std::string Open(std::string_view cipherText, std::string_view passPhrase);

}  // namespace Velto::Tools::Encryption::CipherText
