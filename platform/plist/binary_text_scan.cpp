#include "platform/plist/binary_text_scan.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::plist {
namespace {

constexpr std::string_view kMagic = "bplist00";
constexpr std::size_t kTrailerSize = 32;
constexpr std::uint8_t kAsciiString = 0x5;
constexpr std::uint8_t kUtf16String = 0x6;
constexpr std::uint8_t kInteger = 0x1;

// A big-endian unsigned integer of 1 to 8 bytes at `offset`, below `end`.
std::optional<std::uint64_t> readNumber(ByteView bytes, std::uint64_t offset, std::uint64_t width,
                                        std::uint64_t end) {
  if (width == 0 || width > 8 || offset > end || width > end - offset) return std::nullopt;
  std::uint64_t value = 0;
  for (std::uint64_t i = 0; i < width; ++i) value = (value << 8) | bytes[offset + i];
  return value;
}

// Whether the object at `offset` is a string with a NUL in it; nothing when
// it cannot be read. `budget` counts down the bytes of text looked at.
std::optional<bool> stringHoldsNul(ByteView bytes, std::uint64_t offset, std::uint64_t end,
                                   std::uint64_t& budget) {
  if (offset >= end) return std::nullopt;
  const std::uint8_t marker = bytes[offset];
  const std::uint8_t type = marker >> 4;
  if (type != kAsciiString && type != kUtf16String) return false;
  std::uint64_t length = marker & 0x0F;
  std::uint64_t start = offset + 1;
  if (length == 0x0F) {
    // The length follows as an integer object of 2^n bytes.
    if (start >= end || (bytes[start] >> 4) != kInteger) return std::nullopt;
    const std::uint64_t width = std::uint64_t{1} << std::min(bytes[start] & 0x0F, 15);
    const auto size = readNumber(bytes, start + 1, width, end);
    if (!size) return std::nullopt;
    length = *size;
    start += 1 + width;
  }
  const std::uint64_t unit = type == kUtf16String ? 2 : 1;
  if (start > end || length > (end - start) / unit || length * unit > budget) return std::nullopt;
  budget -= length * unit;
  for (std::uint64_t i = 0; i < length; ++i) {
    const std::uint64_t at = start + i * unit;
    if (bytes[at] == 0 && (unit == 1 || bytes[at + 1] == 0)) return true;
  }
  return false;
}

}  // namespace

bool binaryListHoldsNulText(ByteView bytes) {
  if (bytes.size() < kMagic.size() + kTrailerSize ||
      !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    return false;
  }
  // The trailer: offset size, reference size, object count, top object and
  // where the offset table starts. The objects lie before the trailer.
  const std::uint64_t end = bytes.size() - kTrailerSize;
  const std::uint64_t offsetSize = bytes[end + 6];
  const auto count = readNumber(bytes, end + 8, 8, bytes.size());
  const auto table = readNumber(bytes, end + 24, 8, bytes.size());
  if (!count || !table || offsetSize == 0 || offsetSize > 8 || *table > end ||
      *count > (end - *table) / offsetSize) {
    return true;
  }
  // Objects do not overlap in a well-formed list, so their text together is
  // no longer than the input; a list that claims more is refused.
  std::uint64_t budget = bytes.size();
  for (std::uint64_t i = 0; i < *count; ++i) {
    const auto offset = readNumber(bytes, *table + i * offsetSize, offsetSize, end);
    if (!offset) return true;
    const auto holdsNul = stringHoldsNul(bytes, *offset, end, budget);
    if (!holdsNul || *holdsNul) return true;
  }
  return false;
}

}  // namespace platform::plist
