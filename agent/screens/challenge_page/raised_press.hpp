#pragma once

// Two button styles that give any button the raised key look of the challenge page, on the
// kit's lip press: a surface face on the brand lip, and a plain key on a grey lip with room
// for it below.
//
//   ui::Button(label, act).buttonStyle(MVRaisedPress{})
//   ui::Button(label, act).buttonStyle(MVKeyPress{})

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVRaisedPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

struct MVKeyPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneChallengePage
