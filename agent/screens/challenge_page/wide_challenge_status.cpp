/*
 * Offers two arrangements of the same stats and trailing view and lets the width choose, the row
 * first. The gaps between stats tighten from 44 to 36 once they stand alone.
 */
#include "agent/screens/challenge_page/wide_challenge_status.hpp"

#include <utility>

namespace MarvaneChallengePage {

namespace {

constexpr double kStatusRowSpacing = 44;
constexpr double kStatusStackedSpacing = 36;
constexpr double kStatusGapLeast = 24;
constexpr double kStatusStackGap = 18;

ui::View statusRow(const MVWideChallengeStatus& status) {
  // A copy, since the spacer and the trailing view are appended to it. The pill stays at least 44
  // + 24 + 44 = 112 from the last stat.
  std::vector<ui::View> members = status.stats;
  members.push_back(ui::Spacer(kStatusGapLeast));
  members.push_back(status.trailing);
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = kStatusRowSpacing},
                    std::move(members));
}

ui::View statusStacked(const MVWideChallengeStatus& status) {
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = kStatusStackGap},
      {ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = kStatusStackedSpacing},
                  status.stats),
       status.trailing});
}

}  // namespace

ui::View MVWideChallengeStatus::body(ui::Context&) const {
  return ui::ViewThatFits({statusRow(*this), statusStacked(*this)}, {.vertical = false});
}

}  // namespace MarvaneChallengePage
