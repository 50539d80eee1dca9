// The inbox in a real window: a drag made by the X server's test extension past the
// threshold deletes the row once its fly-off is done, and a short one springs it back; the
// type field takes the keyboard by itself after its wait, and only then; the note field grows
// with the real text stack's lines from 5 to 10 and then scrolls.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "agent/screens/inbox/note_field.hpp"
#include "agent/screens/inbox/swipe_to_delete.hpp"
#include "agent/screens/inbox/type_field.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/coordinate_spaces.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef KeyPress

namespace MarvaneInbox {
namespace {

// Presses at `from`, moves to `to` in small steps as a hand does, and lets go.
void dragWithPointer(const std::string& display, ui::Point from, ui::Point to) {
  Display* d = XOpenDisplay(display.c_str());
  ASSERT_NE(d, nullptr);
  XTestFakeMotionEvent(d, 0, static_cast<int>(from.x), static_cast<int>(from.y), 0);
  XTestFakeButtonEvent(d, 1, True, 0);
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    const double k = static_cast<double>(i) / kSteps;
    XTestFakeMotionEvent(d, 0, static_cast<int>(from.x + (to.x - from.x) * k),
                         static_cast<int>(from.y + (to.y - from.y) * k), 10);
  }
  XTestFakeButtonEvent(d, 1, False, 10);
  XFlush(d);
  XCloseDisplay(d);
}

// Presses and lets go of the key that types "a".
void typeA(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  ASSERT_NE(d, nullptr);
  const unsigned code = XKeysymToKeycode(d, XK_a);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  XFlush(d);
  XCloseDisplay(d);
}

class SwipeWindowTest : public ui::backends::xtest::GtkHostTest {
 protected:
  int deleted = 0;
  ui::WindowId openRow() {
    const ui::View row = ui::Text("Maya replied")
                             .frame({.maxWidth = ui::infinity, .minHeight = 60})
                             .background(ui::View(ui::Color::white()));
    const ui::WindowId id = windows_->open(
        ui::View(mvSwipeToDelete(row, "Delete", [this] { ++deleted; })).frame(std::nullopt, 60),
        {.title = "swipe", .size = {300, 120}});
    waitUntilShown();
    return id;
  }
};

TEST_F(SwipeWindowTest, ADragPastTheThresholdDeletesOnceTheRowHasFlownOff) {
  const ui::Rect at = windows_->frame(openRow());
  dragWithPointer(server_->display(), {at.x + 280, at.y + 30}, {at.x + 100, at.y + 30});
  pumpUntil([&] { return deleted > 0; });
  windows_->runFor(0.3);
  EXPECT_EQ(deleted, 1);
}

TEST_F(SwipeWindowTest, AShortDragSpringsBackAndDeletesNothing) {
  const ui::Rect at = windows_->frame(openRow());
  dragWithPointer(server_->display(), {at.x + 280, at.y + 30}, {at.x + 220, at.y + 30});
  windows_->runFor(1);
  EXPECT_EQ(deleted, 0);
}

// The field with its text in state, as a screen keeps it.
struct TypedHost {
  std::optional<double> after;
  std::string* seen;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::string> kTyped{"typed"};
    auto typed = ctx.state(kTyped, "");
    *seen = typed.get();
    return MVTypeField{.text = typed.binding(),
                       .committed = ui::Binding<std::optional<std::string>>::constant(std::nullopt),
                       .placeholder = "Type it here",
                       .label = "Your words",
                       .focusAfter = after};
  }
};

TEST_F(SwipeWindowTest, TheTypeFieldTakesTheKeyboardByItselfAfterItsWait) {
  for (const std::optional<double> after : {std::optional<double>(0.3), std::optional<double>()}) {
    std::string seen;
    const ui::WindowId id =
        windows_->open(TypedHost{after, &seen}, {.title = "type", .size = {300, 120}});
    waitUntilShown();
    windows_->makeKey(id);
    windows_->runFor(0.6);
    typeA(server_->display());
    pumpUntil([&] { return !seen.empty(); }, after ? 10 : 1);
    EXPECT_EQ(seen, after ? "a" : "") << after.has_value();
    windows_->close(id);
  }
}

TEST_F(SwipeWindowTest, TheNoteFieldShowsFiveLinesAtLeastAndTenAtMost) {
  const auto heightFor = [this](int lines) {
    double height = 0;
    std::string note;
    for (int i = 0; i < lines; ++i) note += (i ? "\nline " : "line ") + std::to_string(i);
    const ui::WindowId id =
        windows_->open(ui::View(MVNoteField{.text = ui::Binding<std::string>::constant(note),
                                            .placeholder = "Why now?",
                                            .label = "Your note",
                                            .longest = 1000})
                           .modifier(ui::onGeometryChange<double>(
                               [](const ui::GeometryProxy& g) { return g.size.height; },
                               [&height](const double& h) { height = h; }))
                           .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()}),
                       {.title = "note", .size = {300, 600}});
    waitUntilShown();
    windows_->close(id);
    return height;
  };
  const double one = heightFor(1);
  EXPECT_GT(one, 28);
  EXPECT_EQ(heightFor(5), one);
  const double ten = heightFor(10);
  EXPECT_GT(ten, one);
  EXPECT_EQ(heightFor(12), ten);
}

}  // namespace
}  // namespace MarvaneInbox
