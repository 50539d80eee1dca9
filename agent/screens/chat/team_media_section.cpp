/*
 * Shows a heading over a strip whose content depends on the state: tiles, empty cells, or a line
 * with a retry link. The body picks the strip with a visit and tags both heading and strip with
 * the state's index, so a change of state replaces them and the opacity transition runs. Each
 * strip is built around the same side of 76 points, which keeps the section's height steady
 * between states.
 */
#include "agent/screens/chat/team_media_section.hpp"

#include <algorithm>
#include <utility>

#include "agent/kit/chat/section_head.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/chat/chat_words.hpp"
#include "agent/screens/chat/internal/team_media_retry.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

constexpr double kSectionRows = 8;
constexpr double kSectionCellRadius = 12;
constexpr double kSectionFailedSpacing = 12;

ui::View teamReadyStrip(const MVTeamMediaSection& s, const MVTeamMediaState::Ready& ready) {
  std::vector<ui::View> tiles;
  // Six ready tiles give four shown, and two give two; with none the strip is empty under its
  // heading. The rest are reached through the heading's link.
  const std::size_t shown = std::min(ready.tiles.size(), MVTeamMediaSection::count);
  for (std::size_t i = 0; i < shown; ++i) {
    const MVTeamMediaTileModel& model = ready.tiles[i];
    // The callback and the model are copied into the closure because it outlives this call, while
    // `s` and `ready` are references into the view being built.
    const auto open = s.onOpen;
    tiles.push_back(ui::View(MVTeamMediaTile{.model = model,
                                             .side = MVTeamMediaSection::side,
                                             .radius = kSectionCellRadius,
                                             .onOpen =
                                                 [open, model] {
                                                   if (open) open(model);
                                                 },
                                             .player = s.player,
                                             .wording = s.wording})
                        .id(model.id));
  }
  return ui::HStack({.spacing = MVTeamMediaSection::gap}, std::move(tiles));
}

// The cells say nothing by themselves, so they are merged into one element that is read as
// loading, in the words of the wording's table.
ui::View teamLoadingStrip(const MVVoiceWording& wording) {
  std::vector<ui::View> cells;
  for (std::size_t i = 0; i < MVTeamMediaSection::count; ++i) {
    cells.push_back(ui::fill(ui::RoundedRectangle(kSectionCellRadius), MVColor::sunken)
                        .frame(MVTeamMediaSection::side, MVTeamMediaSection::side));
  }
  return ui::HStack({.spacing = MVTeamMediaSection::gap}, std::move(cells))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(ChatWords::loading(wording.table));
}

// The line takes all the width left over, which pushes the retry link to the trailing edge. The
// least height is a tile's side, though longer text can still make the row taller.
ui::View teamFailedStrip(const MVTeamMediaSection& s, internal::VoiceFeel feel) {
  return ui::HStack({.spacing = kSectionFailedSpacing},
                    {mvTextStyle(ui::Text(s.failedLine), MVTextStyle::body)
                         .foregroundStyle(MVColor::text3)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     internal::teamMediaRetry(s.retry, feel, s.onRetry)})
      .frame({.minHeight = MVTeamMediaSection::side});
}

// The link to all the media is offered only when there is media to show; while loading or after a
// failure the heading is the title alone.
ui::View teamSectionHead(const MVTeamMediaSection& s) {
  if (std::holds_alternative<MVTeamMediaState::Ready>(s.state)) {
    return ui::View(MVSectionHead{.title = s.title, .link = s.seeAll, .onLink = s.onSeeAll});
  }
  return ui::View(MVSectionHead{.title = s.title});
}

}  // namespace

ui::View MVTeamMediaSection::body(ui::Context& ctx) const {
  // The loading strip dereferences the wording, so without one nothing is built, not even the
  // heading.
  if (!wording) return ui::EmptyView();
  const internal::VoiceFeel feel{MVChatHaptics::of(ctx.environment()), ctx.haptics()};
  ui::View strip = std::visit(
      [&](const auto& shown) -> ui::View {
        using S = std::decay_t<decltype(shown)>;
        if constexpr (std::is_same_v<S, MVTeamMediaState::Ready>) {
          return teamReadyStrip(*this, shown);
        } else if constexpr (std::is_same_v<S, MVTeamMediaState::Loading>) {
          return teamLoadingStrip(*wording);
        } else {
          // Takes whatever is neither ready nor loading, which today is `Failed` alone. A state
          // added to the variant would land here without a compile error.
          return teamFailedStrip(*this, feel);
        }
      },
      state);
  // The index is 0 for ready, 1 for loading and 2 for failed. Ready with other tiles keeps index
  // 0, so the strip stays in place and its tiles are matched by their own ids; only a change of
  // index swaps the whole strip.
  const std::size_t which = state.index();
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kSectionRows},
                    {teamSectionHead(*this).id(which).transition(ui::Transition::opacity()),
                     std::move(strip).id(which).transition(ui::Transition::opacity())})
      .animation(internal::voiceCurve(0.2), state);
}

}  // namespace MarvaneChat
