#pragma once

// A newly made passcode as the key views hold it: in self-wiping memory, shared by the views
// that show it, and split into the characters they show one by one.
//
//   auto code = makeKeyCode("4821");   // held in self-wiping memory

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/secret_bytes.hpp"

namespace MarvaneSettings {

// A passcode in memory that wipes itself when its last holder lets it go.
using MVKeyCode = std::shared_ptr<const platform::crypto::SecretBytes>;

MVKeyCode makeKeyCode(std::string_view code);

// A code's characters (UTF-8 code points), in order: one box or spoken digit each.
std::vector<std::string> keyCharacters(std::string_view code);

}  // namespace MarvaneSettings
