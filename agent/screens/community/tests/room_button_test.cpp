// The room button and the pinned line of a community chat's bar: what the status shows (the
// faces before the dot, the connecting line before both), the picture alone at accessibility
// sizes and where the status does not fit, a button only with an action, the pinned line's
// badge, reading and reach, and the haptics they play.

#include <gtest/gtest.h>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/threads/large_content.hpp"
#include "agent/screens/community/chat_pinned_line.hpp"
#include "agent/screens/community/community_room_button.hpp"
#include "agent/screens/community/top_bar_icon_button.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneCommunity {
namespace {

using ui::Query;

// Whether a fill of the green of a live room is drawn.
bool drawsLiveDot(ui::Harness& h) {
  // The width is tested before the paint is read, and that order matters: `std::get` throws when a
  // fill holds a gradient, as the sweep of a connecting line does, and the short circuit keeps it
  // from reaching fills that are not 6 points wide.
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (fill->path.bounds().width == 6 && std::get<ui::RGBA>(fill->paint).hex() == "#7DB82F")
        return true;
  return false;
}

TEST(CommunityRoomButton, ShowsFacesBeforeTheDotAndTheConnectingLineBeforeBoth) {
  // One person with initials and no picture, so that a drawn face can be found as the text "A".
  // None of the other words in the button is that letter alone.
  const std::vector<MarvaneChat::MVChatReactor> faces{{.id = "a", .name = "Ana", .initials = "A"}};
  struct Case {
    const char* name;
    bool working;
    bool live;
    bool withFaces;
    bool dot;
    bool initials;
  } cases[] = {{"live", false, true, false, true, false},
               {"faces win over the dot", false, true, true, false, true},
               {"quiet", false, false, false, false, false},
               {"connecting shows the line alone", true, true, true, false, false}};
  // The last row sets all three flags at once and expects neither dot nor initials, which proves
  // that connecting outranks both. The second row does the same for faces over the dot.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        MVCommunityRoomButton{
            .line = "128 online",
            .working = c.working,
            .live = c.live,
            .faces = c.withFaces ? faces : std::vector<MarvaneChat::MVChatReactor>{},
            .label = "Community chat",
            .action = [] {}},
        {.size = {300, 100}});
    EXPECT_GE(h.count(Query::text("128 online")), 1u) << c.name;
    EXPECT_EQ(drawsLiveDot(h), c.dot) << c.name;
    // Connecting, the words are the chat's syncing label: a band sweeps through them.
    bool sweeps = false;
    // The sweep is recognised by its paint: any fill with a linear gradient counts. The button
    // must therefore draw no other linear gradient, or the rows that are not connecting fail.
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        sweeps = sweeps || std::holds_alternative<ui::ResolvedLinear>(fill->paint);
    EXPECT_EQ(sweeps, c.working) << c.name;
    EXPECT_EQ(h.count(Query::text("A")), c.initials ? 1u : 0u) << c.name;
  }
}

TEST(CommunityRoomButton, ShowsThePictureAloneWhereTheStatusCannotStand) {
  struct Case {
    const char* name;
    std::optional<std::string> line;
    double width;
    double textScale;
    bool lineShown;
  } cases[] = {
      {"room for both", "128 online", 300, 1, true},
      {"no line", std::nullopt, 300, 1, false},
      {"an accessibility size", "128 online", 300,
       ui::textScale(ui::DynamicTypeSize::accessibility1), false},
      {"too narrow: not cut, left out", "3,128 people are online right now", 120, 1, false}};
  // The first row is the one that shows the line, and each later row changes one thing that must
  // hide it: the text is missing, the text size is raised, or a longer line gets 120 points
  // instead of 300.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVCommunityRoomButton{.line = c.line, .label = "Room", .action = [] {}},
                           {.size = {c.width, 100}, .textScale = c.textScale});
    // Any text item counts, not just the exact line. A line cut short with an ellipsis would still
    // be a text item, so the narrow row passes only when the status is dropped whole.
    bool drawnText = false;
    for (const auto& item : h.displayList())
      drawnText = drawnText || std::holds_alternative<ui::TextItem>(item.content);
    EXPECT_EQ(drawnText, c.lineShown) << c.name;
    // The button is looked up by its label, which has to stay readable even when no status is
    // drawn. Its frame keeps 44 points each way, although the picture in it is a 32-point circle.
    const ui::Rect button = h.get(Query::label("Room")).frame();
    EXPECT_GE(button.width, 44) << c.name;
    EXPECT_GE(button.height, 44) << c.name;
  }
}

// Connecting in a window that is not in front, the line rests: no sweep, and nothing asks for
// another frame.
TEST(CommunityRoomButton, TheConnectingLineRestsWhileItsWindowIsNotInFront) {
  for (const auto phase :
       {ui::ScenePhase::active, ui::ScenePhase::inactive, ui::ScenePhase::background}) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    // The phase reaches the button through the environment, so the same view is shown three times
    // and nothing but the phase differs.
    env.scenePhase = phase;
    ui::Harness h = f.show(
        MVCommunityRoomButton{
            .line = "Connecting\u2026", .working = true, .label = "Room", .action = [] {}},
        {.size = {300, 100}, .environment = env});
    bool sweeps = false;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        sweeps = sweeps || std::holds_alternative<ui::ResolvedLinear>(fill->paint);
    // Inactive counts as not in front, just like background: a window that is visible but not
    // active rests too.
    const bool front = phase == ui::ScenePhase::active;
    EXPECT_EQ(sweeps, front);
    // An empty next update time means that no further frame is scheduled. Checking it beside the
    // sweep catches a line that stops drawing its band but still keeps the window waking up.
    EXPECT_EQ(h.host().nextUpdateTime().has_value(), front);
  }
}

// The room's own picture fills the 32-point circle; without one the group's symbol stands on
// the chat's accent colour.
TEST(CommunityRoomButton, DrawsTheRoomsPictureOrTheGroupsSymbol) {
  // Two pixels of 4 bytes make a row of 8 bytes, and two rows make the 16 bytes filled here. The
  // picture is held by a shared pointer so that the drawn bitmap can be compared with it below.
  auto picture = std::make_shared<MarvaneMedia::Bitmap>(MarvaneMedia::Bitmap{
      .width = 2, .height = 2, .bytesPerRow = 8, .pixels = std::vector<std::uint8_t>(16, 0xFF)});
  for (const bool withPicture : {false, true}) {
    ui::testkit::ViewFixture f;
    MVCommunityRoomButton room{.label = "Room", .action = [] {}};
    if (withPicture) room.picture = picture;
    ui::Harness h = f.show(room, {.size = {300, 100}});
    const ui::ImageItem* image = nullptr;
    bool symbol = false;
    for (const auto& item : h.displayList()) {
      if (const auto* drawn = std::get_if<ui::ImageItem>(&item.content)) image = drawn;
      symbol = symbol || std::holds_alternative<ui::SymbolItem>(item.content);
    }
    EXPECT_TRUE(symbol) << withPicture;  // the placeholder lies under the picture
    ASSERT_EQ(image != nullptr, withPicture);
    if (image) {
      // This compares pointers, not pixels: the button must draw the very bitmap it was given. The
      // 2-pixel picture is stretched to the full 32 points.
      EXPECT_EQ(image->bitmap, picture);
      EXPECT_EQ(image->rect.width, 32);
      EXPECT_EQ(image->rect.height, 32);
    }
  }
}

TEST(CommunityRoomButton, IsAButtonWithItsHintOnlyWithAnAction) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  std::vector<MarvaneDesign::MVHaptic> played;
  auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
  // The recorder notes each haptic in the list by reference, so the list is declared ahead of the
  // harness and outlives the tap.
  haptics->recorder = [&](MarvaneDesign::MVHaptic k) { played.push_back(k); };
  ui::EnvironmentValues env;
  env.set<MarvaneDesign::mvChatHaptics>(haptics);
  ui::Harness h = f.show(
      MVCommunityRoomButton{
          .line = "128 online", .live = true, .label = "Room", .action = [&] { ++opened; }},
      {.size = {300, 100}, .environment = env});
  const ui::AccessibilityElement& button = h.get(Query::label("Room")).element();
  EXPECT_TRUE(button.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_EQ(button.hint, "Opens the room\u2019s page");
  h.tap(Query::label("Room"));
  EXPECT_EQ(opened, 1);
  // The whole list is compared, so a second haptic for the same tap would fail as well as a
  // missing one.
  EXPECT_EQ(played, std::vector{MarvaneDesign::MVHaptic::controlTap});

  // The same room without an action keeps its label but loses the trait and the hint. It has no
  // children either, so the status is not a separate stop for a screen reader.
  ui::Harness still =
      f.show(MVCommunityRoomButton{.line = "128 online", .label = "Room"}, {.size = {300, 100}});
  const ui::AccessibilityElement& element = still.get(Query::label("Room")).element();
  EXPECT_FALSE(element.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(element.hint.empty());
  EXPECT_TRUE(element.children.empty());
}

// Held at an accessibility size on a page with the viewer, the back button and the room button,
// a button or not, show their labels large over the page, with their glyphs.
TEST(CommunityBarPieces, HeldAtAnAccessibilitySizeShowTheirLabelsLarge) {
  struct Case {
    const char* label;
    ui::View piece;
  } cases[] = {
      {"Back", ui::View(MVTopBarIconButton{.icon = MVTopIcon::back,
                                           .label = "Back",
                                           .size = 22,
                                           .color = MarvaneDesign::MVColor::text,
                                           .action = [] {}})},
      {"Room",
       ui::View(MVCommunityRoomButton{.line = "128 online", .label = "Room", .action = [] {}})},
      {"Still room", ui::View(MVCommunityRoomButton{.line = "128 online", .label = "Still room"})},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    // The viewer around a page that fills the window, as a page does.
    ui::Harness h = f.show(f.placed(c.piece).modifier(MarvaneDesign::mvLargeContentViewer()),
                           {.size = {390, 600}, .textScale = 3});
    const ui::Rect at = h.get(Query::label(c.label)).frame();
    // The pointer goes down and stays down while the clock moves 0.6 seconds; the update then lets
    // the hold take effect. Lifting it before the display list is read would make this a tap.
    h.input().pointerDown({at.midX(), at.midY()}, 0);
    f.clock.advance(0.6);
    h.update();
    // The title is told from other text by its 28-point font as well as its words. Its top edge is
    // taken in window coordinates, since the glyph is measured from it.
    std::optional<double> titleTop;
    for (const auto& item : h.displayList())
      if (const auto* text = std::get_if<ui::TextItem>(&item.content))
        if (!text->lines.empty() && text->lines.front().text == c.label && text->font.size == 28)
          titleTop = item.transform.apply(text->origin).y;
    ASSERT_TRUE(titleTop) << c.label;
    // The glyph stands in its 64-point square, 12 points over the title.
    bool glyph = false;
    // With the title's top at 300, the glyph's square runs from 300 - 12 - 64 = 224 down to 288. A
    // shape counts when it lies within that band and is more than 10 and at most 64 points wide,
    // which leaves out page-wide backgrounds and tiny marks.
    for (const auto& item : h.displayList()) {
      std::optional<ui::Rect> drawn;
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) drawn = fill->path.bounds();
      if (const auto* stroke = std::get_if<ui::StrokeItem>(&item.content))
        drawn = stroke->path.bounds();
      if (!drawn) continue;
      // Path bounds are in the item's own coordinates, so both corners go through the transform
      // before they are compared with the title.
      const ui::Point top = item.transform.apply({drawn->x, drawn->y});
      const ui::Point end = item.transform.apply({drawn->maxX(), drawn->maxY()});
      glyph = glyph || (top.y >= *titleTop - 12 - 64 - 1e-6 && end.y <= *titleTop - 12 + 1e-6 &&
                        end.x - top.x > 10 && end.x - top.x <= 64 + 1e-6);
    }
    EXPECT_TRUE(glyph) << c.label;
    h.input().pointerUp({at.midX(), at.midY()}, 0.6);
  }
}

TEST(ChatPinnedLine, SaysWhoPinnedAndCountsTheRest) {
  // The name and its colon come and go together: without a name the title is followed directly by
  // the message.
  EXPECT_EQ(MVChatPinnedLine::spokenLabel("Pinned message", "Ana", "Welcome"),
            "Pinned message, Ana: Welcome");
  EXPECT_EQ(MVChatPinnedLine::spokenLabel("Pinned message", std::nullopt, "Welcome"),
            "Pinned message, Welcome");
  struct Case {
    int count;
    bool thumb;
    std::optional<std::string> badge;
  } cases[] = {{1, false, std::nullopt},
               {3, false, "+2"},
               {3, true, std::nullopt},
               {0, false, std::nullopt},
               {-4, false, std::nullopt}};
  // The badge counts the pins beyond the one shown, so 3 gives "+2" and 1 gives none. Zero and
  // negative counts give none either, and a thumbnail takes the badge's place.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    MVChatPinnedLine line{.count = c.count, .title = "Pinned", .line = "Welcome", .action = [] {}};
    if (c.thumb) line.thumb = MarvaneChat::MVChatThumb::Voice{};
    ui::Harness h = f.show(line, {.size = {390, 100}});
    EXPECT_EQ(h.count(Query::text("+2")), c.badge ? 1u : 0u) << c.count;
    // `moreBadge` knows the count but not the thumbnail. For 3 with a thumbnail it would still
    // answer "+2" while the line shows none, so that row is left out here.
    if (!c.thumb) {
      EXPECT_EQ(MVChatPinnedLine::moreBadge(c.count), c.badge) << c.count;
    }
  }
}

// In a right-to-left window the badge still reads "+2", not "2+", at the line's leading end.
TEST(ChatPinnedLine, TheBadgeReadsLeftToRightInARightToLeftWindow) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVChatPinnedLine{.count = 3, .title = "Pinned", .line = "Welcome", .action = [] {}},
             {.size = {390, 100}, .direction = ui::LayoutDirection::rightToLeft});
  // Each text item carries its own direction. The badge alone is set left to right; the other
  // texts must keep the window's direction, so forcing the whole line would fail.
  for (const auto& item : h.displayList())
    if (const auto* text = std::get_if<ui::TextItem>(&item.content)) {
      const bool badge = !text->lines.empty() && text->lines.front().text == "+2";
      EXPECT_EQ(text->styling.direction,
                badge ? ui::LayoutDirection::leftToRight : ui::LayoutDirection::rightToLeft)
          << text->lines.front().text;
    }
  // A smaller x puts the badge to the left of the message in this mirrored row.
  EXPECT_LT(h.get(Query::text("+2")).frame().x, h.get(Query::text("Welcome")).frame().x);
}

TEST(ChatPinnedLine, ReachesBelowItselfAndOpensThePins) {
  for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    ui::Harness h = f.show(MVChatPinnedLine{.count = 1,
                                            .title = "Pinned message",
                                            .who = "Marvane team",
                                            .line = "Welcome",
                                            .action = [&] { ++opened; }},
                           {.size = {390, 100}, .appearance = scheme});
    const ui::Found line = h.get(Query::label("Pinned message, Marvane team: Welcome"));
    // The reported frame stays 36 points high, so the larger touch area must not change the line's
    // size or push what stands below it.
    EXPECT_EQ(line.frame(), (ui::Rect{0, 0, 390, 36}));
    EXPECT_EQ(line.element().hint, "Open pinned messages");
    EXPECT_EQ(h.get(Query::text("Welcome")).textColor()->hex(),
              scheme == ui::ColorScheme::dark ? "#C0BDCB" : "#3E3B4A");
    // 6 points under the line is still the line's.
    h.input().pointerDown({200, 42}, 0);
    // At y 42 the touch is outside the 36-point frame, so the action runs only if the line accepts
    // presses beyond its own edge. The counter starts anew for each colour scheme, so both must
    // open the pins once.
    h.input().pointerUp({200, 42}, 0.05);
    h.update();
    EXPECT_EQ(opened, 1);
  }
}

}  // namespace
}  // namespace MarvaneCommunity
