#include "framework/device/tovrin_encryption.h"

#include <openssl/rand.h>

#include "engine/platform/settings.h"
#include "framework/log/velto_log.h"

namespace Velto::Tools::Encryption {
namespace {

template <class Convert>
std::optional<std::string> WithPassPhrase(Convert convert) {
  try {
    return convert(engine::Setting<std::string>("sharedData.passPhrase"));
  } catch (const std::exception& error) {
    Tovrin::VeltoLog::LogError(error);
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> TovrinEncryption::Encrypt(std::string_view plainText) {
  return WithPassPhrase([plainText](std::string_view passPhrase) {
    return CipherText::Seal(plainText, passPhrase, Generate256BitsOfRandomEntropy(), Generate256BitsOfRandomEntropy());
  });
}

std::optional<std::string> TovrinEncryption::Decrypt(std::string_view cipherText) {
  return WithPassPhrase([cipherText](std::string_view passPhrase) { return CipherText::Open(cipherText, passPhrase); });
}

Rijndael256::Block TovrinEncryption::Generate256BitsOfRandomEntropy() {
  Rijndael256::Block entropy;
  if (RAND_bytes(entropy.data(), entropy.size()) != 1) throw std::runtime_error("No random bytes are available.");
  return entropy;
}

}  // namespace Velto::Tools::Encryption
