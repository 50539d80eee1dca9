#pragma once

// The inbox room's own fixed words: what its components say on their own behalf (a card
// that opens and closes, a list that loads). Each is a phrase of the string table, looked up
// by the screen that shows the component and handed to it:
//
//   MVInboxSkeleton{.rows = 4, .label = InboxWords::loading(table)}

#include <string>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"

namespace MarvaneInbox::InboxWords {

// What a placeholder list is read as while its messages load.
std::string loading(const MarvaneCore::StringTable& table);
// What a disclosure card's header is read as while its section is open, and while closed.
std::string expanded(const MarvaneCore::StringTable& table);
std::string collapsed(const MarvaneCore::StringTable& table);

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneInbox::InboxWords
