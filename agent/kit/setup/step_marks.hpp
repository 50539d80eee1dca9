#pragma once

// The state of one step of a set-up flow and the numbered disc that draws it. The guide,
// the step list and the checklist page share them.
//
//   ui::View(MVWideStepDisc{.number = 2, .mark = MVWideStepMark::current, .size = 24})
//   isActiveMark(MVWideStepMark::denied)   // true: highlighted, shows its actions

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

enum class MVWideStepMark { done, current, working, later, denied, skipped };

// current, working and denied: the steps that need the user now.
constexpr bool isActiveMark(MVWideStepMark mark) {
  return mark == MVWideStepMark::current || mark == MVWideStepMark::working ||
         mark == MVWideStepMark::denied;
}

// A round disc `size` across: a checkmark when done, busy dots while working, otherwise the
// number in the mark's colours; a skipped step is a faded later one. Hidden from
// accessibility: whoever places it speaks for it.
struct MVWideStepDisc {
  int number = 0;
  MVWideStepMark mark = MVWideStepMark::later;
  double size = 24;

  ui::View body(ui::Context& ctx) const;
};

// A step number in plain digits of equal width at 0.54 × `discSize`, scaled with the body
// text style; the face follows `weight` (below 800 Bold, 800 ExtraBold, above Black).
ui::View stepNumberLabel(int number, ui::Color color, int weight, double discSize);

}  // namespace MarvaneDesign
