#pragma once

// A small conversation on a page: the mascot (or any avatar) says something in a speech
// bubble, the user picks an answer on large choice cards, and an answer panel at the foot
// shows the reply with a button to go on. Every word comes from the caller.
//
//   MVSays{"How was today?", mascot}
//   MVChoiceCard{"Calm", chosen == 0, "2 min", [=] { choose(0); }}
//   MVAnswerPanel{"Nice. Keep going.", "Continue", next, mascot}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// A rounded bubble whose tail points left out of its rectangle, centred at `tailY` from the
// top (kept clear of the corners).
ui::Shape MVBubbleShape(double radius, double tailY, double tailWidth, double tailHeight);
// The tail's centre height in a bubble `height` tall.
double bubbleTailY(double height, double radius, double tailY, double tailHeight);

struct MVSays {
  std::string text;
  ui::View avatar;
  ui::View body(ui::Context& ctx) const;
};

struct MVAnswerPanel {
  std::string reply;
  std::string continueLabel;
  std::function<void()> onContinue;
  ui::View avatar;
  ui::View body(ui::Context& ctx) const;
};

struct MVChoiceCard {
  std::string title;
  bool selected = false;
  std::optional<std::string> trailText{};
  std::function<void()> action{};
  ui::View body(ui::Context& ctx) const;
};

// The choice card's press: the label sinks 4 points onto a lip of the card's colours.
struct MVChoicePress {
  bool selected = false;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
