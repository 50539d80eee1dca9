/*
 * Draws one pinned message as a card of stacked rows. body builds a single PinnedPress from the
 * environment and hands it to the rows with buttons, so their presses run the same way: haptic
 * first, then the caller's callback. The helpers read the card's fields and return views, and
 * optional parts are left out of the row instead of being drawn empty. A reaction changes nothing
 * here until the caller builds the card again with a new mine.
 */
#include "agent/screens/chat/chat_pinned_card.hpp"

#include <memory>
#include <string>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_avatar.hpp"
#include "agent/screens/chat/chat_composed_words.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/chat_team_avatar.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

// The author's avatar size, shared by the team and member faces so that the header keeps its
// height.
constexpr double kPinnedCardFace = 36;
constexpr double kPinnedQuickDisc = 38;
// The words' line: 21 points at 15, the face's natural line taken as 1.2 of its size.
constexpr double kPinnedLine = 21;

ui::Font pinnedCaptionSemibold() {
  return MVChatType::font(MVChatType::Weight::semibold, ui::TextStyle::caption, 12);
}

// The haptic, then the caller's action.
struct PinnedPress {
  // Both pointers are borrowed. then copies them into the closure it returns, so the closure
  // doesn't need this struct, but the haptics and the device must outlive the button.
  const MVChatHaptics* haptics;
  ui::HapticPlayer* device;
  // Takes the action by value and moves it into the closure. An empty action is allowed: the press
  // then plays the haptic and does nothing more.
  std::function<void()> then(MVHaptic kind, std::function<void()> action) const {
    return [h = haptics, d = device, kind, action = std::move(action)] {
      h->play(kind, d);
      if (action) action();
    };
  }
};

// team picks both the face and the name colour; in that case initials and hue go unused. The
// spacer after the names pushes the picture to the far end.
ui::View pinnedAuthor(const MVChatPinnedCard& c) {
  ui::View face = c.team ? ui::View(MVChatTeamAvatar{
                               .photo = c.photo, .size = kPinnedCardFace, .label = c.teamLabel})
                         : ui::View(MVChatAvatar{.name = c.name,
                                                 .initials = c.initials,
                                                 .hue = c.hue,
                                                 .photo = c.photo,
                                                 .size = kPinnedCardFace});
  const ui::Color& nameColour = c.team ? MVChatColor::text : MVChatColor::hue(c.hue);
  std::vector<ui::View> row{
      std::move(face),
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
          {ui::Text(c.name)
               .font(MVChatType::footnoteSemibold())
               .foregroundStyle(nameColour)
               .lineLimit(1),
           ui::Text(c.time).font(MVChatType::caption2()).foregroundStyle(MVChatColor::text3)}),
      ui::Spacer(0)};
  if (c.thumb)
    row.push_back(ui::View(MVChatThumbView{.thumb = *c.thumb, .side = 44, .radius = 10}));
  return ui::HStack({.spacing = 10}, std::move(row))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View pinnedWords(const MVChatPinnedCard& c, const ui::EnvironmentValues& env) {
  // The environment may hold no composer. One made for this call then takes its place, so the
  // words below are still composed and no null pointer is followed.
  std::shared_ptr<MVChatComposedWords> composer = env.get<mvChatComposedWords>();
  if (!composer) composer = std::make_shared<MVChatComposedWords>(nullptr);
  // Passes 15 * 1.2 = 18 as the natural line height and 21 as the wanted one. Line spacing falls
  // only between lines, so half of it is added above and below the text to give the first and last
  // lines their share.
  const double spacing = MVChatType::lineSpacing(15 * 1.2, kPinnedLine);
  return ui::Text(*composer->words({.text = c.text}))
      .font(MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::callout, 15))
      .foregroundStyle(MVChatColor::text)
      .tint(MVChatColor::ink)
      .lineSpacing(spacing)
      .padding(ui::EdgeInsets{spacing / 2, 0, spacing / 2, 0})
      .fixedSize({.horizontal = false, .vertical = true})
      .padding(ui::EdgeInsets{10, 0, 0, 0});
}

// Builds one quick-reaction disc. It is marked as chosen when mine holds exactly this emoji: with
// mine unset no disc is marked, and a mine that isn't in quick marks none either.
ui::View pinnedQuick(const MVChatPinnedCard& c, const std::string& e, const PinnedPress& press) {
  const bool chosen = c.mine && *c.mine == e;
  ui::View disc =
      ui::Text(e)
          .font(mvSystemFont(18))
          .frame(kPinnedQuickDisc, kPinnedQuickDisc)
          .background(ui::fill(ui::Circle(), chosen ? MVChatColor::chipMine : MVChatColor::chip));
  // Drawn as an overlay, so the ring doesn't change the disc's size and the row doesn't shift when
  // the choice changes.
  if (chosen) disc = disc.overlay(ui::strokeBorder(ui::Circle(), MVChatColor::ink, 1.5));
  const auto react = c.onReact;
  // The emoji is also the view's identity, so the entries of quick need to be distinct. Pressing
  // the chosen disc reports the same emoji again; the caller decides whether that removes it.
  ui::View button = ui::Button(disc, press.then(MVHaptic::commit,
                                                [react, e] {
                                                  if (react) react(e);
                                                }))
                        .buttonStyle(MVChatPlainTap{})
                        .accessibilityLabel(e)
                        .id(e);
  if (chosen) button = button.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  return button;
}

// Lays the discs from the start and the reply count at the end. The spacer is added even without
// replies, which keeps the discs at the start. The count is a plain label, not a button.
ui::View pinnedQuickRow(const MVChatPinnedCard& c, const PinnedPress& press) {
  std::vector<ui::View> row;
  for (const auto& e : c.quick) row.push_back(pinnedQuick(c, e, press));
  row.push_back(ui::Spacer(0));
  if (c.replies >= 1) {
    row.push_back(ui::HStack({.spacing = 4},
                             {ui::Symbol("bubble.left")
                                  .font(mvSystemFont(11, ui::FontWeight::semibold))
                                  .frame(14, 14),
                              ui::Text(std::to_string(c.replies)).font(pinnedCaptionSemibold())})
                      .foregroundStyle(MVChatColor::ink)
                      .padding(ui::EdgeInsets{4, 8, 4, 8})
                      .background(ui::fill(ui::RoundedRectangle(10), MVChatColor::ink.opacity(0.1)))
                      .accessibilityElement(ui::AccessibilityChildBehavior::combine));
  }
  return ui::HStack({.spacing = 6}, std::move(row)).padding(ui::EdgeInsets{12, 0, 0, 0});
}

// The label stretches to any width, so the buttons in the row share it between them: two when just
// one of reply and copy is given, three with both.
ui::View pinnedAction(const std::string& title, std::function<void()> action,
                      const PinnedPress& press) {
  return ui::Button(ui::Text(title)
                        .font(pinnedCaptionSemibold())
                        .foregroundStyle(MVChatColor::text2)
                        .lineLimit(1)
                        .frame({.maxWidth = ui::infinity})
                        .padding(ui::EdgeInsets{6, 0, 6, 0})
                        .modifier(internal::wholePress()),
                    press.then(MVHaptic::controlTap, std::move(action)))
      .buttonStyle(MVChatPlainTap{});
}

ui::View pinnedActions(const MVChatPinnedCard& c, const PinnedPress& press) {
  std::vector<ui::View> row;
  if (c.onReply) row.push_back(pinnedAction(c.labels.reply, c.onReply, press));
  if (c.onCopy) row.push_back(pinnedAction(c.labels.copy, c.onCopy, press));
  // Share has no condition, so the row holds at least this button.
  row.push_back(pinnedAction(c.labels.share, c.onShare, press));
  return ui::HStack({.spacing = 8}, std::move(row)).padding(ui::EdgeInsets{8, 0, 0, 0});
}

}  // namespace

ui::View MVChatPinnedCard::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  // Made once per build; the button handlers copy its pointers, so this local can go when body
  // returns.
  const PinnedPress press{&MVChatHaptics::of(env), ctx.haptics()};
  std::vector<ui::View> rows{pinnedAuthor(*this), pinnedWords(*this, env)};
  // Skipping the whole row also drops its 10 points of top padding, so a message without reactions
  // leaves no gap.
  if (!reactions.empty()) {
    rows.push_back(ui::View(MVChatChips{.reactions = reactions, .onTap = onChip})
                       .padding(ui::EdgeInsets{10, 0, 0, 0}));
  }
  rows.push_back(pinnedQuickRow(*this, press));
  rows.push_back(pinnedActions(*this, press));
  const bool light = env.colorScheme == ui::ColorScheme::light;
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows))
      .padding(12)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::RoundedRectangle(14), MVChatColor::incomingBubble)
                      .shadow(ui::Color::black().opacity(light ? 0.12 : 0), 1, 0, 0.5));
}

}  // namespace MarvaneChat
