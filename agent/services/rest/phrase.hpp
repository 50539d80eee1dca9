#pragma once

// A text the agent shows: its English form is the key of the string table, and it carries a
// note for whoever translates it, kept beside the key in the catalogue.

#include <string>
#include <string_view>

#include "agent/core/string_table.hpp"

namespace MarvaneRest {

struct Phrase {
  std::string_view key;
  std::string_view note;
};

// The phrase in the table's language; the English key when the table has none.
inline std::string localized(const Phrase& phrase, const MarvaneCore::StringTable& bundle) {
  return bundle.find(phrase.key).value_or(std::string(phrase.key));
}

}  // namespace MarvaneRest
