#include "framework/device/rijndael256.h"

#include <bit>

namespace Velto::Tools::Encryption {
namespace {

// A block is eight columns of four bytes, column after column.
using Block = Rijndael256::Block;
using Byte = std::uint8_t;
using Column = std::array<Byte, 4>;
using Box = std::array<Byte, 256>;

constexpr std::size_t Rows = 4;
constexpr std::size_t Columns = 8;

/// The product in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte left, Byte right) {
  Byte product = 0;
  for (; right != 0; right >>= 1) {
    if (right & 1) product ^= left;
    left = static_cast<Byte>(left << 1 ^ (left & 0x80 ? 0x1b : 0));
  }
  return product;
}

/// Each byte's inverse in the field, put through the cipher's affine map.
constexpr Box MakeBox() {
  constexpr Byte Generator = 3, InverseOfGenerator = 0xf6, Offset = 0x63;
  Box box{Offset};
  Byte value = 1, inverse = 1;
  do {
    box[value] = Offset;
    for (int turn = 0; turn <= 4; ++turn) box[value] ^= std::rotl(inverse, turn);
    value = Multiply(value, Generator);
    inverse = Multiply(inverse, InverseOfGenerator);
  } while (value != 1);
  return box;
}

constexpr Box Invert(const Box& box) {
  Box inverse{};
  for (std::size_t value = 0; value < box.size(); ++value) inverse[box[value]] = static_cast<Byte>(value);
  return inverse;
}

/// What differs between encrypting and decrypting.
struct Direction {
  Box box;
  std::array<std::size_t, Rows> rowShifts;
  Column mixer;
};
constexpr Direction Forward{MakeBox(), {0, 1, 3, 4}, {2, 3, 1, 1}};
constexpr Direction Backward{Invert(Forward.box), {0, 7, 5, 4}, {14, 11, 13, 9}};

Block SubstituteAndShift(const Block& block, const Direction& direction) {
  Block shifted;
  for (std::size_t at = 0; at < block.size(); ++at) {
    shifted[at] = direction.box[block[(at + Rows * direction.rowShifts[at % Rows]) % block.size()]];
  }
  return shifted;
}

Block MixColumns(const Block& block, const Direction& direction) {
  Block mixed{};
  for (std::size_t at = 0; at < block.size(); ++at) {
    const std::size_t top = at - at % Rows;
    for (std::size_t below = 0; below < Rows; ++below) {
      mixed[at] ^= Multiply(block[top + (at + below) % Rows], direction.mixer[below]);
    }
  }
  return mixed;
}

/// With a key as long as a block, each round key follows from the one before alone.
Block NextRoundKey(Block key, Byte roundConstant) {
  constexpr std::size_t LastColumn = Rows * (Columns - 1);
  for (std::size_t row = 0; row < Rows; ++row) key[row] ^= Forward.box[key[LastColumn + (row + 1) % Rows]];
  key[0] ^= roundConstant;
  for (std::size_t at = Rows; at < key.size(); ++at) {
    const Byte left = key[at - Rows];
    key[at] ^= at / Rows == Columns / 2 ? Forward.box[left] : left;
  }
  return key;
}

}  // namespace

void Xor(Block& block, const Block& mask) {
  for (std::size_t at = 0; at < block.size(); ++at) block[at] ^= mask[at];
}

Rijndael256::Rijndael256(const Block& key) : _roundKeys{key} {
  Byte roundConstant = 1;
  for (std::size_t round = 1; round <= Rounds; ++round) {
    _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
    roundConstant = Multiply(roundConstant, 2);
  }
}

Block Rijndael256::Encrypt(Block block) const {
  Xor(block, _roundKeys.front());
  for (std::size_t round = 1; round <= Rounds; ++round) {
    block = SubstituteAndShift(block, Forward);
    if (round < Rounds) block = MixColumns(block, Forward);
    Xor(block, _roundKeys[round]);
  }
  return block;
}

Block Rijndael256::Decrypt(Block block) const {
  for (std::size_t round = Rounds; round >= 1; --round) {
    Xor(block, _roundKeys[round]);
    if (round < Rounds) block = MixColumns(block, Backward);
    block = SubstituteAndShift(block, Backward);
  }
  Xor(block, _roundKeys.front());
  return block;
}

}  // namespace Velto::Tools::Encryption
