/*
 * Draws a thread's card for a feed and the skeleton shown in its place while threads load. The
 * card's column stacks the byline, title, excerpt, pills and footer, leaving out the optional rows
 * that have nothing to show. The stack itself has no spacing: each row after the first brings its
 * own top padding, so a row left out leaves no gap behind. Card and skeleton share the same face
 * and radius, and the card's face is drawn by the button style when the card has an action.
 */
#include "agent/kit/threads/thread_card.hpp"

#include <utility>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/thread_bar.hpp"
#include "agent/kit/threads/thread_byline.hpp"
#include "agent/kit/threads/thread_card_face.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kCardRadius = 16;
constexpr double kCardSide = 14;
constexpr double kCardTopBottom = 12;
constexpr double kPillGap = 6;
constexpr double kFooterGap = 14;
constexpr double kStackedGap = 6;
constexpr double kCountGlyph = 16;
constexpr double kCountSpacing = 5;
constexpr double kMarkGlyph = 14;
constexpr double kMarkSpacing = 4;

ui::View topPadded(ui::View view, double top) {
  return view.padding(ui::Edges::only(ui::Edge::top), top);
}

// Fixed in size so that a count is not cut short; the footer can then tell that its single line is
// too wide.
ui::View count(MVThreadIcon glyph, const std::string& text) {
  return ui::HStack(
             {.spacing = kCountSpacing},
             {ui::View(MVThreadGlyph{glyph, kCountGlyph, 1.8, MVColor::text3}),
              threadType(ui::Text(text), MVThreadType::stat).foregroundStyle(MVColor::text3)})
      .fixedSize();
}

ui::View publicMark(const std::string& text) {
  return ui::HStack({.spacing = kMarkSpacing},
                    {ui::View(MVThreadGlyph{MVThreadIcon::globe, kMarkGlyph, 1.8, MVColor::text3}),
                     threadType(ui::Text(text), MVThreadType::tag).foregroundStyle(MVColor::text3)})
      .fixedSize();
}

// The counts and the mark on one line, the mark at the trailing edge, or stacked when that
// line does not fit.
ui::View footer(const MVThreadCard& c) {
  // The same pieces go into both arrangements, since which one is shown is decided only at layout.
  std::vector<ui::View> line, stacked;
  const auto add = [&](ui::View piece) {
    // Copied here and moved on the next line; the other way round would put an emptied view on the
    // line.
    line.push_back(piece);
    stacked.push_back(std::move(piece));
  };
  if (c.helpful) add(count(MVThreadIcon::helpful, *c.helpful));
  if (c.replies) add(count(MVThreadIcon::replies, *c.replies));
  // Pushed to the line alone, where it drives the mark to the trailing edge; the stacked form has
  // no use for it.
  line.push_back(ui::Spacer(0));
  if (c.publicMark) add(publicMark(*c.publicMark));
  // The single line comes first because the first candidate that fits wins, and only the width is
  // compared.
  return ui::ViewThatFits(
      {ui::HStack({.spacing = kFooterGap}, std::move(line)),
       ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kStackedGap},
                  std::move(stacked))},
      {.horizontal = true, .vertical = false});
}

ui::View cardColumn(const MVThreadCard& c, int lines) {
  std::vector<std::string> details;
  if (c.community) details.push_back(*c.community);
  if (c.time) details.push_back(*c.time);
  std::vector<ui::View> rows{ui::View(MVThreadByline{
      .alias = c.alias, .details = std::move(details), .mark = MVAliasMark::Size::small})};
  rows.push_back(topPadded(threadType(ui::Text(c.title), MVThreadType::cardTitle)
                               .foregroundStyle(MVColor::text)
                               .lineLimit(lines)
                               .multilineTextAlignment(ui::TextAlignment::leading),
                           6));
  // An empty excerpt is treated like a missing one, since even an empty text would add its padding
  // and perhaps a line.
  if (c.excerpt && !c.excerpt->empty())
    rows.push_back(topPadded(threadType(ui::Text(*c.excerpt), MVThreadType::excerpt)
                                 .foregroundStyle(MVColor::text2)
                                 .lineLimit(lines)
                                 .multilineTextAlignment(ui::TextAlignment::leading),
                             2));
  if (!c.pills.empty()) {
    // Each pill is known by its value, so its state follows it when the list changes.
    std::vector<ui::View> pills;
    for (const MVThreadPill::Item& item : c.pills)
      pills.push_back(ui::View(MVThreadPill{item, MVThreadPill::Look::state}).id(item));
    rows.push_back(
        topPadded(ui::LayoutView(MVThreadFlow(kPillGap, kPillGap), std::move(pills)), 8));
  }
  // Without this test a card with no counts and no mark would still get a footer holding just the
  // spacer, with 8 points of padding above it.
  if (c.helpful || c.replies || c.publicMark) rows.push_back(topPadded(footer(c), 8));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .padding(ui::Edges::horizontal(), kCardSide)
      .padding(ui::Edges::vertical(), kCardTopBottom);
}

}  // namespace

int MVThreadCard::lineLimit(double textScale) {
  // The small tolerance lets a scale that falls just under the first accessibility size through
  // rounding still count as that size.
  return textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1) - 1e-9 ? 4 : 2;
}

ui::View MVThreadCard::body(ui::Context& ctx) const {
  // The limit follows the reader's text size at each build and applies to the title and the
  // excerpt alike.
  const ui::View column = cardColumn(*this, lineLimit(ctx.environment().textScale));
  // With an action the button style draws the face, because only it knows the pressed state.
  // Without one the card is no button at all, and its face stays unpressed.
  const ui::View card =
      action ? ui::Button(column, action).buttonStyle(MVThreadCardPress{.radius = kCardRadius})
             : mvThreadCardFace(column, {.pressed = false, .radius = kCardRadius});
  // Combined, so a screen reader meets the card as one element and not as a run of separate texts.
  return card.accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVThreadCardSkeleton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  // The same colour the bars pick for themselves, so the circle matches them in either layout.
  const ui::Color& bone = skeletonFill(env.get<mvLayout>());
  // The rows come to 18 + 24 + 22 = 64 points in height, and the two excerpt bars add 22 + 18 for
  // 104. On a card 320 wide the 14 point sides leave 292, so the 0.92 bar is about 269 wide.
  std::vector<ui::View> rows{
      ui::HStack({.spacing = 6}, {ui::fill(ui::Circle(), bone).frame(18, 18),
                                  ui::View(MVThreadBar{.width = 132, .height = 10})}),
      topPadded(ui::View(MVThreadBar{.share = 0.92, .height = 14}), 10),
      topPadded(ui::View(MVThreadBar{.share = 0.58, .height = 14}), 8)};
  if (excerpt) {
    rows.push_back(topPadded(ui::View(MVThreadBar{.share = 0.84, .height = 10}), 12));
    rows.push_back(topPadded(ui::View(MVThreadBar{.share = 0.5, .height = 10}), 8));
  }
  // The loading effect wraps the rows only; the padding and the card's face are added outside it.
  const ui::View column =
      mvSkeletonLoading(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                   std::move(rows)))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .padding(kCardSide);
  // The bars mean nothing when read out, so they are hidden and the whole skeleton speaks one
  // word, looked up in the environment's word table.
  return mvThreadCardFace(column, {.pressed = false, .radius = kCardRadius})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(kitWord(env.get<mvWords>(), "Loading"));
}

}  // namespace MarvaneDesign
