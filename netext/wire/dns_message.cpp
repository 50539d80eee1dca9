#include "netext/wire/dns_message.hpp"

#include <algorithm>
#include <string_view>

#include "netext/wire/byte_cursor.hpp"
#include "netext/wire/internal/dns_constants.hpp"
#include "platform/text/unicode.hpp"

namespace netext::wire {
namespace {

using dns_wire::kHeaderSize;
using dns_wire::kMaxNameLength;
using dns_wire::kTypeOPT;

using platform::Bytes;
using platform::ByteView;

constexpr std::size_t kMaxPointers = 32;
constexpr std::size_t kMaxLabelLength = 63;
constexpr std::size_t kMaxCount = 65535;
constexpr std::uint16_t kTypeSVCB = 64;
constexpr std::uint16_t kTypeHTTPS = 65;
constexpr std::uint16_t kSvcParamECH = 5;

// Reads a name that may be compressed (RFC 1035 4.1.4), starting at `position` within
// `message`; pointers count from the message's first byte. On success `position` stands after
// the name's last byte in place (after the first pointer, when one was followed) and, when
// `text` is given, the labels joined by "." are appended to it. The pointer and length limits
// bound the work whatever the message holds.
bool readName(ByteView message, std::size_t& position, std::string* text) {
  std::size_t at = position;
  std::size_t resume = 0;
  bool jumped = false;
  std::size_t pointers = 0;
  std::size_t total = 0;
  const std::size_t textStart = text ? text->size() : 0;
  bool ascii = true;
  for (;;) {
    if (at >= message.size()) return false;
    const std::uint8_t lead = message[at];
    if (lead == 0) {
      if (!jumped) resume = at + 1;
      break;
    }
    if (lead >= 0xC0) {
      if (at + 1 >= message.size() || pointers == kMaxPointers) return false;
      const std::size_t target = (std::size_t{lead & 0x3Fu} << 8) | message[at + 1];
      if (target >= message.size()) return false;
      if (!jumped) resume = at + 2;
      jumped = true;
      ++pointers;
      at = target;
      continue;
    }
    if (lead >= 0x40) return false;  // extended and reserved label types
    if (message.size() - (at + 1) < lead) return false;
    total += std::size_t{lead} + 1;
    if (total > kMaxNameLength) return false;
    if (text) {
      if (text->size() > textStart) text->push_back('.');
      const auto* label = reinterpret_cast<const char*>(message.data() + at + 1);
      text->append(label, lead);
      ascii = ascii && std::none_of(label, label + lead, [](char c) { return (c & 0x80) != 0; });
    }
    at += std::size_t{lead} + 1;
  }
  if (text && !ascii) {
    const std::string repaired =
        platform::text::repairedUtf8(std::string_view(*text).substr(textStart));
    text->resize(textStart);
    text->append(repaired);
  }
  position = resume;
  return true;
}

// Writes a name in full: its non-empty pieces between dots as labels of at most 63 bytes (whole
// characters), then the root's zero byte.
void writeName(std::string_view name, Bytes& out) {
  while (!name.empty()) {
    const std::size_t dot = name.find('.');
    std::string_view piece = name.substr(0, dot);
    name = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (piece.empty()) continue;
    if (piece.size() > kMaxLabelLength) {
      // Cut before a character that would not fit whole, so that a label is never written
      // with a broken UTF-8 sequence at its end.
      std::size_t cut = kMaxLabelLength;
      while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
      piece = piece.substr(0, cut == 0 ? kMaxLabelLength : cut);
    }
    out.push_back(static_cast<std::uint8_t>(piece.size()));
    out.insert(out.end(), piece.begin(), piece.end());
  }
  out.push_back(0);
}

void writeUInt16(std::uint16_t value, Bytes& out) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

void writeUInt32(std::uint32_t value, Bytes& out) {
  writeUInt16(static_cast<std::uint16_t>(value >> 16), out);
  writeUInt16(static_cast<std::uint16_t>(value), out);
}

// Where the names lie in the data of a record type whose names a sender may compress: fixed
// bytes, then length-prefixed character strings, then the names, then either exactly
// `fixedAfter` bytes or (restAfter) whatever the data holds after the names.
struct NameLayout {
  std::uint8_t fixedBefore = 0;
  std::uint8_t stringsBefore = 0;
  std::uint8_t names = 1;
  std::uint8_t fixedAfter = 0;
  bool restAfter = false;
  // Always written out in full (the stored form other code relies on); otherwise written out
  // only when the data holds a pointer, and kept byte for byte when it does not.
  bool always = false;
};

// The record types of RFC 1035 and those that RFC 3597 section 4 says receivers should
// decompress. Every later type forbids compression, so its data is position-free as received.
const NameLayout* nameLayout(std::uint16_t type) noexcept {
  static constexpr NameLayout oneName{.always = true};
  static constexpr NameLayout soa{.names = 2, .fixedAfter = 20, .always = true};
  static constexpr NameLayout mx{.fixedBefore = 2, .always = true};
  static constexpr NameLayout srv{.fixedBefore = 6, .always = true};
  static constexpr NameLayout oldOneName{};
  static constexpr NameLayout twoNames{.names = 2};
  static constexpr NameLayout preferenceName{.fixedBefore = 2};
  static constexpr NameLayout px{.fixedBefore = 2, .names = 2};
  static constexpr NameLayout sig{.fixedBefore = 18, .restAfter = true};
  static constexpr NameLayout nxt{.restAfter = true};
  static constexpr NameLayout naptr{.fixedBefore = 4, .stringsBefore = 3};
  switch (type) {
    case 2:   // NS
    case 5:   // CNAME
    case 12:  // PTR
    case 39:  // DNAME
      return &oneName;
    case 6:  // SOA
      return &soa;
    case 15:  // MX
      return &mx;
    case 33:  // SRV
      return &srv;
    case 3:  // MD
    case 4:  // MF
    case 7:  // MB
    case 8:  // MG
    case 9:  // MR
      return &oldOneName;
    case 14:  // MINFO
    case 17:  // RP
      return &twoNames;
    case 18:  // AFSDB
    case 21:  // RT
      return &preferenceName;
    case 26:  // PX
      return &px;
    case 24:  // SIG
      return &sig;
    case 30:  // NXT
      return &nxt;
    case 35:  // NAPTR
      return &naptr;
    default:
      return nullptr;
  }
}

// The record data at [start, end) of the message with its names written out in full; false
// when a name is unreadable or the layout does not end exactly at the data's end.
bool expand(ByteView message, std::size_t start, std::size_t end, const NameLayout& layout,
            Bytes& out) {
  std::size_t at = start + layout.fixedBefore;
  if (at > end) return false;
  for (int i = 0; i < layout.stringsBefore; ++i) {
    if (at >= end) return false;
    at += std::size_t{message[at]} + 1;
    if (at > end) return false;
  }
  out.assign(message.begin() + static_cast<std::ptrdiff_t>(start),
             message.begin() + static_cast<std::ptrdiff_t>(at));
  std::string text;
  for (int i = 0; i < layout.names; ++i) {
    text.clear();
    if (!readName(message, at, &text)) return false;
    writeName(text, out);
  }
  if (at > end) return false;
  if (!layout.restAfter && end - at != layout.fixedAfter) return false;
  out.insert(out.end(), message.begin() + static_cast<std::ptrdiff_t>(at),
             message.begin() + static_cast<std::ptrdiff_t>(end));
  // Written-out names are longer than pointers; data that would no longer fit its 16-bit
  // length cannot be stored in this form.
  return out.size() <= kMaxCount;
}

// Whether the data, walked by its layout on its own, meets a compression pointer where a name
// lies: such bytes would point somewhere else once the data sits in another message.
bool holdsPointer(ByteView data, const NameLayout& layout) noexcept {
  std::size_t at = layout.fixedBefore;
  if (at > data.size()) return false;
  for (int i = 0; i < layout.stringsBefore; ++i) {
    if (at >= data.size()) return false;
    at += std::size_t{data[at]} + 1;
  }
  for (int name = 0; name < layout.names; ++name) {
    for (;;) {
      if (at >= data.size()) return false;
      const std::uint8_t lead = data[at];
      if (lead == 0) {
        ++at;
        break;
      }
      if (lead >= 0xC0) return true;
      if (lead >= 0x40) return false;
      at += std::size_t{lead} + 1;
    }
  }
  return false;
}

// The data a record keeps: its names written out where its type may carry compressed names,
// else the bytes as received. None when the data holds a pointer that cannot be resolved.
std::optional<Bytes> recordData(ByteView message, std::uint16_t type, std::size_t start,
                                std::size_t end) {
  const ByteView raw = message.subspan(start, end - start);
  const NameLayout* layout = nameLayout(type);
  if (layout == nullptr || (!layout->always && !holdsPointer(raw, *layout))) {
    return Bytes(raw.begin(), raw.end());
  }
  Bytes expanded;
  if (expand(message, start, end, *layout, expanded)) return expanded;
  if (holdsPointer(raw, *layout)) return std::nullopt;
  return Bytes(raw.begin(), raw.end());
}

// At most as many entries as the remaining bytes could hold, so a forged count reserves
// nothing large.
std::size_t plausibleCount(std::size_t count, std::size_t remaining, std::size_t minimumSize) {
  return std::min(count, remaining / minimumSize);
}

bool readRecords(ByteView message, ByteCursor& cursor, std::size_t count,
                 std::vector<DNSMessage::Record>& out) {
  out.reserve(plausibleCount(count, cursor.remaining(), 11));
  for (std::size_t i = 0; i < count; ++i) {
    DNSMessage::Record record;
    std::size_t position = cursor.position();
    if (!readName(message, position, &record.name)) return false;
    cursor.seek(position);
    const auto type = cursor.readBigEndianUInt16();
    const auto rclass = cursor.readBigEndianUInt16();
    const auto ttl = cursor.readBigEndianUInt32();
    const auto length = cursor.readBigEndianUInt16();
    if (!type || !rclass || !ttl || !length) return false;
    const std::size_t start = cursor.position();
    if (!cursor.skipBytes(*length)) return false;
    auto data = recordData(message, *type, start, cursor.position());
    if (!data) return false;
    record.type = *type;
    record.rclass = *rclass;
    record.ttl = *ttl;
    record.data = std::move(*data);
    out.push_back(std::move(record));
  }
  return true;
}

void writeRecords(const std::vector<DNSMessage::Record>& records, Bytes& out) {
  for (const auto& record : records) {
    writeName(record.name, out);
    writeUInt16(record.type, out);
    writeUInt16(record.rclass, out);
    writeUInt32(record.ttl, out);
    writeUInt16(static_cast<std::uint16_t>(record.data.size()), out);
    out.insert(out.end(), record.data.begin(), record.data.end());
  }
}

std::size_t nameSizeEstimate(const std::string& name) { return name.size() + 2; }

// The data of an SVCB or HTTPS record without its ech parameters, or none when it has none or
// cannot be read (RFC 9460: priority, target name, then key-length-value parameters).
std::optional<Bytes> withoutECHParameter(const Bytes& data) {
  const ByteView view(data);
  ByteCursor cursor(view);
  if (!cursor.readBigEndianUInt16()) return std::nullopt;
  std::size_t position = cursor.position();
  if (!readName(view, position, nullptr)) return std::nullopt;
  const std::size_t targetEnd = position;
  cursor.seek(position);
  bool holdsECH = false;
  while (!cursor.atEnd()) {
    const auto key = cursor.readBigEndianUInt16();
    const auto length = key ? cursor.readBigEndianUInt16() : std::nullopt;
    if (!length || !cursor.skipBytes(*length)) return std::nullopt;
    holdsECH = holdsECH || *key == kSvcParamECH;
  }
  if (!holdsECH) return std::nullopt;
  Bytes out(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(targetEnd));
  cursor.seek(targetEnd);
  while (!cursor.atEnd()) {
    const std::size_t parameterStart = cursor.position();
    const std::uint16_t key = *cursor.readBigEndianUInt16();
    const std::uint16_t length = *cursor.readBigEndianUInt16();
    cursor.skipBytes(length);
    if (key == kSvcParamECH) continue;
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(parameterStart),
               data.begin() + static_cast<std::ptrdiff_t>(cursor.position()));
  }
  return out;
}

void stripECH(std::vector<DNSMessage::Record>& records) {
  for (auto& record : records) {
    if (record.type != kTypeSVCB && record.type != kTypeHTTPS) continue;
    if (auto data = withoutECHParameter(record.data)) record.data = std::move(*data);
  }
}

}  // namespace

std::optional<DNSMessage> DNSMessage::parse(platform::ByteView bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  ByteCursor cursor(bytes);
  DNSMessage message;
  message.id = *cursor.readBigEndianUInt16();
  message.flags = *cursor.readBigEndianUInt16();
  const std::size_t questionCount = *cursor.readBigEndianUInt16();
  const std::size_t answerCount = *cursor.readBigEndianUInt16();
  const std::size_t authorityCount = *cursor.readBigEndianUInt16();
  const std::size_t additionalCount = *cursor.readBigEndianUInt16();

  message.questions.reserve(plausibleCount(questionCount, cursor.remaining(), 5));
  for (std::size_t i = 0; i < questionCount; ++i) {
    Question question;
    std::size_t position = cursor.position();
    if (!readName(bytes, position, &question.name)) return std::nullopt;
    cursor.seek(position);
    const auto type = cursor.readBigEndianUInt16();
    const auto qclass = cursor.readBigEndianUInt16();
    if (!type || !qclass) return std::nullopt;
    question.type = *type;
    question.qclass = *qclass;
    message.questions.push_back(std::move(question));
  }
  if (!readRecords(bytes, cursor, answerCount, message.answers) ||
      !readRecords(bytes, cursor, authorityCount, message.authority) ||
      !readRecords(bytes, cursor, additionalCount, message.additional)) {
    return std::nullopt;
  }
  return message;
}

platform::Bytes DNSMessage::encoded() const {
  const auto tooLong = [](const Record& record) { return record.data.size() > kMaxCount; };
  if (questions.size() > kMaxCount || answers.size() > kMaxCount || authority.size() > kMaxCount ||
      additional.size() > kMaxCount || std::any_of(answers.begin(), answers.end(), tooLong) ||
      std::any_of(authority.begin(), authority.end(), tooLong) ||
      std::any_of(additional.begin(), additional.end(), tooLong)) {
    return {};
  }
  std::size_t size = kHeaderSize;
  for (const auto& question : questions) size += nameSizeEstimate(question.name) + 4;
  for (const auto* section : {&answers, &authority, &additional}) {
    for (const auto& record : *section)
      size += nameSizeEstimate(record.name) + 10 + record.data.size();
  }
  Bytes out;
  out.reserve(size);
  writeUInt16(id, out);
  writeUInt16(flags, out);
  writeUInt16(static_cast<std::uint16_t>(questions.size()), out);
  writeUInt16(static_cast<std::uint16_t>(answers.size()), out);
  writeUInt16(static_cast<std::uint16_t>(authority.size()), out);
  writeUInt16(static_cast<std::uint16_t>(additional.size()), out);
  for (const auto& question : questions) {
    writeName(question.name, out);
    writeUInt16(question.type, out);
    writeUInt16(question.qclass, out);
  }
  writeRecords(answers, out);
  writeRecords(authority, out);
  writeRecords(additional, out);
  return out;
}

DNSMessage DNSMessage::nxdomain() const {
  DNSMessage answer;
  answer.id = id;
  answer.flags = static_cast<std::uint16_t>((flags & 0x7900) | 0x8083);
  answer.questions = questions;
  for (const auto& record : additional) {
    if (record.type == kTypeOPT) answer.additional.push_back(record);
  }
  return answer;
}

bool DNSMessage::holdsECH() const {
  const auto holds = [](const std::vector<Record>& records) {
    return std::any_of(records.begin(), records.end(), [](const Record& record) {
      return (record.type == kTypeSVCB || record.type == kTypeHTTPS) &&
             withoutECHParameter(record.data).has_value();
    });
  };
  return holds(answers) || holds(additional);
}

DNSMessage DNSMessage::withoutECH() const {
  DNSMessage stripped = *this;
  stripECH(stripped.answers);
  stripECH(stripped.additional);
  return stripped;
}

}  // namespace netext::wire
