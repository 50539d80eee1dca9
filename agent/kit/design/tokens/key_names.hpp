#pragma once

// The names the kit shows for keyboard keys. Marvane runs on Linux keyboards, whose keys read
// "Ctrl" and "Enter": the command and return keys a caller may name by their Mac signs or
// symbol names are shown by those words, everywhere a key is drawn or written.
//
//   mvKeyName("⌘")        // "Ctrl"
//   mvKeyName("return")   // "Enter"
//   mvKeyName("k")        // "k": every other key is shown as given

#include <string>
#include <string_view>

namespace MarvaneDesign {

inline std::string mvKeyName(std::string_view key) {
  if (key == "\xE2\x8C\x98" || key == "command") return "Ctrl";  // U+2318
  if (key == "\xE2\x86\xA9" || key == "\xE2\x8F\x8E" || key == "return")
    return "Enter";  // U+21A9, U+23CE
  return std::string(key);
}

}  // namespace MarvaneDesign
