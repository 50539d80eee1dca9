// The message menu and the composer in real windows on a private X server, driven through its
// test extension: the menu asking once to close when another window is clicked (the click
// still landing there) and when its window is resized; the composer typed with GTK's simple
// input method, the caller clearing its text mid-composition; and a file dragged from a small
// GTK window onto the composer.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "agent/screens/chat_feed/composer.hpp"
#include "agent/screens/chat_feed/message_menu_layer.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/keyboard.hpp"

namespace MarvaneChatFeed {
namespace {

using ui::backends::xtest::Keyboard;
using ui::backends::xtest::Person;

MVWideMessageMenuLayer menuOf(int* closes, int* replies) {
  return {.anchor = {40, 120, 200, 40},
          .quick = {"👍", "❤️"},
          .items = {{.id = "reply",
                     .systemImage = "arrow.uturn.backward",
                     .title = "Reply",
                     .action = [replies] { ++*replies; }}},
          .labels = {.menu = "Message menu", .more = "More reactions"},
          .isOpen = [] { return true; },
          .onClose = [closes] { ++*closes; }};
}

class MenuWindowTest : public ui::backends::xtest::GtkHostWithWindowManagerTest {};

TEST_F(MenuWindowTest, AClickInAnotherWindowClosesTheMenuOnceAndLandsThere) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  int closes = 0, replies = 0, pressed = 0;
  const ui::WindowId menu =
      windows_->open(menuOf(&closes, &replies), {.title = "menu", .size = {520, 420}});
  waitUntilShown();
  const ui::WindowId other =
      windows_->open(ui::Button(ui::Text("Other").frame(200, 120), [&pressed] { ++pressed; }),
                     {.title = "other", .size = {200, 120}});
  pumpUntil([&] { return windows_->framesDrawn() > 1; });
  windows_->runFor(0.3);
  // The menu's own window first, so that it holds the keyboard.
  const ui::Rect m = windows_->frame(menu);
  person.click({m.x + 500, m.y + 400});
  pumpUntil([&] { return closes == 1; });
  ASSERT_EQ(closes, 1);  // a click off the menu in its window asks once
  closes = 0;
  windows_->close(menu);
  windows_->runFor(0.2);

  const ui::WindowId again =
      windows_->open(menuOf(&closes, &replies), {.title = "menu", .size = {520, 420}});
  waitUntilShown();
  windows_->runFor(0.3);
  // A click on the menu's bar gives its window the keyboard and keeps the menu open.
  const ui::Rect a = windows_->frame(again);
  // The bar of three buttons stands centred over the list at (240, 124): its first emoji's
  // middle is at (296 + 6 + 18, 70 + 24).
  person.click({a.x + 320, a.y + 94});
  windows_->runFor(0.3);
  ASSERT_EQ(closes, 0);
  // Beside the menu's window, not under it.
  windows_->setFrame(other, {a.maxX() + 40, a.y, 200, 120});
  windows_->runFor(0.3);
  const ui::Rect o = windows_->frame(other);
  person.click({o.x + o.width / 2, o.y + o.height / 2});
  pumpUntil([&] { return closes >= 1 && pressed == 1; });
  windows_->runFor(0.3);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(replies, 0);
  windows_->close(again);
  windows_->close(other);
  windows_->runFor(0.1);
}

TEST_F(MenuWindowTest, ResizingTheWindowAsksOnceToClose) {
  int closes = 0, replies = 0;
  const ui::WindowId menu =
      windows_->open(menuOf(&closes, &replies), {.title = "menu", .size = {520, 420}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(menu);
  windows_->setFrame(menu, {at.x, at.y, 600, 460});
  pumpUntil([&] { return closes == 1; });
  windows_->setFrame(menu, {at.x, at.y, 640, 480});
  windows_->runFor(0.3);
  EXPECT_EQ(closes, 1);
  windows_->close(menu);
  windows_->runFor(0.1);
}

// A window of GTK's own offering a file's address to drag away, as a file manager does.
class FileDragSource {
 public:
  explicit FileDragSource(std::string uri) : uri_(std::move(uri)) {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window_), 100, 100);
    gtk_window_move(GTK_WINDOW(window_), 560, 20);
    GtkWidget* area = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window_), area);
    GtkTargetEntry targets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
    gtk_drag_source_set(area, GDK_BUTTON1_MASK, targets, 1, GDK_ACTION_COPY);
    g_signal_connect(area, "drag-data-get", G_CALLBACK(give), this);
    gtk_widget_show_all(window_);
  }
  ~FileDragSource() { gtk_widget_destroy(window_); }
  FileDragSource(const FileDragSource&) = delete;
  FileDragSource& operator=(const FileDragSource&) = delete;
  bool shown() const { return gtk_widget_get_mapped(window_) != FALSE; }

 private:
  static void give(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint,
                   gpointer self) {
    gchar* uris[] = {const_cast<gchar*>(static_cast<FileDragSource*>(self)->uri_.c_str()), nullptr};
    gtk_selection_data_set_uris(data, uris);
  }
  std::string uri_;
  GtkWidget* window_;
};

class ComposerWindowTest : public ui::backends::xtest::GtkHostTest {
 protected:
  static void SetUpTestSuite() {
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    GtkHostTest::SetUpTestSuite();
  }
  ui::View composer() {
    return ui::VStack(
        {ui::Spacer(), ui::View(MVWideComposer{.text = ui::Binding<std::string>(
                                                   [this] { return text_; },
                                                   [this](std::string t) { text_ = std::move(t); }),
                                               .placeholder = "Message",
                                               .sendLabel = "Send",
                                               .onSend = [this] { ++sent_; },
                                               .onDrop = [this] { ++drops_; }})});
  }
  ui::WindowId open() {
    const ui::WindowId id = windows_->open(composer(), {.title = "composer", .size = {420, 200}});
    waitUntilShown();
    return id;
  }
  std::string text_;
  int sent_ = 0;
  int drops_ = 0;
};

TEST_F(ComposerWindowTest, TheCallersClearMidCompositionHoldsWhenTheCharacterLands) {
  Person person(server_->display());
  Keyboard keys(server_->display());
  ASSERT_TRUE(person.ready() && keys.ready());
  const ui::WindowId id = open();
  const ui::Rect at = windows_->frame(id);
  person.click({at.x + 120, at.y + at.height - 28});
  windows_->runFor(0.2);
  for (const KeySym k : {XK_h, XK_i}) keys.press({k});
  pumpUntil([&] { return text_ == "hi"; });
  ASSERT_EQ(text_, "hi");
  // Ctrl+Shift+U and "41" compose a character by its code; nothing is typed yet.
  keys.press({XK_Control_L, XK_Shift_L, XK_u});
  keys.press({XK_4});
  keys.press({XK_1});
  windows_->runFor(0.3);
  EXPECT_EQ(text_, "hi");
  // The caller sends and clears while the input method still composes.
  text_.clear();
  windows_->views(id)->setRoot(composer());
  windows_->runFor(0.2);
  keys.press({XK_space});
  pumpUntil([&] { return text_ == "A"; });
  EXPECT_EQ(text_, "A");  // the old text never comes back
  windows_->close(id);
  windows_->runFor(0.1);
}

TEST_F(ComposerWindowTest, AFileDraggedFromAnotherWindowIsReportedOnce) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  char path[] = "/tmp/marvane-composer-drop-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
  FileDragSource source(uri);
  g_free(uri);
  const ui::WindowId id = open();
  pumpUntil([&] { return source.shown(); });
  windows_->runFor(0.2);
  const ui::Rect at = windows_->frame(id);
  const ui::Point to{at.x + 150, at.y + at.height - 30};
  person.moveTo({610, 70});
  windows_->runFor(0.1);
  person.press(1);
  for (int step = 1; step <= 10; ++step) {
    person.moveTo({610 + (to.x - 610) * step / 10, 70 + (to.y - 70) * step / 10});
    windows_->runFor(0.05);
  }
  windows_->runFor(0.2);
  person.release(1);
  pumpUntil([&] { return drops_ == 1; });
  windows_->runFor(0.2);
  EXPECT_EQ(drops_, 1);
  EXPECT_EQ(text_, "");  // the editor took no text from the drop
  unlink(path);
  windows_->close(id);
  windows_->runFor(0.1);
}

}  // namespace
}  // namespace MarvaneChatFeed
