/*
 * Fills the how-to page with fixed words and places it on a full-size background. The lockScreen
 * flag picks the set of steps and decides whether the note appears.
 */
#include "agent/screens/widgets/widgets_how_to_sample.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/widgets/widgets_how_to.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

std::vector<MVHowToStep> MVWidgetsHowToSample::steps(bool lockScreen) {
  if (lockScreen)
    return {{"Touch and hold your Lock Screen, then tap Customize.", MVHowToArt::holdLock},
            {"Tap Lock Screen, then the space under the clock.", MVHowToArt::underClock},
            {"Find Marvane and tap Live timer.", MVHowToArt::findApp}};
  return {{"Touch and hold an empty spot on your Home Screen.", MVHowToArt::holdHome},
          {"Tap Edit, then Add Widget.", MVHowToArt::editMenu},
          {"Find Marvane, swipe to Duvaz and tap Add Widget.", MVHowToArt::findApp}};
}

ui::View MVWidgetsHowToSample::body(ui::Context&) const {
  std::optional<std::string> note;
  // The note speaks of editing a home screen widget, so the lock screen board leaves it empty and
  // the page drops that part.
  if (!lockScreen)
    note =
        "For Private: once it\u2019s added, touch and hold the widget, tap Edit Widget and "
        "pick Private.";
  return ui::View(MVWidgetsHowTo{
                      .title = "Add me yourself",
                      .line = "iPhone doesn\u2019t let apps add widgets. It\u2019s three taps.",
                      .steps = steps(lockScreen),
                      .note = std::move(note),
                      .brand = "Marvane",
                      .button = "Got it",
                      .onDone = [] {},
                      .ember = ui::fill(ui::Circle(), MVColor::brandTint)})
      .padding({.top = 16})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::surface));
}

}  // namespace MarvaneWidgets
