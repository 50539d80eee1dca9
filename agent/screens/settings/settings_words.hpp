#pragma once

// The settings room's own fixed words: what its components say on their own behalf (a
// sealed passcode, the live banner's lines, a placeholder that loads). Each is a phrase of
// the string table, looked up by the screen that shows the component and handed to it:
//
//   MVKeyDigits(code, MVKeyDigits::Size::large, sealed, SettingsWords::sealed(table))
//   MVUsageSkeleton(5, SettingsWords::loading(table))

#include <string>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"

namespace MarvaneSettings::SettingsWords {

// What a sealed passcode is read as.
std::string sealed(const MarvaneCore::StringTable& table);
// The live banner's title, and its line before and after the code is sealed.
std::string newPasscode(const MarvaneCore::StringTable& table);
std::string typeItTwice(const MarvaneCore::StringTable& table);
std::string sealedNow(const MarvaneCore::StringTable& table);
// What a placeholder is read as while its content loads.
std::string loading(const MarvaneCore::StringTable& table);

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneSettings::SettingsWords
