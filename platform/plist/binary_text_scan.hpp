#pragma once

#include "platform/core/bytes.hpp"

namespace platform::plist {

// Whether a binary property list ("bplist00") holds a string object, a
// value or a dictionary key, with a NUL character in it, or has an object
// table this walk cannot follow. libplist cuts ASCII text at a NUL and
// aborts the whole process when asked for UTF-16 text with one, so such
// lists are refused before libplist reads them. False for any other input.
//
// Every object the offset table names is looked at, reachable or not; the
// work is bounded by the size of the input.
bool binaryListHoldsNulText(ByteView bytes);

}  // namespace platform::plist
