#pragma once

// Arranging requested phrases (calls) on a presentation's cue times into a score: heavier
// calls pick their time first, a phrase shifts by up to 30 ms to avoid a collision, falls back
// to its shorter form, or (when loose) places its notes one by one; what still does not fit is
// dropped. The result holds one piece per cue that starts something new.
//
//   auto score = MVHapticScore::compile(calls, {0, 400, 900}, player.palette());
//   if (auto piece = score.at(cue)) player.play(*piece);

#include <optional>
#include <vector>

#include "agent/kit/moments/haptic_vocabulary.hpp"

namespace MarvaneDesign {

struct MVHapticVoice {
  int weight = 0;
  bool loose = false;
  std::vector<MVHapticStep> steps;
  std::vector<MVHapticVoice> shorterForm;  // none or one

  MVHapticVoice() = default;
  MVHapticVoice(int weight, bool loose, std::vector<MVHapticStep> steps,
                std::optional<MVHapticVoice> shorter = std::nullopt);
  static MVHapticVoice of(int weight, MVHapticGesture gesture, double scale);

  const MVHapticVoice* shorter() const;
  // Every step's scale times the factor, kept within 0…1 (the voice itself for exactly 1).
  MVHapticVoice times(double factor) const;
  // How long the phrase lasts under the palette, after expansion.
  int length(const MVHapticPalette& palette) const;
  friend bool operator==(const MVHapticVoice&, const MVHapticVoice&) = default;
};

struct MVHapticCall {
  int at = 0;
  int cue = 0;
  MVHapticVoice voice;
};

struct MVHapticScore {
  static constexpr int shiftMs = 30;
  static constexpr int maxPart = 10;
  static constexpr int maxDelayMs = 1000;

  // One entry per cue time: the piece to play when that cue is reached, times relative to it.
  std::vector<std::optional<MVHapticPiece>> pieces;

  static MVHapticScore compile(const std::vector<MVHapticCall>& calls,
                               const std::vector<int>& cueTimes, const MVHapticPalette& palette);
  // The piece of a cue, or none (outside the list, or no piece starts there).
  std::optional<MVHapticPiece> at(int index) const;
};

}  // namespace MarvaneDesign
