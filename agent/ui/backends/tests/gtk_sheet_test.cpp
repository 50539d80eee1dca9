// Sheets through GTK on a private Xvfb: a click presents a sheet in a window of its own
// above the presenter's, sized to its content; Escape typed into it closes it through the
// presenter's flag, with one dismissal; the presenter's scene is inactive while its sheet
// has the keyboard; its views hear keys go down, repeat and go up, Ctrl-clicks and the
// middle button, and set the cursor, as a window's do.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/pointer_input.hpp"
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

struct HeardInSheet {
  std::vector<KeyPhase> phases;
  std::vector<Point> secondary;
  int middles = 0;
};

struct ListeningSheet {
  std::shared_ptr<HeardInSheet> heard;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kListenerShown{"listenerShown"};
    auto shown = ctx.state(kListenerShown, false);
    auto h = heard;
    View content = View(Color::hex(0x336699))
                       .frame(240, 90)
                       .modifier(pointerStyle(PointerStyle::grabIdle))
                       .modifier(focusable())
                       .modifier(onKeyPress({" "}, KeyPhases::all(),
                                            [h](const KeyPress& k) {
                                              h->phases.push_back(k.phase);
                                              return true;
                                            }))
                       .modifier(onSecondaryClick([h](Point p) {
                         h->secondary.push_back(p);
                         return true;
                       }))
                       .modifier(onMiddleClick([h](Point) { ++h->middles; }));
    return Button(Text("Open").frame(300, 200), [shown] { shown.set(true); })
        .modifier(ui::sheet(
            shown.binding(), [] {}, content));
  }
};

TEST_F(GtkSheetTest, ASheetsViewsHearKeyPhasesCtrlClicksAndTheMiddleButton) {
  xtest::Person person(server_->display());
  ASSERT_TRUE(person.ready());
  auto heard = std::make_shared<HeardInSheet>();
  const auto sheet = openAndPresentSheet(ListeningSheet{heard}, person);
  ASSERT_TRUE(sheet);
  const Point inside{sheet->x + 120, sheet->y + 45};
  person.click(inside);  // focuses the view
  windows_->runFor(0.1);
  person.moveTo({inside.x + 2, inside.y});
  pumpUntil([&] { return xtest::cursorOnScreen(server_->display()) == "grab"; });
  EXPECT_EQ(xtest::cursorOnScreen(server_->display()), "grab");

  person.keyDown(XK_space);
  pumpUntil([&] { return heard->phases.size() >= 3; });
  person.keyUp(XK_space);
  pumpUntil([&] { return !heard->phases.empty() && heard->phases.back() == KeyPhase::up; });
  ASSERT_GE(heard->phases.size(), 3u);
  EXPECT_EQ(heard->phases.front(), KeyPhase::down);
  EXPECT_EQ(heard->phases.back(), KeyPhase::up);
  for (std::size_t i = 1; i + 1 < heard->phases.size(); ++i)
    EXPECT_EQ(heard->phases[i], KeyPhase::repeat) << i;

  EXPECT_TRUE(heard->secondary.empty());  // the plain click was none
  person.keyDown(XK_Control_L);
  person.click(inside);
  person.keyUp(XK_Control_L);
  pumpUntil([&] { return !heard->secondary.empty(); });
  ASSERT_EQ(heard->secondary.size(), 1u);
  EXPECT_NEAR(heard->secondary[0].x, 120, 1);
  EXPECT_NEAR(heard->secondary[0].y, 45, 1);
  person.click(inside, 2);
  pumpUntil([&] { return heard->middles == 1; });
  EXPECT_EQ(heard->middles, 1);
  EXPECT_EQ(heard->secondary.size(), 1u);
  windows_->close(sheetParent_);
}

}  // namespace
}  // namespace ui::backends
