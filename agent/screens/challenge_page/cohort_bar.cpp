/*
 * Turns three counts into segment widths and draws them as plain coloured blocks under one capsule
 * clip. segments() does the arithmetic from a width, and body() calls it with the width that the
 * geometry reader measures.
 */
#include "agent/screens/challenge_page/cohort_bar.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/stone_colors.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kCohortGap = 3;
constexpr double kCohortLeast = 8;
constexpr double kCohortHeight = 10;

}  // namespace

std::vector<MVCohortBar::Segment> MVCohortBar::segments(double width) const {
  const std::pair<int, ui::Color> parts[] = {{standing, MVStoneColor::cleanFace},
                                             {seeds, MVStoneColor::seedBody},
                                             {quiet, MVChallengeInk::barRest}};
  double total = 0;
  std::size_t kept = 0;
  for (const auto& [n, colour] : parts)
    if (n > 0) {
      total += n;
      ++kept;
    }
  const double divisor = total < 2 ? 1 : total;
  const double gaps = kept == 0 ? 0 : kCohortGap * static_cast<double>(kept - 1);
  // A width that is not finite or is smaller than the gaps gives 0 here, and each segment then
  // gets its least width.
  const double room = std::isfinite(width) ? std::max(0.0, width - gaps) : 0;
  std::vector<Segment> out;
  // Counts of 12, 3 and 5 in 206 points leave 200 after two gaps, so the widths are 120, 30 and
  // 50; 98, 1 and 1 give 196, 8 and 8, which overrun.
  for (const auto& [n, colour] : parts)
    if (n > 0) out.push_back({colour, std::max(kCohortLeast, n * room / divisor)});
  return out;
}

ui::View MVCohortBar::body(ui::Context&) const {
  // The closure holds a copy, so it does not depend on this object living until it runs.
  const MVCohortBar bar = *this;
  return ui::GeometryReader([bar](const ui::GeometryProxy& g) {
           std::vector<ui::View> shown;
           for (const Segment& s : bar.segments(g.size.width))
             shown.push_back(ui::View(s.color).frame(s.width, kCohortHeight));
           return ui::HStack({.spacing = kCohortGap}, std::move(shown))
               .fixedSize()
               .frame(g.size.width, kCohortHeight, ui::Alignment::leading())
               .clipShape(ui::Capsule());
         })
      .frame(std::nullopt, kCohortHeight)
      .accessibilityHidden();
}

}  // namespace MarvaneChallengePage
