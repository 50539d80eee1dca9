/*
 * Builds the blocks of a reading page and the rows and cards that lead to one. Paragraphs take
 * their faces, size, line height and colour from one table keyed by style, and list items reuse
 * its body entry. Quotes, callouts and the foot instead wrap a view handed in by the caller. The
 * views keep no state of their own: they are rebuilt from their fields, plus the language, word
 * table and picture lookup read from the environment. Article rows and video cards are each
 * combined into one accessibility element, with marks such as the chevron's neighbours, the clock
 * and the play disc, left out of what is read.
 */
#include "agent/kit/sheets/reading.hpp"

#include <algorithm>
#include <array>

#include "agent/core/string_table.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

const ui::Color& readingAccent() { return MVPalette::brand400; }
const ui::Color& ghostFill() { return MVColor::sunk; }

// Stretches to the width offered but keeps the content at the leading edge, so a background or
// overlay added afterwards spans the whole width, as the quote's ground does.
ui::View fullWidth(ui::View v) {
  return v.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

// Takes 1.2 × size as the height a line already has and returns only what is missing. Body text
// wants 16 × 1.55 = 24.8 points, has 19.2, and so gets 5.6 more; a heading at 1.2 needs nothing. A
// negative result would pull the lines together, hence the floor at 0.
double MVReadText::Spec::lineSpacing() const {
  return std::max(0.0, size * lineHeight - 1.2 * size);
}

MVReadText::Spec MVReadText::spec(Style style, std::string_view languageTag) {
  const std::string display = displayFontName(languageTag);
  // The bold face has to match the display face chosen for the language: Fredoka SemiBold goes
  // with Fredoka Bold, and whatever else is returned goes with Nunito Black.
  const std::string displayBold = display == faceName(MVFace::fredokaSemiBold)
                                      ? faceName(MVFace::fredokaBold)
                                      : faceName(MVFace::nunitoBlack);
  const std::string bold = faceName(MVFace::nunitoBold), black = faceName(MVFace::nunitoBlack);
  switch (style) {
    case Style::heading:
      return {display, displayBold, 21, 1.2, ui::TextStyle::title3, MVColor::text};
    case Style::subheading:
      // Both faces are the black one, so a bold run inside a subheading looks like the text around
      // it.
      return {black, black, 17, 1.3, ui::TextStyle::headline, MVColor::text};
    case Style::lead:
      return {bold, black, 17, 1.5, ui::TextStyle::body, MVColor::text};
    case Style::body:
      return {bold, black, 16, 1.55, ui::TextStyle::body, MVColor::text2};
    case Style::quote:
      return {bold, black, 15, 1.5, ui::TextStyle::subheadline, MVColor::text};
    // Callout leaves the switch for the return below it, which also gives the function a result
    // for a value outside the enumerators.
    case Style::callout:
      break;
  }
  return {display, displayBold, 21, 1.4, ui::TextStyle::title3, MVColor::text};
}

ui::View MVReadText::body(ui::Context& ctx) const {
  const Spec s = spec(style, ctx.environment().get<appLanguage>());
  ui::AttributedText text;
  for (const MVInlineRun& run : runs) {
    // Bold is made by switching to the style's second face rather than by a weight, while italic
    // is passed on as a flag. Both can apply to the same run.
    ui::TextAttributes a{.font = mvFont(run.bold ? s.bold : s.face, s.size, s.relativeTo),
                         .italic = run.italic};
    // Only links set a colour on the run itself; the other runs take the style's colour, applied
    // to the whole text below.
    if (run.isLink) {
      a.color = MVColor::ink;
      a.underline = true;
    }
    text.append(run.text, a);
  }
  // The text stays flexible in width, so it wraps, but keeps its full height. Without the vertical
  // fixed size, a parent short of room could cut off the last lines.
  ui::View v = fullWidth(ui::Text(std::move(text))
                             .lineSpacing(s.lineSpacing())
                             .foregroundStyle(s.color)
                             .lineLimit(std::nullopt))
                   .fixedSize({.horizontal = false, .vertical = true});
  // The header trait lets screen reader users jump from heading to heading. It follows the style
  // alone, so a lead or callout used as a title would not get it.
  if (style == Style::heading || style == Style::subheading)
    v = v.accessibilityAddTraits(ui::AccessibilityTrait::header);
  return v;
}

ui::View MVReadListItem::body(ui::Context& ctx) const {
  ui::View marker;
  if (number) {
    const std::string format = kitWord(ctx.environment().get<mvWords>(), "%lld.");
    // The 22-point minimum lines up the texts of neighbouring items with narrow numbers; a wider
    // number takes more room and pushes its own text along. Unlike the bullet, the number is left
    // readable to assistive technology.
    marker = ui::Text(MarvaneCore::formatLocalized(format, {std::to_string(*number)}))
                 .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::body))
                 .foregroundStyle(MVColor::ink)
                 .frame({.minWidth = 22, .alignment = ui::Alignment::leading()});
  } else {
    // In the top-aligned row the dot would sit against the upper edge of the text. The 9-point
    // padding brings its centre to 9 + 3.5 = 12.5 points down, beside the first line, however many
    // lines follow.
    marker = ui::fill(ui::Circle(), readingAccent())
                 .frame(7, 7)
                 .accessibilityIdentifier("bullet")
                 .padding(ui::Edges::only(ui::Edge::top), 9)
                 .accessibilityHidden();
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                    {marker, ui::View(MVReadText(runs, MVReadText::Style::body))});
}

ui::View MVReadQuote::body(ui::Context&) const {
  static const ui::Color ground = MVColor::brandWash;
  // The leading corners stay square because the bar runs along that edge. As an overlay the bar
  // takes its height from the padded content and uses none of the width: 18 points of leading
  // padding less the 4-point bar leave a gap of 14, the same as on the trailing side.
  return fullWidth(content.padding({.top = 12, .leading = 18, .bottom = 12, .trailing = 14}))
      .background(
          ui::fill(ui::UnevenRoundedRectangle({.bottomTrailing = 16, .topTrailing = 16}), ground)
              .accessibilityIdentifier("quote-ground"))
      .overlay(ui::fill(ui::Rectangle(), readingAccent())
                   .frame({.minWidth = 4, .maxWidth = 4, .maxHeight = ui::infinity})
                   .accessibilityIdentifier("quote-bar"),
               ui::Alignment::leading());
}

ui::View MVReadCallout::body(ui::Context&) const {
  // The mark keeps its own width and the content fills the rest. The mark's 5 points of top
  // padding lower it towards the content's first line, and being decoration it is not read out.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 14},
                    {ui::Symbol("quote.opening")
                         .font(mvSystemFont(22, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::brand)
                         .padding(ui::Edges::only(ui::Edge::top), 5)
                         .accessibilityHidden(),
                     fullWidth(content)})
      .padding(ui::Edges::vertical(), 8);
}

ui::View MVReadDivider() {
  // The padding comes after the frame, so the rule itself stays 2 points thick while the block
  // takes 2 + 2 × 6 = 14 points of height.
  return ui::fill(ui::Capsule(), MVColor::lineSoft)
      .frame({.maxWidth = ui::infinity, .minHeight = 2, .maxHeight = 2})
      .accessibilityIdentifier("read-divider")
      .padding(ui::Edges::vertical(), 6)
      .accessibilityHidden();
}

ui::View MVReadSection::body(ui::Context&) const {
  std::vector<ui::View> rows{mvTextStyle(ui::Text(title), MVTextStyle::overline)
                                 .foregroundStyle(MVColor::text3)
                                 .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // Only an absent line is left out; an empty string still adds a row. The line carries no header
  // trait, so the title alone counts as the heading.
  if (line)
    rows.push_back(
        mvTextStyle(ui::Text(*line), MVTextStyle::caption).foregroundStyle(MVColor::text3));
  return fullWidth(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2}, std::move(rows)));
}

ui::View MVReadPill::body(ui::Context&) const {
  // The colour is set on the stack so that symbol and word share it. The 26 points are a minimum
  // height, which lets the pill grow with larger text.
  return ui::HStack({.spacing = 6},
                    {ui::Symbol(systemImage)
                         .font(mvSystemFont(11, ui::FontWeight::black))
                         .accessibilityHidden(),
                     ui::Text(text).font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::caption))})
      .foregroundStyle(MVColor::skyInk)
      .padding(ui::Edges::horizontal(), 10)
      .frame({.minHeight = 26})
      .background(ui::fill(ui::Capsule(), MVColor::skyTint).accessibilityIdentifier("pill"));
}

// Hidden from assistive technology, so that the emoji's name is not read before the title it
// stands beside.
ui::View MVEmojiTile::body(ui::Context&) const {
  return ui::Text(emoji)
      .font(mvSystemFont(20))
      .frame(40, 40)
      .background(ui::fill(ui::RoundedRectangle(12), MVColor::skyTint))
      .accessibilityIdentifier("emoji-tile")
      .accessibilityHidden();
}

// The mark is silent to a screen reader, so a view that needs to announce that it opens elsewhere
// must say so in its own label.
ui::View MVExternalMark(double size) {
  return ui::Symbol("arrow.up.right.square")
      .font(mvSystemFont(size, ui::FontWeight::semibold))
      .foregroundStyle(MVColor::text3)
      .accessibilityHidden();
}

ui::View MVArticleRow::body(ui::Context&) const {
  // The book tile is hidden here, at the place of use, whereas the emoji tile hides itself. Either
  // way the row's combined reading begins with the title.
  ui::View tile = emoji.empty()
                      ? ui::View(MVIconTile{"book", MVIconTile::Hue::sky, MVIconTile::Look::tint})
                            .accessibilityHidden()
                      : ui::View(MVEmojiTile{emoji});
  // The title may wrap to as many lines as it needs and keeps its full height; the subtitle below
  // stops at two.
  std::vector<ui::View> texts{mvTextStyle(ui::Text(title), MVTextStyle::subtitle)
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(std::nullopt)
                                  .fixedSize({.horizontal = false, .vertical = true})};
  if (!subtitle.empty())
    texts.push_back(mvTextStyle(ui::Text(subtitle), MVTextStyle::caption)
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(2));
  if (meta)
    texts.push_back(
        ui::HStack(
            {.spacing = 4},
            {ui::Symbol("clock").font(mvSystemFont(12, ui::FontWeight::bold)).accessibilityHidden(),
             mvTextStyle(ui::Text(*meta), MVTextStyle::caption)})
            .foregroundStyle(MVColor::text3)
            .padding(ui::Edges::only(ui::Edge::top), 6)
            .accessibilityIdentifier("meta"));
  // The order of the modifiers matters. The 24-point trailing padding first clears a strip, then
  // the chevron is laid over it; the other way round it would cover the text. The content shape
  // comes after the vertical padding and the 44-point minimum height, so taps in the gaps and
  // margins count as well.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::top(), .spacing = 12},
             {tile,
              fullWidth(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                                   std::move(texts)))
                  .multilineTextAlignment(ui::TextAlignment::leading)})
      .padding(ui::Edges::only(ui::Edge::trailing), 24)
      .overlay(ui::View(MVChevron()), ui::Alignment::trailing())
      .padding(ui::Edges::vertical(), 12)
      .frame({.minHeight = 44})
      .contentShape(ui::Rectangle())
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVVideoCard::body(ui::Context& ctx) const {
  const ui::Shape thumbShape = ui::RoundedRectangle(16);
  MarvaneMedia::SharedBitmap picture;
  const auto& pictures = ctx.environment().get<mvReadingPictures>();
  // The lookup is an empty function unless the root supplies one, and calling an empty
  // std::function throws, so it is tested first. With no address, no lookup or no picture yet, a
  // clear layer stands in and the sunk ground shows through.
  if (thumbnail && pictures) picture = pictures(*thumbnail);
  ui::View image = picture
                       ? ui::BitmapImage(picture, {.resizable = true}).modifier(ui::scaledToFill())
                       : ui::View(ui::Color::clear());
  // Drawn back to front: the ground, the picture over it, then the play mark.
  std::vector<ui::View> layers{
      ui::fill(thumbShape, MVColor::sunk).accessibilityIdentifier("thumb-ground"), image,
      ui::Symbol("play.fill")
          .font(mvSystemFont(17, ui::FontWeight::bold))
          .foregroundStyle(ui::Color::white())
          .frame(40, 40)
          .background(ui::fill(ui::Circle(), MVSheetColor::playDisc))
          .accessibilityIdentifier("play")};
  // The height follows from the width: a 220-point card less 6 points of padding on each side
  // leaves 208, which at 16:9 gives a thumbnail 117 points tall.
  ui::View thumb = ui::ZStack(std::move(layers))
                       .frame({.maxWidth = ui::infinity})
                       .modifier(ui::aspectRatio(16.0 / 9.0, ui::ContentMode::fit));
  if (duration)
    thumb = thumb.overlay(
        ui::Text(*duration)
            .font(mvFont(MVFace::nunitoExtraBold, 11, ui::TextStyle::caption2))
            .foregroundStyle(ui::Color::white())
            .padding({.top = 2, .leading = 6, .bottom = 2, .trailing = 6})
            .background(ui::fill(ui::RoundedRectangle(6), MVSheetColor::durationBadge))
            .padding(6)
            .accessibilityIdentifier("duration"),
        ui::Alignment::bottomTrailing());
  // Clipping comes after the picture and badge are in place, since a picture scaled to fill can
  // reach beyond the frame. Hiding the whole thumbnail also keeps the duration out of the card's
  // combined reading.
  thumb = thumb.clipShape(thumbShape).accessibilityIdentifier("thumb").accessibilityHidden();
  std::vector<ui::View> texts{
      ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 6},
                 {fullWidth(ui::Text(title)
                                .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline))
                                .foregroundStyle(MVColor::text)
                                .lineLimit(2)),
                  MVExternalMark(15)})};
  if (!channel.empty())
    texts.push_back(mvTextStyle(ui::Text(channel), MVTextStyle::caption)
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  ui::View textBlock =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2}, std::move(texts))
          .padding({.top = 10, .leading = 6, .bottom = 6, .trailing = 6});
  // The width is fixed at 220 points while the height is left open, so a two-line title or a
  // channel name makes the card taller.
  return ui::View(MVCard{.look = MVCard::Look::standard,
                         .radius = 24,
                         .padding = 6,
                         .content = ui::VStack(
                             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                             {thumb, textBlock})})
      .frame(220, std::nullopt)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

namespace {

// A strip `height` tall with a capsule `fraction` of its width at its leading edge.
ui::View ghostBar(double fraction, double height) {
  // The reader supplies the width on offer, which the capsule needs for its share: 0.7 of 200
  // points is 140. A geometry reader takes all the room it is given, so the outer frame has to pin
  // the height, or the bar's strip would stretch.
  return ui::GeometryReader([fraction, height](const ui::GeometryProxy& g) {
           return ui::fill(ui::Capsule(), ghostFill())
               .frame(g.size.width * fraction, height)
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
         })
      .frame({.maxWidth = ui::infinity, .minHeight = height, .maxHeight = height})
      .accessibilityIdentifier("ghost-bar");
}

}  // namespace

ui::View MVReadingGhost::body(ui::Context&) const {
  ui::View head =
      ui::HStack({.spacing = 14},
                 {ui::fill(ui::RoundedRectangle(28), ghostFill()).frame(92, 92),
                  ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                             {ghostBar(0.9, 20), ghostBar(0.7, 20), ghostBar(0.55, 12)})})
          .padding(ui::Edges::only(ui::Edge::top), 4);
  ui::View labelBar =
      ui::fill(ui::Capsule(), ghostFill()).frame(96, 12).padding({.top = 30, .bottom = 12});
  // Widths of the first bar in each row, varied so that the rows resemble titles of different
  // lengths. The array's size also sets the number of rows.
  static constexpr std::array<double, 4> firsts{0.78, 0.6, 0.7, 0.52};
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    rows.push_back(
        ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 12},
                   {ui::fill(ui::RoundedRectangle(12), ghostFill()).frame(40, 40),
                    ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                               {ghostBar(firsts[i], 14), ghostBar(0.86, 10), ghostBar(0.3, 10)})
                        .padding(ui::Edges::vertical(), 12)})
            .id(i));
    // Dividers go between rows only, so four rows get three and none follows the last.
    if (i + 1 < firsts.size()) rows.push_back(MVRowDivider());
  }
  ui::View card = MVCard{
      .look = MVCard::Look::standard,
      .radius = 24,
      .padding = 0,
      .content = ui::VStack({.spacing = 0}, std::move(rows)).padding(ui::Edges::horizontal(), 16)};
  // The shapes are gathered into one element whose label is the caller's text, since the separate
  // bars have nothing to say.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    {head, labelBar, card})
      .accessibilityElement()
      .accessibilityLabel(label);
}

ui::View MVReadFoot::body(ui::Context&) const {
  // The rule is laid over the top edge instead of being stacked above the content, so it adds no
  // height: its 2 points fall within the 12 points of top padding.
  return content.padding({.top = 12, .leading = 20, .bottom = 8, .trailing = 20})
      .frame({.maxWidth = ui::infinity})
      .background(ui::View(MVColor::surface).accessibilityIdentifier("foot-ground"))
      .overlay(ui::fill(ui::Rectangle(), MVColor::lineSoft)
                   .frame({.maxWidth = ui::infinity, .minHeight = 2, .maxHeight = 2})
                   .accessibilityIdentifier("foot-rule"),
               ui::Alignment::top());
}

ui::View mvReadFade(ui::View view, double height) {
  // Written as a negated comparison so that a NaN height is turned away along with zero and
  // negative ones; the view then comes back without an overlay.
  if (!(height > 0)) return view;
  // Both ends use the surface colour and differ only in opacity, so no other hue mixes in along
  // the way. With a height of 40, the content is half covered 20 points above the bottom edge and
  // fully covered at it.
  ui::LinearGradient fade{{{MVColor::surface.opacity(0), 0}, {MVColor::surface, 1}},
                          ui::UnitPoint::top(),
                          ui::UnitPoint::bottom()};
  return view.overlay(
      ui::fill(ui::Rectangle(), fade)
          .frame({.maxWidth = ui::infinity, .minHeight = height, .maxHeight = height})
          .allowsHitTesting(false)
          .accessibilityIdentifier("read-fade"),
      ui::Alignment::bottom());
}

}  // namespace MarvaneDesign
