#pragma once

// The round step key's timing and its short form's choices: a held key steps at once, repeats
// after 0.4 s, then every 0.09 s up to its eleventh repeat at 1.3 s, and every 0.045 s after.
// Times are seconds on the motion clock since the press began.
//
//   token.sleep(StepKeyRules::firstRepeat); … token.sleep(StepKeyRules::waitAfter(n));

#include <cstddef>
#include <string_view>

#include "agent/kit/challenge/challenge_icon.hpp"

namespace MarvaneChallengeCards::StepKeyRules {

inline constexpr double firstRepeat = 0.4;

// The wait after the n-th repeat (from 0).
double waitAfter(std::size_t n);
// When the k-th repeat (from 0) comes.
double repeatAt(std::size_t k);

// The short form: the glyph a symbol name asks for, and the sizes that follow the key's size.
MarvaneDesign::MVChallengeIcon iconForSymbol(std::string_view symbolName);
double iconSizeFor(double size);
bool ringWhenOffFor(double size);

}  // namespace MarvaneChallengeCards::StepKeyRules
