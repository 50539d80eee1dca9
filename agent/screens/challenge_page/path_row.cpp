/*
 * Composes one day of the path from layers placed from the top-left corner. Horizontal places come
 * from MVPathGeometry for the day and width, so neighbouring rows find each other's stones without
 * sharing state, provided they are given the same width. Vertical places hang on the row's middle.
 * The label is placed from the same stone size the stone is drawn with.
 */
#include "agent/screens/challenge_page/path_row.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/compositing.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

namespace G = MVPathGeometry;

// With rows 82 high this is 41, so the neighbouring stones' middles lie at -41 and 123 in this
// row's coordinates.
constexpr double kRowMiddle = G::rowHeight / 2;
// The label keeps the gap from the stone and the margin from the row's edge. If the room between
// is under the least width the label is dropped, and room beyond the most is left unused.
constexpr double kLabelGap = 14;
constexpr double kLabelMargin = 12;
constexpr double kLabelLeast = 84;
constexpr double kLabelMost = 150;
constexpr double kLabelRise = 19;

// A width that is NaN, infinite, zero or negative counts as 0, so the sums that follow start from
// a finite number.
double rowWidth(const MVPathRow& row) {
  return std::isfinite(row.width) && row.width > 0 ? row.width : 0;
}

ui::Size rowStoneSize(const MVPathRow& row) {
  return G::stoneSize({.today = row.look == MVStoneLook::today}, row.role);
}

// A line and, when it has been drawn in at all, the passed overlay over the same two points.
ui::View lineGroup(ui::Point from, ui::Point to, MVPathLineLook look, double drawn) {
  std::vector<ui::View> lines{MVPathLine{.from = from, .to = to, .look = look, .progress = 1}};
  // The line beneath is drawn whole, so the stretch the overlay has not reached keeps its own
  // look. A NaN fails this test and adds no overlay.
  if (drawn > 0)
    lines.push_back(
        MVPathLine{.from = from, .to = to, .look = MVPathLineLook::passed, .progress = drawn});
  return ui::ZStack(std::move(lines));
}

ui::View rowLines(const MVPathRow& row, double width) {
  const ui::Point centre{G::stoneX(row.day, width), kRowMiddle};
  std::vector<ui::View> groups;
  // Each line runs from stone middle to stone middle and is cut by the clip below, its halfway
  // point falling on the row's edge. For an unbroken path, one row's lineOut and drawOut must
  // therefore match the next row's lineIn and drawIn.
  if (row.lineIn)
    groups.push_back(lineGroup({G::neighbourStoneX(row.day, -1, width), -kRowMiddle}, centre,
                               *row.lineIn, row.drawIn));
  if (row.lineOut)
    groups.push_back(lineGroup(centre,
                               {G::neighbourStoneX(row.day, 1, width), G::rowHeight + kRowMiddle},
                               *row.lineOut, row.drawOut));
  // Cut at whole pixels, so the halves drawn by neighbouring rows meet without a seam.
  return ui::ZStack(std::move(groups))
      .frame(width, G::rowHeight)
      .modifier(ui::clipShape(ui::Rectangle(), false));
}

ui::View rowStone(const MVPathRow& row, double width) {
  const ui::Size size = rowStoneSize(row);
  // The offset turns the stone's centre into its top-left corner. The gap takes the page colour,
  // so the space inside the glow ring also masks the lines behind it.
  return ui::View(MVPathStone{.day = row.day,
                              .look = row.look,
                              .size = size,
                              .star = row.star,
                              .flag = row.role == MVStoneRole::finish,
                              .todayWord = row.todayWord,
                              .fill = row.fill,
                              .ring = row.ring,
                              .scale = row.scale,
                              .gap = MVColor::page})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(row.description)
      .offset(G::stoneX(row.day, width) - size.width / 2, kRowMiddle - size.height / 2);
}

// The label must be set, which body checks first. The text aligns towards the stone on either
// side, and an alpha that is no number shows it fully. It is hidden from accessibility, so
// anything in it worth hearing belongs in the description.
ui::View sideLabel(const MVPathRow& row, const MVPathRow::LabelPlace& place) {
  const bool right = place.side > 0;
  std::vector<ui::View> lines{ui::Text(*row.label)
                                  .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline))
                                  .foregroundStyle(row.labelDone ? MVColor::leafInk : MVColor::text)
                                  .lineLimit(1)};
  if (row.labelSub)
    lines.push_back(ui::Text(*row.labelSub)
                        .font(mvFont(MVFace::nunitoBold, 12.5, ui::TextStyle::caption))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  const double alpha = std::isfinite(row.labelAlpha) ? std::clamp(row.labelAlpha, 0.0, 1.0) : 1;
  return ui::VStack({.alignment = right ? ui::HorizontalAlignment::leading()
                                        : ui::HorizontalAlignment::trailing(),
                     .spacing = 0},
                    std::move(lines))
      .multilineTextAlignment(right ? ui::TextAlignment::leading : ui::TextAlignment::trailing)
      .frame(place.width, std::nullopt,
             right ? ui::Alignment::leading() : ui::Alignment::trailing())
      .offset(place.x, kRowMiddle - kLabelRise)
      .opacity(alpha)
      .accessibilityHidden();
}

// The ember must be set. It is aligned to the bottom of its box, so a shorter view still stands on
// the base.
ui::View rowEmber(const MVPathRow& row, double width) {
  const ui::Point origin =
      G::emberOrigin(row.day, {.today = row.look == MVStoneLook::today}, row.role, width);
  return row.ember->frame(G::emberSize.width, G::emberSize.height, ui::Alignment::bottom())
      .offset(origin.x, origin.y)
      .accessibilityHidden();
}

}  // namespace

std::optional<MVPathRow::LabelPlace> MVPathRow::labelPlace() const {
  const double w = rowWidth(*this);
  int side = G::labelSide(G::swing(day));
  // An ember moves the label to the side opposite the usual one.
  if (ember) side = -side;
  const double x = G::stoneX(day, w);
  const double half = rowStoneSize(*this).width / 2;
  if (side > 0) {
    // A stone 56 wide centred at 195 in a row of 390 leaves 390 - 223 - 14 - 12 = 141, so the
    // label starts at 237 and is 141 wide.
    const double room = w - (x + half) - kLabelGap - kLabelMargin;
    // Written as a negated comparison so that a NaN room also gives no label.
    if (!(room >= kLabelLeast)) return std::nullopt;
    return LabelPlace{.side = side, .x = x + half + kLabelGap, .width = std::min(room, kLabelMost)};
  }
  // On the left the label is measured back from its end, so a capped one stays beside the stone:
  // an end of 240 gives room 228, width 150 and x 90.
  const double end = x - half - kLabelGap;
  const double room = end - kLabelMargin;
  if (!(room >= kLabelLeast)) return std::nullopt;
  const double labelWidth = std::min(room, kLabelMost);
  return LabelPlace{.side = side, .x = end - labelWidth, .width = labelWidth};
}

ui::View MVPathRow::body(ui::Context&) const {
  const double w = rowWidth(*this);
  // Later layers cover earlier ones, so the stone hides the line ends that run to its centre.
  std::vector<ui::View> layers{rowLines(*this, w), rowStone(*this, w)};
  if (label)
    if (const auto place = labelPlace()) layers.push_back(sideLabel(*this, *place));
  if (ember) layers.push_back(rowEmber(*this, w));
  return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
      .frame(w, G::rowHeight, ui::Alignment::topLeading());
}

}  // namespace MarvaneChallengePage
