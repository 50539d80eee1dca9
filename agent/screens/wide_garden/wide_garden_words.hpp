#pragma once

// The words a screen hands to the wide garden's views, looked up in the interface language:
//
//   podium.placeFormat = WideGardenWords::podiumPlace(table);

#include <string>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"

namespace MarvaneWideGarden::WideGardenWords {

// A podium column's spoken label: the place number, the name and the days, by position.
std::string podiumPlace(const MarvaneCore::StringTable& table);

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneWideGarden::WideGardenWords
