/*
 * Assembles the card from a header and an optional resume row, stacked without spacing inside a
 * card without padding. `body` reads the layout once and hands it down; it picks the wide or the
 * phone header, and the button and resume helpers branch on it again for sizes, insets and menus.
 * Header and row carry their own insets, so the hairline between them can run from edge to edge.
 * Starting and resuming have separate callbacks, each tied to its own button.
 */
#include "agent/screens/learn/up_next_card.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_commands.hpp"
#include "agent/screens/learn/learn_ring.hpp"
#include "agent/screens/learn/list_press.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

constexpr double kUpNextRadius = 24;
constexpr double kUpNextWideArt = 132;
constexpr double kUpNextPhoneArt = 64;
constexpr double kUpNextChevron = 13;
constexpr double kUpNextLabelGap = 8;
constexpr double kUpNextWideGap = 28;
constexpr double kUpNextWideInsetX = 32;
constexpr double kUpNextWideInsetY = 28;
constexpr double kUpNextTextGap = 10;
constexpr double kUpNextActionGap = 18;
constexpr double kUpNextButtonLift = 4;
constexpr double kUpNextPhoneInset = 18;
constexpr double kUpNextPhoneArtGap = 14;
constexpr double kUpNextEyebrowGap = 2;
constexpr double kUpNextResumeGap = 12;
constexpr double kUpNextResumeTitleGap = 1;
constexpr double kUpNextResumeInsetY = 13;

ui::View textOf(const std::string& text, MVTextStyle style, const ui::Color& color) {
  return mvTextStyle(ui::Text(text), style).foregroundStyle(color);
}

// Lets a text take the height its wrapped lines need while its width still follows the parent;
// without it a tight parent could cut the text short.
ui::View grown(ui::View v) { return v.fixedSize({.horizontal = false, .vertical = true}); }

// Gives the header's button: medium and held to its own size on a wide page, large on a phone.
// Only the wide one is wrapped with `startInWindow`, so a phone ignores that callback.
ui::View startButton(const MVUpNextCard& card, MVLayout layout) {
  // Symbol and title are combined so that they are read as one element.
  ui::View label = ui::HStack({.spacing = kUpNextLabelGap},
                              {ui::Symbol(card.actionImage), ui::Text(card.action)})
                       .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  const bool wide = layout == MVLayout::wide;
  ui::View button =
      ui::Button(label, card.onStart)
          .buttonStyle(mv(MVButtonVariant::primary,
                          wide ? MVButtonStyle::Size::medium : MVButtonStyle::Size::large, !wide));
  return wide ? mvOpenInNewWindow(button.fixedSize(), card.startInWindow) : button;
}

// Sets the art beside a single column of words. The meta caption stands after the button here,
// while `phoneHeader` puts it under the eyebrow.
ui::View wideHeader(const MVUpNextCard& card) {
  std::vector<ui::View> texts{textOf(card.eyebrow, MVTextStyle::label, MVColor::ink),
                              grown(textOf(card.title, MVTextStyle::headline, MVColor::text))
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // An empty line is skipped like a missing one, since an empty text would still cost a gap of 10
  // in the column.
  if (card.line && !card.line->empty())
    texts.push_back(grown(textOf(*card.line, MVTextStyle::body, MVColor::text2).lineLimit(3)));
  std::vector<ui::View> actions{startButton(card, MVLayout::wide)};
  // Only presence is tested, so an empty `meta` still adds its text view.
  if (card.meta) actions.push_back(grown(textOf(*card.meta, MVTextStyle::caption, MVColor::text3)));
  texts.push_back(ui::HStack({.spacing = kUpNextActionGap}, std::move(actions))
                      .padding(ui::Edges::only(ui::Edge::top), kUpNextButtonLift));
  // `art` is called only when it is set, with the side length wanted: 132 here, 64 in the phone
  // header.
  return ui::HStack({.spacing = kUpNextWideGap},
                    {card.art ? card.art(kUpNextWideArt) : ui::EmptyView(),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(),
                                 .spacing = kUpNextTextGap},
                                std::move(texts))
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding(ui::Edges::horizontal(), kUpNextWideInsetX)
      .padding(ui::Edges::vertical(), kUpNextWideInsetY);
}

// Only the eyebrow and meta share a row with the art; title, line and button come below it and
// have the full width inside the inset.
ui::View phoneHeader(const MVUpNextCard& card) {
  std::vector<ui::View> eyebrow{textOf(card.eyebrow, MVTextStyle::label, MVColor::ink)};
  if (card.meta) eyebrow.push_back(textOf(*card.meta, MVTextStyle::caption, MVColor::text3));
  std::vector<ui::View> rows{
      ui::HStack({.spacing = kUpNextPhoneArtGap},
                 {card.art ? card.art(kUpNextPhoneArt) : ui::EmptyView(),
                  ui::VStack({.alignment = ui::HorizontalAlignment::leading(),
                              .spacing = kUpNextEyebrowGap},
                             std::move(eyebrow))}),
      grown(textOf(card.title, MVTextStyle::title, MVColor::text))
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  if (card.line && !card.line->empty())
    rows.push_back(grown(textOf(*card.line, MVTextStyle::body, MVColor::text2).lineLimit(2)));
  // The lift adds to the column's spacing, leaving 10 + 4 = 14 above the button.
  rows.push_back(startButton(card, MVLayout::phone)
                     .padding(ui::Edges::only(ui::Edge::top), kUpNextButtonLift));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kUpNextTextGap},
                    std::move(rows))
      .padding(kUpNextPhoneInset);
}

// Picks what ends the resume row. The word needs both a wide page and an `action`; a phone shows
// the chevron even when an action is given.
ui::View resumeTrailing(const MVUpNextResume& resume, MVLayout layout) {
  if (layout == MVLayout::wide && resume.action)
    return textOf(*resume.action, MVTextStyle::label, MVColor::ink);
  return ui::Symbol("chevron.forward")
      .font(mvSystemFont(kUpNextChevron, ui::FontWeight::bold))
      .foregroundStyle(MVColor::text3);
}

// Takes the resume data by reference, so the caller must have checked the card's optional first,
// as `body` does.
ui::View resumeRow(const MVUpNextCard& card, const MVUpNextResume& resume, MVLayout layout) {
  const bool wide = layout == MVLayout::wide;
  // The middle column takes the spare width and pushes the detail and the trailing mark to the far
  // side. The content shape comes after the padding, so the insets and the gaps between the parts
  // can be pressed too.
  ui::View label =
      ui::HStack({.spacing = kUpNextResumeGap},
                 {MVLearnRing{.fraction = resume.fraction, .side = wide ? 24.0 : 22.0},
                  ui::VStack({.alignment = ui::HorizontalAlignment::leading(),
                              .spacing = kUpNextResumeTitleGap},
                             {textOf(resume.eyebrow, MVTextStyle::overline, MVColor::text3),
                              textOf(resume.title, MVTextStyle::label, MVColor::text)
                                  .lineLimit(2)
                                  .multilineTextAlignment(ui::TextAlignment::leading)})
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  textOf(resume.detail, MVTextStyle::caption, MVColor::text3),
                  resumeTrailing(resume, layout)})
          .padding(ui::Edges::horizontal(), wide ? kUpNextWideInsetX : kUpNextPhoneInset)
          .padding(ui::Edges::vertical(), kUpNextResumeInsetY)
          .contentShape(ui::Rectangle());
  // Ignoring the children keeps the ring, titles and detail from being read one by one;
  // `description` speaks for the whole row, and the button trait is stated explicitly on the
  // replacement element.
  ui::View row = ui::Button(label, card.onResume)
                     .buttonStyle(MVListPress{})
                     .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                     .accessibilityLabel(resume.description)
                     .accessibilityAddTraits(ui::AccessibilityTrait::button);
  // Passed on in both layouts, unlike `startInWindow`.
  return mvOpenInNewWindow(row, card.resumeInWindow);
}

}  // namespace

ui::View MVUpNextCard::body(ui::Context& ctx) const {
  const MVLayout layout = ctx.environment().get<mvLayout>();
  std::vector<ui::View> parts{layout == MVLayout::wide ? wideHeader(*this) : phoneHeader(*this)};
  // The divider and the row are added together, so a card with nothing to resume ends at its
  // header without a stray hairline.
  if (resume) {
    parts.push_back(ui::View(MVColor::hairline)
                        .frame(std::nullopt, 1)
                        .accessibilityIdentifier("up-next-divider")
                        .accessibilityHidden());
    parts.push_back(resumeRow(*this, *resume, layout));
  }
  return MVCard{.look = MVCard::Look::standard,
                .radius = kUpNextRadius,
                .padding = 0,
                .content = ui::VStack({.spacing = 0}, std::move(parts))};
}

}  // namespace MarvaneLearn
