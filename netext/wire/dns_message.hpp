#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/bytes.hpp"

namespace netext::wire {

// One DNS message (RFC 1035) as a plain value, with its reader and writer.
//
// Names are text: the labels joined by ".", no trailing dot, the root the empty text; label
// bytes are read as UTF-8 with ill-formed sequences replaced by U+FFFD and keep their case.
// Record data is kept as received, except that the names inside the data of the record types
// that may carry compressed names are stored written out in full, so the data stands alone and
// can be placed in any message. The writer never compresses.
struct DNSMessage {
  struct Question {
    std::string name;
    std::uint16_t type = 0;
    std::uint16_t qclass = 0;
    friend bool operator==(const Question&, const Question&) = default;
  };

  struct Record {
    std::string name;
    std::uint16_t type = 0;
    std::uint16_t rclass = 0;
    std::uint32_t ttl = 0;
    platform::Bytes data;
    friend bool operator==(const Record&, const Record&) = default;
  };

  // The record types other code tests for; the raw value is the type number.
  enum class RecordType : std::uint16_t {
    a = 1,
    cname = 5,
    aaaa = 28,
    https = 65,
    svcb = 64,
    opt = 41
  };

  // Every named type with its number, in order; the one table for both directions.
  static constexpr std::array<std::pair<RecordType, std::uint16_t>, 6> recordTypeValues{{
      {RecordType::a, 1},
      {RecordType::cname, 5},
      {RecordType::aaaa, 28},
      {RecordType::https, 65},
      {RecordType::svcb, 64},
      {RecordType::opt, 41},
  }};

  // The named type with this number, or none for a number outside the table.
  static constexpr std::optional<RecordType> recordType(std::uint16_t raw) noexcept {
    for (const auto& [type, value] : recordTypeValues) {
      if (value == raw) return type;
    }
    return std::nullopt;
  }

  std::uint16_t id = 0;
  // The second header word as on the wire: QR, opcode, AA, TC, RD, RA, Z, AD, CD, RCODE.
  std::uint16_t flags = 0;
  std::vector<Question> questions;
  std::vector<Record> answers;
  std::vector<Record> authority;
  std::vector<Record> additional;  // OPT records included

  constexpr bool isResponse() const noexcept { return (flags & 0x8000) != 0; }
  constexpr std::uint16_t rcode() const noexcept { return flags & 0x000F; }

  // The message in the bytes, or none when they are not a readable message: a header shorter
  // than 12 bytes, a counted question or record running past the end, an unreadable name (a
  // reserved label type, a pointer at or past the end, more than 32 pointers, more than 255
  // bytes). Bytes after the last counted record are ignored. A message is also unreadable when
  // a record of a type that may carry compressed names holds a pointer in data whose names
  // cannot be written out: such data means something only at its original place, so the
  // message is left to be passed on as it came rather than be rewritten wrongly.
  static std::optional<DNSMessage> parse(platform::ByteView bytes);

  // The wire bytes, names written out in full. Empty when the message cannot be written: a
  // section of more than 65535 entries or a record data of more than 65535 bytes.
  platform::Bytes encoded() const;

  // The NXDOMAIN answer to this query: same id and questions, QR and RA set, opcode and RD
  // copied, RCODE 3, no answers or authority, and of the additional records only the OPT ones.
  DNSMessage nxdomain() const;

  // The same message with the ech parameter (key 5) removed from the SVCB and HTTPS records of
  // its answer and additional sections. A record it cannot read stays as it was.
  DNSMessage withoutECH() const;
  // Whether withoutECH() would change anything, found without making the copy.
  bool holdsECH() const;

  friend bool operator==(const DNSMessage&, const DNSMessage&) = default;
};

constexpr std::uint16_t rawValue(DNSMessage::RecordType type) noexcept {
  return static_cast<std::uint16_t>(type);
}

}  // namespace netext::wire
