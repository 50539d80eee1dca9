#include "agent/kit/wide/wide_dots.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kTick = 0.05;  // seconds between redraws
constexpr double kStep = 0.33;  // how far each dot follows the one before it
constexpr double kDim = 0.35;

}  // namespace

bool MVWideDots::lit(int index, double t, bool reduceMotion) {
  if (reduceMotion) return index == 0;
  return std::fmod(t - kStep * index, 1.0) < 0.5;
}

ui::View MVWideDots::body(ui::Context& ctx) const {
  const bool still = ctx.environment().reduceMotion;
  const double side = size;
  // The schedule starts when the indicator is first built and keeps that start after.
  static constexpr ui::StateKey<double> kStart{"start"};
  const double start = ctx.state(kStart, ctx.clock() ? ctx.clock()->now() : 0).get();
  return ui::TimelineView(ui::TimelineSchedule::periodic(start, kTick),
                          [still, side](const ui::TimelineContext& tick) {
                            const double t = tick.wallDate.secondsSince2001();
                            std::vector<ui::View> dots;
                            for (int i = 0; i < 3; ++i)
                              dots.push_back(ui::fill(ui::Circle(), MVColor::brand)
                                                 .frame(side, side)
                                                 .opacity(lit(i, t, still) ? 1 : kDim)
                                                 .id(i));
                            return ui::HStack({.spacing = 0.6 * side}, std::move(dots));
                          })
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
