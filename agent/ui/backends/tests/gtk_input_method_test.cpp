// The desktop's input method between the keyboard and a text editor, with GTK's own
// simple input method: a character by its code (Ctrl+Shift+U), an accent by a dead key,
// and a composition called off with Escape. Keys come through the X server's test
// extension.

#include "agent/ui/backends/gtk_input_method.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/keyboard.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/pasteboard.hpp"
#include "agent/ui/text_editor.hpp"

namespace ui::backends {
namespace {

using xtest::Keyboard;

class GtkInputMethodTest : public xtest::GtkHostTest {
 protected:
  static void SetUpTestSuite() {
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    GtkHostTest::SetUpTestSuite();
  }
  void SetUp() override {
    GtkHostTest::SetUp();
    if (IsSkipped()) return;
    keys_ = std::make_unique<Keyboard>(server_->display());
    ASSERT_TRUE(keys_->ready());
    const Binding<std::string> bound([this] { return text_; },
                                     [this](std::string t) {
                                       text_ = std::move(t);
                                       ++edits_;
                                     });
    TextEditorOptions options{.maxLines = 4, .onCommand = [this](EditorCommand c) {
                                if (c == EditorCommand::escape) ++escapes_;
                                return CommandOutcome::passed;
                              }};
    id_ = windows_->open(
        VStack({TextEditor(bound, options).font(Font::system(16)), Spacer()}).padding(10),
        {.title = "composing", .size = {240, 120}});
    waitUntilShown();
    const Rect at = windows_->frame(id_);
    xtest::Person(server_->display()).click({at.x + 100, at.y + 18});
    windows_->runFor(0.1);
  }
  void TearDown() override {
    if (windows_ && id_ != 0) windows_->close(id_);
    keys_.reset();
    GtkHostTest::TearDown();
  }
  // Every line of text the window draws, joined.
  std::string shown() {
    std::string out;
    for (const DisplayItem& item : windows_->views(id_)->displayList())
      if (const auto* t = std::get_if<TextItem>(&item.content))
        for (const TextLine& line : t->lines) out += line.text;
    return out;
  }
  Rect editorFrame() { return frameOf(windows_->views(id_)->root()); }
  static Rect frameOf(const Node& n) {
    if (std::string_view(n.kind()) == "textEditor") return n.frame();
    for (const auto& c : n.children())
      if (Rect r = frameOf(*c); r.height > 0) return r;
    return {};
  }
  template <class Done>
  void waitFor(Done done) {
    pumpUntil(done, 5);
  }

  std::unique_ptr<Keyboard> keys_;
  WindowId id_ = 0;
  std::string text_;
  int edits_ = 0;
  int escapes_ = 0;
};

TEST_F(GtkInputMethodTest, ACharacterByItsCodeShowsMarkedUntilSpaceCommitsIt) {
  keys_->press({XK_x});
  waitFor([&] { return text_ == "x"; });
  keys_->press({XK_Control_L, XK_Shift_L, XK_u});
  keys_->press({XK_4});
  keys_->press({XK_1});
  waitFor([&] { return shown() == "xu41"; });
  EXPECT_EQ(shown(), "xu41");
  EXPECT_EQ(text_, "x");  // composed, not typed
  keys_->press({XK_space});
  waitFor([&] { return text_ == "xA"; });
  EXPECT_EQ(text_, "xA");
  EXPECT_EQ(shown(), "xA");
  // A plain space still types a space.
  keys_->press({XK_space});
  waitFor([&] { return text_ == "xA "; });
  EXPECT_EQ(text_, "xA ");
}

TEST_F(GtkInputMethodTest, ADeadKeyAccentsTheNextLetter) {
  keys_->press({XK_dead_acute});
  keys_->press({XK_e});
  waitFor([&] { return text_ == "\u00e9"; });
  EXPECT_EQ(text_, "\u00e9");
  EXPECT_EQ(edits_, 1);
}

TEST_F(GtkInputMethodTest, EscapeCancelsACompositionWithoutSendingIt) {
  keys_->press({XK_Control_L, XK_Shift_L, XK_u});
  keys_->press({XK_4});
  waitFor([&] { return shown() == "u4"; });
  EXPECT_EQ(shown(), "u4");
  keys_->press({XK_Escape});
  waitFor([&] { return shown().empty(); });
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(escapes_, 0);  // the input method took it
  EXPECT_EQ(edits_, 0);
  keys_->press({XK_Escape});  // with nothing composed, the editor sees it
  waitFor([&] { return escapes_ == 1; });
  EXPECT_EQ(escapes_, 1);
}

// A pasted text keeps its four line breaks; the editor grows to its four lines and then
// scrolls, its height staying.
TEST_F(GtkInputMethodTest, APasteKeepsItsLineBreaksAndTheEditorGrowsToFourLines) {
  const double oneLine = editorFrame().height;
  ASSERT_GT(oneLine, 0);
  Pasteboard* board = windows_->views(id_)->environment().get<PasteboardKey>();
  ASSERT_NE(board, nullptr);
  board->writeString("one\ntwo\nthree");
  keys_->press({XK_Control_L, XK_v});
  waitFor([&] { return text_ == "one\ntwo\nthree"; });
  windows_->runFor(0.1);
  EXPECT_NEAR(editorFrame().height, 3 * oneLine, 1.5);
  board->writeString("\nfour\nfive");
  keys_->press({XK_Control_L, XK_v});
  waitFor([&] { return text_ == "one\ntwo\nthree\nfour\nfive"; });
  windows_->runFor(0.1);
  EXPECT_EQ(text_, "one\ntwo\nthree\nfour\nfive");
  EXPECT_NEAR(editorFrame().height, 4 * oneLine, 2);
  // The last line shows: the first is scrolled out.
  EXPECT_EQ(shown(), "twothreefourfive");
}

}  // namespace
}  // namespace ui::backends
