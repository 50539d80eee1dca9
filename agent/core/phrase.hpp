#pragma once

// A text the agent shows: its English form is the key of the string table, and it carries a
// note for whoever translates it, kept beside the key in the catalogue. A module's fixed
// words are Phrases in its words file, with a list of them all for the catalogue:
//
//   constexpr Phrase kClose{"Close", "The sheet's button that closes it."};
//   std::string close(const StringTable& table) { return localized(kClose, table); }

#include <string>
#include <string_view>

#include "agent/core/string_table.hpp"

namespace MarvaneCore {

struct Phrase {
  std::string_view key;
  std::string_view note;
};

// The phrase in the table's language; the English key when the table has none.
inline std::string localized(const Phrase& phrase, const StringTable& bundle) {
  return bundle.find(phrase.key).value_or(std::string(phrase.key));
}

}  // namespace MarvaneCore
