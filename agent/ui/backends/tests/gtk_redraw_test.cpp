// A still window draws again when input changes its views: the input router updates the views
// inside the event's own handler, so the window must compare against what it last drew, not
// against the count at the start of the next pump. Checked on the window's own pixels on the
// private X server.

#include <string>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/pointer_input.hpp"

namespace ui::backends::xtest {
namespace {

// A plain tap turns the window from blue to red, with no animation and nothing else that
// would ask for a frame.
struct TapToRed {
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kTappedRed{"tappedRed"};
    auto red = ctx.state(kTappedRed, false);
    return View(red.get() ? Color::hex(0xCC2222) : Color::hex(0x2244CC))
        .frame(300, 200)
        .modifier(onTapGesture([red](Point) { red.set(true); }));
  }
};

class GtkRedrawTest : public GtkHostTest {};

TEST_F(GtkRedrawTest, ATapThatChangesAStillWindowsViewsIsDrawn) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const WindowId id = windows_->open(TapToRed{}, {.title = "redraw", .size = {300, 200}});
  waitUntilShown();
  ASSERT_EQ(windows_->capture(id).pixel(150, 100).hex(), "#2244CC");

  const Rect at = windows_->frame(id);
  person.click({at.x + 150, at.y + 100});
  pumpUntil([&] { return windows_->capture(id).pixel(150, 100).hex() == "#CC2222"; }, 5);
  EXPECT_EQ(windows_->capture(id).pixel(150, 100).hex(), "#CC2222");
}

}  // namespace
}  // namespace ui::backends::xtest
