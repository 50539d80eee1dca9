#include "agent/screens/chat/samples/team_media_samples.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/chat_row.hpp"
#include "agent/screens/chat/chat_team_avatar.hpp"
#include "agent/screens/chat/marvane_mark_tile.hpp"
#include "agent/screens/chat/samples/still_voice.hpp"
#include "agent/screens/chat/team_media_grid.hpp"
#include "agent/screens/chat/team_media_loading.hpp"
#include "agent/screens/chat/team_media_notice.hpp"
#include "agent/screens/chat/team_media_section.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneChat {
namespace {

// Used twice, by the first tile and by the player's toggle; the two must agree for that tile to be
// the one playing.
constexpr const char* kTeamPlayingNote = "https://media.example/team/welcome.m4a";
constexpr const char* kTeamQuietNote = "https://media.example/team/tips.m4a";

// The team's media as a room would show it: pictures without their files yet (the kit's
// picture shows its placeholder), videos and albums on the dark face, and two voice notes, the
// first playing.
std::vector<MVTeamMediaTileModel> teamSampleTiles(std::size_t count) {
  // The left-out fields matter. The last video has no length, so its badge is the play symbol
  // alone, and no video or album here has a picture address, so each falls back to the dark layer.
  // The counts 12 and 1234 give a short and a long badge.
  const std::vector<MVTeamMedia::Kind> kinds = {
      MVTeamMedia::Voice{.url = kTeamPlayingNote, .length = 47.0},
      MVTeamMedia::Video{.length = 65.0},
      MVTeamMedia::Album{.count = 12},
      MVTeamMedia::Photo{"https://media.example/team/photo.jpg"},
      MVTeamMedia::Album{.coverIsVideo = true, .count = 1234},
      MVTeamMedia::Voice{.url = kTeamQuietNote, .length = 125.0},
      MVTeamMedia::Video{},
  };
  std::vector<MVTeamMediaTileModel> tiles;
  // The kinds repeat after seven tiles, but the id comes from the running index: with a count of
  // 14, tiles 0 and 7 are the same voice note under the ids "team-0" and "team-7". The grid relies
  // on ids being unique.
  for (std::size_t i = 0; i < count; ++i) {
    tiles.push_back({.id = "team-" + std::to_string(i), .kind = kinds[i % kinds.size()]});
  }
  return tiles;
}

// Shared pointers, so the copies handed to a view keep the player and wording alive after the
// closure that made them has returned.
struct TeamSampleParts {
  std::shared_ptr<MVVoicePlayer> player;
  std::shared_ptr<const MVVoiceWording> wording;
};

// The engine stands at 18.4 seconds of a 47 second note, about two fifths of the way through. It
// never advances by itself, so the playing tile looks the same however late it is drawn. The
// length passed to the toggle matches the one in the tile list.
TeamSampleParts teamSampleParts() {
  auto player = stillPlayer(18.4, StillEngine::plays);
  player->toggle(kTeamPlayingNote, 47.0);
  return {.player = std::move(player),
          .wording = std::make_shared<const MVVoiceWording>(
              MVVoiceWording{.table = {}, .formats = {}, .locale = "en_US"})};
}

// The frame grows to all the space offered before the background is applied, so the page colour
// covers the whole sample rather than just the content. The alignment then decides where smaller
// content sits.
ui::View onTeamPage(ui::View content, ui::Alignment alignment = ui::Alignment::top()) {
  return content
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = alignment})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

// The state is captured by value because `make` runs after this function has returned. The width
// leaves room for a full strip: four tiles of 76 and three gaps of 10 take 334 points, and 380
// less the padding of 16 on both sides is 348.
ui::samples::SampleView sectionSample(std::string name, MVTeamMediaState::Value state) {
  return {.name = std::move(name), .size = {380, 130}, .make = [state] {
            const TeamSampleParts parts = teamSampleParts();
            return onTeamPage(ui::View(MVTeamMediaSection{.title = "From the team",
                                                          .seeAll = "See all",
                                                          .state = state,
                                                          .failedLine = "Couldn't load the media",
                                                          .retry = "Retry",
                                                          .onSeeAll = [] {},
                                                          .onRetry = [] {},
                                                          .onOpen = [](const auto&) {},
                                                          .player = parts.player,
                                                          .wording = parts.wording})
                                  .padding(16));
          }};
}

// At 320 points wide a tile's side is 105. Fourteen tiles make five rows, 5 * 105 + 4 * 2 = 533
// points, and the 56 point footer takes that past the 560 point height, so the grid has to scroll.
// Seven tiles make three rows, and their footer is in sight at once.
ui::samples::SampleView gridSample(
    std::string name, MVTeamMediaGrid::More more, std::size_t count,
    ui::LayoutDirection direction = ui::LayoutDirection::leftToRight) {
  return {.name = std::move(name), .size = {320, 560}, .make = [more, count, direction] {
            const TeamSampleParts parts = teamSampleParts();
            // The layout direction is set outside the page, so the columns and the footer both
            // take it.
            return onTeamPage(ui::ScrollView(MVTeamMediaGrid{.tiles = teamSampleTiles(count),
                                                             .more = more,
                                                             .retry = "Retry",
                                                             .failedMore = "Couldn't load more",
                                                             .onLast = [] {},
                                                             .onOpen = [](const auto&) {},
                                                             .player = parts.player,
                                                             .wording = parts.wording}))
                .environment(&ui::EnvironmentValues::layoutDirection, direction);
          }};
}

// The team's face: its avatar at the sizes the chat uses, the mark's tile with rounded
// corners, and two of its messages under the avatar.
ui::View teamFacesPreview() {
  const MVChatBubble::Labels labels{.admin = "Admin", .sending = "Sending", .quoteHint = ""};
  // The two rows form one run of messages. `last` is false for the upper row, which opens the run
  // and has no avatar, and true for the lower one, which closes it and shows the avatar.
  auto teamRow = [&labels](std::string words, bool last) {
    return ui::View(
        MVChatRow{.bubble = {.content = MVChatBubble::Text{std::move(words)},
                             .time = "9:30",
                             .first = !last,
                             .last = last,
                             .admin = true,
                             .wash = 0,
                             .labels = labels},
                  .showsAvatar = last,
                  .maxWidth = 260,
                  .onAvatar = [] {},
                  .avatar = ui::View(MVChatTeamAvatar{.size = 32, .label = "Marvane team"}),
                  .openProfileLabel = "Open the team's page"});
  };
  std::vector<ui::View> faces;
  for (const double size : {24.0, 36.0, 48.0, 64.0}) {
    faces.push_back(ui::View(MVChatTeamAvatar{.size = size, .label = "Marvane team"}));
  }
  // The tile is clipped here, by the caller, to corners of 16 points on a side of 64.
  faces.push_back(ui::View(MVMarvaneMarkTile{.side = 64}).clipShape(ui::RoundedRectangle(16)));
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
             {ui::HStack({.spacing = 12}, std::move(faces)),
              ui::VStack({.spacing = 4}, {teamRow("New: voice notes in the room", false),
                                          teamRow("Tap one to listen, hold to react", true)})})
      .padding(16);
}

}  // namespace

// The ready section is given six tiles though the strip shows four, which exercises its limit. The
// failed grid also runs right to left, so one sample covers both the mirrored columns and the
// retry footer.
std::vector<ui::samples::SampleView> teamMediaSamples() {
  return {
      sectionSample("chat-team-media-section", MVTeamMediaState::Ready{teamSampleTiles(6)}),
      sectionSample("chat-team-media-section-loading", MVTeamMediaState::Loading{}),
      sectionSample("chat-team-media-section-failed", MVTeamMediaState::Failed{}),
      gridSample("chat-team-media-grid", MVTeamMediaGrid::More::loading, 14),
      gridSample("chat-team-media-grid-failed-more", MVTeamMediaGrid::More::failed, 7,
                 ui::LayoutDirection::rightToLeft),
      {.name = "chat-team-faces",
       .size = {360, 230},
       .make = [] { return onTeamPage(teamFacesPreview(), ui::Alignment::topLeading()); }},
      {.name = "chat-team-media-grid-loading",
       .size = {320, 340},
       .make = [] { return onTeamPage(ui::View(MVTeamMediaGridLoading{.label = "Loading"})); }},
      {.name = "chat-team-media-notice",
       .size = {320, 340},
       .make =
           [] {
             // The notice fills the width but not the height, so centring it here is what places
             // it halfway down the sample.
             return onTeamPage(
                 ui::View(MVTeamMediaGridNotice{.systemImage = "photo",
                                                .title = "Couldn't load the media",
                                                .line = "Check your connection and try again.",
                                                .retry = "Try again",
                                                .onRetry = [] {}}),
                 ui::Alignment::center());
           }},
  };
}

}  // namespace MarvaneChat
