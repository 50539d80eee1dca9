// The thread composer on a real screen: a private Xvfb with openbox, the GTK window host, the
// simple input method, and keys and clicks through the X server's test extension. A code typed
// with Ctrl+Shift+U shows marked in the words until space commits it; Shift-Return breaks a
// line in the words and Return in the title moves on without one; Ctrl+V pastes; in the wide
// layout Escape cancels and Ctrl+Return posts; the post's more menu opens by a click and is
// worked with the keys.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/threads/thread_paper_bar.hpp"
#include "agent/screens/threads/thread_paper_field.hpp"
#include "agent/screens/threads/thread_post.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/keyboard.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/pasteboard.hpp"
#include "platform/testing/private_window_manager.hpp"

namespace MarvaneThreads {
namespace {

using ui::backends::xtest::Person;

// What the composer's screen keeps: its two texts and what its bar was asked.
struct PaperRun {
  std::string title, words;
  int returns = 0, cancels = 0, posts = 0;
};

struct PaperScreen {
  std::shared_ptr<PaperRun> run;

  ui::View body(ui::Context&) const {
    const auto r = run;
    const auto bound = [r](std::string PaperRun::*field) {
      return ui::Binding<std::string>([r, field] { return (*r).*field; },
                                      [r, field](std::string t) { (*r).*field = std::move(t); });
    };
    return ui::VStack({.spacing = 8},
                      {ui::View(MVThreadPaperBar{.title = "New thread",
                                                 .cancel = "Cancel",
                                                 .action = "Post",
                                                 .state = MVThreadPaperBar::Phase::on,
                                                 .onCancel = [r] { ++r->cancels; },
                                                 .onAction = [r] { ++r->posts; }}),
                       ui::View(MVThreadPaperField{.text = bound(&PaperRun::title),
                                                   .kind = MVThreadPaperField::Kind::title,
                                                   .label = "Title",
                                                   .prompt = "What\u2019s on your mind?",
                                                   .onReturn = [r] { ++r->returns; }}),
                       ui::View(MVThreadPaperField{.text = bound(&PaperRun::words),
                                                   .kind = MVThreadPaperField::Kind::words,
                                                   .label = "Say more",
                                                   .prompt = "Say more"}),
                       ui::Spacer()})
        .padding(12)
        .environment<MarvaneDesign::mvLayout>(MarvaneDesign::MVLayout::wide);
  }
};

class ThreadPaperWindowTest : public ui::backends::xtest::GtkHostWithWindowManagerTest {
 protected:
  static void SetUpTestSuite() {
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    GtkHostWithWindowManagerTest::SetUpTestSuite();
  }
  void SetUp() override {
    GtkHostWithWindowManagerTest::SetUp();
    if (IsSkipped()) return;
    id_ = windows_->open(PaperScreen{run_}, {.title = "paper", .size = {420, 420}});
    waitUntilShown();
    at_ = windows_->frame(id_);
  }
  // Keys pressed together and let go in the reverse order, then a moment for the window.
  void press(const std::vector<KeySym>& keys) {
    ui::backends::xtest::Keyboard keyboard(server_->display());
    ASSERT_TRUE(keyboard.ready());
    keyboard.press(keys);
    windows_->runFor(0.05);
  }
  // Every line of text the window draws, joined.
  std::string shown() {
    std::string out;
    for (const ui::DisplayItem& item : windows_->views(id_)->displayList())
      if (const auto* t = std::get_if<ui::TextItem>(&item.content))
        for (const ui::TextLine& line : t->lines) out += line.text;
    return out;
  }
  // A click into a field, by where the layout puts it: the bar on top, the title under it,
  // the words under the title.
  void clickTitle(Person& person) { person.click({at_.x + 100, at_.y + 12 + 52 + 8 + 14}); }
  void clickWords(Person& person) { person.click({at_.x + 100, at_.y + 12 + 52 + 8 + 80}); }

  std::shared_ptr<PaperRun> run_ = std::make_shared<PaperRun>();
  ui::WindowId id_ = 0;
  ui::Rect at_{};
};

TEST_F(ThreadPaperWindowTest, ACodeShowsMarkedInTheWordsUntilSpaceCommitsIt) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  clickWords(person);
  windows_->runFor(0.2);
  press({XK_x});
  pumpUntil([&] { return run_->words == "x"; });
  press({XK_Control_L, XK_Shift_L, XK_u});
  press({XK_4});
  press({XK_1});
  pumpUntil([&] { return shown().find("xu41") != std::string::npos; });
  EXPECT_NE(shown().find("xu41"), std::string::npos);  // marked, not yet typed
  EXPECT_EQ(run_->words, "x");
  press({XK_space});
  pumpUntil([&] { return run_->words == "xA"; });
  EXPECT_EQ(run_->words, "xA");
}

TEST_F(ThreadPaperWindowTest, ShiftReturnBreaksTheWordsAndReturnLeavesTheTitleWithoutOne) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  clickTitle(person);
  windows_->runFor(0.2);
  press({XK_h});
  press({XK_i});
  press({XK_Return});
  pumpUntil([&] { return run_->returns == 1; });
  EXPECT_EQ(run_->title, "hi");
  EXPECT_EQ(run_->returns, 1);
  clickWords(person);
  windows_->runFor(0.2);
  press({XK_a});
  press({XK_Shift_L, XK_Return});
  press({XK_b});
  pumpUntil([&] { return run_->words == "a\nb"; });
  EXPECT_EQ(run_->words, "a\nb");
  EXPECT_EQ(run_->posts, 0);
}

TEST_F(ThreadPaperWindowTest, CtrlVPastesAndEscapeCancelsAndCtrlReturnPosts) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  clickWords(person);
  windows_->runFor(0.2);
  ui::Pasteboard* board = windows_->views(id_)->environment().get<ui::PasteboardKey>();
  ASSERT_NE(board, nullptr);
  board->writeString("pasted\nwords");
  press({XK_Control_L, XK_v});
  pumpUntil([&] { return run_->words == "pasted\nwords"; });
  EXPECT_EQ(run_->words, "pasted\nwords");
  press({XK_Escape});
  pumpUntil([&] { return run_->cancels == 1; });
  EXPECT_EQ(run_->cancels, 1);
  press({XK_Control_L, XK_Return});
  pumpUntil([&] { return run_->posts == 1; });
  EXPECT_EQ(run_->posts, 1);
}

TEST_F(ThreadPaperWindowTest, ThePostsMoreMenuOpensByAClickAndIsWorkedWithTheKeys) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<std::string> ran;
  using MarvaneDesign::MVThreadAction;
  const ui::WindowId post = windows_->open(
      ui::View(MVThreadPost{.alias = "Fern",
                            .title = "A thread",
                            .actions = {MVThreadAction::more(
                                "More", {{.title = "Copy link",
                                          .systemImage = "link",
                                          .perform = [&] { ran.push_back("copy"); }},
                                         {.title = "Report",
                                          .destructive = true,
                                          .startsGroup = true,
                                          .perform = [&] { ran.push_back("report"); }}})}})
          .padding(12)
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::topLeading()}),
      {.title = "post", .size = {360, 240}});
  waitUntilShown();
  ui::ViewHost* views = windows_->views(post);
  ASSERT_NE(views, nullptr);
  // The more glyph: the only button of the row, found where the layout put it.
  std::optional<ui::Rect> more;
  std::function<void(const ui::AccessibilityElement&)> find = [&](const auto& e) {
    if (e.label == "More") more = e.frame;
    for (const auto& c : e.children) find(c);
  };
  find(views->accessibilityTree());
  ASSERT_TRUE(more.has_value());
  const ui::Rect at = windows_->frame(post);
  person.click({at.x + more->midX(), at.y + more->midY()});
  pumpUntil([&] { return !windows_->popupFrames().empty(); });
  windows_->runFor(0.5);  // the menu takes keys once it has its grab
  ASSERT_EQ(windows_->popupFrames().size(), 1u);
  EXPECT_TRUE(ran.empty());
  press({XK_Down});
  press({XK_Down});
  press({XK_Return});
  pumpUntil([&] { return !ran.empty(); });
  EXPECT_EQ(ran, std::vector<std::string>{"report"});
}

}  // namespace
}  // namespace MarvaneThreads
