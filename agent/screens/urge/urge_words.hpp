#pragma once

// The urge room's own fixed words: what its components offer on their own behalf (the share
// line's two ways out on a desktop that has no share sheet). Each is a phrase of the string
// table, looked up by the screen that shows the component and handed to it:
//
//   MVShareLine{.text = invite, .copyLabel = UrgeWords::copy(table),
//               .mailLabel = UrgeWords::email(table), ...}

#include <string>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"

namespace MarvaneUrge::UrgeWords {

// The share line's button that puts the text on the clipboard.
std::string copy(const MarvaneCore::StringTable& table);
// Its button that opens the mail program with the text.
std::string email(const MarvaneCore::StringTable& table);

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneUrge::UrgeWords
