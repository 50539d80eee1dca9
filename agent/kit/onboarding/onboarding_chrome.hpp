#pragma once

// The chrome of onboarding pages and stories: the playback of a narrated beat, the round
// forward button that fills while the beat plays and nudges when it is done, the four-part
// set-up progress bar and a pager's dots.
//
//   MVBeatButton{std::nullopt, MVBeatPlayback(now, 4200, 0), [&] { next(); }}
//   MVOnboardingProgress{2, 0.25}         // two parts done, the third a quarter filled
//   MVPagerDots{5, 2}                     // "3 of 5"
//
// Dates are seconds on the motion clock the views are drawn by (the interface layer's clock).

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// When a beat started, how long it runs (ms; 0 or less: no length) and how much of it already
// counted as played at its start; `full` reads as completely played whatever the times say.
struct MVBeatPlayback {
  double start = 0;
  double end = 0;
  double skip = 0;
  bool full = false;

  MVBeatPlayback() = default;
  MVBeatPlayback(double start, double end, double skip) : start(start), end(end), skip(skip) {}
  friend bool operator==(const MVBeatPlayback&, const MVBeatPlayback&) = default;

  static const MVBeatPlayback& played();
  static constexpr double nudgeLength = 1000;
  static constexpr double nudgeReach = 7;

  // The played fraction at `date`, 0 … 1.
  double progress(double date) const;
  // end − skip, or none for a beat without length.
  std::optional<double> length() const;
  // Two forward bumps within the second after the fill completed, the first the larger.
  static double nudge(double afterMs);
};

// The fill and width animation of the onboarding chrome.
const ui::Animation& mvFillCurve();

// The button's face filled from the leading edge by `played` (0 … 1), over its lip.
ui::ButtonStyle MVBeatButtonStyle(double played);

// A 64-point circle that widens to its one subview's natural width as `widen` goes to 1.
struct MVWidenLayout final : ui::Layout {
  double widen = 0;
  explicit MVWidenLayout(double widen) : widen(widen) {}
  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;
};

struct MVBeatButton {
  std::optional<std::string> label;
  MVBeatPlayback playback;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

// Four equal segments: those before `part` full, `part` filled by `fraction`, the rest empty.
struct MVOnboardingProgress {
  std::optional<int> part;
  double fraction = 0;

  ui::View body(ui::Context& ctx) const;
  // The spoken value: the whole progress as a percentage rounded half away from zero, " %".
  std::string spokenValue() const;
};

// One dot per page, the current one a wide pill. A negative count shows no dots.
struct MVPagerDots {
  int count = 0;
  int current = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
