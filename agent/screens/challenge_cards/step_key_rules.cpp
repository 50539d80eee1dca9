/*
 * Works out a held key's repeat times and a key's look from plain numbers, keeping no state. The
 * timing functions share one threshold and one pair of waits, so repeatAt(k) is the first delay
 * plus waitAfter(0) to waitAfter(k − 1); change them together.
 */
#include "agent/screens/challenge_cards/step_key_rules.hpp"

namespace MarvaneChallengeCards::StepKeyRules {

namespace {
constexpr std::size_t kStepKeySlowRepeats = 10;
constexpr double kStepKeySlowWait = 0.09;
constexpr double kStepKeyFastWait = 0.045;
constexpr double kStepKeyLargeSize = 48;
}  // namespace

double waitAfter(std::size_t n) {
  return n < kStepKeySlowRepeats ? kStepKeySlowWait : kStepKeyFastWait;
}

double repeatAt(std::size_t k) {
  // The cap also keeps the unsigned k − slow from wrapping. For k = 12 it gives 10 slow and 2 fast
  // waits: 0.4 + 0.9 + 0.09 = 1.39 s.
  const std::size_t slow = k < kStepKeySlowRepeats ? k : kStepKeySlowRepeats;
  return firstRepeat + static_cast<double>(slow) * kStepKeySlowWait +
         static_cast<double>(k - slow) * kStepKeyFastWait;
}

// A name without "minus" in it gives the plus, the empty name included.
MarvaneDesign::MVChallengeIcon iconForSymbol(std::string_view symbolName) {
  return symbolName.find("minus") != std::string_view::npos ? MarvaneDesign::MVChallengeIcon::minus
                                                            : MarvaneDesign::MVChallengeIcon::plus;
}

double iconSizeFor(double size) { return size < kStepKeyLargeSize ? 20 : 22; }

bool ringWhenOffFor(double size) { return size >= kStepKeyLargeSize; }

}  // namespace MarvaneChallengeCards::StepKeyRules
