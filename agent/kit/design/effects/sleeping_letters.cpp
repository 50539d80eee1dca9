/*
 * Draws the trail as a pure function of time: the timeline's clock gives each letter a phase, and
 * the phase alone gives its size, opacity and offset. Nothing is stored between frames, so any
 * moment can be computed by itself.
 */
#include "agent/kit/design/effects/sleeping_letters.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

MVZzzLetter zzzLetterAtPhase(double p) {
  // The letter fades in over the first 15% of the cycle and out over the rest. At phase 0.5 the
  // opacity is 0.55, the size 15.5 and the height 32 points above the start.
  const double rising = p < 0.15 ? p / 0.15 : (1 - p) * 1.1;
  return {11 + 9 * p, std::clamp(rising, 0.0, 1.0), 26 * p + 5 * std::sin(6.2 * p), -64 * p};
}

MVZzzLetter zzzLetter(int index, double seconds) {
  const double cycle = index / 3.0 + seconds / 3.3;
  // Dropping the whole cycles keeps the phase from 0 up to 1. Letter 2 at 3.3 seconds is at 1.667
  // cycles, so at phase 0.667.
  return zzzLetterAtPhase(cycle - std::floor(cycle));
}

namespace {

// A "z" in the display face at a size that does not follow the reader's text size.
ui::View letter(const std::string& face, double size) {
  return ui::Text("z").font(mvFont(face, size)).foregroundStyle(MVColor::moon);
}

}  // namespace

ui::View MVZzz::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  // Stays empty while inactive; the frame below is applied all the same.
  ui::View content;
  if (active && ctx.environment().reduceMotion) {
    content =
        ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 2},
                   {letter(face, 12).opacity(0.5), letter(face, 16).opacity(0.4).offset(0, -8)});
  } else if (active) {
    // The motion clock is shared by every view, so all trails show the same letters.
    content =
        ui::TimelineView(ui::TimelineSchedule::animation(), [face](const ui::TimelineContext& t) {
          std::vector<ui::View> letters;
          for (int i = 0; i < 3; ++i) {
            const MVZzzLetter l = zzzLetter(i, t.date);
            letters.push_back(letter(face, l.size).opacity(l.opacity).offset(l.x, l.y));
          }
          return ui::ZStack(std::move(letters));
        });
  }
  return content.frame(60, 80, ui::Alignment::bottomLeading())
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
