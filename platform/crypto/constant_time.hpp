#pragma once

#include "platform/core/bytes.hpp"

namespace platform::crypto {

// Whether a and b hold the same bytes, taking the same time wherever they
// differ, for comparing secrets, digests of secrets and tags. Views of
// different lengths are unequal (lengths are not treated as secret).
bool constantTimeEqual(ByteView a, ByteView b) noexcept;

}  // namespace platform::crypto
