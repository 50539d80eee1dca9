#pragma once

// The how-to page as a fixed board, for the home screen or the lock screen: sample words in
// English, a plain disc in the mascot's place and a button that does nothing, on the surface
// colour. Nothing is looked up in the app language.
//
//   MVWidgetsHowToSample{.lockScreen = true}

#include <vector>

#include "agent/screens/widgets/how_to_picture.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetsHowToSample {
  bool lockScreen = false;

  // The board's steps: three for the home screen, three for the lock screen.
  static std::vector<MVHowToStep> steps(bool lockScreen);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
