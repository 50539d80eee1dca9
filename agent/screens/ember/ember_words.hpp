#pragma once

// The ember room's own fixed words: what the mascot's components say on their own behalf,
// as phrases of the string table. The screen that shows a component looks them up and hands
// them to it:
//
//   EmberOutfitTray{.outfits = owned, ..., .words = EmberWords::outfitTray(table)}

#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"
#include "agent/screens/ember/ember_outfit_tray.hpp"

namespace MarvaneEmber::EmberWords {

// The outfit tray's title, lines and buttons.
EmberOutfitTrayWords outfitTray(const MarvaneCore::StringTable& table);

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneEmber::EmberWords
