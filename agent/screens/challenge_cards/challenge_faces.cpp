/*
 * Lays out the faces with negative spacing and gives earlier ones a higher z-index, so that they
 * cover the later ones.
 */
#include "agent/screens/challenge_cards/challenge_faces.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kFaceRing = 2;

// A NaN, infinite or negative size becomes 0, so no such value reaches a frame or the spacing.
double faceSide(double size) { return std::isfinite(size) && size > 0 ? size : 0; }
}  // namespace

// For a size of 28, 0.32 × 28 = 8.96, which rounds to 9 points.
double MVChallengeFaces::overlap(double size) { return std::round(0.32 * faceSide(size)); }

ui::View MVChallengeFaces::body(ui::Context&) const {
  const double side = faceSide(size);
  // Without a `face` callback nothing is drawn, and a negative count or limit gives 0, which keeps
  // the cast in `reserve` valid.
  const int shown = face ? std::max(0, std::min(count, limit)) : 0;
  std::vector<ui::View> faces;
  faces.reserve(static_cast<std::size_t>(shown));
  for (int i = 0; i < shown; ++i)
    faces.push_back(face(i)
                        .frame(side, side)
                        .background(ui::fill(ui::Circle(), MVColor::surface)
                                        .frame(side + 2 * kFaceRing, side + 2 * kFaceRing))
                        .zIndex(static_cast<double>(limit) - i)
                        .id(i));
  return ui::HStack({.spacing = -overlap(side)}, std::move(faces)).accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
