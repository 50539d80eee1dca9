#include "netext/wire/dns_query_view.hpp"

#include <algorithm>

#include "netext/wire/internal/dns_constants.hpp"

namespace netext::wire {
namespace {

using dns_wire::kHeaderSize;
using dns_wire::kMaxNameLength;
using dns_wire::kTypeOPT;

std::uint16_t readUInt16(platform::ByteView bytes, std::size_t at) noexcept {
  return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

void writeUInt16(std::uint8_t* out, std::uint16_t value) noexcept {
  out[0] = static_cast<std::uint8_t>(value >> 8);
  out[1] = static_cast<std::uint8_t>(value);
}

}  // namespace

std::optional<DNSQueryView> DNSQueryView::read(platform::ByteView bytes, NameText& text) noexcept {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  DNSQueryView query;
  query.id = readUInt16(bytes, 0);
  query.flags = readUInt16(bytes, 2);
  const auto questions = readUInt16(bytes, 4);
  const auto answers = readUInt16(bytes, 6);
  const auto authority = readUInt16(bytes, 8);
  const auto additional = readUInt16(bytes, 10);
  if ((query.flags & 0x8000) != 0 || questions != 1 || answers != 0 || authority != 0 ||
      additional > 1) {
    return std::nullopt;
  }

  // The name: plain labels only, ASCII without dots (the text of a label holding one would be
  // written back as two), within the length a name may have.
  std::size_t at = kHeaderSize;
  std::size_t length = 0;
  std::size_t total = 0;
  for (;;) {
    if (at >= bytes.size()) return std::nullopt;
    const std::uint8_t lead = bytes[at];
    if (lead == 0) break;
    if (lead >= 0x40) return std::nullopt;  // a pointer, or a reserved label type
    if (bytes.size() - (at + 1) < lead) return std::nullopt;
    total += std::size_t{lead} + 1;
    if (total > kMaxNameLength) return std::nullopt;
    if (length > 0) text[length++] = '.';
    for (std::size_t i = 0; i < lead; ++i) {
      const std::uint8_t c = bytes[at + 1 + i];
      if (c >= 0x80 || c == '.') return std::nullopt;  // the full reader repairs such text
      text[length++] = static_cast<char>(c);
    }
    at += std::size_t{lead} + 1;
  }
  ++at;  // the root's zero byte
  if (bytes.size() - at < 4) return std::nullopt;
  query.type = readUInt16(bytes, at);
  query.qclass = readUInt16(bytes, at + 2);
  at += 4;
  query.name = std::string_view(text.data(), length);
  query.question = bytes.subspan(kHeaderSize, at - kHeaderSize);

  if (additional == 1) {
    // An OPT record owned by the root: name, type, class, TTL, data length, data.
    const std::size_t start = at;
    if (bytes.size() - at < 11 || bytes[at] != 0) return std::nullopt;
    if (readUInt16(bytes, at + 1) != kTypeOPT) return std::nullopt;
    const std::size_t dataLength = readUInt16(bytes, at + 9);
    at += 11;
    if (bytes.size() - at < dataLength) return std::nullopt;
    at += dataLength;
    query.opt = bytes.subspan(start, at - start);
  }
  return query;
}

std::size_t DNSQueryView::writeNXDOMAIN(std::span<std::uint8_t> out) const noexcept {
  const std::size_t size = kHeaderSize + question.size() + opt.size();
  if (out.size() < size) return 0;
  std::uint8_t* at = out.data();
  writeUInt16(at, id);
  // QR and RA set, opcode and RD kept, RCODE 3 (NXDOMAIN).
  writeUInt16(at + 2, static_cast<std::uint16_t>((flags & 0x7900) | 0x8083));
  writeUInt16(at + 4, 1);
  writeUInt16(at + 6, 0);
  writeUInt16(at + 8, 0);
  writeUInt16(at + 10, opt.empty() ? 0 : 1);
  at = std::copy(question.begin(), question.end(), at + kHeaderSize);
  std::copy(opt.begin(), opt.end(), at);
  return size;
}

}  // namespace netext::wire
