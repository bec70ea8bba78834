// Sources: src/framework/device/cipher_text.cpp src/framework/device/rijndael256.cpp src/framework/text/base64.cpp
// Packages: libcrypto

#include "framework/device/cipher_text.h"

#include <cstdlib>
#include <stdexcept>

using namespace Velto::Tools::Encryption;

/// Any text is opened or refused, and any text that is sealed opens as itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    CipherText::Open(text, "phrase");
  } catch (const std::invalid_argument&) {
  }
  if (CipherText::Open(CipherText::Seal(text, "phrase", {1}, {2}), "phrase") != text) std::abort();
  return 0;
}
