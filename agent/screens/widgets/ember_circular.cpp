/*
 * Fits a day count inside a progress ring, or shows a lone symbol or word when the takeover is
 * `out` or `off`. `content` picks between them; the ring and the count each measure the space they
 * are given, so line thickness and text room scale with the shorter side. One ink colours the
 * whole face, and a single spoken label stands for it.
 */
#include "agent/screens/widgets/ember_circular.hpp"

#include <algorithm>
#include <numbers>
#include <string>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::WidgetTakeover;

namespace {

constexpr double kCircularFlame = 22;
constexpr double kCircularOff = 18;
constexpr double kCircularNumber = 20;
constexpr double kCircularShrink = 0.6;
constexpr double kCircularLineGap = -3;
constexpr double kCircularMark = 10;
constexpr double kCircularDayWord = 9;
constexpr double kCircularRingShare = 0.08;  // of the side: the ring's thickness
constexpr double kCircularTrackOpacity = 0.3;
constexpr double kCircularNumberWidth = 0.7;  // of the side: room inside the ring

ui::View ring(const MVEmberCircular& face, double value) {
  const ui::Color ink = face.ink;
  return ui::GeometryReader([ink, value](const ui::GeometryProxy& g) {
    const double side = internal::nonNegative(std::min(g.size.width, g.size.height));
    ui::StrokeStyle line;
    line.lineWidth = kCircularRingShare * side;
    line.lineCap = ui::LineCap::round;
    // A stroke straddles its path, so the circle is drawn in by half the line to keep the ring
    // inside its frame. On a side of 50 the line is 4 thick and the inset is 2.
    const ui::Shape circle = ui::Circle().inset(line.lineWidth / 2);
    // A circle's path starts at three o'clock, and the quarter turn back makes the fill start at
    // the top. The faint full circle lies beneath it.
    return ui::ZStack({ui::stroke(circle, ink.opacity(kCircularTrackOpacity), line),
                       ui::stroke(circle.trim(0, value), ink, line)
                           .rotationEffect(-std::numbers::pi / 2)
                           .accessibilityIdentifier("widget.circular.fill")})
        .frame(side, side);
  });
}

ui::View countInRing(const MVEmberCircular& face, const std::string& language) {
  const bool lost = face.model.takeover == WidgetTakeover::lost;
  // A lost permission swaps the day word for an exclamation mark and leaves the count. The
  // negative spacing below draws either one up toward the number.
  ui::View under =
      lost ? ui::Symbol("exclamationmark").font(mvSystemFont(kCircularMark, ui::FontWeight::heavy))
           : ui::Text(face.words.dayWord(face.model.day))
                 .font(mvSystemFont(kCircularDayWord, ui::FontWeight::bold));
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = kCircularLineGap},
                    {ui::Text(std::to_string(face.model.day))
                         .font(internal::fixedDisplayFont(language, kCircularNumber))
                         .lineLimit(1)
                         .modifier(ui::minimumScaleFactor(kCircularShrink)),
                     under})
      .foregroundStyle(face.ink);
}

ui::View content(const MVEmberCircular& face, const std::string& language) {
  // An empty takeover equals neither value tested here, so it goes on to the ring, as `lost` does.
  if (face.model.takeover == WidgetTakeover::out)
    return ui::Symbol("flame")
        .font(mvSystemFont(kCircularFlame, ui::FontWeight::semibold))
        .foregroundStyle(face.ink);
  if (face.model.takeover == WidgetTakeover::off)
    return ui::Text(face.words.off())
        .font(internal::fixedDisplayFont(language, kCircularOff))
        .foregroundStyle(face.ink);
  // The reader's closure holds a copy because it may run after this call has returned, when the
  // reference may no longer be valid.
  const MVEmberCircular copy = face;
  return ui::ZStack({ring(face, MVEmberCircular::ringValue(face.model)),
                     ui::GeometryReader([copy, language](const ui::GeometryProxy& g) {
                       // On a side of 50 the room is 35, within the 42 left inside the ring. A
                       // wider count shrinks, down to a size of 12 (20 times 0.6).
                       const double room = kCircularNumberWidth * internal::nonNegative(std::min(
                                                                      g.size.width, g.size.height));
                       return countInRing(copy, language)
                           .frame({.maxWidth = room, .maxHeight = ui::infinity})
                           .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
                     })});
}

}  // namespace

double MVEmberCircular::ringValue(const MarvaneCore::WidgetModel& model) {
  // A lost permission empties the ring, whatever progress the model still holds.
  if (model.takeover == WidgetTakeover::lost) return 0;
  return internal::unitFraction(model.progress);
}

ui::View MVEmberCircular::body(ui::Context& ctx) const {
  const auto& language = ctx.environment().get<appLanguage>();
  return content(*this, language)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(words.shortSpoken(model));
}

}  // namespace MarvaneWidgets
