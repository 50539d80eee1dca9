/*
 * Builds the same three parts, silent art, texts and trailing views, into two candidate layouts
 * and shows the row when it fits, else the stack. Every motion number passes through settled() on
 * its way to a modifier, so a NaN or an infinity falls back to the resting look. The jolt moves
 * whichever layout was chosen as one piece.
 */
#include "agent/screens/challenge_page/wide_challenge_result.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

// A motion value that is no number draws as its settled value.
double settled(double value, double rest) { return std::isfinite(value) ? value : rest; }

ui::View resultTexts(const MVWideChallengeResult& head) {
  const MVWideResultMotion& m = head.motion;
  const double scale = settled(m.titleScale, 1);
  // The title scales from the middle of its leading edge, so its left side stays in line with the
  // text below at any scale. The layout priority lets the texts claim width before their
  // neighbours.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
             {mvLineBoxFaced(ui::Text(head.title),
                             {.size = 40, .line = 1.05, .relativeTo = ui::TextStyle::largeTitle})
                  .foregroundStyle(MVColor::text)
                  .fixedSize({.horizontal = false, .vertical = true})
                  .scaleEffect(scale, scale, ui::UnitPoint{0, 0.5})
                  .opacity(settled(m.titleOpacity, 1))
                  .accessibilityAddTraits(ui::AccessibilityTrait::header),
              mvLineBox(ui::Text(head.line),
                        MVLineBox::weighted(MVWeight::extraBold, 16, 1.4, ui::TextStyle::body))
                  .foregroundStyle(MVColor::text2)
                  .fixedSize({.horizontal = false, .vertical = true})
                  .opacity(settled(m.lineOpacity, 1))
                  .offset(0, settled(m.lineY, 0))})
      .layoutPriority(1);
}

// Opacity and offset sit on the whole group, so the trailing views enter together.
ui::View resultRest(const MVWideChallengeResult& head) {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 28}, {head.trailing})
      .opacity(settled(head.motion.restOpacity, 1))
      .offset(0, settled(head.motion.restY, 0));
}

}  // namespace

ui::View MVWideChallengeResult::body(ui::Context&) const {
  const ui::View silentArt = art.accessibilityHidden();
  // Only the width is tested. In the row the texts and the trailing views stay at least 26 + 20 +
  // 26 = 72 apart: the spacer's minimum between two stack gaps.
  return ui::ViewThatFits(
             {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 26},
                         {silentArt, resultTexts(*this), ui::Spacer(20), resultRest(*this)}),
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
                         {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 22},
                                     {silentArt, resultTexts(*this)}),
                          resultRest(*this)})},
             {.vertical = false})
      .offset(settled(motion.jolt, 0), 0);
}

}  // namespace MarvaneChallengePage
