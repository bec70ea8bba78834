/*
 * Encrypts and decrypts text in CBC mode, with Base64 around the bytes. The sealed bytes are the
 * salt, the initialisation vector and then the encrypted blocks, so Open needs only the pass
 * phrase to derive the same key. Seal and Open must change together in layout, padding and
 * derivation.
 */
#include "framework/device/cipher_text.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/text/base64.h"

namespace Velto::Tools::Encryption::CipherText {
namespace {

using Block = Rijndael256::Block;
using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t BlockSize = Rijndael256::BlockSize;

Rijndael256 CipherFor(std::string_view passPhrase, const Block& salt) {
  Block key;
  if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(), BlockSize,
                              DerivationIterations, BlockSize, key.data())) {
    throw std::runtime_error("The key could not be derived.");
  }
  return Rijndael256(key);
}

Block BlockAt(const Bytes& bytes, std::size_t offset) {
  Block block;
  std::copy_n(bytes.data() + offset, BlockSize, block.begin());
  return block;
}

// The text must not be empty, which the size check in Open ensures. The last byte is the count: an
// ending of 3, 3, 3 loses three bytes.
void RemovePadding(std::string& text) {
  const std::size_t padding = static_cast<std::uint8_t>(text.back());
  if (padding == 0 || padding > BlockSize || !text.ends_with(std::string(padding, text.back()))) {
    throw std::invalid_argument("Padding is invalid and cannot be removed.");
  }
  text.resize(text.size() - padding);
}

}  // namespace

std::string Seal(std::string_view plainText, std::string_view passPhrase, const Block& salt,
                 const Block& initialisationVector) {
  Bytes padded(plainText.begin(), plainText.end());
  // Runs from 1 to BlockSize. A text that fills its last block gets a whole block more, so there
  // is always a count to read back.
  const std::size_t padding = BlockSize - padded.size() % BlockSize;
  padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));

  Bytes sealed(salt.begin(), salt.end());
  sealed.insert(sealed.end(), initialisationVector.begin(), initialisationVector.end());
  const Rijndael256 cipher = CipherFor(passPhrase, salt);
  Block chain = initialisationVector;
  for (std::size_t offset = 0; offset < padded.size(); offset += BlockSize) {
    // chain holds the previous sealed block, or the initialisation vector at first.
    Xor(chain, BlockAt(padded, offset));
    chain = cipher.Encrypt(chain);
    sealed.insert(sealed.end(), chain.begin(), chain.end());
  }
  return Tovrin::ToBase64(sealed);
}

std::string Open(std::string_view cipherText, std::string_view passPhrase) {
  constexpr std::size_t HeaderSize = 2 * BlockSize;
  const Bytes sealed = Tovrin::FromBase64(std::string(cipherText));
  // Padding puts at least one block after the header, so a bare header is refused too.
  if (sealed.size() <= HeaderSize || sealed.size() % BlockSize != 0) {
    throw std::invalid_argument("Length of the data to decrypt is invalid.");
  }

  const Rijndael256 cipher = CipherFor(passPhrase, BlockAt(sealed, 0));
  std::string plainText;
  for (std::size_t offset = HeaderSize; offset < sealed.size(); offset += BlockSize) {
    Block block = cipher.Decrypt(BlockAt(sealed, offset));
    // At the first offset, the block before is the initialisation vector.
    Xor(block, BlockAt(sealed, offset - BlockSize));
    plainText.append(block.begin(), block.end());
  }
  RemovePadding(plainText);
  return plainText;
}

}  // namespace Velto::Tools::Encryption::CipherText
