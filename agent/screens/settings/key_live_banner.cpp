/*
 * Lays out a row of the key glyph, two lines of text and, unless hidden, the digits. The
 * constructor settles which: when hidden it makes no copy of the code, and body then picks the
 * sealed line and leaves the digits out. The text takes the spare width, which keeps the digits at
 * the trailing end.
 */
#include "agent/screens/settings/key_live_banner.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/live_art.hpp"
#include "agent/screens/settings/key_live_digits.hpp"
#include "agent/screens/settings/key_live_glyph.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

// Nothing changes hidden_ afterwards, so sealing a banner already on screen means making a new one
// with `hidden` true.
MVKeyLiveBanner::MVKeyLiveBanner(const MarvaneCore::KeyLiveState& state, bool hidden, Words words)
    : code_(hidden ? nullptr : makeKeyCode(state.code)),
      hidden_(hidden),
      words_(std::move(words)) {}

ui::View MVKeyLiveBanner::body(ui::Context&) const {
  std::vector<ui::View> row{
      MVKeyLiveGlyph{26},
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                 {ui::Text(words_.title)
                      .font(mvSystemFont(15, ui::FontWeight::semibold))
                      .foregroundStyle(MVLiveArt::text),
                  ui::Text(hidden_ ? words_.sealedNow : words_.typeItTwice)
                      .font(mvSystemFont(13, ui::FontWeight::medium))
                      .foregroundStyle(MVLiveArt::text2)
                      .lineLimit(2)})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  // A null code would still add an empty text, and the row's spacing with it.
  if (!hidden_) row.push_back(MVKeyLiveDigits{code_, 30});
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14}, std::move(row))
      .padding(16);
}

}  // namespace MarvaneSettings
