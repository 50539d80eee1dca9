/*
 * Computes a keyed 64-bit hash by mixing the input into four state words, eight bytes at a time,
 * and folding them together at the end. Hashes stored in bundles depend on the constants,
 * rotations and step order, so changing one breaks their lookups.
 */
#include "netext/rules/siphash24.hpp"

#include <bit>

namespace netext::rules {
namespace {

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void round() noexcept {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }

  void compress(std::uint64_t m) noexcept {
    v3 ^= m;
    round();
    round();
    v0 ^= m;
  }
};

// Little-endian read of up to eight bytes, whatever the host's byte order.
std::uint64_t readLittle(const std::uint8_t* p, std::size_t count) noexcept {
  std::uint64_t word = 0;
  // Widened before the shift, because a promoted int could not be shifted by up to 56 bits.
  for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t{p[i]} << (8 * i);
  return word;
}

}  // namespace

std::uint64_t SipHash24::hash(std::span<const std::uint8_t> bytes) const noexcept {
  SipState s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
             k1 ^ 0x7465646279746573ULL};
  const std::uint8_t* p = bytes.data();
  const std::size_t size = bytes.size();
  const std::size_t whole = size - size % 8;
  for (std::size_t i = 0; i < whole; i += 8) s.compress(readLittle(p + i, 8));
  // At most seven bytes remain, leaving the top byte for the length modulo 256: 11 bytes give one
  // whole word, then three bytes with 11 on top. Without a remainder this word still goes in.
  const std::uint64_t last =
      (std::uint64_t{size & 0xff} << 56) | readLittle(p + whole, size - whole);
  s.compress(last);
  s.v2 ^= 0xff;
  for (int i = 0; i < 4; ++i) s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

std::uint64_t SipHash24::hash(std::string_view text) const noexcept {
  return hash(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size()));
}

}  // namespace netext::rules
