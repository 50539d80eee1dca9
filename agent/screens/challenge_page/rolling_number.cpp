/*
 * Turns a roll's progress into two placed, faded texts: frame() does the arithmetic and body()
 * draws just the texts whose flags it sets.
 */
#include "agent/screens/challenge_page/rolling_number.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "agent/kit/challenge/parts/ease_curve.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

MVRollingNumber::Frame MVRollingNumber::frame() const {
  // A progress that is no number would move the texts by NaN: it shows the roll's end.
  const double progress = std::isfinite(p) ? p : 1;
  const double q = std::min(progress, 1.0);
  // The curve gets the uncapped progress, the fades the capped q. At 0.5 the old text sits at -11
  // with opacity 0.5.
  const double e = MVEaseCurve::back(progress, kBounce);
  Frame f;
  f.showsFrom = progress < 1;
  f.fromOffset = progress <= 0 ? 0 : -kTravel * q;
  f.fromOpacity = progress <= 0 ? 1 : 1 - q;
  f.showsTo = progress > 0;
  f.toOffset = kTravel * (1 - e);
  f.toOpacity = std::max(0.0, q);
  return f;
}

// The spoken label stays `from` until the progress reaches 1, so a half-rolled figure is read as
// the old one.
ui::View MVRollingNumber::body(ui::Context&) const {
  const Frame f = frame();
  std::vector<ui::View> texts;
  if (f.showsFrom) texts.push_back(ui::Text(from).offset(0, f.fromOffset).opacity(f.fromOpacity));
  if (f.showsTo) texts.push_back(ui::Text(to).offset(0, f.toOffset).opacity(f.toOpacity));
  return ui::ZStack(std::move(texts))
      .font(font)
      .foregroundStyle(color)
      .lineLimit(1)
      .clipped()
      .accessibilityElement()
      .accessibilityLabel(f.showsFrom ? from : to);
}

}  // namespace MarvaneChallengePage
