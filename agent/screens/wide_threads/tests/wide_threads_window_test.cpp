// The desktop forum on a real screen: a private Xvfb with openbox, the GTK window host, the
// simple input method, and a person moving, clicking, typing and turning the wheel through the
// X server's test extension. A dead key composes in the reply field; Ctrl+Enter sends only
// while the send rule holds; the row's menus open by a secondary click and by its more button;
// a tooltip shows after a second; a sideways wheel scrolls the filter line; and the language
// sheet is a window of its own that its close key takes down without a word to the app's
// language, and where a clicked language closes it before the app's language hears it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/wide_threads/wide_filter_line.hpp"
#include "agent/screens/wide_threads/wide_language_chip.hpp"
#include "agent/screens/wide_threads/wide_language_sheet.hpp"
#include "agent/screens/wide_threads/wide_thread_reply_box.hpp"
#include "agent/screens/wide_threads/wide_thread_row.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/keyboard.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/testing/harness.hpp"
#include "platform/testing/private_window_manager.hpp"

namespace MarvaneWideThreads {
namespace {

using ui::backends::xtest::Person;

class WideThreadsWindowTest : public ui::backends::xtest::GtkHostWithWindowManagerTest {
 protected:
  static void SetUpTestSuite() {
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    GtkHostWithWindowManagerTest::SetUpTestSuite();
  }

  static ui::View placedTopLeading(ui::View view) {
    return view.frame({.maxWidth = ui::infinity,
                       .maxHeight = ui::infinity,
                       .alignment = ui::Alignment::topLeading()});
  }
};

// The reply box as a screen shows it: the draft is the screen's, and each edit shows it again.
struct ReplyWindow {
  std::shared_ptr<std::string> draft;
  std::shared_ptr<int> sends;
  bool sending = false;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kWindowFocus{"windowFocus"};
    auto focus = ctx.state(kWindowFocus, true);
    const auto shared = draft;
    return ui::View(MVWideThreadReplyBox{
        .text = ui::Binding<std::string>([shared] { return *shared; },
                                         [shared](std::string t) { *shared = std::move(t); }),
        .alias = "Fern",
        .placeholder = "Write a reply",
        .sendLabel = "Reply",
        .sending = sending,
        .focused = focus.binding(),
        .onSend = [count = sends] { ++*count; }});
  }
};

TEST_F(WideThreadsWindowTest, ADeadKeyComposesInTheReplyFieldAndCtrlEnterSendsOnlyWhenItMay) {
  for (const bool sending : {false, true}) {
    Person person(server_->display());
    ASSERT_TRUE(person.ready());
    auto draft = std::make_shared<std::string>();
    auto sends = std::make_shared<int>(0);
    const ui::WindowId id = windows_->open(placedTopLeading(ReplyWindow{draft, sends, sending}),
                                           {.title = "reply", .size = {640, 120}});
    waitUntilShown();
    const ui::Rect at = windows_->frame(id);
    person.click({at.x + 200, at.y + 40});  // into the field
    windows_->runFor(0.2);
    person.key(XK_c);
    person.key(XK_a);
    person.key(XK_f);
    ui::backends::xtest::Keyboard keys(server_->display());
    ASSERT_TRUE(keys.ready());
    keys.press({XK_dead_acute});
    windows_->runFor(0.2);  // the dead key taken before the letter it composes with
    person.key(XK_e);
    pumpUntil([&] { return *draft == "caf\xC3\xA9"; });
    EXPECT_EQ(*draft, "caf\xC3\xA9");  // "café", composed
    person.key(XK_Return);             // a line break, never a send
    pumpUntil([&] { return draft->size() > 5; });
    EXPECT_EQ(*draft, "caf\xC3\xA9\n");
    person.chord(XK_Control_L, XK_Return);
    person.chord(XK_Control_L, XK_Return);
    windows_->runFor(0.3);
    EXPECT_EQ(*sends, sending ? 0 : 2) << sending;
    windows_->close(id);
    windows_->runFor(0.1);
  }
}

TEST_F(WideThreadsWindowTest, TheRowsMenuOpensByASecondaryClickAndByItsMoreButton) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<std::string> ran;
  std::vector<bool> hovers;
  const ui::WindowId id =
      windows_->open(placedTopLeading(MVWideThreadRow{
                         .alias = "Fern",
                         .title = "A thread",
                         .moreLabel = "More",
                         .label = "Fern: A thread",
                         .onHover = [&](bool on) { hovers.push_back(on); },
                         .action = [&] { ran.push_back("row"); },
                         .menu = {{.title = "Copy link",
                                   .systemImage = "link",
                                   .perform = [&] { ran.push_back("copy"); }},
                                  {.title = "Report", .destructive = true, .startsGroup = true}}}),
                     {.title = "row", .size = {480, 140}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  person.moveTo({at.x + 200, at.y + 50});
  pumpUntil([&] { return !hovers.empty(); });
  EXPECT_EQ(hovers, std::vector<bool>{true});
  person.click({at.x + 200, at.y + 50}, 3);
  pumpUntil([&] { return !windows_->popupFrames().empty(); });
  // A menu takes keys once it is mapped and has its grab, a moment after it is made (longer on
  // a busy machine): keys sent before then go to the window behind it.
  windows_->runFor(0.5);
  ASSERT_EQ(windows_->popupFrames().size(), 1u);
  person.key(XK_Escape);
  pumpUntil([&] { return windows_->popupFrames().empty(); });
  // The more button, 11 below the top and 12 in from the trailing edge, shown by the hover.
  const ui::Point more{at.x + 480 - 12 - 15, at.y + 11 + 15};
  person.moveTo(more);
  windows_->runFor(0.3);
  person.click(more);
  pumpUntil([&] { return !windows_->popupFrames().empty(); });
  windows_->runFor(0.5);
  ASSERT_EQ(windows_->popupFrames().size(), 1u);
  EXPECT_EQ(windows_->popupFrames()[0].kind, ui::backends::GtkWindowHost::PopupKind::menu);
  EXPECT_TRUE(ran.empty());  // opening runs nothing, and the row behind it is not pressed
  person.key(XK_Down);
  person.key(XK_Return);
  pumpUntil([&] { return !ran.empty(); });
  EXPECT_EQ(ran, std::vector<std::string>{"copy"});
}

TEST_F(WideThreadsWindowTest, TheMoreButtonsTooltipShowsAfterASecond) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::WindowId id =
      windows_->open(placedTopLeading(MVWideThreadRow{.alias = "Fern",
                                                      .title = "A thread",
                                                      .moreLabel = "More about this thread",
                                                      .label = "Fern: A thread",
                                                      .action = [] {}}),
                     {.title = "tooltip", .size = {480, 140}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  person.moveTo({at.x + 200, at.y + 50});
  windows_->runFor(0.2);
  person.moveTo({at.x + 480 - 12 - 15, at.y + 11 + 15});
  windows_->runFor(0.5);
  const auto tooltips = [&] {
    std::size_t n = 0;
    for (const auto& p : windows_->popupFrames())
      if (p.kind == ui::backends::GtkWindowHost::PopupKind::tooltip) ++n;
    return n;
  };
  EXPECT_EQ(tooltips(), 0u);  // not yet at half a second
  pumpUntil([&] { return tooltips() > 0; }, 3);
  EXPECT_EQ(tooltips(), 1u);
}

TEST_F(WideThreadsWindowTest, ASidewaysWheelScrollsTheFilterLine) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<std::string> ran;
  MVWideFilterLine line{.trailing = ui::Text("end")};
  for (int i = 0; i < 14; ++i) {
    const std::string name = "Choice " + std::to_string(i);
    line.choices.push_back({name, name, false, [&ran, name] { ran.push_back(name); }});
  }
  const ui::WindowId id = windows_->open(placedTopLeading(ui::View(line).padding(8)),
                                         {.title = "filters", .size = {420, 60}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  const ui::Point start{at.x + 8 + 30, at.y + 8 + 18};
  person.click(start);
  pumpUntil([&] { return !ran.empty(); });
  ASSERT_EQ(ran, std::vector<std::string>{"Choice 0"});
  person.moveTo(start);
  person.wheel(7, 10);  // to the right
  windows_->runFor(0.6);
  person.click(start, 1);
  pumpUntil([&] { return ran.size() == 2; });
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_NE(ran[1], "Choice 0");  // the row moved under the pointer
}

// A screen with the language chip and its sheet, open from the start, and what the app's
// language was told.
struct LanguageWindow {
  std::shared_ptr<std::vector<std::optional<std::string>>> chosen;
  // Whether the sheet was still up each time the app's language was told.
  std::shared_ptr<std::vector<bool>> shownWhenTold = std::make_shared<std::vector<bool>>();

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kWindowLanguageOpen{"windowLanguageOpen"};
    auto open = ctx.state(kWindowLanguageOpen, true);
    const ui::Binding<bool> shown = open.binding();
    return mvWideLanguageSheet(
        MVWideLanguageChip{
            .language = "English", .spoken = "Language", .action = [shown] { shown.set(true); }},
        {.isPresented = shown,
         .pinned = "de",
         .system = "fr",
         .choose = [chosen = chosen, seen = shownWhenTold, shown](std::optional<std::string> tag) {
           chosen->push_back(std::move(tag));
           seen->push_back(shown.get());
         }});
  }
};

TEST_F(WideThreadsWindowTest, TheLanguageSheetIsAWindowThatClosesWithoutTellingAPick) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  auto chosen = std::make_shared<std::vector<std::optional<std::string>>>();
  const ui::WindowId id = windows_->open(placedTopLeading(LanguageWindow{chosen}),
                                         {.title = "language", .size = {600, 420}});
  waitUntilShown();
  pumpUntil([&] { return windows_->sheetFrames(id).size() == 1; });
  ASSERT_EQ(windows_->sheetFrames(id).size(), 1u);
  const ui::Rect sheet = windows_->sheetFrames(id)[0];
  EXPECT_EQ(sheet.width, 440);
  // Closed by its close key, top trailing: nothing is picked, nothing is told.
  person.click({sheet.x + 440 - 20 - 22, sheet.y + 16 + 22});
  pumpUntil([&] { return windows_->sheetFrames(id).empty(); });
  windows_->runFor(0.2);
  ASSERT_TRUE(windows_->sheetFrames(id).empty());
  EXPECT_TRUE(chosen->empty());
  // Shown again by the chip, a new showing.
  const ui::Rect at = windows_->frame(id);
  person.click({at.x + 40, at.y + 15});
  pumpUntil([&] { return windows_->sheetFrames(id).size() == 1; });
  EXPECT_EQ(windows_->sheetFrames(id).size(), 1u);
  EXPECT_TRUE(chosen->empty());
}

// Where a text of the sheet stands in its window: the same screen laid out with the real
// text stack, its sheet's views read.
ui::Rect sheetTextFrame(ui::TextMeasurer& text, const ui::View& screen, ui::Size window,
                        const std::string& words) {
  ui::Harness h(screen, {.size = window, .text = &text});
  // The sheet fits itself to the window on its next turn.
  for (int i = 0; i < 3; ++i) h.update();
  if (h.sheets().count() != 1) return {};
  return h.sheets().at(0).views().get(ui::Query::text(words)).frame();
}

// A click on a language picks it: the sheet goes first, and only then is the app's language
// told, once. The sheet is reached as a person reaches it (closed by its close key and shown
// again by the chip); the phone's row, the list's first row, and the first row left by a
// search (where the list's first row stood) alike.
TEST_F(WideThreadsWindowTest, AClickOnALanguageClosesTheSheetAndOnlyThenChangesTheLanguage) {
  struct Case {
    std::string row;  // where to click, as the unfiltered sheet shows it
    std::vector<KeySym> typed;
    std::optional<std::string> told;
  };
  const Case cases[] = {{"Same as my phone", {}, std::nullopt},
                        {"English", {}, "en"},
                        {"English", {XK_h, XK_i, XK_n}, "hi"}};
  for (const Case& c : cases) {
    Person person(server_->display());
    ASSERT_TRUE(person.ready());
    auto chosen = std::make_shared<std::vector<std::optional<std::string>>>();
    auto shownWhenTold = std::make_shared<std::vector<bool>>();
    const ui::View screen = placedTopLeading(LanguageWindow{chosen, shownWhenTold});
    const ui::Size size{600, 420};
    const ui::Rect row = sheetTextFrame(*measurer_, screen, size, c.row);
    const ui::Rect field = sheetTextFrame(*measurer_, screen, size, "Search 32 languages");
    ASSERT_GT(row.width, 0) << c.row;
    ASSERT_GT(field.width, 0);
    const ui::WindowId id = windows_->open(screen, {.title = "language", .size = size});
    waitUntilShown();
    pumpUntil([&] { return windows_->sheetFrames(id).size() == 1; });
    ASSERT_EQ(windows_->sheetFrames(id).size(), 1u);
    windows_->runFor(0.2);
    const ui::Rect first = windows_->sheetFrames(id)[0];
    person.click({first.x + 440 - 20 - 22, first.y + 16 + 22});
    pumpUntil([&] { return windows_->sheetFrames(id).empty(); });
    windows_->runFor(0.2);
    person.click({windows_->frame(id).x + 40, windows_->frame(id).y + 15});
    pumpUntil([&] { return windows_->sheetFrames(id).size() == 1; });
    ASSERT_EQ(windows_->sheetFrames(id).size(), 1u);
    windows_->runFor(0.3);
    const ui::Rect sheet = windows_->sheetFrames(id)[0];
    if (!c.typed.empty()) {
      person.click({sheet.x + field.midX(), sheet.y + field.midY()});
      windows_->runFor(0.2);
      for (const KeySym key : c.typed) person.key(key);
      windows_->runFor(0.3);
    }
    person.click({sheet.x + row.midX(), sheet.y + row.midY()});
    pumpUntil([&] { return !chosen->empty(); });
    windows_->runFor(0.2);
    EXPECT_TRUE(windows_->sheetFrames(id).empty()) << c.row;
    EXPECT_EQ(*chosen, std::vector<std::optional<std::string>>{c.told}) << c.row;
    EXPECT_EQ(*shownWhenTold, std::vector<bool>{false}) << c.row;
    windows_->close(id);
    windows_->runFor(0.1);
  }
}

}  // namespace
}  // namespace MarvaneWideThreads
