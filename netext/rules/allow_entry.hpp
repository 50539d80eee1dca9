#pragma once

#include <array>
#include <string_view>

namespace netext::rules {

// Keeps too-wide entries out of the user's allow list: an entry may never open a whole
// top-level domain or a whole country registry zone such as "co.uk".
struct AllowEntry {
  // Second-level labels under which country registries sell names.
  static constexpr std::array<std::string_view, 33> registryLabels = {
      "co",   "com", "net", "org",  "gov", "edu", "ac",  "ne",     "or",  "go",   "gob",
      "gouv", "mil", "nic", "ltd",  "plc", "sch", "nhs", "police", "res", "info", "biz",
      "nom",  "int", "web", "firm", "gen", "ind", "idv", "lg",     "ad",  "ed",   "gr"};

  // False for fewer than two labels (empty labels ignored), and for exactly two labels made of
  // a registry label and a two-character country label; true otherwise.
  static bool isAcceptable(std::string_view entry);
};

}  // namespace netext::rules
