#pragma once

// The ember room's own fixed words: what the mascot's components say on their own behalf,
// as phrases of the string table. The screen that shows a component looks them up and hands
// them to it:
//
//   EmberOutfitTray{.outfits = owned, ..., .words = EmberWords::outfitTray(table)}

#include <array>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"
#include "agent/screens/ember/ember_outfit_tray.hpp"

namespace MarvaneEmber::EmberWords {

// The celebration page's words, from which EmberSceneLabels makes the page's table.
namespace Scene {
inline constexpr std::array<MarvaneCore::Phrase, 9> kStageNames{{
    {"Spark", "The mascot's first stage, as the celebration page names it."},
    {"Flicker", "The mascot's second stage."},
    {"Glow", "The mascot's third stage."},
    {"Flame", "The mascot's fourth stage."},
    {"Blaze", "The mascot's fifth stage."},
    {"Bonfire", "The mascot's sixth stage."},
    {"Beacon", "The mascot's seventh stage."},
    {"Sun", "The mascot's eighth stage."},
    {"Starfire", "The mascot's ninth and last stage."},
}};
inline constexpr MarvaneCore::Phrase kChapterDay{
    "Chapter %lld · Day %lld", "The celebration page: a stage's chapter and the day it begins."};
inline constexpr MarvaneCore::Phrase kDayStreak{"day streak", "Under the number of days in a row."};
inline constexpr MarvaneCore::Phrase kRekindled{"Rekindled",
                                                "The celebration page after a broken streak."};
inline constexpr MarvaneCore::Phrase kDay{"Day %lld", "The celebration page: the day reached."};
inline constexpr MarvaneCore::Phrase kSparkAgain{
    "Day %lld · a spark again", "The celebration page: the first day after a broken streak."};
inline constexpr MarvaneCore::Phrase kYear{"Year %lld",
                                           "The celebration page: a whole year of days."};
}  // namespace Scene

// The outfit tray's title, lines and buttons.
EmberOutfitTrayWords outfitTray(const MarvaneCore::StringTable& table);

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneEmber::EmberWords
