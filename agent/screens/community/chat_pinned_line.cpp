/*
 * Turns a pinned message's data into one button. The body method wraps the laid-out row in a
 * button and adds the haptic, the tap action and the spoken text. The row itself is built by
 * file-local helpers from the pin glyph, the message text and at most one trailing item. The two
 * static helpers hold the wording rules, so the badge on screen and the spoken label come from
 * plain functions of the data.
 */
#include "agent/screens/community/chat_pinned_line.hpp"

#include <utility>
#include <vector>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/threads/reach_shape.hpp"
#include "agent/screens/community/community_words.hpp"
#include "agent/screens/community/top_glyph.hpp"
#include "agent/screens/community/top_metrics.hpp"
#include "agent/screens/community/top_press.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

const ui::Color& pinInk() { return MVInboxColor::communityInk; }

// The text takes all the spare width, which pushes a thumbnail or badge to the trailing edge; one
// line is the limit at every text size.
ui::View pinnedText(const std::string& line) {
  return ui::Text(line)
      .font(
          mvFont(MVChatType::faceName(MVChatType::Weight::regular), 14, ui::TextStyle::subheadline))
      .foregroundStyle(MVColor::text2)
      .lineLimit(1)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View pinnedBadge(const std::string& text) {
  return ui::Text(text)
      .font(mvFont(MVChatType::faceName(MVChatType::Weight::semibold), 11, ui::TextStyle::caption2))
      .foregroundStyle(pinInk())
      // A count with its sign reads "+2" in every language: it has no letter to set its
      // direction by, and in a right-to-left window it would read "2+".
      .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
      .padding(ui::EdgeInsets{2, 6, 2, 6})
      .background(ui::fill(ui::Capsule(), pinInk().opacity(0.12)));
}

ui::View pinnedRow(const MVChatPinnedLine& pinned) {
  std::vector<ui::View> parts{
      ui::View(MVTopGlyph{.icon = MVTopIcon::pin, .size = 16, .color = pinInk()}),
      pinnedText(pinned.line)};
  // The thumbnail takes precedence: three pins with a thumbnail show no "+2", and a row without
  // either ends with the text.
  if (pinned.thumb)
    parts.push_back(
        ui::View(MarvaneChat::MVChatThumbView{.thumb = *pinned.thumb, .side = 24, .radius = 6}));
  else if (const auto more = MVChatPinnedLine::moreBadge(pinned.count))
    parts.push_back(pinnedBadge(*more));
  // Drawn as an overlay on the top edge, so its one point adds nothing to the row's height.
  const ui::View rule = ui::View(MVColor::lineSoft).frame(std::nullopt, 1).accessibilityHidden();
  return ui::HStack({.spacing = 8}, std::move(parts))
      .padding(ui::Edges::horizontal(), 16)
      .frame({.minHeight = MVCommunityTopMetrics::pinnedLine})
      .contentShape(MVReachShape{.top = 0, .bottom = 8, .horizontal = 0}.shape())
      .overlay(rule, ui::Alignment::top());
}

}  // namespace

std::string MVChatPinnedLine::spokenLabel(const std::string& title,
                                          const std::optional<std::string>& who,
                                          const std::string& line) {
  // The parentheses matter, since the conditional binds looser than the plus. "Pinned" with author
  // "Ann" and line "Hi" gives "Pinned, Ann: Hi"; without an author it gives "Pinned, Hi".
  return title + ", " + (who ? *who + ": " + line : line);
}

std::optional<std::string> MVChatPinnedLine::moreBadge(int count) {
  // Zero and negative counts end here too, so the number after the sign is at least 1: a count of
  // 3 gives "+2".
  if (count < 2) return std::nullopt;
  return "+" + std::to_string(count - 1);
}

ui::View MVChatPinnedLine::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  // The press handler keeps bare pointers to the haptics and the player, so both must outlive the
  // button.
  const MVChatHaptics* haptics = &MVChatHaptics::of(env);
  ui::HapticPlayer* device = ctx.haptics();
  // Copied so that the handler does not depend on this value, which may be gone by the time of the
  // press.
  const auto run = action;
  return ui::Button(pinnedRow(*this),
                    [haptics, device, run] {
                      haptics->play(MVHaptic::menuOpen, device);
                      if (run) run();
                    })
      .buttonStyle(MVTopPress{})
      .accessibilityLabel(spokenLabel(title, who, line))
      .accessibilityHint(kitWord(env.get<mvWords>(), CommunityWords::kOpenPinned.key));
}

}  // namespace MarvaneCommunity
