// Menus, popovers and tooltips through GTK on a private Xvfb: a secondary click opens a
// context menu at the pointer, drawn in a window of its own; the arrows and Return choose an
// item, a click on a row chooses it, and a click outside or Escape closes it without running
// anything. A popover opens below the view presenting it, takes clicks, and a click outside
// lowers its flag. A tooltip shows below the view the pointer rests on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/presentation.hpp"

namespace ui::backends {
namespace {

using xtest::Person;
using Kind = GtkWindowHost::PopupKind;

class GtkPresentationsTest : public xtest::GtkHostTest {
 protected:
  std::vector<GtkWindowHost::PopupFrame> popups(Kind kind) {
    std::vector<GtkWindowHost::PopupFrame> out;
    for (const auto& p : windows_->popupFrames())
      if (p.kind == kind) out.push_back(p);
    return out;
  }
  // Opens the menu with a secondary click at `at` and waits until it is drawn.
  void openMenu(Person& person, Point at) {
    person.click(at, 3);
    pumpUntil([&] { return popups(Kind::menu).size() == 1; });
    windows_->runFor(0.2);
  }
};

TEST_F(GtkPresentationsTest, AContextMenuOpensAtThePointerAndItsItemRuns) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<std::string> ran;
  const std::vector<MenuItem> items{
      {.title = "Open", .action = [&] { ran.push_back("open"); }},
      {.title = "Rename", .action = [&] { ran.push_back("rename"); }},
      {.title = "Delete", .action = [&] { ran.push_back("delete"); }, .destructive = true}};
  const WindowId id =
      windows_->open(View(Color::hex(0x336699)).frame(300, 200).modifier(contextMenu(items)),
                     {.title = "menus", .size = {300, 200}});
  waitUntilShown();
  const Rect window = windows_->frame(id);
  const Point pointer{window.x + 60, window.y + 50};

  openMenu(person, pointer);
  ASSERT_EQ(popups(Kind::menu).size(), 1u);
  const Rect menu = popups(Kind::menu)[0].frame;
  EXPECT_EQ(menu.origin(), pointer);
  EXPECT_GT(menu.height, 3 * 16.0);  // a row for each item
  const RenderedImage shown = xtest::screenImage(server_->display());
  EXPECT_EQ(shown.pixel(static_cast<int>(menu.maxX()) - 2, static_cast<int>(menu.midY())).hex(),
            "#F6F6F8");  // the menu's plate, over the window's blue
  EXPECT_EQ(shown.pixel(static_cast<int>(menu.maxX()) + 2, static_cast<int>(menu.midY())).hex(),
            "#336699");
  xtest::keepScreenShot(server_->display(), "context-menu");

  // The keyboard: down twice to the second row, Return runs it and closes the menu.
  person.key(XK_Down);
  person.key(XK_Down);
  person.key(XK_Return);
  pumpUntil([&] { return !ran.empty(); });
  EXPECT_EQ(ran, std::vector<std::string>{"rename"});
  EXPECT_TRUE(popups(Kind::menu).empty());

  // The pointer: a click on the first row runs it.
  openMenu(person, pointer);
  person.click({menu.x + 20, menu.y + 12});
  pumpUntil([&] { return ran.size() == 2; });
  EXPECT_EQ(ran, (std::vector<std::string>{"rename", "open"}));
  EXPECT_TRUE(popups(Kind::menu).empty());

  // A click outside and Escape close the menu and run nothing.
  openMenu(person, pointer);
  person.click({window.x + 250, window.y + 180});
  pumpUntil([&] { return popups(Kind::menu).empty(); });
  EXPECT_TRUE(popups(Kind::menu).empty());
  openMenu(person, pointer);
  person.key(XK_Down);
  person.key(XK_Escape);
  pumpUntil([&] { return popups(Kind::menu).empty(); });
  windows_->runFor(0.2);
  EXPECT_TRUE(popups(Kind::menu).empty());
  EXPECT_EQ(ran.size(), 2u);
}

struct PopoverPresenter {
  std::shared_ptr<int> taps;
  std::shared_ptr<bool> flag;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, false);
    *flag = shown.get();
    View content = Button(Text("Inside").frame(120, 60), [t = taps] { ++*t; });
    return VStack({Button(Text("Show").frame(100, 40), [shown] { shown.set(true); })
                       .modifier(popover(shown.binding(), content)),
                   Spacer()})
        .frame(300, 200);
  }
};

TEST_F(GtkPresentationsTest, APopoverOpensBelowItsViewAndAClickOutsideLowersItsFlag) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  auto taps = std::make_shared<int>(0);
  auto flag = std::make_shared<bool>(false);
  const WindowId id =
      windows_->open(PopoverPresenter{taps, flag}, {.title = "popovers", .size = {300, 200}});
  waitUntilShown();
  const Rect window = windows_->frame(id);
  person.click({window.midX(), window.y + 20});
  pumpUntil([&] { return popups(Kind::popover).size() == 1; });
  ASSERT_EQ(popups(Kind::popover).size(), 1u);
  const Rect popover = popups(Kind::popover)[0].frame;
  EXPECT_EQ(popover.size(), (Size{120, 60}));
  EXPECT_GE(popover.y, window.y + 40);       // below the button
  EXPECT_EQ(popover.midX(), window.midX());  // centred on it
  windows_->runFor(0.2);
  EXPECT_EQ(xtest::screenImage(server_->display())
                .pixel(static_cast<int>(popover.x) + 3, static_cast<int>(popover.midY()))
                .hex(),
            "#F6F6F8");  // its plate, apart from the window's white
  xtest::keepScreenShot(server_->display(), "popover");

  person.click({popover.midX(), popover.midY()});
  pumpUntil([&] { return *taps == 1; });
  EXPECT_EQ(*taps, 1);
  EXPECT_TRUE(*flag);

  person.click({window.x + 20, window.maxY() - 10});
  pumpUntil([&] { return popups(Kind::popover).empty(); });
  EXPECT_TRUE(popups(Kind::popover).empty());
  windows_->runFor(0.1);
  EXPECT_FALSE(*flag);
}

TEST_F(GtkPresentationsTest, ATooltipShowsBelowTheViewThePointerRestsOn) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const WindowId id = windows_->open(
      VStack({Text("Hover me").frame(200, 60).modifier(help("More about it")), Spacer()})
          .frame(300, 200),
      {.title = "tips", .size = {300, 200}});
  waitUntilShown();
  const Rect window = windows_->frame(id);
  person.moveTo({window.midX(), window.y + 30});
  windows_->runFor(0.1);
  person.moveTo({window.midX() + 2, window.y + 32});
  pumpUntil([&] { return popups(Kind::tooltip).size() == 1; });
  ASSERT_EQ(popups(Kind::tooltip).size(), 1u);
  const Rect tip = popups(Kind::tooltip)[0].frame;
  EXPECT_GE(tip.y, window.y + 60);
  EXPECT_EQ(tip.midX(), window.midX());
  windows_->runFor(0.2);
  xtest::keepScreenShot(server_->display(), "tooltip");

  person.moveTo({window.midX(), window.maxY() - 10});  // off the view: the tooltip goes
  pumpUntil([&] { return popups(Kind::tooltip).empty(); });
  EXPECT_TRUE(popups(Kind::tooltip).empty());
}

}  // namespace
}  // namespace ui::backends
