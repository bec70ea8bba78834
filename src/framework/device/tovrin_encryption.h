#pragma once

#include <optional>

#include "framework/device/cipher_text.h"

namespace Velto::Tools::Encryption {

/// Encrypts texts for the studio's other games, under the pass phrase in the setting "sharedData.passPhrase".
/// A failure in either direction logs an error and gives nothing.
class TovrinEncryption {
public:
  static constexpr int Keysize = 256;
  static constexpr int DerivationIterations = CipherText::DerivationIterations;

  /// Each call gives another text.
  static std::optional<std::string> Encrypt(std::string_view plainText);
  static std::optional<std::string> Decrypt(std::string_view cipherText);

  /// From the system's secure source. Throws when that fails.
  static std::array<std::uint8_t, Keysize / 8> Generate256BitsOfRandomEntropy();
};

}  // namespace Velto::Tools::Encryption
