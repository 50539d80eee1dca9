#pragma once

// The page that explains, in a few numbered steps, how the user adds one of the widgets
// themselves (the phone does not let an app place one): the mascot beside a title and a line,
// one row per step (its number, a mock picture and its words), an optional note and a button
// that closes the page. Every word is the caller's, already in the user's language; the page
// keeps no state.
//
//   MVWidgetsHowTo{.title = "Add me yourself", .line = line, .steps = steps, .brand = "Marvane",
//                  .button = "Got it", .onDone = close, .ember = mascot}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/widgets/how_to_picture.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetsHowTo {
  std::string title;
  std::string line;
  std::vector<MVHowToStep> steps;  // in the order shown; their texts all differ
  std::optional<std::string> note{};
  std::string brand;  // the app's name, which the pictures show
  std::string button;
  std::function<void()> onDone{};
  ui::View ember{};  // the mascot beside the title, shown in a 64-point square

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
