/*
 * Builds a card that shows a crowd split into parts: a headline with its number enlarged, a
 * segmented bar, one row for each part and an optional foot line. `body` takes the display face
 * from the app language, stacks these pieces and puts them on a wide surface. Two functions
 * outside the anonymous namespace do the work that needs no view, one sharing the bar's width
 * among the parts and the other finding the number in the title. Bar and rows draw a part's look
 * through the same helper, so their colours match.
 */
#include "agent/screens/wide_garden/wide_crowd.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;
using Look = MVWideCrowd::Part::Look;

constexpr double kCrowdNatural = 1.364;

// There is no default label, so a compiler that warns about switches can point out a Look added
// later. Quiet leaves the switch and takes the line colour, as would a value outside the enum.
ui::Color crowdFill(Look look) {
  switch (look) {
    case Look::standing:
      return MVColor::leaf;
    case Look::seed:
      return MVColor::sunTint;
    case Look::quiet:
      break;
  }
  return MVColor::line;
}

ui::View crowdPiece(ui::Shape shape, Look look) {
  ui::View piece = ui::fill(shape, crowdFill(look));
  if (look == Look::seed) piece = piece.overlay(ui::strokeBorder(shape, MVColor::sun, 1.5));
  return piece;
}

// If the number is not found in the title, the whole title is set in the plain style, so no words
// are lost. The number keeps its Fredoka face in every language, while the words around it use the
// face passed in.
ui::View crowdHeadline(const std::string& face, const MVWideCrowd& c) {
  const ui::Font body = mvFont(face, 20, ui::TextStyle::title3);
  ui::AttributedText text;
  if (auto e = wideCrowdEmphasis(c.title, c.number)) {
    text.append(e->before, {.font = body, .color = MVColor::text2})
        .append(e->number, {.font = mvFont(MVFace::fredokaSemiBold, 34, ui::TextStyle::largeTitle),
                            .color = MVColor::text,
                            .monospacedDigits = true})
        .append(e->after, {.font = body, .color = MVColor::text2});
  } else {
    text.append(c.title, {.font = body, .color = MVColor::text2});
  }
  // At most two lines, with the height left to the text so that a tight layout does not squeeze
  // it.
  return ui::Text(std::move(text))
      .lineLimit(2)
      .fixedSize({.horizontal = false, .vertical = true})
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

ui::View crowdBar(const std::vector<MVWideCrowd::Part>& parts) {
  // The parts are copied into the lambda because it can run at layout, after the caller's vector
  // is gone. The pointers in `shown` refer to that copy and are used only during the call.
  return ui::GeometryReader([parts](const ui::GeometryProxy& g) {
           const std::vector<double> widths = wideCrowdSegmentWidths(parts, g.size.width);
           std::vector<const MVWideCrowd::Part*> shown;
           // This filter must match the one in `wideCrowdSegmentWidths`, which also skips values
           // of 0 or less; otherwise `widths[i]` would belong to another part or lie past the end.
           for (const auto& p : parts)
             if (p.value > 0) shown.push_back(&p);
           std::vector<ui::View> segments;
           for (std::size_t i = 0; i < shown.size(); ++i) {
             // The bar's outer ends get corners of 6, half its height of 12, and the inner ones
             // get 2. A single segment is both first and last, so it is round at both ends.
             const double lead = i == 0 ? 6 : 2;
             const double trail = i + 1 == shown.size() ? 6 : 2;
             segments.push_back(crowdPiece(ui::UnevenRoundedRectangle({.topLeading = lead,
                                                                       .bottomLeading = lead,
                                                                       .bottomTrailing = trail,
                                                                       .topTrailing = trail}),
                                           shown[i]->look)
                                    .frame(widths[i], std::nullopt));
           }
           // The spacing of 3 is the gap that the width calculation subtracts, so the two must
           // change together. The fixed horizontal size keeps the segments as calculated even when
           // their least widths add up to more than the bar.
           return ui::HStack({.spacing = 3}, std::move(segments))
               .fixedSize({.horizontal = true, .vertical = false})
               .frame({.maxWidth = ui::infinity,
                       .maxHeight = ui::infinity,
                       .alignment = ui::Alignment::leading()});
         })
      .frame(std::nullopt, 12)
      .padding({.top = 16})
      .accessibilityHidden();
}

ui::View crowdRow(const MVWideCrowd::Part& p, std::size_t index) {
  ui::View row = ui::HStack({.spacing = 12},
                            {crowdPiece(ui::Circle(), p.look).frame(10, 10),
                             mvLineBox(ui::Text(p.word).foregroundStyle(MVColor::text2),
                                       {.face = weightFace(MVWeight::extraBold),
                                        .size = 14,
                                        .relativeTo = ui::TextStyle::subheadline,
                                        .natural = kCrowdNatural}),
                             ui::Spacer(8),
                             ui::Text(p.count)
                                 .font(mvFont(MVFace::fredokaSemiBold, 16, ui::TextStyle::callout))
                                 .monospacedDigit()
                                 .foregroundStyle(MVColor::text)})
                     .frame({.minHeight = 38});
  // The divider is an overlay, so it adds nothing to the row's height. Its inset of 22 is the
  // dot's 10 plus the spacing of 12, which starts it under the word.
  if (index > 0)
    row = row.overlay(ui::fill(ui::Rectangle(), MVColor::hairline)
                          .frame(std::nullopt, 1)
                          .padding({.leading = 22}),
                      ui::Alignment::top());
  return row.accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View crowdFoot(const std::string& foot) {
  return ui::HStack({.spacing = 7}, {MVChallengeGlyph{.icon = MVChallengeIcon::clock,
                                                      .size = 14,
                                                      .stroke = 2.2,
                                                      .color = MVColor::text3},
                                     mvLineBox(ui::Text(foot).foregroundStyle(MVColor::text3),
                                               {.face = weightFace(MVWeight::extraBold),
                                                .size = 13,
                                                .relativeTo = ui::TextStyle::footnote,
                                                .natural = kCrowdNatural})
                                         .fixedSize({.horizontal = false, .vertical = true})})
      .padding({.top = 14});
}

}  // namespace

// Returns one width for each part above 0, in the order given. With a width of 103 and values 30
// and 10, one gap leaves 100, giving 75 and 25. Values 99 and 1 give 99 and 6, because of the
// least width, so the sum can pass the width given.
std::vector<double> wideCrowdSegmentWidths(const std::vector<MVWideCrowd::Part>& parts,
                                           double width) {
  // Summed in double: a total past the largest count keeps the parts' true proportions.
  std::vector<std::int64_t> values;
  double sum = 0;
  for (const auto& p : parts) {
    if (p.value <= 0) continue;
    values.push_back(p.value);
    sum += static_cast<double>(p.value);
  }
  const double total = std::max(1.0, sum);
  // The size is unsigned, so taking 1 from an empty list would wrap round to a huge count.
  const double gaps = 3 * static_cast<double>(values.empty() ? 0 : values.size() - 1);
  // An infinite, NaN or too small width leaves no room, and each segment then falls back to 6.
  const double room = std::isfinite(width) ? std::max(0.0, width - gaps) : 0;
  std::vector<double> widths;
  for (std::int64_t v : values)
    widths.push_back(std::max(6.0, static_cast<double>(v) * room / total));
  return widths;
}

// Both strings are brought to NFC first, so an accented letter matches whether it is stored as one
// code point or two; the pieces returned come from the normalized title. The first match counts:
// "Day 3 of 30" with "3" gives "Day ", "3" and " of 30".
std::optional<MVWideCrowdEmphasis> wideCrowdEmphasis(const std::string& title,
                                                     const std::string& number) {
  if (number.empty()) return std::nullopt;
  const std::string t = platform::text::toNFC(title);
  const std::string n = platform::text::toNFC(number);
  const auto at = t.find(n);
  // An empty string is found at 0 in any title, so it has to be refused separately from a failed
  // search.
  if (n.empty() || at == std::string::npos) return std::nullopt;
  return MVWideCrowdEmphasis{t.substr(0, at), n, t.substr(at + n.size())};
}

ui::View MVWideCrowd::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  std::vector<ui::View> rows;
  // Each part gets a row, even one with a value of 0 that has no segment in the bar.
  for (std::size_t i = 0; i < parts.size(); ++i) rows.push_back(crowdRow(parts[i], i));
  std::vector<ui::View> stack{crowdHeadline(face, *this), crowdBar(parts),
                              ui::VStack({.spacing = 0}, std::move(rows)).padding({.top = 14})};
  if (foot) stack.push_back(crowdFoot(*foot));
  return mvWideSurface(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, std::move(stack))
          .padding({.top = 20, .leading = 22, .bottom = 18, .trailing = 22})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
      20);
}

}  // namespace MarvaneWideGarden
