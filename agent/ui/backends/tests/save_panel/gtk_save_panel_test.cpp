// The GTK save panel on a private X server, answered by the test as a person would answer it:
// GTK's own file chooser stands in for the desktop's portal, which this bus does not have.

#include "agent/ui/backends/gtk_save_panel.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/save_panel/save_copy.hpp"
#include "platform/testing/private_x_server.hpp"

namespace ui::backends {
namespace {

namespace fs = std::filesystem;
using platform::save_panel::SaveCopyOutcome;

class GtkSavePanelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("NO_AT_BRIDGE", "1", 1);
    unsetenv("GTK_USE_PORTAL");
    server_ = new platform::fixtures::PrivateXServer();
    if (!server_->display().empty()) {
      setenv("DISPLAY", server_->display().c_str(), 1);
      ready_ = gtk_init_check(nullptr, nullptr) == TRUE;
    }
  }
  void SetUp() override {
    if (!ready_) GTEST_SKIP() << "Xvfb or GTK did not start";
    std::ofstream(source_) << "the field, drawn";
  }

  // The chooser the panel shows, once it is on the screen.
  GtkFileChooser* shownChooser() {
    for (int i = 0; i < 400; ++i) {
      while (gtk_events_pending()) gtk_main_iteration();
      GList* windows = gtk_window_list_toplevels();
      GtkFileChooser* found = nullptr;
      for (GList* w = windows; w != nullptr; w = w->next) {
        if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
          found = GTK_FILE_CHOOSER(w->data);
      }
      g_list_free(windows);
      if (found != nullptr) return found;
      g_usleep(10 * 1000);
    }
    return nullptr;
  }
  // Answers as the panel's button does, and runs the loop until the panel's caller heard (the
  // chooser looks at the chosen folder before it lets an acceptance through) or 4 s passed.
  template <class Heard>
  void answer(GtkFileChooser* chooser, int response, Heard heard) {
    gtk_dialog_response(GTK_DIALOG(chooser), response);
    for (int i = 0; i < 400 && !heard(); ++i) {
      while (gtk_events_pending()) gtk_main_iteration();
      if (!heard()) g_usleep(10 * 1000);
    }
  }

  static inline platform::fixtures::PrivateXServer* server_ = nullptr;
  static inline bool ready_ = false;
  platform::fs::testing::TemporaryFolder folder_;
  fs::path source_ = folder_ / "cache-field.png";
};

TEST_F(GtkSavePanelTest, AcceptedNameIsTheChosenPathAndCancelIsNothing) {
  GtkSavePanel panel;
  std::optional<std::optional<fs::path>> chosen;
  panel.choose({.suggestedName = "../../etc/field.png"}, [&](auto path) { chosen = path; });
  GtkFileChooser* chooser = shownChooser();
  ASSERT_NE(chooser, nullptr) << "no panel on the screen";
  gchar* suggested = gtk_file_chooser_get_current_name(chooser);
  EXPECT_STREQ(suggested, "field.png");
  g_free(suggested);
  EXPECT_EQ(gtk_file_chooser_get_action(chooser), GTK_FILE_CHOOSER_ACTION_SAVE);
  EXPECT_TRUE(gtk_file_chooser_get_create_folders(chooser));
  gtk_file_chooser_set_current_folder(chooser, folder_.path().c_str());
  gtk_file_chooser_set_current_name(chooser, "Saved.png");
  answer(chooser, GTK_RESPONSE_ACCEPT, [&] { return chosen.has_value(); });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, folder_ / "Saved.png");

  chosen.reset();
  panel.choose({.suggestedName = "field.png"}, [&](auto path) { chosen = path; });
  chooser = shownChooser();
  ASSERT_NE(chooser, nullptr);
  answer(chooser, GTK_RESPONSE_CANCEL, [&] { return chosen.has_value(); });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, std::nullopt);
}

TEST_F(GtkSavePanelTest, SavingACopyThroughThePanelLeavesTheSourceWhenItIsChosen) {
  std::optional<SaveCopyOutcome> outcome;  // outlives the panel, which answers when it goes
  GtkSavePanel panel;
  for (const fs::path& target : {folder_ / "copy.png", source_}) {
    outcome.reset();
    platform::save_panel::saveCopy(panel, source_, "field.png",
                                   [&](SaveCopyOutcome o) { outcome.emplace(std::move(o)); });
    GtkFileChooser* chooser = shownChooser();
    ASSERT_NE(chooser, nullptr);
    gtk_file_chooser_set_current_folder(chooser, folder_.path().c_str());
    gtk_file_chooser_set_current_name(chooser, target.filename().c_str());
    answer(chooser, GTK_RESPONSE_ACCEPT, [&] { return outcome.has_value(); });
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(*outcome) << outcome->error().what();
    EXPECT_TRUE(**outcome);
    std::ostringstream text;
    text << std::ifstream(target).rdbuf();
    EXPECT_EQ(text.str(), "the field, drawn") << target;
  }
}

TEST_F(GtkSavePanelTest, APanelStillOpenWhenItsOwnerGoesAnswersNothing) {
  std::optional<std::optional<fs::path>> chosen;
  {
    GtkSavePanel panel;
    panel.choose({.suggestedName = "field.png"}, [&](auto path) { chosen = path; });
    ASSERT_NE(shownChooser(), nullptr);
  }
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, std::nullopt);
  while (gtk_events_pending()) gtk_main_iteration();
  EXPECT_EQ(shownChooser(), nullptr) << "the panel stayed on the screen";
}

}  // namespace
}  // namespace ui::backends

// The chooser lays its text out with Pango, which loads fontconfig's process-wide configuration
// on a thread of its own; fontconfig keeps a few bytes of that until exit. Tell the leak
// checker, as the window host's tests do through the font library, so it reports only ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
