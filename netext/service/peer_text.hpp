#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace netext::service::PeerText {

// Longest texts taken from a peer, in bytes of UTF-8: a word (an event kind, an operation
// name), a name (a device or account identifier, a host) and a free detail.
inline constexpr std::size_t wordLimit = 64;
inline constexpr std::size_t nameLimit = 256;
inline constexpr std::size_t detailLimit = 512;

// Text that came from another process, made fit to store and to log: every control character
// (C0, DEL, C1 and the line and paragraph separators) and every byte that is not part of valid
// UTF-8 is dropped, and the rest is cut at the last whole character within `maxBytes`. A file
// or log line then never holds a forged line break, terminal escape or unbounded text.
std::string clean(std::string_view text, std::size_t maxBytes);

}  // namespace netext::service::PeerText
