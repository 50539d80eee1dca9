/*
 * Maps an index onto a repeating four-step wave: with amplitude 40 the offsets run 20, 40, 20, 0.
 */
#include "agent/screens/learn/path_rules.hpp"

namespace MarvaneLearn::MVPathWave {

double fraction(std::size_t index) {
  static constexpr double kWave[] = {0.5, 1, 0.5, 0};
  return kWave[index % 4];
}

double offset(std::size_t index, double amplitude) { return amplitude * fraction(index); }

}  // namespace MarvaneLearn::MVPathWave
