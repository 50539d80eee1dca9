/*
 * Each appending method adds to the end of one byte buffer and returns the builder, so a message
 * is a single chain of calls in wire order, taken out at the end by conversion to Bytes or
 * ByteView. Counts, lengths and offsets are written as given and not checked against the content,
 * which lets tests build broken messages as easily as sound ones.
 */
#pragma once

// Builds DNS wire bytes for tests, one field at a time.

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/core/bytes.hpp"

namespace netext::wire::testing {

class DNSWire {
 public:
  DNSWire& u8(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  DNSWire& u16(std::uint16_t value) {
    // High byte first, as DNS requires: 0x1234 becomes 12 34.
    return u8(static_cast<std::uint8_t>(value >> 8)).u8(static_cast<std::uint8_t>(value));
  }
  DNSWire& u32(std::uint32_t value) {
    return u16(static_cast<std::uint16_t>(value >> 16)).u16(static_cast<std::uint16_t>(value));
  }
  DNSWire& raw(std::initializer_list<std::uint8_t> values) {
    bytes_.insert(bytes_.end(), values);
    return *this;
  }
  DNSWire& raw(platform::ByteView values) {
    bytes_.insert(bytes_.end(), values.begin(), values.end());
    return *this;
  }
  DNSWire& text(std::string_view value) {
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
  }
  // A name written in full: "www.example.com" as labels and the root byte.
  DNSWire& name(std::string_view dotted) {
    // An empty name skips the loop and leaves just the root byte. Label lengths are not checked
    // against the limit of 63.
    while (!dotted.empty()) {
      const auto dot = dotted.find('.');
      const auto label = dotted.substr(0, dot);
      u8(static_cast<std::uint8_t>(label.size())).text(label);
      // Without a further dot the rest becomes empty and ends the loop; a trailing dot does the
      // same, so "a.b." and "a.b" give equal bytes.
      dotted = dot == std::string_view::npos ? std::string_view() : dotted.substr(dot + 1);
    }
    return u8(0);
  }
  DNSWire& pointer(std::uint16_t offset) {
    // The two top bits mark a pointer, and the offset counts from the start of the message: 12
    // becomes C0 0C.
    return u16(static_cast<std::uint16_t>(0xC000 | offset));
  }
  DNSWire& header(std::uint16_t id, std::uint16_t flags, std::uint16_t questions,
                  std::uint16_t answers, std::uint16_t authority, std::uint16_t additional) {
    return u16(id).u16(flags).u16(questions).u16(answers).u16(authority).u16(additional);
  }
  // A record's type, class, TTL and data length.
  DNSWire& recordHead(std::uint16_t type, std::uint16_t length, std::uint16_t rclass = 1,
                      std::uint32_t ttl = 300) {
    // The wire order differs from the parameter order, where the length comes second. The caller
    // writes the owner name before this and the data after it.
    return u16(type).u16(rclass).u32(ttl).u16(length);
  }

  std::size_t size() const { return bytes_.size(); }
  const platform::Bytes& bytes() const { return bytes_; }
  operator const platform::Bytes&() const { return bytes_; }  // NOLINT
  operator platform::ByteView() const { return bytes_; }      // NOLINT

 private:
  platform::Bytes bytes_;
};

}  // namespace netext::wire::testing
