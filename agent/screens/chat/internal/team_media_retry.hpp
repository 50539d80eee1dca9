#pragma once

// The team media's retry link, in the strip's failure row and the grid's footer: the retry
// words in Nunito's extra-bold face (whatever faces are installed) in the ink colour, at least
// 44 points high; a press plays the tap feedback, then retries.

#include <functional>
#include <string>
#include <utility>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat::internal {

inline constexpr double kTeamRetryHeight = 44;
inline constexpr double kTeamRetryText = 14;

inline ui::View teamMediaRetry(const std::string& words, VoiceFeel feel,
                               std::function<void()> retry) {
  using namespace MarvaneDesign;
  return ui::Button(
             ui::Text(words)
                 .font(mvFont(MVFace::nunitoExtraBold, kTeamRetryText, ui::TextStyle::subheadline))
                 .foregroundStyle(MVColor::ink)
                 .frame({.minHeight = kTeamRetryHeight}),
             [feel, retry = std::move(retry)] {
               feel.play(MVHaptic::controlTap);
               if (retry) retry();
             })
      .buttonStyle(MVIconButtonStyle{});
}

}  // namespace MarvaneChat::internal
