#pragma once

// Helpers for tests of the rule bundle: a key pair made for the test run, and a builder of
// bundle files byte by byte, so that tests can make files the writer never would.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "netext/rules/rule_bundle.hpp"
#include "platform/core/bytes.hpp"
#include "platform/crypto/ed25519.hpp"

namespace netext::rules::testing {

struct TestKey {
  platform::crypto::ed25519::KeyPair pair = platform::crypto::ed25519::generateKeyPair();

  platform::Bytes publicKey() const { return {pair.publicKey.begin(), pair.publicKey.end()}; }
  std::vector<platform::Bytes> keys() const { return {publicKey()}; }
  // The body followed by its signature under this key.
  platform::Bytes signedFile(platform::Bytes body) const {
    const auto signature = platform::crypto::ed25519::sign(pair.privateKey.view(), body);
    body.insert(body.end(), signature.begin(), signature.end());
    return body;
  }
};

template <class T>
void putLittle(platform::Bytes& out, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
  }
}

// A bundle body (everything before the signature) built field by field. Sections are placed
// one after the other behind the table unless an entry gives its own offset or length.
struct RawBundle {
  struct Entry {
    std::uint32_t id = 0;
    std::uint32_t count = 0;
    platform::Bytes bytes;
    std::optional<std::uint64_t> offset;  // instead of the packed place
    std::optional<std::uint64_t> length;  // instead of bytes.size()
  };

  std::array<std::uint8_t, 4> magic = RuleBundle::magic;
  std::uint16_t format = RuleBundle::format;
  std::uint64_t rulesVersion = 1;
  std::uint64_t createdAtMs = 0;
  SipHash24 hasher{0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};
  std::optional<std::uint32_t> sectionCount;  // instead of entries.size()
  std::vector<Entry> entries;
  platform::Bytes trailer;  // bytes after the sections

  RawBundle& add(std::uint32_t id, std::uint32_t count, platform::Bytes bytes) {
    entries.push_back(Entry{id, count, std::move(bytes), std::nullopt, std::nullopt});
    return *this;
  }

  platform::Bytes body() const {
    platform::Bytes out(magic.begin(), magic.end());
    putLittle(out, format);
    putLittle(out, std::uint16_t{0});
    putLittle(out, rulesVersion);
    putLittle(out, createdAtMs);
    putLittle(out, hasher.k0);
    putLittle(out, hasher.k1);
    putLittle(out, sectionCount.value_or(static_cast<std::uint32_t>(entries.size())));
    putLittle(out, std::uint32_t{0});
    std::uint64_t at = RuleBundle::headerSize + RuleBundle::tableEntrySize * entries.size();
    for (const auto& entry : entries) {
      putLittle(out, entry.id);
      putLittle(out, entry.count);
      putLittle(out, entry.offset.value_or(at));
      putLittle(out, entry.length.value_or(entry.bytes.size()));
      at += entry.bytes.size();
    }
    for (const auto& entry : entries) out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    out.insert(out.end(), trailer.begin(), trailer.end());
    return out;
  }
};

// Section contents.
inline platform::Bytes hashes(std::initializer_list<std::uint64_t> values) {
  platform::Bytes out;
  for (const auto value : values) putLittle(out, value);
  return out;
}

inline platform::Bytes strings(std::initializer_list<std::string> texts) {
  platform::Bytes out;
  for (const auto& text : texts) {
    putLittle(out, static_cast<std::uint16_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
  }
  return out;
}

// One 24-byte address record exactly as given.
struct Record {
  std::uint8_t family = 4;
  std::uint8_t prefix = 8;
  std::uint8_t reason = 2;
  std::uint8_t reserved = 0;
  std::uint16_t low = 0;
  std::uint16_t high = 65535;
  std::array<std::uint8_t, 16> address{};

  static Record v4(std::array<std::uint8_t, 4> a, std::uint8_t prefix, std::uint16_t low = 0,
                   std::uint16_t high = 65535, std::uint8_t reason = 2) {
    Record r;
    r.family = 4;
    r.prefix = prefix;
    r.low = low;
    r.high = high;
    r.reason = reason;
    std::copy(a.begin(), a.end(), r.address.begin());
    return r;
  }
};

inline platform::Bytes records(std::initializer_list<Record> list) {
  platform::Bytes out;
  for (const auto& r : list) {
    out.push_back(r.family);
    out.push_back(r.prefix);
    out.push_back(r.reason);
    out.push_back(r.reserved);
    putLittle(out, r.low);
    putLittle(out, r.high);
    out.insert(out.end(), r.address.begin(), r.address.end());
  }
  return out;
}

}  // namespace netext::rules::testing
