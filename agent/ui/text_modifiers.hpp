#pragma once

// How texts are set beyond their font: shrinking to fit, underline and italic, a numeric
// content transition, a cap on the reader's text size, and drawing a text word by word. Each
// reaches every text inside the view it is applied to, as the font does:
//
//   ui::Text(label).lineLimit(1).modifier(ui::minimumScaleFactor(0.8))
//   ui::Text("Terms").modifier(ui::underline()).modifier(ui::italic())
//   ui::Text(std::to_string(days)).modifier(ui::numericTextTransition())
//       .animation(ui::Animation::easeOut(0.3), days)
//   ui::Text(line).modifier(ui::textRenderer([t](const ui::PlacedWord& w) {
//     return ui::WordDrawing{.opacity = t > w.index ? 1.0 : 0.0};
//   }))

#include <functional>
#include <string>

#include "agent/ui/geometry.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// A text that does not fit the space offered (it would be cut behind an ellipsis) is set in
// a smaller font, down to `factor` of its size (0 < factor ≤ 1), before it is cut. The size
// chosen is the largest that fits, found to within a few thousandths of the size; tracking
// and line spacing keep their points.
ViewModifier minimumScaleFactor(double factor);

// Underlines the texts inside, with a single line in the text's colour.
ViewModifier underline(bool active = true);

// Sets the texts inside in the italic style of their faces; where a face has no italic,
// the font library slants the upright one.
ViewModifier italic(bool active = true);

// A text whose characters are figures: when its string changes under an animation, the
// figures after the start the two strings share roll over the animation's duration, the
// old ones leaving and the new ones coming in, upwards when counting up and downwards when
// counting down. Where they cannot roll (a text of several lines, or a change that is not
// in figures), and where the reader asks for reduced motion, the old string fades out as
// the new one fades in.
ViewModifier numericTextTransition(NumericDirection direction = NumericDirection::countingUp);

// The reader's text sizes by name, from the smallest to the largest accessibility size.
// Each stands for a text scale (EnvironmentValues::textScale): the body style's points at
// that size over its 17 points at the standard size (`large`), so `accessibility1` is
// 28 / 17. A layout with no room to grow caps the size inside it:
//
//   badge.modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility1))
enum class DynamicTypeSize {
  xSmall,
  small,
  medium,
  large,
  xLarge,
  xxLarge,
  xxxLarge,
  accessibility1,
  accessibility2,
  accessibility3,
  accessibility4,
  accessibility5
};
double textScale(DynamicTypeSize size);
// Larger reader sizes are shown as `largest` inside the view; smaller ones are kept.
ViewModifier dynamicTypeSizeUpTo(DynamicTypeSize largest);

// How one word of a text is drawn by a text renderer: faded and moved from its place.
struct WordDrawing {
  double opacity = 1;
  double dx = 0;
  double dy = 0;
  friend bool operator==(const WordDrawing&, const WordDrawing&) = default;
};
using TextRenderer = std::function<WordDrawing(const PlacedWord&)>;

// Draws the texts inside word by word: the renderer is asked once per word, in reading
// order, how to draw it. The text's size and layout are its own.
ViewModifier textRenderer(TextRenderer renderer);

}  // namespace ui
