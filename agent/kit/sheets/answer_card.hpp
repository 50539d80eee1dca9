#pragma once

// One answer of a check-in question: a large card with an icon, the answer's words and a
// round check badge in its top trailing corner. Clean answers are green and celebrate when
// picked (the icon hops, the check pops in and rays burst round the icon, with a tick);
// slip answers are purple and only hop and pop. The caller owns the selection and changes it
// in `action`; with `inviteAfter` an unpicked card pulses its badge once after that long.
//
//   MVAnswerCard{.title = "Clean day", .icon = MVChallengeIcon::leaf,
//                .look = MVAnswerCard::Look::clean, .selected = picked == 0,
//                .chrome = MVAnswerCard::Chrome::flat, .action = [=] { pick(0); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVAnswerCard {
  enum class Look { clean, slip };
  enum class Chrome { lipped, flat };

  std::string title;  // shown verbatim
  MVChallengeIcon icon = MVChallengeIcon::check;
  Look look = Look::clean;
  bool selected = false;
  bool enabled = true;
  std::optional<double> inviteAfter{};  // seconds
  Chrome chrome = Chrome::lipped;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;

  // The rays round a picked clean icon at `progress` (0 to 1): eight strokes moving out from
  // 32 to 44 points while shrinking from 11 to 2 and fading.
  struct Burst {
    double progress = 1;
    ui::View body(ui::Context& ctx) const;
  };

  struct Colors {
    ui::Color title, glyph, disc, face, rim, lip, border, checkDisc, checkGlyph, invite;
  };
  // The colours of a look in a selection state.
  static Colors colors(Look look, bool selected);
};

}  // namespace MarvaneDesign
