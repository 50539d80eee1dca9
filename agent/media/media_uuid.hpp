#pragma once

#include <string>

namespace MarvaneMedia {

// A new random UUID in its text form: 36 characters, upper-case hexadecimal digits in groups
// of 8, 4, 4, 4 and 12 joined by hyphens. Names staging files, share folders and waiters.
std::string newUuidText();

}  // namespace MarvaneMedia
