#pragma once

// The ended screen's layout constants, in points: the stage's height first, then three the
// screen that composes the pieces may use for the room above and below its words.

namespace MarvaneChallengeCards::MVEndedHero {

inline constexpr double stageHeight = 146;
inline constexpr double headRoom = 92;
inline constexpr double wordsRoom = 104;
inline constexpr double cardsRoom = 100;

}  // namespace MarvaneChallengeCards::MVEndedHero
