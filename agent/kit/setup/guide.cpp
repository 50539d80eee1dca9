/*
 * Draws a card of set-up instructions and the pieces that fill it. The card stacks a heading, the
 * caller's steps, an optional status line and the caller's footer, and takes steps and footer as
 * ready views, so the step, waiting, foot and click-list types plug in without the card knowing
 * them. Those types draw from their fields; the click list also keeps state, a count of ticked
 * rows, which a task keyed on the phase moves forward or resets and clickMark turns into a mark
 * for each row.
 */
#include "agent/kit/setup/guide.hpp"

#include <memory>

#include "agent/kit/design/controls/emphasis_text.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/setup/internal/setup_text.hpp"
#include "agent/kit/wide/wide_dots.hpp"
#include "agent/kit/wide/wide_link_style.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneDesign {

using setup_internal::kWraps;

namespace {

// Fixing the vertical axis alone lets the text wrap to the width it gets and keep its full height,
// so a long sentence isn't cut off in a tight card.
ui::View caption(const std::string& text, ui::Color color) {
  return mvTextStyle(ui::Text(text), MVTextStyle::caption).foregroundStyle(color).fixedSize(kWraps);
}

// A figure keeps its own outline, while the disc style clips the lead to a circle, so artwork that
// reaches the corners is cut there. Both are hidden from accessibility, which leaves the title
// beside them to carry the meaning.
ui::View leadView(const ui::View& lead, MVWideGuide::LeadStyle style) {
  if (style == MVWideGuide::LeadStyle::figure)
    return lead.frame(MVWideGuideMetrics::figureWidth, MVWideGuideMetrics::figureHeight)
        .accessibilityHidden();
  return lead.frame(MVWideGuideMetrics::discSize, MVWideGuideMetrics::discSize)
      .background(ui::fill(ui::Circle(), MVColor::brandTint))
      .clipShape(ui::Circle())
      .accessibilityHidden();
}

ui::View statusLine(const MVWideGuideStatus& status) {
  const bool done = status.kind == MVWideGuideStatus::Kind::done;
  ui::View sign =
      done
          ? ui::Symbol("checkmark.circle.fill").foregroundStyle(MVColor::leaf).accessibilityHidden()
          : ui::View(MVWideDots{.size = 5});
  // Sign and text become one accessibility element, and the checkmark is hidden, so the sentence
  // itself has to say whether the wait is over.
  return ui::HStack({.spacing = 8}, {sign, caption(status.text, MVColor::text2)})
      .padding({.top = 10, .leading = 12, .bottom = 10, .trailing = 12})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::RoundedRectangle(12), done ? MVColor::leafTint : MVColor::page))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::updatesFrequently);
}

}  // namespace

ui::View MVWideGuide::body(ui::Context& ctx) const {
  std::vector<ui::View> texts;
  if (eyebrow) texts.push_back(caption(*eyebrow, MVColor::text3));
  // The title's face depends on the language in the environment, so it is looked up each time the
  // body is built.
  const std::string face = displayFontName(ctx.environment().get<appLanguage>());
  texts.push_back(ui::Text(title)
                      .font(mvFont(face, 20, ui::TextStyle::title))
                      .foregroundStyle(MVColor::text)
                      .fixedSize(kWraps)
                      .accessibilityAddTraits(ui::AccessibilityTrait::header));
  if (subtitle) texts.push_back(caption(*subtitle, MVColor::text3));

  const auto leading = ui::HorizontalAlignment::leading();
  // Steps and footer get stacks of their own, so a group of several views is spaced by 8 while the
  // card's sections stay 14 apart. The order of the pushes is the order on screen, which puts the
  // status between steps and footer.
  std::vector<ui::View> parts{
      ui::HStack({.spacing = 12},
                 {leadView(lead, leadStyle),
                  ui::VStack({.alignment = leading, .spacing = 2}, std::move(texts))
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})}),
      ui::VStack({.alignment = leading, .spacing = 8}, {steps})};
  if (status) parts.push_back(statusLine(*status));
  parts.push_back(ui::VStack({.alignment = leading, .spacing = 8}, {footer})
                      .padding(ui::Edges::only(ui::Edge::top), 4));

  const auto card = ui::RoundedRectangle(MVWideGuideMetrics::cardRadius);
  return ui::VStack({.alignment = leading, .spacing = 14}, std::move(parts))
      .padding(20)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(card, MVColor::surface))
      .overlay(ui::strokeBorder(card, MVColor::line.opacity(0.6), 1));
}

ui::View MVWideGuideStep::body(ui::Context&) const {
  const bool active = isActiveMark(mark);
  const bool quiet = mark == MVWideStepMark::later || mark == MVWideStepMark::skipped;
  const ui::Color titleInk = active ? MVColor::ink : quiet ? MVColor::text2 : MVColor::text;
  std::vector<ui::View> parts{
      ui::HStack({.spacing = 10},
                 {ui::View(MVWideStepDisc{number, mark, MVWideGuideMetrics::stepDiscSize}),
                  ui::Text(title)
                      .font(mvFont(quiet ? MVFace::nunitoBold : MVFace::nunitoBlack, 15,
                                   ui::TextStyle::callout))
                      .foregroundStyle(titleInk)
                      .fixedSize(kWraps)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})};
  // A finished step drops its detail even when one is set. Quiet steps indent it by 34, the
  // 24-point disc plus the 10-point gap, so it lines up under the title; active steps start it at
  // the leading edge.
  if (detail && mark != MVWideStepMark::done)
    parts.push_back(caption(*detail, active ? MVColor::text2 : MVColor::text3)
                        .padding(ui::Edges::only(ui::Edge::leading), quiet ? 34 : 0));
  // Actions passed to a step that isn't active are not drawn, so a caller can fill the field
  // whatever the mark.
  if (active)
    parts.push_back(
        ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8}, {actions})
            .padding(ui::Edges::only(ui::Edge::top), 2));

  const double vertical = mark == MVWideStepMark::done ? 10 : 12;
  // The contain behaviour keeps the action buttons reachable as elements of their own inside a
  // group labelled with the title; a missing spoken text becomes an empty value.
  ui::View v =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = active ? 6.0 : 4.0},
                 std::move(parts))
          .padding({.top = vertical, .leading = 12, .bottom = vertical, .trailing = 12})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .background(
              ui::fill(ui::RoundedRectangle(14), active ? MVColor::brandTint : ui::Color::clear()))
          .animation(MVMotion::quickSpring, mark)
          .accessibilityElement(ui::AccessibilityChildBehavior::contain)
          .accessibilityLabel(title)
          .accessibilityValue(spoken.value_or(""));
  v = v.accessibilityAddTraits(mark == MVWideStepMark::done ? ui::AccessibilityTrait::selected
                                                            : ui::AccessibilityTrait::none);
  return v;
}

ui::View MVWideGuideWaiting::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 8},
                    {ui::View(MVWideDots{.size = 5}), caption(text, MVColor::text3)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVWideGuideFoot::body(ui::Context&) const {
  // The spacer is there even without a note, so the back link stays at the leading edge; a note
  // added after it lands at the trailing edge.
  std::vector<ui::View> parts{ui::Button(ui::Text(back), onBack).buttonStyle(MVWideLinkStyle{}),
                              ui::Spacer(0)};
  if (note)
    parts.push_back(
        caption(*note, MVColor::text3).multilineTextAlignment(ui::TextAlignment::trailing));
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 12},
                    std::move(parts));
}

// The done test comes first, so the count wins over the phase: with ticked = 2, rows 0 and 1 are
// done and row 2 is later. With ticked = 0, row 0 is current while waiting, but later once the
// phase is done and its tick hasn't come yet.
MVWideStepMark clickMark(int index, int ticked, MVWideGuidePhase phase) {
  if (index < ticked) return MVWideStepMark::done;
  if (index == 0 && phase == MVWideGuidePhase::waiting) return MVWideStepMark::current;
  return MVWideStepMark::later;
}

ui::View MVWideGuideClicks::body(ui::Context& ctx) const {
  const int n = static_cast<int>(clicks.size());
  static constexpr ui::StateKey<int> kTicked{"ticked"};
  // The starting value matters when the list first appears already done: the count begins at n,
  // the task below finds nothing left to tick, and the marks show without playing the sequence.
  auto ticked = ctx.state(kTicked, phase == MVWideGuidePhase::done ? n : 0);
  std::vector<ui::View> rows;
  for (int i = 0; i < n; ++i) {
    const bool first = i == 0 && phase == MVWideGuidePhase::waiting;
    // The disc reports a baseline 5 points below its middle, 24 / 2 + 5 = 17 from its top, so it
    // sits level with the first line of a row whose text wraps.
    rows.push_back(
        ui::HStack(
            {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 10},
            {ui::View(MVWideStepDisc{i + 1, clickMark(i, ticked.get(), phase),
                                     MVWideGuideMetrics::stepDiscSize})
                 .alignmentGuide(ui::VerticalAlignment::firstTextBaseline(),
                                 [](const ui::ViewDimensions& d) { return d.height() / 2 + 5; }),
             ui::View(MVEmphasisText{clicks[static_cast<std::size_t>(i)], MVTextStyle::body,
                                     first ? MVColor::text : MVColor::text2})
                 .fixedSize(kWraps)})
            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
            .id(i));
  }
  const bool reduceMotion = ctx.environment().reduceMotion;
  const MVWideGuidePhase now = phase;
  // Captured by value in the task, because the ticks run after this body has returned. It may be
  // null, in which case the count changes without animation.
  auto transactions = ctx.transactions();
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                    std::move(rows))
      .modifier(ui::task(now, [ticked, n, now, reduceMotion, transactions](ui::TaskToken token) {
        if (now == MVWideGuidePhase::waiting) {
          ticked.set(0);
          return;
        }
        // Delays count from the rows already ticked: with n = 3 and from = 1, rows 2 and 3 turn
        // after 0.15 and 0.30 s. The sleeps are all requested at once, and each sets an absolute
        // count, so no tick depends on the previous one having run.
        const int from = ticked.get();
        if (from >= n) return;
        if (reduceMotion) {
          ticked.set(n);
          return;
        }
        // Each mark turns 0.15 s after the one before; a cancelled task's sleeps never wake.
        for (int k = from + 1; k <= n; ++k)
          token.sleep(tickInterval * (k - from), [ticked, k, transactions] {
            if (transactions)
              transactions->withAnimation(MVMotion::popSpring, [&] { ticked.set(k); });
            else
              ticked.set(k);
          });
      }));
}

}  // namespace MarvaneDesign
