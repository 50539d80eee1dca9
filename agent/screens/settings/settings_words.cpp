/*
 * Holds the fixed phrases as constants, each pairing the English text with a note on where it is
 * used, and resolves one against the caller's string table on each request. No language is
 * remembered here, so a caller that changes tables must ask again.
 */
#include "agent/screens/settings/settings_words.hpp"

namespace MarvaneSettings::SettingsWords {

namespace {

using MarvaneCore::Phrase;

constexpr Phrase kSealed{"Sealed",
                         "Read out for a new passcode once it is hidden: its digits are gone."};
constexpr Phrase kNewPasscode{"Your new passcode",
                              "The title of the banner that shows a passcode just made."};
constexpr Phrase kTypeItTwice{
    "Type it twice in Screen Time Passcode.",
    "The passcode banner's line while the code shows: the system asks for it twice."};
constexpr Phrase kSealedNow{"Sealed now. Duvaz is keeping it.",
                            "The passcode banner's line once the code is hidden; Duvaz is the "
                            "mascot."};
constexpr Phrase kLoading{"Loading", "Read out for a placeholder while a page's data loads."};

}  // namespace

std::string sealed(const MarvaneCore::StringTable& table) { return localized(kSealed, table); }
std::string newPasscode(const MarvaneCore::StringTable& table) {
  return localized(kNewPasscode, table);
}
std::string typeItTwice(const MarvaneCore::StringTable& table) {
  return localized(kTypeItTwice, table);
}
std::string sealedNow(const MarvaneCore::StringTable& table) {
  return localized(kSealedNow, table);
}
std::string loading(const MarvaneCore::StringTable& table) { return localized(kLoading, table); }

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. It is written out by hand: a phrase added above must also be added here, or this list
// will lack it.
const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> kAll{kSealed, kNewPasscode, kTypeItTwice,
                                                     kSealedNow, kLoading};
  return kAll;
}

}  // namespace MarvaneSettings::SettingsWords
