/*
 * Lays out the sheet for one stop as a vertical run of blocks: header, progress, rewards if there
 * are any, and the button. The body reads the app language from the environment, picks the title's
 * typeface by it and hands that to the header, since the helpers get no context of their own. The
 * helpers only turn the sheet's values into views; the button passes a press straight to the
 * caller's function.
 */
#include "agent/screens/trail/stop_sheet.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/progress_bar.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/screens/trail/stop_token.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

// Narrower than the sheet's content, which is 358 points wide on a 390 point page, so the line
// wraps earlier than the blocks around it.
constexpr double kLineWidth = 300;

// The eyebrow is put into capitals here, so callers pass it in ordinary case. Only the title uses
// the given face; the other texts keep their fixed ones.
ui::View header(const MVStopSheet& sheet, const std::string& face) {
  return ui::VStack({.spacing = 6},
                    {MVStopToken{.art = sheet.art},
                     ui::Text(platform::text::uppercased(sheet.eyebrow))
                         .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
                         .tracking(1)
                         .foregroundStyle(MVColor::ink)
                         .multilineTextAlignment(ui::TextAlignment::center)
                         .padding({.top = 2}),
                     ui::Text(sheet.title)
                         .font(mvFont(face, 30, ui::TextStyle::largeTitle))
                         .foregroundStyle(MVColor::text)
                         .multilineTextAlignment(ui::TextAlignment::center)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     ui::Text(sheet.line)
                         .font(mvFont(MVFace::nunitoBold, 15, ui::TextStyle::subheadline))
                         .lineSpacing(5)
                         .foregroundStyle(MVColor::text2)
                         .multilineTextAlignment(ui::TextAlignment::center)
                         .frame({.maxWidth = kLineWidth})})
      .frame({.maxWidth = ui::infinity});
}

// The progress is handed to the bar as it came, and the two texts are the caller's own, so nothing
// here checks that they agree. Bar and texts are combined into one accessibility element.
ui::View progressBlock(const MVStopSheet& sheet) {
  return ui::VStack(
             {.spacing = 8},
             {ui::View(MVProgressBar(sheet.progress, MVPalette::leaf, 14))
                  .accessibilityIdentifier("stop.bar"),
              ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline()},
                         {ui::Text(sheet.toGo)
                              .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline))
                              .foregroundStyle(MVColor::text),
                          ui::Spacer(8),
                          ui::Text(sheet.of)
                              .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                              .foregroundStyle(MVColor::text3)})})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// The coin resting 4 points above the bottom of its warm tile.
ui::View coinTile() {
  return ui::ZStack(ui::Alignment::bottom(), {ui::fill(ui::RoundedRectangle(12), MVColor::sunTint),
                                              ui::View(MVCoin{.size = 24}).padding({.bottom = 4})})
      .frame(36, 36)
      .accessibilityHidden();
}

ui::View rewardRows(const std::vector<MVStopReward>& rewards) {
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // By place: equal or alike words must not share a row's identity.
    rows.push_back(
        ui::View(MVRow{.title = rewards[i].title, .subtitle = rewards[i].line, .lead = coinTile()})
            .id(i)
            .accessibilityIdentifier("stop.reward"));
    // Dividers go between rows and not after the last: three rewards give three rows and two
    // dividers.
    if (i + 1 < rewards.size())
      rows.push_back(MVRowDivider().accessibilityIdentifier("stop.divider"));
  }
  // No spacing, so the dividers sit directly against the rows. The outline is an overlay and adds
  // nothing to the block's size; the padding keeps the rows clear of it.
  return ui::VStack({.spacing = 0}, std::move(rows))
      .padding({.top = 2, .leading = 14, .bottom = 2, .trailing = 14})
      .overlay(ui::strokeBorder(ui::RoundedRectangle(20), MVColor::line, 2)
                   .accessibilityIdentifier("stop.outline"));
}

}  // namespace

ui::View MVStopSheet::body(ui::Context& ctx) const {
  std::vector<ui::View> blocks{
      header(*this, MVFonts::display(ctx.environment().get<appLanguage>())), progressBlock(*this)};
  // An empty list would still draw a padded, outlined box. Leaving the block out also avoids a
  // doubled 18 point gap above the button.
  if (!rewards.empty()) blocks.push_back(rewardRows(rewards));
  blocks.push_back(ui::Button(keepGoing, onKeepGoing).buttonStyle(MVButtonStyle::primary()));
  return ui::VStack({.spacing = 18}, std::move(blocks))
      .padding({.top = 24, .leading = 16, .bottom = 16, .trailing = 16});
}

}  // namespace MarvaneTrail
