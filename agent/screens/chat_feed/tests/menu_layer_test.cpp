// The message menu layer in a window of the fixed metrics: where its pieces stand, the keys it
// takes before any view, the lit entry going out when the lists change under it, clicks on
// and off the pieces, and the window's events asking once to close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/chat_feed/message_menu_layer.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChatFeed {
namespace {

using MarvaneDesign::MVChatMenuOpener;

struct MenuLayerFixture : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<std::string> ran;
  int closes = 0;
  bool open = true;
  MVWideMessageMenuMode mode = MVWideMessageMenuMode::full;

  MVWideMessageMenuItem item(const std::string& title, bool startsGroup = false) {
    return {.id = title,
            .systemImage = "circle",
            .title = title,
            .startsGroup = startsGroup,
            .action = [this, title] { ran.push_back(title); }};
  }
  MVWideMessageMenuLayer layer(std::vector<MVWideMessageMenuItem> items) {
    return {.mode = mode,
            .opener = MVChatMenuOpener::pointer,
            .anchor = {100, 300, 400, 60},
            .opensRight = true,
            .quick = {"👍", "❤️", "😂"},
            .more = {"🙂", "🙃"},
            .mine = "❤️",
            .items = std::move(items),
            .labels = {.menu = "Message menu", .more = "More reactions"},
            .isOpen = [this] { return open; },
            .onPick = [this](const std::string& e) { ran.push_back("pick " + e); },
            .onMore = [this] { ran.push_back("more"); },
            .onClose = [this] { ++closes; }};
  }
  std::vector<MVWideMessageMenuItem> replyFirst() {
    return {item("Reply"), item("Copy"), item("Delete", true)};
  }
  ui::Harness show(std::vector<MVWideMessageMenuItem> items) {
    ui::Harness h = f.show(layer(std::move(items)), {.size = {1000, 800}});
    h.update();
    return h;
  }
  static bool press(ui::Harness& h, const std::string& key) {
    const bool taken = h.key({.key = key});
    h.update();
    return taken;
  }
};

TEST_F(MenuLayerFixture, PlacesTheBarOverTheListBesideTheMessage) {
  ui::Harness h = show(replyFirst());
  // The list opens at the message's right edge, 4 below its top; three rows and one divider.
  EXPECT_EQ(h.get(ui::Query::label("Reply")).frame().x, 500 + 6);
  EXPECT_EQ(h.get(ui::Query::label("More reactions")).frame().size(), (ui::Size{36, 36}));
  const ui::Rect reply = h.get(ui::Query::label("Reply")).frame();
  const ui::Rect del = h.get(ui::Query::label("Delete")).frame();
  EXPECT_EQ(reply.y, 304 + 6);
  EXPECT_EQ(del.y - reply.y, 2 * 36 + 9);
  // The bar stands 6 above the list, centred over it: four buttons make it 162 wide.
  const ui::Rect thumbs = h.get(ui::Query::label("👍")).frame();
  EXPECT_EQ(thumbs.y, 304 - 6 - 48 + 6);
  EXPECT_EQ(thumbs.x, 500 + (236 - 162) / 2.0 + 6);
  EXPECT_EQ(h.accessibilityTree().children.front().label, "Message menu");
}

TEST_F(MenuLayerFixture, ArrowsLightEntriesAndReturnRunsTheLitOne) {
  ui::Harness h = show(replyFirst());
  EXPECT_TRUE(press(h, "ArrowDown"));  // the first row
  EXPECT_TRUE(press(h, "ArrowDown"));
  EXPECT_TRUE(press(h, "Return"));
  EXPECT_EQ(ran, std::vector<std::string>{"Copy"});
  // Up from the first row lights the first emoji; Space chooses it.
  press(h, "ArrowUp");
  press(h, "ArrowUp");
  press(h, " ");
  // Right from the last emoji lights the more button.
  for (int i = 0; i < 5; ++i) press(h, "ArrowRight");
  press(h, "Return");
  EXPECT_EQ(ran, (std::vector<std::string>{"Copy", "pick 👍", "more"}));
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(press(h, "Escape"));
  EXPECT_EQ(closes, 1);
  // Assistive technologies close it by the escape action of the whole menu.
  h.activate(ui::Query::label("Message menu"), "escape");
  EXPECT_EQ(closes, 2);
}

TEST_F(MenuLayerFixture, TheLitEntryGoesOutWhenTheItemsChange) {
  ui::Harness h = show(replyFirst());
  press(h, "ArrowDown");  // "Reply" lit
  // The caller's items change while the menu is open: "Delete" now sits first.
  h.host().setRoot(f.placed(layer({item("Delete", true), item("Reply")})));
  h.update();
  press(h, "Return");
  EXPECT_TRUE(ran.empty());
  // The keys start again from nothing lit.
  press(h, "ArrowDown");
  press(h, "ArrowDown");
  press(h, "Return");
  EXPECT_EQ(ran, std::vector<std::string>{"Reply"});
}

TEST_F(MenuLayerFixture, AModeChangePutsTheLitEntryOutForGood) {
  ui::Harness h = show(replyFirst());
  press(h, "ArrowDown");
  mode = MVWideMessageMenuMode::picker;
  h.host().setRoot(f.placed(layer(replyFirst())));
  h.update();
  // In the picker the arrows change nothing, and there is nothing lit to choose.
  press(h, "ArrowDown");
  press(h, "Return");
  mode = MVWideMessageMenuMode::full;
  h.host().setRoot(f.placed(layer(replyFirst())));
  h.update();
  press(h, "Return");
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(h.count(ui::Query::label("Reply")), 1u);
}

TEST_F(MenuLayerFixture, HoverLightsARowAndLeavingItPutsItOut) {
  ui::Harness h = show(replyFirst());
  const ui::Rect copy = h.get(ui::Query::label("Copy")).frame();
  h.input().pointerMove({copy.midX(), copy.midY()}, 0);
  h.update();
  press(h, "Return");
  EXPECT_EQ(ran, std::vector<std::string>{"Copy"});
  h.input().pointerMove({10, 10}, 1);
  h.update();
  press(h, "Return");
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(MenuLayerFixture, ClicksOnThePiecesWorkAndClicksElsewhereClose) {
  // The feed under the menu: a click off the menu closes it and presses nothing there.
  const ui::View feed =
      ui::Button(ui::Text("Behind").frame(1000, 800), [this] { ran.push_back("behind"); });
  ui::Harness h = f.show(ui::ZStack({feed, layer(replyFirst())}), {.size = {1000, 800}});
  h.update();

  // Rows and emoji take their clicks; the pointer passing over the bar lights it on the way.
  h.click(ui::Query::label("Copy"));
  h.click(ui::Query::label("😂"));
  EXPECT_EQ(ran, (std::vector<std::string>{"Copy", "pick 😂"}));
  EXPECT_EQ(closes, 0);
  h.input().pointerDown({20, 700}, 1);
  h.input().pointerUp({20, 700}, 1.05);
  h.update();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(ran.size(), 2u);  // the button behind was not pressed
  // Once it has asked, it stays quiet: a key passes and a window event asks nothing more.
  EXPECT_FALSE(press(h, "Escape"));
  h.input().windowEvent(ui::WindowEvent::focusLost);
  EXPECT_EQ(closes, 1);
}

// The wheel and secondary clicks stay with the menu over its pieces and ask it to close
// elsewhere.
TEST_F(MenuLayerFixture, TheWheelAndSecondaryClicksOffThePiecesClose) {
  mode = MVWideMessageMenuMode::picker;
  ui::Harness h = show(replyFirst());
  // Over the picker, the wheel and a secondary click stay with the menu.
  const ui::Rect grid = h.get(ui::Query::label("🙂")).frame();
  h.input().scroll({grid.midX(), grid.midY()}, 0, 40, 0);
  h.input().pointerDown({grid.midX(), grid.midY()}, 0.1, ui::PointerButton::secondary);
  h.input().pointerUp({grid.midX(), grid.midY()}, 0.15);
  h.update();
  EXPECT_EQ(closes, 0);
  h.input().scroll({900, 700}, 0, 40, 1);
  EXPECT_EQ(closes, 1);
  closes = 0;
  ui::Harness again = show(replyFirst());
  again.input().pointerDown({900, 700}, 2, ui::PointerButton::secondary);
  again.input().pointerUp({900, 700}, 2.05);
  EXPECT_EQ(closes, 1);
}

// Under the menu the feed still hears them: a secondary click off the pieces reaches the row
// there (opening its own menu) and the wheel scrolls the feed, as the menu asks to close.
TEST_F(MenuLayerFixture, TheWheelAndSecondaryClicksOffThePiecesReachTheFeedBehind) {
  std::vector<ui::Point> rowMenus;
  const ui::View feed =
      ui::ScrollView(ui::VStack({ui::View(ui::Color::hex(0x336699))
                                     .frame(1000, 2400)
                                     .modifier(ui::onSecondaryClick([&](ui::Point at) {
                                       rowMenus.push_back(at);
                                       return true;
                                     }))}))
          .frame(1000, 800);
  ui::Harness h = f.show(ui::ZStack({feed, layer(replyFirst())}), {.size = {1000, 800}});
  h.update();
  h.input().pointerDown({900, 700}, 1, ui::PointerButton::secondary);
  h.input().pointerUp({900, 700}, 1.05);
  h.update();
  EXPECT_EQ(rowMenus, (std::vector<ui::Point>{{900, 700}}));
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(h.input().scroll({900, 700}, 0, 40, 2));
}

TEST_F(MenuLayerFixture, EachWindowEventAsksOnceToClose) {
  for (const ui::WindowEvent event :
       {ui::WindowEvent::focusLost, ui::WindowEvent::resized, ui::WindowEvent::minimised,
        ui::WindowEvent::closed, ui::WindowEvent::applicationInactive}) {
    closes = 0;
    ui::Harness h = show(replyFirst());
    h.input().windowEvent(event);
    h.input().windowEvent(event);
    EXPECT_EQ(closes, 1);
  }
}

TEST_F(MenuLayerFixture, AMenuNoLongerOpenLetsEverythingThrough) {
  ui::Harness h = show(replyFirst());
  open = false;
  EXPECT_FALSE(press(h, "ArrowDown"));
  h.input().windowEvent(ui::WindowEvent::focusLost);
  EXPECT_EQ(closes, 0);
}

TEST_F(MenuLayerFixture, RightToLeftArrowsFollowTheBarAsDrawn) {
  ui::Harness h = f.show(layer(std::vector<MVWideMessageMenuItem>{item("Reply")}),
                         {.size = {1000, 800}, .direction = ui::LayoutDirection::rightToLeft});
  h.update();
  // The pieces keep their absolute places, their insides follow the direction: the first
  // emoji stands at the bar's right, and the left arrow goes to the next one.
  EXPECT_EQ(h.get(ui::Query::label("Reply")).frame().x, 500 + 6);
  EXPECT_GT(h.get(ui::Query::label("👍")).frame().x, h.get(ui::Query::label("❤️")).frame().x);
  press(h, "ArrowLeft");
  press(h, "ArrowLeft");
  press(h, "Return");
  EXPECT_EQ(ran, std::vector<std::string>{"pick ❤️"});
}

TEST_F(MenuLayerFixture, ThePickerOpenedByReactStandsWhereTheBarWould) {
  mode = MVWideMessageMenuMode::picker;
  auto l = layer(replyFirst());
  l.opener = MVChatMenuOpener::react;
  ui::Harness h = f.show(l, {.size = {1000, 800}});
  h.update();
  EXPECT_EQ(h.count(ui::Query::label("Reply")), 0u);
  // Its quick row starts 12 inside a panel at (138, 246).
  EXPECT_EQ(h.get(ui::Query::label("👍")).frame().origin(), (ui::Point{150, 258}));
  h.click(ui::Query::label("🙃"));
  EXPECT_EQ(ran, std::vector<std::string>{"pick 🙃"});
}

}  // namespace
}  // namespace MarvaneChatFeed
