#pragma once

// What making the key account needs besides input and output: its names, a
// random password, and which password a tool's prompt asks for.
//
//   auto password = KeyMaking::password(platform::crypto::randomSecret(16));  // 26 characters
//   auto [shortName, fullName] = KeyMaking::names(taken, fullNamesInUse);

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace MacKey::KeyMaking {

inline constexpr std::string_view shortName = "marvanekey";
inline constexpr std::string_view fullName = "Marvane Key";

// The password alphabet: no i, l, o, I, O, 0 or 1.
inline constexpr std::string_view alphabet =
    "abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t passwordLength = 26;
inline constexpr std::size_t randomBytesNeeded = 16;

// Which password a prompt asks for.
enum class Secret { mine, key };

// The first 16 bytes as one 128-bit number written in base 55 with the
// alphabet as digits, 26 places: every random bit kept, no biased digit.
// Empty when fewer than 16 bytes are given.
platform::crypto::SecretBytes password(platform::ByteView random);

// "marvanekey" gives "Marvane Key"; "marvanekey" followed by a decimal
// integer gives "Marvane Key " and that integer; any other name is its own
// full name.
std::string fullNameFor(std::string_view shortName);

struct Names {
  std::string shortName;
  std::string fullName;

  bool operator==(const Names&) const = default;
};

// The first of "marvanekey", "marvanekey2" … "marvanekey20" that is either
// an earlier key account (same short and full name) or free with a full
// name not in use (compared in lower case); "marvanekey21" when none is.
// `taken` maps short names of existing accounts to their full names.
Names names(const std::map<std::string, std::string>& taken,
            const std::set<std::string>& fullNamesInUse);
std::string shortNameFor(const std::map<std::string, std::string>& taken);

// The prompt at the end of a tool's output: its last line, trimmed of blanks
// and tabs, when it ends with ":" and mentions "password" in any case.
std::optional<std::string> pendingPrompt(std::string_view output);

// Which password the prompt asks for: the key's for "User password:" and
// for prompts naming the key account; the everyday one for prompts naming
// the everyday account; nothing for any other.
std::optional<Secret> secretForPrompt(std::string_view prompt, std::string_view me,
                                      const std::optional<std::string>& myFullName,
                                      std::string_view keyShort);

}  // namespace MacKey::KeyMaking
