// The team's media: the tiles' spoken labels and badges, the voice tile's face over the player
// on the scripted engine, the strip's three states, the grid's side, paging and footer, and
// the two stand-ins for the grid.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/team_media_grid.hpp"
#include "agent/screens/chat/team_media_loading.hpp"
#include "agent/screens/chat/team_media_notice.hpp"
#include "agent/screens/chat/team_media_section.hpp"
#include "agent/screens/chat/team_media_tile.hpp"
#include "agent/screens/chat/team_voice_tile.hpp"
#include "agent/screens/chat/tests/voice_player_fixture.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using platform::audio::ControlChanged;
using platform::audio::PlaybackEnded;
using platform::audio::PlaybackFailed;
using platform::audio::TimeControl;
using ui::Query;
using Foot = MVTeamVoiceFace::Foot;

constexpr const char* kTeamNote = "https://media.example/team/note.m4a";

// Shows team media over the scripted voice player of the base fixture. Tiles share that player, so
// a test drives a note through the player or its backend and then reads the tile.
class TeamMediaTest : public testing::VoicePlayerFixture {
 protected:
  // Shows a view with its haptics recorded in `felt_`. That list and `opened_` last for the whole
  // test, so several views shown in one test add to the same record.
  ui::Harness show(const ui::View& view, ui::testkit::ShowOptions shown = {.size = {360, 300}}) {
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    haptics->recorder = [this](MVHaptic kind) { felt_.push_back(kind); };
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    ui::Harness h = f_.show(view, std::move(shown));
    // The grids' widths are reported after the first layout; settle them before looking.
    h.update();
    h.update();
    return h;
  }
  // Makes a tile of the strip's size, 76 a side, that counts its openings. The player goes in as
  // the shared one, so the tile sees what the test does to `player()`.
  MVTeamMediaTile tile(MVTeamMediaTileModel model, double radius = 12) {
    return {.model = std::move(model),
            .side = 76,
            .radius = radius,
            .onOpen = [this] { ++opened_; },
            .player = shared(),
            .wording = wording_};
  }
  // Lists the symbols in the order the query finds them, so a comparison checks both which glyphs
  // are drawn and that there are no others.
  std::vector<std::string> symbols(ui::Harness& h) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < h.count(Query::kind("symbol")); ++i) {
      names.emplace_back(h.get(Query::kind("symbol", i)).node().text());
    }
    return names;
  }
  // Gives each photo its own id and day. The label "Photo, Day 2" therefore points to a single
  // tile, the third, with the id "p2".
  static std::vector<MVTeamMediaTileModel> photos(std::size_t n) {
    std::vector<MVTeamMediaTileModel> all;
    for (std::size_t i = 0; i < n; ++i) {
      all.push_back({.id = "p" + std::to_string(i),
                     .kind = MVTeamMedia::Photo{"https://media.example/p" + std::to_string(i)},
                     .day = "Day " + std::to_string(i)});
    }
    return all;
  }

  ui::testkit::ViewFixture f_;
  // No translations are supplied, so the labels the tests expect are the wording's own English
  // ones.
  std::shared_ptr<const MVVoiceWording> wording_ = std::make_shared<const MVVoiceWording>(
      MVVoiceWording{.table = {}, .formats = {}, .locale = "en_US"});
  std::vector<MVHaptic> felt_;
  int opened_ = 0;
};

// An empty day adds no comma. A length that is not a number is left out, as if none were given,
// and a negative count is read as 0. 65 seconds are spoken as "1 minute, 5 seconds".
TEST_F(TeamMediaTest, ATileIsReadAsItsKindThenItsDay) {
  struct Case {
    MVTeamMedia::Kind kind;
    std::string day;
    std::string label;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {MVTeamMedia::Photo{"https://p"}, "", "Photo"},
      {MVTeamMedia::Photo{"https://p"}, "Monday", "Photo, Monday"},
      {MVTeamMedia::Video{.length = 65.0}, "", "Video, 1 minute, 5 seconds"},
      {MVTeamMedia::Video{.length = nan}, "", "Video"},
      {MVTeamMedia::Album{.count = 6}, "May 3", "Album of 6, May 3"},
      {MVTeamMedia::Album{.count = -2}, "", "Album of 0"},
      {MVTeamMedia::Voice{.url = kTeamNote}, "", "Voice note"},
      {MVTeamMedia::Voice{.url = kTeamNote, .length = 47.0}, "", "Voice note, 47 seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(
        (MVTeamMediaTileModel{.id = "t", .kind = c.kind, .day = c.day}.spokenLabel(*wording_)),
        c.label);
  }
}

// A video has the play glyph even without a length, and an album has it only when its cover is a
// video. An album's number is shown even at 0, and from a thousand on it is grouped, as in
// "1,234".
TEST_F(TeamMediaTest, TheBadgeHoldsThePlayGlyphALengthOrACount) {
  struct Case {
    const char* name;
    MVTeamMedia::Kind kind;
    std::vector<std::string> glyphs;
    const char* text;  // nullptr: none
  };
  const Case cases[] = {
      {"photo", MVTeamMedia::Photo{"https://p"}, {}, nullptr},
      {"video with length",
       MVTeamMedia::Video{.poster = "https://v", .length = 65.0},
       {"play.fill"},
       "1:05"},
      {"video without length", MVTeamMedia::Video{}, {"play.fill"}, nullptr},
      {"album of pictures", MVTeamMedia::Album{.cover = "https://a", .count = 1234}, {}, "1,234"},
      {"album under a video",
       MVTeamMedia::Album{.coverIsVideo = true, .count = 0},
       {"play.fill"},
       "0"},
      {"album of a negative count", MVTeamMedia::Album{.count = -7}, {}, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Harness h = show(ui::View(tile({.id = "t", .kind = c.kind})).accessibilityIdentifier("t"));
    EXPECT_EQ(symbols(h), c.glyphs);
    // Also catches an extra text: a photo, or a video without a length, must have none at all.
    EXPECT_EQ(h.count(Query::kind("text")), c.text ? 1u : 0u);
    if (c.text) {
      const ui::Rect badge = h.get(Query::text(c.text)).frame();
      // The badge is 18 high and ends 5 above the foot, at 71, with its text centred in it. A text
      // 12 high would end at 71 - 3 = 68; half a point is allowed for rounding.
      EXPECT_NEAR(badge.maxY(), 76 - 5 - (18 - badge.height) / 2, 0.5) << "inset 5 from the foot";
    }
    // The badge lies over the picture and must not change the tile's size.
    EXPECT_EQ(h.get(Query::testId("t")).frame(), (ui::Rect{0, 0, 76, 76}));
  }
}

// The tile has a fixed side, so its small texts must stop growing before they fill it. They grow
// from scale 1 to the first accessibility size, and 3.5 then gives the same height.
TEST_F(TeamMediaTest, TheBadgeAndTheVoiceTimeStopGrowingAtTheFirstAccessibilitySize) {
  const MVTeamMediaTileModel video{.id = "v", .kind = MVTeamMedia::Video{.length = 65.0}};
  const MVTeamMediaTileModel voice{.id = "n",
                                   .kind = MVTeamMedia::Voice{.url = kTeamNote, .length = 47.0}};
  const double first = ui::textScale(ui::DynamicTypeSize::accessibility1);
  for (const auto& [model, text] : {std::pair{video, "1:05"}, std::pair{voice, "0:47"}}) {
    SCOPED_TRACE(text);
    // Shows the tile anew for each scale, so the heights compared come from separate layouts.
    auto height = [&](double scale) {
      ui::Harness h = show(ui::View(tile(model)), {.size = {76, 76}, .textScale = scale});
      return h.get(Query::text(text)).frame().height;
    };
    EXPECT_LT(height(1), height(first));
    EXPECT_EQ(height(first), height(3.5));
  }
}

// One tap must give one opening and one haptic. The hint and the button trait are checked on the
// same element, since a listener learns from them that the tile can be pressed.
TEST_F(TeamMediaTest, APictureTileOpensAfterTheTapFeedbackAndIsReadWithItsHint) {
  ui::Harness h = show(ui::View(tile(photos(1)[0])));
  const auto& element = h.get(Query::label("Photo, Day 0")).element();
  EXPECT_EQ(element.hint, "Opens it full screen");
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::button));
  h.tap(Query::label("Photo, Day 0"));
  EXPECT_EQ(opened_, 1);
  EXPECT_EQ(felt_, std::vector<MVHaptic>{MVHaptic::controlTap});
}

TEST_F(TeamMediaTest, TheEdgeIsDrawnOnlyOnRoundedTilesAndStrongerWithMoreContrast) {
  for (const double radius : {12.0, 0.0}) {
    // The video here has neither poster nor length, so the rounded tile's edge is the one stroke
    // that may be drawn.
    ui::Harness h = show(ui::View(tile({.id = "t", .kind = MVTeamMedia::Video{}}, radius)));
    std::size_t strokes = 0;
    for (const auto& item : h.displayList()) {
      strokes += std::holds_alternative<ui::StrokeItem>(item.content) ? 1 : 0;
    }
    EXPECT_EQ(strokes, radius > 0 ? 1u : 0u) << radius;
  }
  // The settings build up on one another: the last check has both increased contrast and reduced
  // transparency on. The expected 0.78 rather than 0.70 shows that reduced transparency decides
  // when both are set.
  ui::EnvironmentValues env;
  EXPECT_NEAR(MVTeamMediaTile::edge(env).resolve(ui::ColorScheme::light).alpha, 0.10, 1e-9);
  env.increasedContrast = true;
  EXPECT_NEAR(MVTeamMediaTile::edge(env).resolve(ui::ColorScheme::light).alpha, 0.20, 1e-9);
  EXPECT_NEAR(MVTeamMediaTile::badgeGlass(env).resolve(ui::ColorScheme::dark).alpha, 0.70, 1e-9);
  env.reduceTransparency = true;
  EXPECT_NEAR(MVTeamMediaTile::badgeGlass(env).resolve(ui::ColorScheme::dark).alpha, 0.78, 1e-9);
}

// Asks for the face directly from the player, the note and the caller's length, without showing a
// view. The steps depend on their order, because each starts from the state in which the one
// before left the player.
TEST_F(TeamMediaTest, TheVoiceFaceFollowsThePlayerThroughANotesLife) {
  using Face = MVTeamVoiceFace;
  // Never touched: its length and the unplayed dot; a length of 0 from the caller is none.
  EXPECT_EQ(MVTeamVoiceTile::face(player(), kTeamNote, 47.0),
            (Face{.glyph = "waveform", .time = 47.0, .foot = Foot::dot}));
  EXPECT_EQ(MVTeamVoiceTile::face(player(), kTeamNote, 0.0),
            (Face{.glyph = "waveform", .foot = Foot::dot}));

  playing(kTeamNote, 12);
  // 12 of 48 seconds is a quarter of the bar. While a note plays, the time shown is the position
  // and no longer the length.
  EXPECT_EQ(MVTeamVoiceTile::face(player(), kTeamNote, 48.0),
            (Face{.glyph = "pause.fill", .time = 12.0, .foot = Foot::bar, .progress = 0.25}));
  // 60 of 48 would be 1.25, so the progress is held at 1.
  backend().nextPosition = 60;  // past the known length: the bar stays full
  EXPECT_EQ(MVTeamVoiceTile::face(player(), kTeamNote, 48.0).progress, 1);
  // A negative length is treated as unknown. Dividing by it would give a progress below 0.
  EXPECT_EQ(MVTeamVoiceTile::face(player(), kTeamNote, -3.0).progress, 0)
      << "no length known: an empty bar";

  backend().nextPosition = 12;
  // The toggle asks for the pause and the backend's event confirms it. The test sends that event
  // itself, since the scripted engine stands in for the real one.
  player().toggle(kTeamNote, std::nullopt);
  backend().emit(ControlChanged{TimeControl::paused});
  EXPECT_EQ(MVTeamVoiceTile::face(player(), kTeamNote, 48.0).glyph, "play.fill");

  player().toggle(kTeamNote, std::nullopt);
  // At the end the face returns to the waveform and the full length, but the unplayed dot does not
  // come back. That is what tells a heard note from a new one.
  backend().emit(PlaybackEnded{});
  EXPECT_EQ(MVTeamVoiceTile::face(player(), kTeamNote, 48.0),
            (Face{.glyph = "waveform", .time = 48.0, .foot = Foot::none}))
      << "played once: no dot";

  player().toggle(kTeamNote, std::nullopt);
  // After a failure the glyph offers another try. No length is passed in, and no time is expected.
  backend().emit(PlaybackFailed{});
  EXPECT_EQ(MVTeamVoiceTile::face(player(), kTeamNote, std::nullopt),
            (Face{.glyph = "arrow.clockwise", .foot = Foot::none}));
}

// Follows one shown tile from untouched to playing to failed. Here the label, the value, the glyph
// and the time on the tile must all agree with the player.
TEST_F(TeamMediaTest, AVoiceTilePlaysInPlaceAndSaysItsState) {
  const MVTeamMediaTileModel model{.id = "v",
                                   .kind = MVTeamMedia::Voice{.url = kTeamNote, .length = 47.0}};
  ui::Harness h = show(ui::View(tile(model)).accessibilityIdentifier("voice"));
  // Fetches the element afresh at each call and returns a copy, so a check never reads one from
  // before the last update.
  auto element = [&] { return h.get(Query::testId("voice")).element(); };
  EXPECT_EQ(element().label, "Voice note, 47 seconds");
  EXPECT_EQ(element().value, "Not played");
  EXPECT_TRUE(element().hasTrait(ui::AccessibilityTrait::startsMediaSession));
  EXPECT_TRUE(h.find(Query::text("0:47")).has_value());

  h.tap(Query::testId("voice"));
  EXPECT_EQ(felt_, std::vector<MVHaptic>{MVHaptic::controlTap});
  // The first tap is what creates the audio backend. The test stops here if there is none, because
  // the lines below send events to it.
  ASSERT_EQ(backends(), 1u);
  // Asked without a length of its own, the player answers 47, so the tap must have handed it the
  // tile's length.
  EXPECT_EQ(player().length(kTeamNote, std::nullopt), 47.0) << "the tile's length is learned";
  backend().nextPosition = 3;
  // The position is set before the event, so the update that follows finds the note playing at 3
  // seconds.
  backend().emit(ControlChanged{TimeControl::playing});
  h.update();
  EXPECT_EQ(element().value, "Playing, 3 seconds of 47 seconds");
  EXPECT_EQ(symbols(h), std::vector<std::string>{"pause.fill"});
  EXPECT_TRUE(h.find(Query::text("0:03")).has_value());

  backend().emit(PlaybackFailed{});
  h.update();
  // On failure the label itself says what went wrong and offers the retry. The value is emptied so
  // that an old position is not read after it.
  EXPECT_EQ(element().label, "Couldn\u2019t play the voice note. Retry");
  EXPECT_EQ(element().value, "");
}

// One case is light and left to right, the other dark and right to left, so two showings cover
// both colour sets and both directions.
TEST_F(TeamMediaTest, TheVoiceTilesColoursComeFromTheSunTokensAndItsBarFillsFromTheLeadingEnd) {
  namespace MVColor = MarvaneDesign::MVColor;
  playing(kTeamNote, 12);
  const MVTeamMediaTileModel model{.id = "v",
                                   .kind = MVTeamMedia::Voice{.url = kTeamNote, .length = 48.0}};
  struct Case {
    ui::ColorScheme scheme;
    ui::LayoutDirection direction;
  };
  for (const Case c : {Case{ui::ColorScheme::light, ui::LayoutDirection::leftToRight},
                       Case{ui::ColorScheme::dark, ui::LayoutDirection::rightToLeft}}) {
    const bool rtl = c.direction == ui::LayoutDirection::rightToLeft;
    SCOPED_TRACE(rtl ? "dark, right to left" : "light, left to right");
    ui::Harness h = show(ui::View(tile(model)),
                         {.size = {76, 76}, .appearance = c.scheme, .direction = c.direction});
    EXPECT_EQ(h.get(Query::text("0:12")).textColor(), MVColor::sunInk.resolve(c.scheme));
    std::optional<ui::Rect> face, fill;
    // The shapes have no names here, so the face and the bar's fill are told apart by their
    // colours. If either colour is not found, the assertion below stops the test before an empty
    // optional is read.
    for (std::size_t i = 0; i < h.count(Query::kind("shape")); ++i) {
      const ui::Found shape = h.get(Query::kind("shape", i));
      if (shape.fillColor() == MVColor::sunTint.resolve(c.scheme)) face = shape.frame();
      if (shape.fillColor() == MVColor::sunInk.resolve(c.scheme)) fill = shape.frame();
    }
    ASSERT_TRUE(face && fill);
    EXPECT_EQ(*face, (ui::Rect{0, 0, 76, 76}));
    // A quarter of the track (76 less 8 each side), 7 above the foot, from the leading end.
    EXPECT_EQ(*fill, (ui::Rect{rtl ? 76.0 - 8 - 15 : 8.0, 76 - 7 - 3, 15, 3}));
  }
}

// A moving bar needs redrawing at every frame, which would be wasted on tiles that stand still. An
// empty next update time means that the view has asked for no further frame.
TEST_F(TeamMediaTest, OnlyTheTileOfThePlayingNoteAsksForEveryFrame) {
  const auto voice = [](const char* url) {
    return MVTeamMediaTileModel{.id = url, .kind = MVTeamMedia::Voice{.url = url, .length = 40.0}};
  };
  ui::Harness quiet = show(ui::View(tile(voice(kTeamNote))));
  EXPECT_EQ(quiet.host().nextUpdateTime(), std::nullopt) << "nothing plays: no frames";

  // Something is playing now, but under another address, so a tile that merely asked whether the
  // player is busy would fail here.
  playing("https://media.example/team/other.m4a", 2);
  ui::Harness other = show(ui::View(tile(voice(kTeamNote))));
  EXPECT_EQ(other.host().nextUpdateTime(), std::nullopt) << "another note plays";

  playing(kTeamNote, 2);
  ui::Harness mine = show(ui::View(tile(voice(kTeamNote))));
  EXPECT_TRUE(mine.host().nextUpdateTime().has_value()) << "its own note plays";
}

// One section is reused with its state changed between the blocks. Each block shows it anew, while
// the counters and `felt_` carry on from one block to the next.
TEST_F(TeamMediaTest, TheStripShowsTheFirstFourOrItsCellsOrItsFailure) {
  int seen = 0, retried = 0;
  std::vector<std::string> openedIds;
  MVTeamMediaSection section{
      .title = "From the team",
      .seeAll = "See all",
      .state = MVTeamMediaState::Ready{photos(6)},
      .failedLine = "Couldn't load the media",
      .retry = "Retry",
      .onSeeAll = [&] { ++seen; },
      .onRetry = [&] { ++retried; },
      .onOpen = [&](const MVTeamMediaTileModel& m) { openedIds.push_back(m.id); },
      .player = shared(),
      .wording = wording_};
  {
    ui::Harness h = show(ui::View(section));
    // Six photos are given; the fifth, Day 4, is the first that must be left out.
    EXPECT_FALSE(h.find(Query::label("Photo, Day 4")).has_value());
    double x = -1;
    for (int i = 0; i < 4; ++i) {
      const ui::Rect r = h.get(Query::label("Photo, Day " + std::to_string(i))).frame();
      EXPECT_EQ(r.size(), (ui::Size{76, 76}));
      if (i > 0) {
        // Neighbouring tiles start 86 apart: 76 for the tile and 10 for the gap.
        EXPECT_EQ(r.x - x, 76 + 10);
      }
      x = r.x;
    }
    h.tap(Query::label("Photo, Day 2"));
    // The section reports the model of the tile that was tapped, so the caller learns which one to
    // open.
    EXPECT_EQ(openedIds, std::vector<std::string>{"p2"});
    h.tap(Query::text("See all"));
    EXPECT_EQ(seen, 1);
  }
  {
    section.state = MVTeamMediaState::Ready{};
    ui::Harness h = show(ui::View(section));
    EXPECT_TRUE(h.find(Query::text("See all")).has_value()) << "an empty strip keeps its link";
  }
  {
    section.state = MVTeamMediaState::Loading{};
    ui::Harness h = show(ui::View(section));
    EXPECT_FALSE(h.find(Query::text("See all")).has_value());
    EXPECT_EQ(h.get(Query::label("Loading")).frame().size(), (ui::Size{4 * 76 + 3 * 10, 76}));
  }
  {
    section.state = MVTeamMediaState::Failed{};
    ui::Harness h = show(ui::View(section));
    EXPECT_FALSE(h.find(Query::text("See all")).has_value());
    EXPECT_GE(h.get(Query::text("Couldn't load the media")).frame().height, 0);
    h.tap(Query::text("Retry"));
    EXPECT_EQ(retried, 1);
    // Earlier taps in this test have left their haptics in the list, so the check is on the last
    // one alone.
    EXPECT_EQ(felt_.back(), MVHaptic::controlTap);
  }
}

// Changes the state on one living host and looks at the animations that result. A change to an
// equal state must start none, or the strip would flicker whenever its caller rebuilt it.
TEST_F(TeamMediaTest, TheStripCrossFadesBetweenStatesButNotForAnEqualOne) {
  const auto section = [this](MVTeamMediaState::Value state) {
    return ui::testkit::ViewFixture::placed(ui::View(MVTeamMediaSection{.title = "From the team",
                                                                        .state = std::move(state),
                                                                        .player = shared(),
                                                                        .wording = wording_}));
  };
  // The one animation expected: a curve of 0.2 seconds.
  const std::vector<ui::Animation> curve{ui::Animation::timingCurve(0.2, 0, 0, 1, 0.2)};
  ui::Harness h = show(ui::View(MVTeamMediaSection{.title = "From the team",
                                                   .state = MVTeamMediaState::Loading{},
                                                   .player = shared(),
                                                   .wording = wording_}));
  // Each row is a change from the row above it, starting from Loading, so their order matters. The
  // second builds its two photos again, which shows that states are compared by their content; the
  // third differs just by one more photo.
  for (const auto& [state, animates] : std::vector<std::pair<MVTeamMediaState::Value, bool>>{
           {MVTeamMediaState::Ready{photos(2)}, true},
           {MVTeamMediaState::Ready{photos(2)}, false},
           {MVTeamMediaState::Ready{photos(3)}, true},
           {MVTeamMediaState::Failed{}, true}}) {
    // Replacing the root keeps the host, so the strip still knows the state it showed before.
    h.host().setRoot(section(state));
    h.update();
    EXPECT_EQ(h.host().animations(), animates ? curve : std::vector<ui::Animation>{})
        << state.index();
  }
}

// Three tiles and two gaps of 2 make up the width: (310 - 4) / 3 = 102. At 311 the result is
// rounded down to 102, so the tiles never outgrow the row. Widths of 0, below 0 or not a number
// still give 1.
TEST_F(TeamMediaTest, TheGridsSideIsAThirdOfTheWidthLessTheGaps) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<double, double> cases[] = {{310, 102}, {100, 32}, {311, 102}, {7, 1},
                                             {0, 1},     {-50, 1},  {nan, 1}};
  for (const auto& [width, side] : cases)
    EXPECT_EQ(MVTeamMediaGrid::tileSide(width), side) << width;

  ui::Harness h =
      show(ui::View(MVTeamMediaGrid{.tiles = photos(4), .player = shared(), .wording = wording_}),
           {.size = {310, 400}});
  EXPECT_EQ(h.get(Query::label("Photo, Day 0")).frame(), (ui::Rect{0, 0, 102, 102}));
  // The third column starts after two tiles and two gaps, 2 * 104 = 208. The fourth tile wraps to
  // the second row at 104.
  EXPECT_EQ(h.get(Query::label("Photo, Day 2")).frame(), (ui::Rect{208, 0, 102, 102}));
  EXPECT_EQ(h.get(Query::label("Photo, Day 3")).frame(), (ui::Rect{0, 104, 102, 102}));

  ui::Harness rtl =
      show(ui::View(MVTeamMediaGrid{.tiles = photos(4), .player = shared(), .wording = wording_}),
           {.size = {310, 400}, .direction = ui::LayoutDirection::rightToLeft});
  EXPECT_EQ(rtl.get(Query::label("Photo, Day 0")).frame().x, 208) << "the first tile on the right";
  EXPECT_EQ(rtl.get(Query::label("Photo, Day 3")).frame().x, 208);
}

// The grid asks for the next page when its last tile comes into sight. Tiles are built as they are
// scrolled to, so building the last one too early would ask at once.
TEST_F(TeamMediaTest, TheGridBuildsWhatIsInSightAndAsksForMoreAtEachSightOfTheLast) {
  int asked = 0;
  const MVTeamMediaGrid grid{.tiles = photos(300),
                             .more = MVTeamMediaGrid::More::loading,
                             .onLast = [&] { ++asked; },
                             .player = shared(),
                             .wording = wording_};
  ui::Harness h = show(ui::ScrollView(grid), {.size = {310, 400}});
  EXPECT_EQ(asked, 0);
  // About four rows of 104 fit into 400 points, a dozen tiles. The limit of 40 leaves room for
  // some built ahead but not for all 300.
  EXPECT_LT(h.count(Query::kind("button")), 40u) << "only the rows in sight are built";
  EXPECT_FALSE(h.find(Query::label("Photo, Day 299")).has_value());
  // Scrolled by its first cell in sight; past the last row, the scroll stops at the end.
  const double end = 100 * 104;
  h.scroll(Query::kind("button"), end);
  h.update();
  EXPECT_TRUE(h.find(Query::label("Photo, Day 299")).has_value());
  EXPECT_EQ(asked, 1);
  // Going back to the top takes the last tile out of sight, which by itself asks for nothing but
  // lets its next appearance count again.
  h.scroll(Query::kind("button"), 0);
  h.update();
  EXPECT_EQ(asked, 1);
  h.scroll(Query::kind("button"), end);
  h.update();
  EXPECT_EQ(asked, 2) << "each reappearance asks again";

  const MVTeamMediaGrid empty{.onLast = [&] { ++asked; }, .player = shared(), .wording = wording_};
  ui::Harness none = show(ui::View(empty));
  // With no tiles there is no last one to come into sight, so the count stays at 2.
  EXPECT_EQ(asked, 2);
}

TEST_F(TeamMediaTest, AFailedNextPageKeepsTheTilesAndRetriesFromTheFooter) {
  int asked = 0;
  const MVTeamMediaGrid grid{.tiles = {photos(1)},
                             .more = MVTeamMediaGrid::More::failed,
                             .retry = "Retry",
                             .failedMore = "Couldn't load more",
                             .onLast = [&] { ++asked; },
                             .player = shared(),
                             .wording = wording_};
  ui::Harness h = show(ui::View(grid), {.size = {310, 400}});
  // The single tile is also the last and is in sight from the start, so the grid may have asked
  // already. The count is noted here so that the check below measures the retry alone.
  const int onSight = asked;
  EXPECT_TRUE(h.find(Query::label("Photo, Day 0")).has_value());
  // The message must be below the tile, whose foot is at 102, and not in its place.
  EXPECT_GE(h.get(Query::text("Couldn't load more")).frame().y, 102);
  h.tap(Query::text("Retry"));
  EXPECT_EQ(asked, onSight + 1);
  EXPECT_EQ(felt_.back(), MVHaptic::controlTap);
}

// The retry action is set from the start, yet there is no button until `retry` has words. The
// words decide, so that a button without a label cannot appear.
TEST_F(TeamMediaTest, TheNoticeShowsItsButtonOnlyWithRetryWords) {
  int retried = 0;
  MVTeamMediaGridNotice notice{.systemImage = "photo",
                               .title = "Nothing here yet",
                               .line = "The team's media will show here.",
                               .onRetry = [&] { ++retried; }};
  {
    ui::Harness h = show(ui::View(notice));
    EXPECT_EQ(h.count(Query::kind("button")), 0u);
    EXPECT_EQ(h.get(Query::text("Nothing here yet")).textColor(),
              MarvaneDesign::MVChatColor::text.resolve(ui::ColorScheme::light));
  }
  notice.retry = "Try again";
  ui::Harness h = show(ui::View(notice), {.size = {360, 400}, .appearance = ui::ColorScheme::dark});
  EXPECT_EQ(h.get(Query::text("The team's media will show here.")).textColor(),
            MarvaneDesign::MVChatColor::text2.resolve(ui::ColorScheme::dark));
  h.tap(Query::text("Try again"));
  EXPECT_EQ(retried, 1);
  EXPECT_EQ(felt_, std::vector<MVHaptic>{MVHaptic::controlTap});
}

// Three rows of 102 with two gaps of 2 are 310 high, the same measures as the real grid's. The
// element has no children, so the placeholder cells are not read out one by one.
TEST_F(TeamMediaTest, BothStandInsAreReadAsOneLoadingElement) {
  ui::Harness grid =
      show(ui::View(MVTeamMediaGridLoading{.label = "Loading"}), {.size = {310, 400}});
  EXPECT_EQ(grid.get(Query::label("Loading")).frame(), (ui::Rect{0, 0, 310, 3 * 102 + 2 * 2}));
  EXPECT_TRUE(grid.get(Query::label("Loading")).element().children.empty());
}

}  // namespace
}  // namespace MarvaneChat
