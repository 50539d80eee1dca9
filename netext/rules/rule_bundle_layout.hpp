#pragma once

// Byte-level helpers shared by the rule bundle's reader and writer: every number in the file is
// little-endian, whatever the machine's byte order.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/core/bytes.hpp"

namespace netext::rules::bundle_layout {

// Header fields, by offset.
inline constexpr std::size_t kMagicOffset = 0;
inline constexpr std::size_t kFormatOffset = 4;
inline constexpr std::size_t kRulesVersionOffset = 8;
inline constexpr std::size_t kCreatedAtOffset = 16;
inline constexpr std::size_t kKey0Offset = 24;
inline constexpr std::size_t kKey1Offset = 32;
inline constexpr std::size_t kSectionCountOffset = 40;

// Section table entry fields, by offset in the entry.
inline constexpr std::size_t kEntryIdOffset = 0;
inline constexpr std::size_t kEntryCountOffset = 4;
inline constexpr std::size_t kEntryOffsetOffset = 8;
inline constexpr std::size_t kEntryLengthOffset = 16;

// Address record fields, by offset in the record.
inline constexpr std::size_t kRecordFamily = 0;
inline constexpr std::size_t kRecordPrefix = 1;
inline constexpr std::size_t kRecordReason = 2;
inline constexpr std::size_t kRecordReserved = 3;
inline constexpr std::size_t kRecordLowPort = 4;
inline constexpr std::size_t kRecordHighPort = 6;
inline constexpr std::size_t kRecordAddress = 8;

inline constexpr std::size_t kHashSize = 8;
inline constexpr std::size_t kStringLengthSize = 2;

template <class T>
T loadLittle(const std::uint8_t* p) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
  } else {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint64_t{p[i]} << (8 * i);
    return static_cast<T>(value);
  }
}

template <class T>
void appendLittle(platform::Bytes& out, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
  }
}

}  // namespace netext::rules::bundle_layout
