// The wide garden in real windows on a private X server managed by openbox: the everyone
// field's lens follows the pointer that the server's test extension moves, and saving a copy
// of the field through the desktop's save panel, answered by the test as a person would, puts
// exact bytes where the user chose and replaces a file already there whole.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "agent/screens/wide_garden/everyone_field.hpp"
#include "agent/screens/wide_garden/wide_save.hpp"
#include "agent/ui/backends/gtk_save_panel.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/internal/node.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace MarvaneWideGarden {
namespace {

namespace fs = std::filesystem;
using ui::backends::xtest::Person;

std::optional<ui::Rect> frameOfTestId(const ui::Node& n, std::string_view id) {
  if (n.testId() == id) return n.frame();
  for (const auto& c : n.children())
    if (auto r = frameOfTestId(*c, id)) return r;
  return std::nullopt;
}

MVWideEveryoneField windowField() {
  std::vector<MVWideEveryoneField::Bed> beds;
  for (std::size_t i = 0; i < 9; ++i)
    beds.push_back({.stage = MarvaneDesign::kPlantStages[i],
                    .count = static_cast<std::int64_t>(40 + 30 * i),
                    .name = "Bed " + std::to_string(i),
                    .countText = std::to_string(40 + 30 * i),
                    .description = "Bed " + std::to_string(i)});
  return {.words = MVWideEveryoneField::Words{.eyebrow = "Everyone",
                                              .total = "1,500",
                                              .unit = "plants",
                                              .line = "growing today",
                                              .note = "+40 this week",
                                              .trailing = "Nine stages",
                                              .hint = "Point to look closer",
                                              .you = "You",
                                              .description = "1,500 plants growing today"},
          .beds = std::move(beds)};
}

class WideGardenWindowTest : public ui::backends::xtest::GtkHostWithWindowManagerTest {
 protected:
  static void SetUpTestSuite() {
    // The file chooser keeps its settings; here they stay in memory, off the desktop's store.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    GtkHostWithWindowManagerTest::SetUpTestSuite();
  }
  // Where a point of the window's content is on the screen, wherever openbox framed it.
  ui::Point onScreen(ui::Point inWindow) {
    Display* d = XOpenDisplay(server_->display().c_str());
    EXPECT_NE(d, nullptr);
    const auto ids = windows_->systemWindowIds();
    EXPECT_FALSE(ids.empty());
    int x = 0, y = 0;
    ::Window child = 0;
    if (d != nullptr && !ids.empty()) {
      XTranslateCoordinates(d, ids.front(), DefaultRootWindow(d), static_cast<int>(inWindow.x),
                            static_cast<int>(inWindow.y), &x, &y, &child);
      XCloseDisplay(d);
    }
    return {static_cast<double>(x), static_cast<double>(y)};
  }
  std::optional<ui::Rect> lensIn(ui::WindowId id) {
    return frameOfTestId(windows_->views(id)->root(), "everyone.lens");
  }
};

TEST_F(WideGardenWindowTest, TheLensFollowsThePointerTheServerMovesAndLeavesWithIt) {
  const ui::WindowId id = windows_->open(
      ui::View(windowField()).environment(&ui::EnvironmentValues::reduceMotion, true),
      {.title = "Everyone", .size = {900, 500}});
  waitUntilShown();
  const auto field = frameOfTestId(windows_->views(id)->root(), "everyone.field");
  ASSERT_TRUE(field);
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  EXPECT_FALSE(lensIn(id));
  for (const ui::Point at : {ui::Point{300, 100}, ui::Point{520, 60}, ui::Point{120, 140}}) {
    // The server moves the pointer by whole pixels (a point each here).
    const ui::Point inWindow{std::round(field->x + at.x), std::round(field->y + at.y)};
    person.moveTo(onScreen(inWindow));
    pumpUntil([&] {
      const auto lens = lensIn(id);
      return lens && lens->midX() == inWindow.x && lens->midY() == inWindow.y;
    });
    const auto lens = lensIn(id);
    ASSERT_TRUE(lens) << at.x;
    EXPECT_EQ(lens->midX(), inWindow.x);
    EXPECT_EQ(lens->midY(), inWindow.y);
    EXPECT_EQ(lens->width, 168);
  }
  person.moveTo(onScreen({field->x + 300, -40}));  // above the window: the pointer left
  pumpUntil([&] { return !lensIn(id); });
  EXPECT_FALSE(lensIn(id));
}

std::string fileText(const fs::path& p) {
  std::ostringstream text;
  text << std::ifstream(p).rdbuf();
  return text.str();
}

ino_t inodeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The visible toplevel of GTK's own type `type`, if there is one.
GtkWidget* shownOfType(GType type) {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* w = windows; w != nullptr; w = w->next)
    if (G_TYPE_CHECK_INSTANCE_TYPE(w->data, type) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
      found = GTK_WIDGET(w->data);
  g_list_free(windows);
  return found;
}

// Says "Replace" to the chooser's question about the file already there, should it ask; the
// question runs a loop of its own inside the chooser's answer, so it is met from a timer.
gboolean replaceWhenAsked(gpointer asked) {
  GtkWidget* question = shownOfType(GTK_TYPE_MESSAGE_DIALOG);
  if (question == nullptr) return G_SOURCE_CONTINUE;
  *static_cast<bool*>(asked) = true;
  gtk_dialog_response(GTK_DIALOG(question), GTK_RESPONSE_ACCEPT);
  return G_SOURCE_REMOVE;
}

class WideGardenSaveWindowTest : public WideGardenWindowTest {
 protected:
  void SetUp() override {
    WideGardenWindowTest::SetUp();
    if (IsSkipped()) return;
    std::ofstream(field_) << "the field, drawn at 2x";
  }
  void pumpGtk(double seconds) {
    pumpUntil(
        [&] {
          while (gtk_events_pending()) gtk_main_iteration();
          return false;
        },
        seconds);
  }
  GtkFileChooser* chooser() {
    GtkWidget* shown = nullptr;
    pumpUntil([&] {
      while (gtk_events_pending()) gtk_main_iteration();
      return (shown = shownOfType(GTK_TYPE_FILE_CHOOSER_DIALOG)) != nullptr;
    });
    return shown == nullptr ? nullptr : GTK_FILE_CHOOSER(shown);
  }
  // Saves the field as `name` in the test's folder through the panel, answering `response`.
  std::optional<MVWideSave::Outcome> saveAs(const std::string& name, int response) {
    std::optional<MVWideSave::Outcome> outcome;
    MVWideSave::save(panel_, field_, "Everyone's garden.png",
                     [&](MVWideSave::Outcome o) { outcome.emplace(std::move(o)); });
    GtkFileChooser* shown = chooser();
    EXPECT_NE(shown, nullptr) << "no panel on the screen";
    if (shown == nullptr) return outcome;
    gtk_file_chooser_set_current_folder(shown, folder_.path().c_str());
    gtk_file_chooser_set_current_name(shown, name.c_str());
    gtk_dialog_response(GTK_DIALOG(shown), response);
    pumpUntil([&] {
      while (gtk_events_pending()) gtk_main_iteration();
      return outcome.has_value();
    });
    return outcome;
  }

  platform::fs::testing::TemporaryFolder folder_;
  fs::path field_ = folder_ / "field-cache.png";
  ui::backends::GtkSavePanel panel_;
};

TEST_F(WideGardenSaveWindowTest, AcceptedCopiesTheBytesAndCancelledTouchesNothing) {
  auto saved = saveAs("Everyone's garden.png", GTK_RESPONSE_ACCEPT);
  ASSERT_TRUE(saved);
  ASSERT_TRUE(*saved) << saved->error().what();
  EXPECT_TRUE(**saved);
  EXPECT_EQ(fileText(folder_ / "Everyone's garden.png"), "the field, drawn at 2x");

  auto cancelled = saveAs("Not saved.png", GTK_RESPONSE_CANCEL);
  ASSERT_TRUE(cancelled);
  ASSERT_TRUE(*cancelled);
  EXPECT_FALSE(**cancelled);
  EXPECT_FALSE(fs::exists(folder_ / "Not saved.png"));
  EXPECT_EQ(fileText(field_), "the field, drawn at 2x");
}

TEST_F(WideGardenSaveWindowTest, AFileAlreadyThereIsReplacedWholeOnceThePersonSaysReplace) {
  const fs::path target = folder_ / "garden.png";
  std::ofstream(target) << "last week's field";
  fs::create_hard_link(target, folder_ / "witness.png");  // sees any write into the old file
  const ino_t before = inodeOf(target);
  bool asked = false;
  const guint timer = g_timeout_add(20, replaceWhenAsked, &asked);
  auto saved = saveAs("garden.png", GTK_RESPONSE_ACCEPT);
  if (!asked) g_source_remove(timer);
  ASSERT_TRUE(saved);
  ASSERT_TRUE(*saved) << saved->error().what();
  EXPECT_TRUE(**saved);
  EXPECT_EQ(fileText(target), "the field, drawn at 2x");
  EXPECT_NE(inodeOf(target), before) << "the old file was written over in place";
  EXPECT_EQ(fileText(folder_ / "witness.png"), "last week's field");
}

TEST_F(WideGardenSaveWindowTest, TheFieldsOwnFileChosenAsThePlaceStaysAsItWas) {
  const ino_t before = inodeOf(field_);
  bool asked = false;
  const guint timer = g_timeout_add(20, replaceWhenAsked, &asked);
  auto saved = saveAs(field_.filename(), GTK_RESPONSE_ACCEPT);
  if (!asked) g_source_remove(timer);
  ASSERT_TRUE(saved);
  ASSERT_TRUE(*saved) << saved->error().what();
  EXPECT_TRUE(**saved);
  EXPECT_EQ(inodeOf(field_), before);
  EXPECT_EQ(fileText(field_), "the field, drawn at 2x");
}

}  // namespace
}  // namespace MarvaneWideGarden
