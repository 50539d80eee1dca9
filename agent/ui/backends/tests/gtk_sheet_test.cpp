// Sheets through GTK on a private Xvfb: a click presents a sheet in a window of its own
// above the presenter's, sized to its content; Escape typed into it closes it through the
// presenter's flag, with one dismissal; the presenter's scene is inactive while its sheet
// has the keyboard.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"

namespace ui::backends {
namespace {

struct Presenter {
  std::shared_ptr<std::optional<State<bool>>> flag;
  std::shared_ptr<int> dismissed;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, false);
    *flag = shown;
    View content =
        Text("Sort by").frame(240, 90).modifier(ui::onExitCommand([shown] { shown.set(false); }));
    return Button(Text("Sort").frame(300, 200), [shown] { shown.set(true); })
        .modifier(ui::sheet(
            shown.binding(), [d = dismissed] { ++*d; }, content));
  }
};

class GtkSheetTest : public xtest::GtkHostTest {
 protected:
  // Presents the sheet with a click once the window is on the screen.
  WindowId present(xtest::Person& person) {
    const WindowId id =
        windows_->open(Presenter{flag_, dismissed_}, {.title = "sheets", .size = {300, 200}});
    waitUntilShown();
    const Rect at = windows_->frame(id);
    person.click({at.x + 150, at.y + 100});
    pumpUntil([&] { return windows_->sheetFrames(id).size() == 1; });
    return id;
  }

  std::shared_ptr<std::optional<State<bool>>> flag_ =
      std::make_shared<std::optional<State<bool>>>();
  std::shared_ptr<int> dismissed_ = std::make_shared<int>(0);
};

TEST_F(GtkSheetTest, EscapeClosesAPresentedSheet) {
  xtest::Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const WindowId id = present(person);
  ASSERT_EQ(windows_->sheetFrames(id).size(), 1u);
  ASSERT_TRUE((*flag_)->get());
  // The content's own size, centred across the top of the presenter's window.
  windows_->runFor(0.2);
  const Rect sheet = windows_->sheetFrames(id)[0];
  EXPECT_EQ(sheet.size(), (Size{240, 90}));
  EXPECT_EQ(sheet.x, windows_->frame(id).x + 30);

  person.key(XK_Escape);
  pumpUntil([&] { return windows_->sheetFrames(id).empty(); });
  EXPECT_TRUE(windows_->sheetFrames(id).empty());
  EXPECT_FALSE((*flag_)->get());
  EXPECT_EQ(*dismissed_, 1);
  windows_->runFor(0.1);
  EXPECT_EQ(*dismissed_, 1);
  EXPECT_TRUE(windows_->isOpen(id));
}

// The presenter's window gives the keyboard to its sheet and takes it back: its scene is
// inactive meanwhile and active again after.
TEST_F(GtkSheetTest, TheScenePhaseFollowsTheKeyboard) {
  xtest::Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const WindowId id = present(person);
  const auto phase = [&] { return windows_->views(id)->environment().scenePhase; };
  pumpUntil([&] { return phase() == ScenePhase::inactive; });
  EXPECT_EQ(phase(), ScenePhase::inactive);
  person.key(XK_Escape);
  pumpUntil([&] { return windows_->sheetFrames(id).empty() && phase() == ScenePhase::active; });
  EXPECT_EQ(phase(), ScenePhase::active);
}

TEST_F(GtkSheetTest, ClosingTheParentClosesItsSheet) {
  xtest::Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const WindowId id = present(person);
  ASSERT_EQ(windows_->sheetFrames(id).size(), 1u);
  windows_->close(id);
  EXPECT_TRUE(windows_->sheetFrames(id).empty());
  windows_->runFor(0.1);
}

}  // namespace
}  // namespace ui::backends
