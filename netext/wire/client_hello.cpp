/*
 * Reads a TLS ClientHello from the raw first bytes of a connection, in two stages. parse walks the
 * records, gathers their fragments until the length in the handshake header is covered, and hands
 * exactly that body to readBody. readBody steps over the fixed fields and passes each server_name
 * or ALPN extension to its reader, which fills the shared ClientHello. Each nested length gets its
 * own ByteCursor, so an inner field cannot read past the block that holds it. Inside the body a
 * short read means malformed, since the body is already complete; only parse answers needsMore.
 */
#include "netext/wire/client_hello.hpp"

#include <algorithm>
#include <string_view>

#include "netext/wire/byte_cursor.hpp"
#include "netext/wire/host_name.hpp"
#include "platform/text/unicode.hpp"

namespace netext::wire {
namespace {

using platform::ByteView;
using Issue = ClientHello::ParseIssue;

constexpr std::uint8_t kContentHandshake = 22;
constexpr std::uint8_t kHandshakeClientHello = 1;
constexpr std::size_t kRecordHeaderSize = 5;
constexpr std::size_t kHandshakeHeaderSize = 4;
constexpr std::uint16_t kExtensionServerName = 0;
constexpr std::uint16_t kExtensionALPN = 16;
constexpr std::uint8_t kNameTypeHostName = 0;

std::string_view asText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool isAscii(ByteView bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b >= 0x80; });
}

// The bytes as UTF-8 text, ill-formed sequences replaced by U+FFFD.
std::string decoded(ByteView bytes) {
  if (isAscii(bytes)) return std::string(asText(bytes));
  return platform::text::repairedUtf8(asText(bytes));
}

// ASCII input is normalised through a stack buffer and copied out, because the result may point
// into that buffer. Other input has its UTF-8 repaired first. None when the name does not
// normalise.
std::optional<std::string> normalisedHost(ByteView bytes) {
  if (isAscii(bytes)) {
    HostName::Buffer buffer;
    const auto host = HostName::normalised(asText(bytes), buffer);
    if (!host) return std::nullopt;
    return std::string(*host);
  }
  return HostName::normalised(platform::text::repairedUtf8(asText(bytes)));
}

// A 16-bit length and that many bytes.
std::optional<ByteView> readVector16(ByteCursor& cursor) {
  const auto length = cursor.readBigEndianUInt16();
  if (!length) return std::nullopt;
  return cursor.readBytes(*length);
}

std::optional<ByteView> readVector8(ByteCursor& cursor) {
  const auto length = cursor.readUInt8();
  if (!length) return std::nullopt;
  return cursor.readBytes(*length);
}

bool readServerName(ByteView data, ClientHello& hello) {
  ByteCursor extension(data);
  const auto list = readVector16(extension);
  if (!list) return false;
  ByteCursor entries(*list);
  while (!entries.atEnd()) {
    const auto type = entries.readUInt8();
    const auto name = type ? readVector16(entries) : std::nullopt;
    if (!name) return false;
    // A name that fails to normalise leaves serverName unset, so a later host_name entry can still
    // fill it. Once set, it is kept.
    if (*type == kNameTypeHostName && !hello.serverName) hello.serverName = normalisedHost(*name);
  }
  return true;
}

bool readALPN(ByteView data, ClientHello& hello) {
  ByteCursor extension(data);
  const auto list = readVector16(extension);
  if (!list) return false;
  ByteCursor entries(*list);
  while (!entries.atEnd()) {
    const auto name = readVector8(entries);
    if (!name) return false;
    hello.alpn.push_back(decoded(*name));
  }
  return true;
}

// The ClientHello body after the handshake header; none when anything in it runs short.
std::optional<ClientHello> readBody(ByteView body) {
  ByteCursor cursor(body);
  // 2 version bytes plus 32 random bytes.
  if (!cursor.skipBytes(34)) return std::nullopt;  // legacy version and random
  if (!readVector8(cursor)) return std::nullopt;   // legacy session id
  if (!readVector16(cursor)) return std::nullopt;  // cipher suites
  if (!readVector8(cursor)) return std::nullopt;   // compression methods
  ClientHello hello;
  // A hello may end after the compression methods; having no extensions is not an error.
  if (cursor.atEnd()) return hello;
  const auto block = readVector16(cursor);
  if (!block) return std::nullopt;
  ByteCursor extensions(*block);
  while (!extensions.atEnd()) {
    const auto type = extensions.readBigEndianUInt16();
    const auto data = type ? readVector16(extensions) : std::nullopt;
    if (!data) return std::nullopt;
    switch (*type) {
      case kExtensionServerName:
        if (!readServerName(*data, hello)) return std::nullopt;
        break;
      case kExtensionALPN:
        if (!readALPN(*data, hello)) return std::nullopt;
        break;
      default:
        if (*type == ClientHello::encryptedClientHelloType) hello.encryptedClientHello = true;
        break;
    }
  }
  return hello;
}

}  // namespace

std::variant<ClientHello, ClientHello::ParseIssue> ClientHello::parse(platform::ByteView bytes) {
  // The handshake usually fits in its first record and is read in place; it is copied only
  // when it spans records.
  ByteView handshake;
  platform::Bytes joined;
  bool headerRead = false;
  std::size_t needed = 0;
  std::size_t offset = 0;
  for (;;) {
    // Also reached when every record so far was complete but the handshake message needs another
    // one.
    if (offset >= bytes.size()) return Issue::needsMore;
    const std::size_t left = bytes.size() - offset;
    if (bytes[offset] != kContentHandshake) return Issue::notTLS;
    if (left < 3) return Issue::needsMore;
    if (bytes[offset + 1] != 3) return Issue::notTLS;
    if (left < kRecordHeaderSize) return Issue::needsMore;
    const std::size_t length = (std::size_t{bytes[offset + 3]} << 8) | bytes[offset + 4];
    offset += kRecordHeaderSize;
    // Checked before waiting for the fragment, so an oversized length is refused without buffering
    // for it.
    if (length > maxFragmentLength) return Issue::malformed;
    if (bytes.size() - offset < length) return Issue::needsMore;
    const ByteView fragment = bytes.subspan(offset, length);
    offset += length;
    // An empty fragment leaves both empty, so the next one is still read in place.
    if (handshake.empty() && joined.empty()) {
      handshake = fragment;
    } else {
      if (joined.empty()) joined.assign(handshake.begin(), handshake.end());
      joined.insert(joined.end(), fragment.begin(), fragment.end());
      // The view is taken again after each insert, which may have moved the storage of joined.
      handshake = joined;
    }
    if (!headerRead) {
      // The 4-byte header can itself be split over records, so nothing is judged until all of it
      // is here.
      if (handshake.size() < kHandshakeHeaderSize) continue;
      if (handshake[0] != kHandshakeClientHello) return Issue::notClientHello;
      // A 24-bit big-endian length that excludes the header: 00 01 FC gives 508, so needed becomes
      // 512.
      const std::size_t bodyLength =
          (std::size_t{handshake[1]} << 16) | (std::size_t{handshake[2]} << 8) | handshake[3];
      if (bodyLength > maxHandshakeLength) return Issue::malformed;
      needed = bodyLength + kHandshakeHeaderSize;
      headerRead = true;
    }
    if (handshake.size() >= needed) break;
  }
  // Cuts off whatever follows the hello in the last fragment, so readBody sees its body alone.
  auto hello = readBody(handshake.subspan(kHandshakeHeaderSize, needed - kHandshakeHeaderSize));
  if (!hello) return Issue::malformed;
  return std::move(*hello);
}

}  // namespace netext::wire
