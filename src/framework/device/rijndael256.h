#pragma once

#include <array>
#include <cstdint>

namespace Velto::Tools::Encryption {

/// The Rijndael cipher with 256-bit blocks and a 256-bit key, one block at a time. (AES is the same cipher with
/// 128-bit blocks, and is all that the libraries offer.) It looks up tables, so its timing depends on the data.
class Rijndael256 {
public:
  static constexpr std::size_t BlockSize = 32;
  using Block = std::array<std::uint8_t, BlockSize>;

  explicit Rijndael256(const Block& key);

  Block Encrypt(Block block) const;
  Block Decrypt(Block block) const;

private:
  static constexpr std::size_t Rounds = 14;

  std::array<Block, Rounds + 1> _roundKeys;
};

/// Adds `mask` to `block`, bit by bit.
void Xor(Rijndael256::Block& block, const Rijndael256::Block& mask);

}  // namespace Velto::Tools::Encryption
