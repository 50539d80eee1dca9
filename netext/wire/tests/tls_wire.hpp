#pragma once

// Builds TLS ClientHello bytes for tests: extensions, the hello body, the handshake message
// and the records that carry it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/bytes.hpp"

namespace netext::wire::testing {

inline void putU8(platform::Bytes& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
}
inline void putU16(platform::Bytes& out, std::size_t value) {
  putU8(out, value >> 8);
  putU8(out, value);
}
inline void putU24(platform::Bytes& out, std::size_t value) {
  putU8(out, value >> 16);
  putU16(out, value & 0xFFFF);
}
inline void putText(platform::Bytes& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

struct TLSExtension {
  std::uint16_t type;
  platform::Bytes data;
};

// server_name with entries of (name type, name bytes).
inline TLSExtension serverNameExtension(
    const std::vector<std::pair<std::uint8_t, std::string>>& entries) {
  platform::Bytes list;
  for (const auto& [type, name] : entries) {
    putU8(list, type);
    putU16(list, name.size());
    putText(list, name);
  }
  platform::Bytes data;
  putU16(data, list.size());
  data.insert(data.end(), list.begin(), list.end());
  return {0, data};
}

inline TLSExtension serverNameExtension(const std::string& host) {
  return serverNameExtension({{0, host}});
}

inline TLSExtension alpnExtension(const std::vector<std::string>& protocols) {
  platform::Bytes list;
  for (const auto& protocol : protocols) {
    putU8(list, protocol.size());
    putText(list, protocol);
  }
  platform::Bytes data;
  putU16(data, list.size());
  data.insert(data.end(), list.begin(), list.end());
  return {16, data};
}

// The body of a ClientHello as a browser sends it: version, random, a 32-byte session id, a
// few cipher suites, the null compression method, then the extensions (none at all when
// `withExtensions` is false).
inline platform::Bytes clientHelloBody(const std::vector<TLSExtension>& extensions,
                                       bool withExtensions = true) {
  platform::Bytes body;
  putU16(body, 0x0303);
  for (int i = 0; i < 32; ++i) putU8(body, i * 7);
  putU8(body, 32);
  for (int i = 0; i < 32; ++i) putU8(body, 0xA0 + i);
  const std::uint16_t suites[] = {0x1301, 0x1302, 0x1303, 0xC02B, 0xC02F, 0xC02C, 0xC030, 0xCCA9};
  putU16(body, sizeof(suites));
  for (const auto suite : suites) putU16(body, suite);
  putU8(body, 1);
  putU8(body, 0);
  if (!withExtensions) return body;
  platform::Bytes block;
  for (const auto& extension : extensions) {
    putU16(block, extension.type);
    putU16(block, extension.data.size());
    block.insert(block.end(), extension.data.begin(), extension.data.end());
  }
  putU16(body, block.size());
  body.insert(body.end(), block.begin(), block.end());
  return body;
}

// A handshake message: type, 24-bit length, body.
inline platform::Bytes handshake(const platform::Bytes& body, std::uint8_t type = 1) {
  platform::Bytes out;
  putU8(out, type);
  putU24(out, body.size());
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// One TLS record carrying the fragment.
inline platform::Bytes record(const platform::Bytes& fragment, std::uint8_t contentType = 22) {
  platform::Bytes out{contentType, 3, 1};
  putU16(out, fragment.size());
  out.insert(out.end(), fragment.begin(), fragment.end());
  return out;
}

// The handshake message cut into records of at most `maxFragment` bytes.
inline platform::Bytes records(const platform::Bytes& message, std::size_t maxFragment = 16384) {
  platform::Bytes out;
  for (std::size_t at = 0; at < message.size(); at += maxFragment) {
    const std::size_t n = std::min(maxFragment, message.size() - at);
    const auto piece = record(platform::Bytes(message.begin() + static_cast<long>(at),
                                              message.begin() + static_cast<long>(at + n)));
    out.insert(out.end(), piece.begin(), piece.end());
  }
  return out;
}

// A typical browser hello for the host: server name, ALPN h2 and http/1.1, and the usual other
// extensions (groups, signature algorithms, key share, versions, padding).
inline platform::Bytes typicalClientHello(const std::string& host) {
  std::vector<TLSExtension> extensions;
  extensions.push_back({0x0a0a, {}});  // GREASE
  extensions.push_back(serverNameExtension(host));
  extensions.push_back({23, {}});       // extended master secret
  extensions.push_back({0xff01, {0}});  // renegotiation info
  extensions.push_back({10, {0, 8, 0x0a, 0x0a, 0, 0x1d, 0, 0x17, 0, 0x18}});  // groups
  extensions.push_back({11, {1, 0}});                                         // point formats
  extensions.push_back({35, {}});                                             // session ticket
  extensions.push_back(alpnExtension({"h2", "http/1.1"}));
  extensions.push_back({5, {1, 0, 0, 0, 0}});                  // status request
  extensions.push_back({13, {0, 8, 4, 3, 8, 4, 4, 1, 5, 3}});  // signature algorithms
  extensions.push_back({18, {}});                              // signed certificate times
  platform::Bytes keyShare;
  putU16(keyShare, 36);
  putU16(keyShare, 0x001d);
  putU16(keyShare, 32);
  for (int i = 0; i < 32; ++i) putU8(keyShare, i);
  extensions.push_back({51, keyShare});
  extensions.push_back({45, {1, 1}});                   // psk modes
  extensions.push_back({43, {4, 3, 4, 3, 3}});          // supported versions
  extensions.push_back({27, {2, 0, 2}});                // certificate compression
  extensions.push_back({21, platform::Bytes(200, 0)});  // padding
  return records(handshake(clientHelloBody(extensions)));
}

}  // namespace netext::wire::testing
