#pragma once

// The small pieces of the kit's check-in pages besides the answer card: a tappable pick
// tile with its caption, a count stepper, a soft slip note and a red failed row, the three
// text-field looks and the plain close cross. Every word comes from the caller.
//
//   MVPickTile{.selected = mood == 2, .flat = true, .action = [=] { pickMood(2); },
//              .content = ui::VStack({emoji, ui::View(MVPickLabel{"Calm", mood == 2})})}
//   MVStepper{.value = urges, .range = MVStepperRange(0, 10), .fewerLabel = "Fewer",
//             .moreLabel = "More", .onChange = [=](long long n) { setUrges(n); }}
//   mvFormFieldStyle(ui::TextField("Name", name), nameFocused)

#include <functional>
#include <stdexcept>
#include <string>

#include "agent/kit/design/controls/close_button.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// A small tile around the caller's content that shows whether it is the chosen one: flat,
// on the flat card press, or lipped, on a fixed 3-point lip. Every tap ticks and calls
// `action`; the tile never changes `selected` itself.
struct MVPickTile {
  bool selected = false;
  bool flat = false;
  std::function<void()> action{};
  ui::View content{};

  ui::View body(ui::Context& ctx) const;
};

// A one-line caption for a pick tile, coloured by its choice's selection.
struct MVPickLabel {
  std::string text;
  bool selected = false;

  ui::View body(ui::Context& ctx) const;
};

// The closed range a stepper's buttons keep to; a range whose lower bound lies above its
// upper one is refused (std::invalid_argument), as no value could lie within it.
class MVStepperRange {
 public:
  MVStepperRange(long long lower, long long upper) : lower_(lower), upper_(upper) {
    if (lower > upper) throw std::invalid_argument("a stepper's range runs from low to high");
  }
  long long lower() const { return lower_; }
  long long upper() const { return upper_; }
  // One below `value`, never below the lower bound; one above, never above the upper. At the
  // ends of the integers neither overflows.
  long long fewer(long long value) const { return value <= lower_ ? lower_ : value - 1; }
  long long more(long long value) const { return value >= upper_ ? upper_ : value + 1; }

 private:
  long long lower_;
  long long upper_;
};

// A whole number between a fewer and a more button. The top of the range reads as that
// many or more ("10+"); the buttons ask `onChange` for the next value within the range
// and tick, also at a bound.
struct MVStepper {
  long long value = 0;
  MVStepperRange range{0, 10};
  std::string fewerLabel;
  std::string moreLabel;
  std::function<void(long long)> onChange{};

  ui::View body(ui::Context& ctx) const;
  // The number shown: min(value, upper), with a plus sign from the upper bound on; through
  // the localizable format "%lld" (or "%lld+").
  std::string shownText(ui::Context& ctx) const;
};

// A pale note: the caller's 52-point face tile beside a bold title and a line.
struct MVSlipNote {
  std::string title;
  std::string line;
  ui::View face{};

  ui::View body(ui::Context& ctx) const;
};

// A warning in red behind a warning glyph.
struct MVFailedRow {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

// The kit's three field looks, applied around a text field: plain and without the focus
// ring, then type, insets, a fill and an edge.
ui::View mvTextFieldStyle(ui::View field);
ui::View mvFormFieldStyle(ui::View field, bool focused);
ui::View mvNoteFieldStyle(ui::View field);

}  // namespace MarvaneDesign
