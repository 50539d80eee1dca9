// The calendar's editors in a real window on a private X server: the cursor over the day
// strip's grips and the night band's knobs as the server shows it, a drag of the sun knob
// through the X server's test extension with real timing, and the time button's popover
// opened by a click and closed by Return and by a click outside.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "agent/screens/calendar/day_strip.hpp"
#include "agent/screens/calendar/night_band.hpp"
#include "agent/screens/calendar/night_band_math.hpp"
#include "agent/screens/calendar/time_button.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"

namespace MarvaneCalendar {
namespace {

using ui::backends::xtest::cursorOnScreen;
using ui::backends::xtest::Person;
using Popup = ui::backends::GtkWindowHost::PopupKind;

namespace B = MVWideNightBandMath;

// A night band that keeps its window and records the lifts.
struct WindowBand {
  // Shared with the test, which still reads the lifts after the view itself has been moved into
  // the window.
  std::shared_ptr<std::vector<std::pair<int, int>>> releases;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::pair<int, int>> kWindow{"window"};
    // The window starts as 22:00 to 7:00 and lives in view state, so the ends written back by the
    // callbacks feed the next body.
    auto window = ctx.state(kWindow, std::pair{1320, 420});
    return ui::View(MVWideNightBand{.from = window.get().first,
                                    .to = window.get().second,
                                    .label = "Sleep",
                                    .bedtimeLabel = "Bedtime",
                                    .wakeLabel = "Wake",
                                    .onDrag =
                                        [window](int f, int t) {
                                          // A drag only moves the ends. It is not recorded, so
                                          // `releases` counts lifts and nothing else.
                                          window.set({f, t});
                                        },
                                    .onRelease =
                                        [r = releases, window](int f, int t) {
                                          // Records the pair exactly as the band reports it,
                                          // before the state changes.
                                          r->emplace_back(f, t);
                                          window.set({f, t});
                                        }})
        .frame(600, 212);
  }
};

// Opens views in real windows and reads results back from the X server or the window host, so each
// check pumps events until the expected state turns up.
class CalendarWindowTest : public ui::backends::xtest::GtkHostTest {
 protected:
  // Returns the frame of the window just opened; the tests add its origin to their points, because
  // the pointer moves in screen coordinates. A second call opens another window, and `id_` then
  // names that one.
  ui::Rect show(ui::View root, ui::Size size) {
    id_ = windows_->open(std::move(root), {.title = "calendar", .size = size});
    waitUntilShown();
    return windows_->frame(id_);
  }
  // Asks the server again after pumping, so the result is the cursor shown at the end of the wait
  // and a cursor that never changed gives false.
  bool cursorBecomes(const std::string& name) {
    pumpUntil([&] { return cursorOnScreen(server_->display()) == name; });
    return cursorOnScreen(server_->display()) == name;
  }
  // Counts popups of the popover kind only, so a popup of another kind cannot satisfy the waits
  // below.
  std::size_t popovers() const {
    std::size_t n = 0;
    for (const auto& p : windows_->popupFrames()) n += p.kind == Popup::popover ? 1 : 0;
    return n;
  }
  ui::WindowId id_ = 0;
};

TEST_F(CalendarWindowTest, TheCursorFollowsTheGripsAndKnobsUnderThePointer) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::Rect at = show(
      ui::View(MVWideDayStrip{.windows = {{540, 720}},
                              .gripLabel = [](std::size_t, bool) { return std::string("grip"); },
                              .gripValue = [](int m) { return std::to_string(m); },
                              .onChange = [](std::size_t, MVDaySpan) {}})
          .frame(576, std::nullopt)
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::topLeading()}),
      {576, 200});
  // At 576 points a day, a minute is 0.4 points: the window's end at 720 lies at x = 288. Minute
  // 1000 below lies at 400, 112 points from that grip, where the default cursor must return.
  person.moveTo({at.x + 720 * 576.0 / 1440, at.y + 56});
  EXPECT_TRUE(cursorBecomes("col-resize"));
  person.moveTo({at.x + 1000 * 576.0 / 1440, at.y + 56});
  EXPECT_TRUE(cursorBecomes("default"));

  auto releases = std::make_shared<std::vector<std::pair<int, int>>>();
  const ui::Rect band = show(ui::View(WindowBand{releases}), {600, 212});
  // Wake at 420 is 1140 minutes after noon (420 + 720), and that is the figure `B::x` takes here.
  const ui::Point sun{band.x + B::x(1140, 600), band.y + B::knobY};
  person.moveTo(sun);
  EXPECT_TRUE(cursorBecomes("grab"));
}

// Checks the reported minutes rather than pixels: the sun starts at 420, moves 60 minutes to the
// right and must be lifted at 480, with bedtime still at 1320.
TEST_F(CalendarWindowTest, ARealDragOfTheSunMovesWakeAndTheLiftKeepsWhereItRested) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  auto releases = std::make_shared<std::vector<std::pair<int, int>>>();
  const ui::Rect band = show(ui::View(WindowBand{releases}), {600, 212});
  // 520 of the 600 points carry the 1440 minutes, about 0.36 points a minute, so the whole hour is
  // a move of roughly 21.7 points.
  const double perMinute = (600 - 80) / 1440.0;
  const ui::Point sun{band.x + B::x(1140, 600), band.y + B::knobY};
  person.moveTo(sun);
  // Lets the window take in the pointer's arrival before the button goes down on the knob.
  windows_->runFor(0.1);
  person.press(1);
  windows_->runFor(0.05);
  for (int step = 1; step <= 12; ++step) {  // an hour later, in five-minute steps 30 ms apart
    // Each position is measured from the starting point, not from the last step, so rounding to
    // screen pixels cannot add up over the twelve moves.
    person.moveTo({sun.x + step * 5 * perMinute, sun.y});
    windows_->runFor(0.03);
  }
  // Checked while the button is still down, since this cursor belongs to the drag.
  EXPECT_TRUE(cursorBecomes("grabbing"));
  windows_->runFor(0.4);  // rests there before the lift
  person.release(1);
  pumpUntil([&] { return !releases->empty(); });
  // Stops the test before `front()` is read from an empty list, and requires that one lift is
  // reported once.
  ASSERT_EQ(releases->size(), 1u);
  EXPECT_EQ(releases->front(), (std::pair{1320, 480}));
}

// Both ways of closing run on the same button, so the second half also shows that it opens again
// after Return.
TEST_F(CalendarWindowTest, TheTimeButtonsPopoverOpensOnAClickAndClosesOnReturnOrAClickOutside) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  auto picks = std::make_shared<std::vector<int>>();
  MVWideTimeButton button(
      1320, "22:00", "Bedtime, 22:00",
      {.title = "Bedtime", .done = "Done", .hour = "Hour", .minutes = "Minutes", .period = "Half"},
      platform::text::clockStyleOf("HH:mm", "AM", "PM",
                                   {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
      [picks](int m) { picks->push_back(m); });
  const ui::Rect at =
      show(ui::View(button).padding(20).frame({.maxWidth = ui::infinity,
                                               .maxHeight = ui::infinity,
                                               .alignment = ui::Alignment::topLeading()}),
           {500, 500});
  // The padding puts the button's corner 20 points in from the window's, so this point is 30
  // points across and 19 down inside the button.
  const ui::Point onButton{at.x + 50, at.y + 39};
  person.click(onButton);
  pumpUntil([&] { return popovers() == 1; });
  ASSERT_EQ(popovers(), 1u);
  // Gives the open popover some running time before the key is sent.
  windows_->runFor(0.2);
  person.key(XK_Return);
  pumpUntil([&] { return popovers() == 0; });
  EXPECT_EQ(popovers(), 0u);

  person.click(onButton);
  pumpUntil([&] { return popovers() == 1; });
  ASSERT_EQ(popovers(), 1u);
  windows_->runFor(0.2);
  person.click({at.x + 480, at.y + 480});  // outside the button and the picker
  pumpUntil([&] { return popovers() == 0; });
  EXPECT_EQ(popovers(), 0u);
  // Covers both rounds: opening the picker and closing it unchanged must not report a pick.
  EXPECT_TRUE(picks->empty());
}

}  // namespace
}  // namespace MarvaneCalendar
