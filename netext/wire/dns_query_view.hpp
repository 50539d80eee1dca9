#pragma once

// A DNS query of the common shape read in place, without allocating, and the NXDOMAIN answer to
// it written into a buffer of the caller's: the DNS proxy's quick way for refused names.
//
//   DNSQueryView::NameText text;
//   if (const auto query = DNSQueryView::read(datagram, text)) {
//     const std::size_t length = query->writeNXDOMAIN(reply);  // 0: does not fit
//   }
//
// The common shape: a query (QR clear) with exactly one question whose name is written out in
// plain ASCII labels (no compression), no answer or authority records, and at most one
// additional record, an OPT record owned by the root. Bytes after it are ignored, as the full
// reader ignores them. Anything else reads as none, and the caller takes the general way
// (DNSMessage), which handles every message; for a query of the common shape both ways give
// the same name and the same answer bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/core/bytes.hpp"

namespace netext::wire {

struct DNSQueryView {
  // The question's name as the full reader gives it: the labels joined by ".", case kept.
  using NameText = std::array<char, 256>;

  std::uint16_t id = 0;
  std::uint16_t flags = 0;
  std::uint16_t type = 0;
  std::uint16_t qclass = 0;
  // The question's name, in the caller's NameText.
  std::string_view name;
  // The question as on the wire (name, type, class), and the OPT record (empty when none).
  platform::ByteView question;
  platform::ByteView opt;

  // The query in `bytes` when it has the common shape; `text` holds the name afterwards.
  static std::optional<DNSQueryView> read(platform::ByteView bytes, NameText& text) noexcept;

  // Writes the NXDOMAIN answer (as DNSMessage::nxdomain() makes it) into `out` and returns its
  // length; 0 when it does not fit.
  std::size_t writeNXDOMAIN(std::span<std::uint8_t> out) const noexcept;
};

}  // namespace netext::wire
