/*
 * Draws the mascot on a round tinted disc and derives the photo badge from that same disc. The
 * badge's size follows from the face, and its offset from the badge's size.
 */
#include "agent/screens/profile/ember_disc.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kDiscEmberShare = 0.78;
constexpr double kBadgeRing = 2;
}  // namespace

// The minimum takes over for small faces: 34 gives 14.96, rounded to 15 and raised to 16, whose
// offset is 2 + 4 = 6.
double MVEmberDisc::badgeSize(double face) { return std::max(16.0, std::round(0.44 * face)); }
double MVEmberDisc::badgeOffset(double badge) { return std::round(0.12 * badge) + 4; }

ui::View MVEmberDisc::body(ui::Context&) const {
  return ember.frame(kDiscEmberShare * size, std::nullopt)
      .frame(size, size)
      .background(ui::fill(ui::Circle(), MVColor::brandTint).accessibilityIdentifier("ember-disc"))
      .clipShape(ui::Circle())
      .accessibilityHidden();
}

ui::View mvEmberBadge(double face, ui::Color behind, ui::View ember) {
  // Written as a negated comparison so that a NaN size also yields no badge.
  if (!(face >= MVEmberDisc::badgeFloor)) return ui::EmptyView();
  const double d = MVEmberDisc::badgeSize(face);
  const double o = MVEmberDisc::badgeOffset(d);
  return ui::View(MVEmberDisc{.size = d, .ember = std::move(ember)})
      .padding(kBadgeRing)
      .background(ui::fill(ui::Circle(), behind))
      .offset(o, o)
      .accessibilityIdentifier("ember-badge");
}

}  // namespace MarvaneProfile
