/*
 * Looks three fixed phrases up in the caller's string table and lists the same constants for the
 * catalogue, so a lookup and its catalogue entry share one definition.
 */
#include "agent/screens/inbox/inbox_words.hpp"

namespace MarvaneInbox::InboxWords {

namespace {

using MarvaneCore::Phrase;

constexpr Phrase kInboxLoading{"Loading",
                               "Read out for the inbox's placeholder rows while messages load."};
constexpr Phrase kInboxExpanded{"Expanded",
                                "Read out for a help card's header while its section is open."};
constexpr Phrase kInboxCollapsed{"Collapsed",
                                 "Read out for a help card's header while its section is closed."};

}  // namespace

std::string loading(const MarvaneCore::StringTable& table) {
  return localized(kInboxLoading, table);
}
std::string expanded(const MarvaneCore::StringTable& table) {
  return localized(kInboxExpanded, table);
}
std::string collapsed(const MarvaneCore::StringTable& table) {
  return localized(kInboxCollapsed, table);
}

// A phrase added above must be added to this list too, as nothing ties it to the lookups. Built on
// the first call and kept from then on, so the reference stays valid.
const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> kAll{kInboxLoading, kInboxExpanded,
                                                     kInboxCollapsed};
  return kAll;
}

}  // namespace MarvaneInbox::InboxWords
