// The wide dialog and a card's menu on a real screen: a private Xvfb with openbox, the GTK
// window host, and a person pressing keys and clicking through the X server's test
// extension. Return and Escape answer the dialog with its primary choice and leave its sheet
// up; a busy dialog takes Escape without answering or closing; the card's context menu runs
// its one item.

#include <gtest/gtest.h>

#include <memory>

#include "agent/kit/wide/wide_commands.hpp"
#include "agent/kit/wide/wide_dialog.hpp"
#include "agent/kit/wide/wide_field.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/pasteboard.hpp"
#include "agent/ui/presentation.hpp"
#include "platform/testing/private_window_manager.hpp"

namespace MarvaneDesign {
namespace {

using ui::backends::xtest::Person;

struct DialogPresenter {
  std::shared_ptr<int> primary;
  bool busy = false;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, false);
    ui::View dialog = MVWideDialog::answers(
        "Leave the room?", "You can come back later.", 360,
        MVWideAnswers{.primary = "Stay", .onPrimary = [p = primary] { ++*p; }, .busy = busy},
        ui::EmptyView(), ui::EmptyView());
    return ui::Button(ui::Text("Open").frame(400, 300), [shown] { shown.set(true); })
        .modifier(ui::sheet(shown.binding(), {}, dialog));
  }
};

class WideWindowTest : public ui::backends::xtest::GtkHostWithWindowManagerTest {
 protected:
  ui::WindowId presentDialog(Person& person, bool busy) {
    const ui::WindowId id =
        windows_->open(DialogPresenter{primary_, busy}, {.title = "dialog", .size = {400, 300}});
    waitUntilShown();
    const ui::Rect at = windows_->frame(id);
    person.click({at.x + 200, at.y + 150});
    pumpUntil([&] { return windows_->sheetFrames(id).size() == 1; });
    windows_->runFor(0.3);
    return id;
  }

  std::shared_ptr<int> primary_ = std::make_shared<int>(0);
};

TEST_F(WideWindowTest, ReturnAndEscapeAnswerTheDialogAndLeaveItsSheetUp) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::WindowId id = presentDialog(person, false);
  ASSERT_EQ(windows_->sheetFrames(id).size(), 1u);
  EXPECT_EQ(windows_->sheetFrames(id)[0].width, 360);
  person.key(XK_Return);
  pumpUntil([&] { return *primary_ == 1; });
  person.key(XK_Escape);
  pumpUntil([&] { return *primary_ == 2; });
  windows_->runFor(0.2);
  EXPECT_EQ(*primary_, 2);
  EXPECT_EQ(windows_->sheetFrames(id).size(), 1u);  // the presenter closes it, not the keys
}

TEST_F(WideWindowTest, ABusyDialogTakesEscapeWithoutAnsweringOrClosing) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::WindowId id = presentDialog(person, true);
  ASSERT_EQ(windows_->sheetFrames(id).size(), 1u);
  person.key(XK_Escape);
  person.key(XK_Return);
  windows_->runFor(0.5);
  EXPECT_EQ(*primary_, 0);
  EXPECT_EQ(windows_->sheetFrames(id).size(), 1u);
}

TEST_F(WideWindowTest, ACardsMenuOpensItInANewWindow) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  int opened = 0;
  const ui::WindowId id = windows_->open(
      mvOpenInNewWindow(ui::View(ui::Color::hex(0x336699)).frame(300, 200), [&] { ++opened; }),
      {.title = "card", .size = {300, 200}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  person.click({at.x + 60, at.y + 50}, 3);
  pumpUntil([&] { return !windows_->popupFrames().empty(); });
  windows_->runFor(0.5);  // the menu takes keys once it has its grab
  ASSERT_EQ(windows_->popupFrames().size(), 1u);
  person.key(XK_Down);
  person.key(XK_Return);
  pumpUntil([&] { return opened == 1; });
  EXPECT_EQ(opened, 1);
}

// The search field on a real screen: a person clicks past the placeholder, types with
// shift, deletes, pastes from the display's clipboard, selects with shift and copies,
// submits with Return and clears with Escape.
TEST_F(WideWindowTest, TheSearchFieldTakesTypingSelectionCopyPasteReturnAndEscape) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::string text;
  int submits = 0;
  const ui::Binding<std::string> bound([&] { return text; },
                                       [&](std::string t) { text = std::move(t); });
  const ui::WindowId id = windows_->open(ui::View(MVWideSearchField{.placeholder = "Search rules",
                                                                    .label = "Search",
                                                                    .clearLabel = "Clear search",
                                                                    .height = 44,
                                                                    .onSubmit = [&] { ++submits; },
                                                                    .text = bound})
                                             .padding(20),
                                         {.title = "search", .size = {420, 84}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  person.click({at.x + 330, at.y + 42});  // past the placeholder's words
  windows_->runFor(0.1);
  person.chord(XK_Shift_L, XK_s);
  person.key(XK_t);
  person.key(XK_x);
  person.key(XK_BackSpace);
  person.key(XK_e);
  pumpUntil([&] { return text == "Ste"; });
  EXPECT_EQ(text, "Ste");

  ui::Pasteboard* board = windows_->views(id)->environment().get<ui::PasteboardKey>();
  ASSERT_NE(board, nullptr);
  board->writeString("am 50%");
  person.chord(XK_Control_L, XK_v);
  pumpUntil([&] { return text == "Steam 50%"; });
  EXPECT_EQ(text, "Steam 50%");
  // Shift selects the last three characters; Ctrl+C puts them on the clipboard and typing
  // replaces them.
  for (int i = 0; i < 3; ++i) person.chord(XK_Shift_L, XK_Left);
  person.chord(XK_Control_L, XK_c);
  pumpUntil([&] { return board->readString() == "50%"; });
  EXPECT_EQ(board->readString(), "50%");
  person.key(XK_1);
  pumpUntil([&] { return text == "Steam 1"; });
  EXPECT_EQ(text, "Steam 1");
  person.key(XK_Return);
  pumpUntil([&] { return submits == 1; });
  EXPECT_EQ(submits, 1);
  person.key(XK_Escape);
  pumpUntil([&] { return text.empty(); });
  EXPECT_EQ(text, "");
  windows_->close(id);
}

}  // namespace
}  // namespace MarvaneDesign
