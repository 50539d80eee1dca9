/*
 * Turns one of three kinds of content into a view and sets it on a shared rounded card. The body
 * picks the builder by the variant's type; only the list of people gets the pick callback and the
 * haptics, as its rows are the only part that can be pressed. The body then adds the frame,
 * clipping, fill, shadow and border, so the builders deal with content alone.
 */
#include "agent/screens/chat/mention_suggestions.hpp"

#include <algorithm>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/chat_avatar.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;
using Weight = MVChatType::Weight;
using Suggestions = MVMentionSuggestions;

// One shape with this radius serves the clip, the fill and the border, so the three edges
// coincide.
constexpr double kSuggestionsCorner = 20;
// The info line's 18-point line at 13, the face's natural line taken as 1.2 of its size.
constexpr double kSuggestionsInfoLine = 18;

// The spacer pushes the note to the far edge. Both texts stay on one line and are read as a single
// heading.
ui::View suggestionHeader(const Suggestions::People& p) {
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 8},
                    {ui::Text(p.header)
                         .font(MVChatType::font(Weight::extraBold, ui::TextStyle::caption2, 11))
                         .tracking(0.9)
                         .textCase(ui::TextCase::uppercase)
                         .lineLimit(1),
                     ui::Spacer(0),
                     ui::Text(p.note)
                         .font(MVChatType::font(Weight::medium, ui::TextStyle::caption2, 11))
                         .lineLimit(1)})
      .foregroundStyle(MVChatColor::text3)
      .padding(ui::EdgeInsets{10, 14, 4, 14})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

// The face is finished before it becomes a button. wholePress comes last, after padding, minimum
// height and highlight, so the whole row of at least 48 points takes the press, not just its text
// and picture.
ui::View suggestionRow(const Suggestions::Person& who, bool highlighted,
                       std::function<void()> pick) {
  const ui::View face =
      ui::HStack(
          {.spacing = 10},
          {ui::View(MVChatAvatar{.name = who.name,
                                 .initials = who.initials,
                                 .hue = who.hue,
                                 .photo = who.photo,
                                 .streak = who.streak,
                                 .size = 32}),
           ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                      {ui::Text(who.name)
                           .font(MVChatType::font(Weight::bold, ui::TextStyle::callout, 15))
                           .foregroundStyle(MVChatColor::text)
                           .lineLimit(1),
                       ui::Text(who.line)
                           .font(MVChatType::font(Weight::regular, ui::TextStyle::caption, 12))
                           .foregroundStyle(MVChatColor::text3)
                           .lineLimit(1)})
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
          .padding(ui::EdgeInsets{7, 14, 7, 14})
          .frame({.minHeight = 48})
          .background(highlighted ? ui::View(MVColor::brandWash) : ui::View())
          .modifier(internal::wholePress());
  // The row is tagged with the person's id, not its position, so the tag follows the person when
  // the caller reorders the list.
  return ui::Button(face, std::move(pick))
      .buttonStyle(MVChatPlainTap{})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .id(who.id);
}

// Each row's handler owns copies of its person and of onPick, but keeps haptics and device as
// plain pointers that it does not own. haptics is used without a null test, so a caller must pass
// a real one.
ui::View suggestionPeople(const Suggestions::People& p,
                          const std::function<void(Suggestions::Person)>& onPick,
                          const MVChatHaptics* haptics, ui::HapticPlayer* device) {
  std::vector<ui::View> rows{suggestionHeader(p)};
  // Seven people give five rows, two give two, and an empty list leaves the header alone.
  const std::size_t shown = std::min(Suggestions::kShown, p.people.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const Suggestions::Person who = p.people[i];
    // Index 0 is the highlighted row, so the caller's first person is the one marked.
    rows.push_back(suggestionRow(who, i == 0, [who, onPick, haptics, device] {
      // The tap is played even when no onPick was given.
      haptics->play(MVHaptic::controlTap, device);
      if (onPick) onPick(who);
    }));
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows))
      .padding(ui::EdgeInsets{0, 0, 6, 0});
}

ui::View suggestionInfo(const Suggestions::Info& info) {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::top(), .spacing = 12},
             {ui::View(MVIconTile{.systemName = "at",
                                  .hue = MVIconTile::Hue::brand,
                                  .look = MVIconTile::Look::tint}),
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                         {ui::Text(info.title)
                              .font(MVChatType::font(Weight::bold, ui::TextStyle::callout, 15))
                              .foregroundStyle(MVChatColor::text),
                          ui::Text(info.line)
                              .font(MVChatType::font(Weight::regular, ui::TextStyle::footnote, 13))
                              .foregroundStyle(MVChatColor::text2)
                              .lineSpacing(MVChatType::lineSpacing(13 * 1.2, kSuggestionsInfoLine))
                              .fixedSize({.horizontal = false, .vertical = true})})
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding(14)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// The width is opened up before the padding is added, so the centred text keeps 16 points clear at
// either side.
ui::View suggestionLine(const Suggestions::Line& line) {
  return ui::Text(line.text)
      .font(MVChatType::font(Weight::regular, ui::TextStyle::subheadline, 14))
      .foregroundStyle(MVChatColor::text2)
      .multilineTextAlignment(ui::TextAlignment::center)
      .frame({.maxWidth = ui::infinity})
      .padding(ui::EdgeInsets{14, 16, 14, 16});
}

}  // namespace

ui::View MVMentionSuggestions::body(ui::Context& ctx) const {
  const MVChatHaptics* haptics = &MVChatHaptics::of(ctx.environment());
  ui::HapticPlayer* device = ctx.haptics();
  // The lambda names its return type because every branch of a visit has to give the same one. The
  // last branch takes Line; a further type in Content would have to convert to Line or get its own
  // branch to compile.
  ui::View shown = std::visit(
      [&](const auto& c) -> ui::View {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, People>)
          return suggestionPeople(c, onPick, haptics, device);
        else if constexpr (std::is_same_v<C, Info>)
          return suggestionInfo(c);
        else
          return suggestionLine(c);
      },
      content);
  // Read from the environment on each build, since the shadow is drawn in the light scheme only:
  // opacity 0.14 there, 0 otherwise.
  const bool light = ctx.environment().colorScheme == ui::ColorScheme::light;
  const ui::Shape card = ui::RoundedRectangle(kSuggestionsCorner);
  // The content is clipped before the background is added. Clipping afterwards would cut away the
  // shadow, which falls outside the card. The border lies on top and ignores presses so that they
  // reach the rows.
  return shown.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .clipShape(card)
      .background(ui::fill(card, MVChatColor::popover)
                      .shadow(ui::Color::black().opacity(light ? 0.14 : 0), 12, 0, 5))
      .overlay(ui::strokeBorder(card, MVChatColor::rimLight, 1).allowsHitTesting(false));
}

}  // namespace MarvaneChat
