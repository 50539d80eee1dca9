/*
 * Draws the picker button's face from `shown`, whose kind picks the tile's glyph, the middle
 * content and the spoken value. `open` affects only the edge, and the caller owns it: a click just
 * runs `action`. The face is built first, then wrapped in a button whose label and value are set
 * explicitly, because the face alone has no words while loading.
 */
#include "agent/screens/wide_threads/wide_thread_place_button.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"
#include "agent/screens/wide_threads/wide_threads_words.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

using ShownKind = MVWideThreadPlaceButton::Shown::Kind;

constexpr double kPlaceButtonSpacing = 10;
constexpr double kPlaceButtonGlyph = 16;
constexpr double kPlaceButtonTileRadius = 8;
constexpr double kPlaceButtonBarWidth = 96;
constexpr double kPlaceButtonBarHeight = 12;
constexpr double kPlaceButtonChevron = 11;
constexpr double kPlaceButtonLeading = 8;
constexpr double kPlaceButtonTrailing = 12;
constexpr double kPlaceButtonHeight = 42;
constexpr double kPlaceButtonRadius = 12;
constexpr double kPlaceButtonOpenEdge = 1.5;

// The loading bar has a fixed size, 96 by 12, and replaces the text entirely, so `words` isn't
// read in that state. Otherwise the prompt and a name differ only in colour, and a long one is cut
// at its tail to stay on one line.
ui::View middle(const MVWideThreadPlaceButton& button) {
  if (button.shown.kind == ShownKind::loading)
    return mvBreathing(
        ui::fill(ui::Capsule(), MVColor::line).frame(kPlaceButtonBarWidth, kPlaceButtonBarHeight));
  return threadType(ui::Text(button.shown.words), MVThreadType::action)
      .foregroundStyle(button.shown.kind == ShownKind::none ? MVColor::ink : MVColor::text)
      .lineLimit(1)
      .truncationMode(ui::TruncationMode::tail);
}

}  // namespace

ui::View MVWideThreadPlaceButton::body(ui::Context& ctx) const {
  const double tile = MVWideThreadMetrics::placeTile;
  // With nothing picked the plus wins even if the caller passed an icon. In the other two states a
  // missing icon falls back to the grid glyph, so a button that is still loading usually needs no
  // icon from the caller.
  const MVThreadIcon glyph =
      shown.kind == ShownKind::none ? MVThreadIcon::plus : icon.value_or(MVThreadIcon::grid);
  const ui::Shape shape = ui::RoundedRectangle(kPlaceButtonRadius);
  const ui::View face = internal::clickableAcross(
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = kPlaceButtonSpacing},
          {ui::View(
               MVThreadGlyph{glyph, kPlaceButtonGlyph, MVThreadMetrics::glyphStroke, MVColor::ink})
               .frame(tile, tile)
               .background(
                   ui::fill(ui::RoundedRectangle(kPlaceButtonTileRadius), MVColor::brandTint)),
           middle(*this).frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
           ui::Symbol("chevron.up.chevron.down")
               .font(mvSystemFont(kPlaceButtonChevron, ui::FontWeight::bold))
               .foregroundStyle(MVColor::text3)
               .accessibilityHidden()})
          .padding({.leading = kPlaceButtonLeading, .trailing = kPlaceButtonTrailing})
          .frame({.maxWidth = ui::infinity, .minHeight = kPlaceButtonHeight})
          .background(ui::fill(shape, MVColor::surface2))
          .overlay(ui::strokeBorder(shape, open ? MVColor::brand : MVColor::line2,
                                    open ? kPlaceButtonOpenEdge : 1)),
      shape);
  // While loading, the value is the environment's word for it, since the bar can't be read out.
  // Otherwise it is the visible text: the name, or the prompt when nothing is picked.
  const std::string value =
      shown.kind == ShownKind::loading
          ? kitWord(ctx.environment().get<mvWords>(), WideThreadsWords::kLoading.key)
          : shown.words;
  // The label says what the button is for and the value what it shows now, so a new pick changes
  // only the value.
  return ui::Button(face, action)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(label)
      .accessibilityValue(value);
}

}  // namespace MarvaneWideThreads
