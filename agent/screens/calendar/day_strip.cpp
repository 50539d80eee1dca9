/*
 * Draws a day's windows on a horizontal track and turns pointer positions on it back into minutes
 * and window indices. body() keeps the active grip and the hovered window as state, packs them
 * with the strip and its measured width into a DayStripArea, and passes that to the functions that
 * build each layer. Layers go from back to front: track, now marker, grips, bubble. Grips and
 * bubble appear only when the strip has an onChange. The layers share one scale, 1440 minutes
 * across the measured width, so drawing and hit testing have to use the same width.
 */
#include "agent/screens/calendar/day_strip.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "agent/kit/design/tokens/calendar_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/calendar/day_strip_math.hpp"
#include "agent/screens/calendar/internal/day_strip_parts.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/pointer_input.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

using internal::DayStripArea;

constexpr double kStripDay = 1440;
constexpr double kStripTrackRadius = 14;
constexpr double kStripPieceRadius = 9;
constexpr double kStripPieceInset = 6;
constexpr double kStripBadgeMinWidth = 30;

// Maps a minute, or a length in minutes, to points: 360 on a strip 720 wide gives 180. A width of
// 0 gives 0, since only the day's length divides.
double stripX(double minute, double width) { return minute * width / kStripDay; }

ui::View swatch(ui::View face) { return face.frame(12, 12); }

// Two swatches with their words, then the total pushed to the trailing end by the spacer. The
// parts are combined so that they are read out as one element.
ui::View legendRow(const MVWideDayStrip::Legend& legend) {
  const ui::Shape square = ui::RoundedRectangle(4);
  ui::View restItem =
      ui::HStack({.spacing = 6}, {swatch(ui::fill(square, MVColor::rest)), ui::Text(legend.rests)});
  ui::View openItem = ui::HStack(
      {.spacing = 6}, {swatch(ui::fill(square, MVColor::sunk)
                                  .overlay(ui::strokeBorder(square, MVColor::choiceEdge, 1))),
                       ui::Text(legend.open)});
  ui::View total =
      mvText(ui::Text(legend.total), MVTextStyle::label).foregroundStyle(MVColor::text);
  return mvText(ui::HStack({.spacing = 16}, {std::move(restItem), std::move(openItem),
                                             ui::Spacer(8), std::move(total)}),
                MVTextStyle::caption)
      .foregroundStyle(MVColor::text2)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// A piece of the day, lower...upper, as the track draws it: never narrower than 4 points.
struct StripPiece {
  double x = 0;
  double width = 0;
};
// On a strip 360 wide, a range of 10 minutes would be 2.5 points and is drawn 4 wide, while its x
// still marks the true start.
StripPiece piece(const MVClosedRange& r, double width) {
  return {stripX(r.lower(), width), std::max(4.0, stripX(static_cast<double>(r.length()), width))};
}

ui::View ticks(double width) {
  std::vector<std::pair<std::size_t, ui::View>> out;
  // Every three hours from 180 to 1260, leaving out both ends of the day. Multiples of 360 get the
  // stronger colour, the ticks between them the softer one.
  for (int m = 180; m < 1440; m += 180)
    out.emplace_back(out.size(),
                     ui::fill(ui::Rectangle(), m % 360 == 0 ? MVColor::line : MVColor::lineSoft)
                         .frame(1, MVWideDayStrip::height)
                         .offset(stripX(m, width), 0));
  return ui::ForEachErased(std::move(out));
}

// The pieces come from rests(), so this code need not know whether the windows themselves are rest
// or open time. The inset is taken off twice in height and added once in offset, which centres
// each piece on the track.
ui::View restPieces(const MVWideDayStrip& strip, double width) {
  std::vector<std::pair<std::size_t, ui::View>> out;
  for (const MVClosedRange& r : strip.rests()) {
    const StripPiece p = piece(r, width);
    out.emplace_back(out.size(), ui::fill(ui::RoundedRectangle(kStripPieceRadius), MVColor::rest)
                                     .frame(p.width, MVWideDayStrip::height - 2 * kStripPieceInset)
                                     .offset(p.x, kStripPieceInset));
  }
  return ui::ForEachErased(std::move(out));
}

// The number counts from 1, as the grips' spoken names do. Its colours follow restsInside because
// it then sits on a filled rest piece, and otherwise on the open track.
ui::View badge(const MVWideDayStrip& strip, std::size_t index) {
  const ui::Color& digits = strip.restsInside ? MVCalendarColor::badgeDigits : MVColor::ink;
  const ui::Color& ground = strip.restsInside ? MVColor::onBrand : MVColor::brandTint;
  return ui::Text(std::to_string(index + 1))
      .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
      .foregroundStyle(digits)
      .frame({.minWidth = 20, .minHeight = 20})
      .background(ui::fill(ui::Circle(), ground));
}

// The window's outline over each of its pieces, with its number on the longest piece.
ui::View outline(const MVWideDayStrip& strip, std::size_t index, double width, bool emphasised) {
  const std::vector<MVClosedRange> ranges = strip.windows[index].ranges();
  // Only a greater length replaces the choice, so the earlier piece wins a tie. A window from 1320
  // to 360 has the pieces 0...360 and 1320...1440, and its number goes on the first.
  std::size_t longest = 0;
  for (std::size_t k = 1; k < ranges.size(); ++k)
    if (ranges[k].length() > ranges[longest].length()) longest = k;
  const ui::Shape shape = ui::RoundedRectangle(kStripPieceRadius);
  std::vector<std::pair<std::size_t, ui::View>> out;
  for (std::size_t k = 0; k < ranges.size(); ++k) {
    const StripPiece p = piece(ranges[k], width);
    // When the windows are rest, their fill already shows them and the outline appears only with
    // emphasis; open windows keep a faint outline at all times. The hidden outline stays in the
    // tree at opacity 0, so the change can be animated.
    ui::View border = strip.restsInside
                          ? ui::strokeBorder(shape, MVColor::text, 2).opacity(emphasised ? 1 : 0)
                          : ui::strokeBorder(shape, MVColor::rest, emphasised ? 2 : 1)
                                .opacity(emphasised ? 1 : 0.45);
    std::vector<ui::View> layers{std::move(border)};
    // On a strip 360 wide, 30 points are 120 minutes; a shorter window goes without its number.
    if (k == longest && p.width >= kStripBadgeMinWidth) layers.push_back(badge(strip, index));
    out.emplace_back(k, ui::ZStack(std::move(layers))
                            .frame(p.width, MVWideDayStrip::height - 2 * kStripPieceInset)
                            .offset(p.x, kStripPieceInset));
  }
  // Outlines let the pointer through, so a tap on one still reaches the gesture on the track.
  return ui::ForEachErased(std::move(out))
      .allowsHitTesting(false)
      .animation(MVMotion::snap, emphasised);
}

std::string joinedLabels(const std::vector<std::string>& labels) {
  std::string out;
  // The separator depends on the text gathered so far, so empty labels at the front leave no stray
  // comma.
  for (const std::string& l : labels) out += (out.empty() ? "" : ", ") + l;
  return out;
}

// Builds the sunken ground with its ticks, rest pieces and outlines, in that order, so that the
// outlines stay visible over the fills. To assistive technologies the track is one element that
// reads the joined labels.
ui::View track(const DayStripArea& area) {
  const MVWideDayStrip& strip = *area.strip;
  const double width = area.width;
  std::vector<ui::View> layers{ui::fill(ui::RoundedRectangle(kStripTrackRadius), MVColor::sunk),
                               ticks(width), restPieces(strip, width)};
  std::vector<std::pair<std::size_t, ui::View>> outlines;
  // The index is both the outline's identity and what is compared with the emphasis; an empty
  // emphasis equals no index.
  for (std::size_t i = 0; i < strip.windows.size(); ++i)
    outlines.emplace_back(i, outline(strip, i, width, area.emphasised == i));
  layers.push_back(ui::ForEachErased(std::move(outlines)));
  ui::View view = ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
                      .frame(width, MVWideDayStrip::height, ui::Alignment::topLeading())
                      .clipShape(ui::RoundedRectangle(kStripTrackRadius))
                      .contentShape(ui::RoundedRectangle(kStripTrackRadius))
                      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                      .accessibilityLabel(joinedLabels(strip.labels));
  // The gesture exists only when someone listens. It holds the shared strip rather than the local
  // reference, because it runs after this function has returned.
  if (strip.onTapEmpty)
    view = view.modifier(ui::onTapGesture([shared = area.strip, width](ui::Point at) {
      const int minute = MVWideDayStripMath::minute(at.x, width, 15);
      // A tap inside a window is ignored; only a minute that belongs to none is reported.
      if (!MVWideDayStripMath::window(minute, shared->windows)) shared->onTapEmpty(minute);
    }));
  // Moves the track down and leaves room above it for the now label. The hover test in body() and
  // the now line count from the same headroom.
  return view.padding({.top = MVWideDayStrip::headroom});
}

// The label and line are placed over the track and not inside it, so the track's rounded clip does
// not cut them. Neither takes the pointer, which keeps the track below usable.
ui::View nowMarker(const DayStripArea& area, int now) {
  const double x = stripX(now, area.width);
  std::vector<ui::View> layers;
  // The label gives way while a grip is active; the line stays.
  if (!area.active.get())
    layers.push_back(ui::Text(area.strip->nowLabel)
                         .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2))
                         .foregroundStyle(MVColor::text)
                         .lineLimit(1)
                         .padding({.top = 2, .leading = 7, .bottom = 2, .trailing = 7})
                         .background(ui::fill(ui::RoundedRectangle(7), MVColor::line))
                         .fixedSize()
                         .frame(80, std::nullopt)
                         .offset(std::min(area.width - 60, std::max(-20.0, x - 40)), 0));
  // Starts 5 points above the track and ends 5 below it. The shift by 1 centres the 2-point line
  // on its minute.
  layers.push_back(ui::fill(ui::Rectangle(), MVColor::text)
                       .opacity(0.8)
                       .frame(2, MVWideDayStrip::height + 10)
                       .offset(x - 1, MVWideDayStrip::headroom - 5));
  return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
      .allowsHitTesting(false)
      .accessibilityHidden();
}

// Each mark may grow without limit, so together they fill the row. The outer marks hug the ends of
// the track and the others are centred in their share; a single mark counts as the first and is
// leading.
ui::View marksRow(const std::vector<std::string>& marks) {
  std::vector<std::pair<std::size_t, ui::View>> out;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const ui::Alignment align = i == 0                  ? ui::Alignment::leading()
                                : i + 1 == marks.size() ? ui::Alignment::trailing()
                                                        : ui::Alignment::center();
    out.emplace_back(i, mvText(ui::Text(marks[i]), MVTextStyle::caption)
                            .foregroundStyle(MVColor::text3)
                            .lineLimit(1)
                            .frame({.maxWidth = ui::infinity, .alignment = align}));
  }
  return ui::HStack({.spacing = 0}, {ui::ForEachErased(std::move(out))}).accessibilityHidden();
}

}  // namespace

// The stretches to paint as rest. With restsInside the windows are the rest, each cut at midnight;
// otherwise the windows are open time and rest is whatever they leave. A window from 1320 to 360
// thus gives 0...360 and 1320...1440, or else 360...1320. No windows at all means no rest in the
// first case and a whole day of it in the second.
std::vector<MVClosedRange> MVWideDayStrip::rests() const {
  if (!restsInside) return MVDaySpan::gaps(windows);
  std::vector<MVClosedRange> out;
  for (const MVDaySpan& w : windows)
    for (const MVClosedRange& r : w.ranges()) out.push_back(r);
  return out;
}

// A held grip comes first, then the caller's highlighted window, then the one under the pointer,
// so a drag keeps its emphasis when the pointer strays over a neighbour.
std::optional<std::size_t> MVWideDayStrip::emphasised(
    const std::optional<Grip>& active, std::optional<std::size_t> pointerOver) const {
  if (active) return active->index;
  if (highlighted) return highlighted;
  return pointerOver;
}

ui::View MVWideDayStrip::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::optional<Grip>> kActive{"active"};
  static constexpr ui::StateKey<std::optional<std::size_t>> kPointerOver{"pointerOver"};
  auto active = ctx.state(kActive, std::nullopt);
  auto pointerOver = ctx.state(kPointerOver, std::nullopt);
  static constexpr ui::StateKey<std::shared_ptr<std::vector<MVDaySpan>>> kDrawn{"drawn"};
  // The state keeps one holder between calls and each call refills it. Code that kept the pointer
  // from an earlier call, through the area's current field, therefore reads the latest windows,
  // while strip is a fixed copy.
  const std::shared_ptr<std::vector<MVDaySpan>> drawn =
      ctx.state(kDrawn, std::make_shared<std::vector<MVDaySpan>>()).get();
  *drawn = windows;

  // The strip is copied into shared ownership because the reader and the gestures inside it run
  // after body() has returned.
  ui::View area = ui::GeometryReader([strip = std::make_shared<const MVWideDayStrip>(*this), drawn,
                                      active, pointerOver](const ui::GeometryProxy& proxy) {
    const DayStripArea a{.strip = strip,
                         .current = drawn,
                         .width = proxy.size.width,
                         .originInRoot = {proxy.frameInRoot.x, proxy.frameInRoot.y},
                         .active = active,
                         .emphasised = strip->emphasised(active.get(), pointerOver.get())};
    std::vector<ui::View> layers{track(a)};
    if (strip->now) layers.push_back(nowMarker(a, *strip->now));
    // Without an onChange the strip is read-only and has neither grips nor bubble. The bubble is
    // added last so that it lies above the grips.
    if (strip->onChange) {
      for (ui::View& g : internal::dayStripGrips(a)) layers.push_back(std::move(g));
      layers.push_back(internal::dayStripBubble(a));
    }
    const double width = a.width;
    return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
        .frame({.maxWidth = ui::infinity,
                .maxHeight = ui::infinity,
                .alignment = ui::Alignment::topLeading()})
        .modifier(ui::coordinateSpace(space))
        .modifier(ui::onContinuousHover([strip, width, pointerOver](const ui::HoverPhase& h) {
          // Stays empty when the pointer has left, when the strip has no width, or when the
          // pointer is in the headroom or below the track. Listeners thus hear of leaving a window
          // as well as of entering one.
          std::optional<std::size_t> over;
          if (h.location && width > 0 && h.location->y >= headroom &&
              h.location->y <= headroom + height)
            over = MVWideDayStripMath::window(MVWideDayStripMath::minute(h.location->x, width, 1),
                                              strip->windows);
          // Hover events come with each small movement; stopping here limits the state change and
          // onHover to moves that change the window.
          if (over == pointerOver.get()) return;
          pointerOver.set(over);
          if (strip->onHover) strip->onHover(over);
        }));
  });

  std::vector<ui::View> rows;
  // Left out of the forced direction below, so the legend follows the language's own.
  if (legend) rows.push_back(legendRow(*legend));
  // The day runs left to right in every language: the track, its grips and the marks under
  // it draw and take the pointer with one geometry.
  rows.push_back(
      std::move(area)
          .frame(std::nullopt, height + headroom)
          .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight));
  rows.push_back(marksRow(marks).environment(&ui::EnvironmentValues::layoutDirection,
                                             ui::LayoutDirection::leftToRight));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(rows));
}

}  // namespace MarvaneCalendar
