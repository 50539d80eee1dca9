// A menu button on a private Xvfb: a click opens its menu below it, drawn with the symbols
// of its items; with the button focused, space opens it again and Return chooses a row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/menu_button.hpp"

namespace ui::backends {
namespace {

using xtest::Person;
using Kind = GtkWindowHost::PopupKind;

Rect frameOf(const Node& n, std::string_view kind) {
  if (n.kind() == kind) return n.frame();
  for (const auto& c : n.children())
    if (Rect r = frameOf(*c, kind); r.width > 0) return r;
  return {};
}

class GtkMenuButtonTest : public xtest::GtkHostTest {
 protected:
  std::vector<Rect> menus() {
    std::vector<Rect> out;
    for (const auto& p : windows_->popupFrames())
      if (p.kind == Kind::menu) out.push_back(p.frame);
    return out;
  }
};

TEST_F(GtkMenuButtonTest, AClickOrAKeyOpensTheMenuWithItsSymbols) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<std::string> ran;
  const std::vector<MenuItem> items{{.title = "Open in New Window",
                                     .action = [&] { ran.push_back("open"); },
                                     .systemImage = "star.fill"},
                                    {.title = "Delete",
                                     .action = [&] { ran.push_back("delete"); },
                                     .destructive = true,
                                     .startsGroup = true}};
  const WindowId id = windows_->open(
      VStack({HStack({MenuButton(Text("More").frame(80, 30), items), Spacer()}), Spacer()})
          .padding(10),
      {.title = "menu button", .size = {300, 200}});
  waitUntilShown();
  const Rect window = windows_->frame(id);
  const Rect button = frameOf(windows_->views(id)->root(), "menuButton");
  person.click({window.x + button.midX(), window.y + button.midY()});
  pumpUntil([&] { return menus().size() == 1; });
  windows_->runFor(0.2);
  ASSERT_EQ(menus().size(), 1u);
  const Rect menu = menus()[0];
  EXPECT_EQ(menu.origin(), (Point{window.x + button.x, window.y + button.maxY()}));
  // The first row's symbol: ink in the square before its title, on the plate.
  const RenderedImage shown = xtest::screenImage(server_->display());
  int ink = 0;
  for (int y = static_cast<int>(menu.y) + 6; y < static_cast<int>(menu.y) + 26; ++y)
    for (int x = static_cast<int>(menu.x) + 14; x < static_cast<int>(menu.x) + 34; ++x)
      if (shown.pixel(x, y).hex() != "#F6F6F8") ++ink;
  EXPECT_GT(ink, 20);
  xtest::keepScreenShot(server_->display(), "menu-button");
  person.key(XK_Escape);
  pumpUntil([&] { return menus().empty(); });
  ASSERT_TRUE(menus().empty());

  // The click gave the button focus: space opens the menu, the arrows and Return choose.
  person.key(XK_space);
  pumpUntil([&] { return menus().size() == 1; });
  ASSERT_EQ(menus().size(), 1u);
  windows_->runFor(0.2);
  person.key(XK_Up);
  person.key(XK_Return);
  pumpUntil([&] { return !ran.empty(); });
  EXPECT_EQ(ran, std::vector<std::string>{"delete"});
}

}  // namespace
}  // namespace ui::backends
