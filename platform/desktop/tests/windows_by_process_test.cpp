// A process's windows, as the running applications ask after them, found in the window list.

#include "platform/desktop/windows_by_process.hpp"

#include <gtest/gtest.h>

#include "platform/desktop/testing/fake_windows.hpp"

namespace platform::desktop {
namespace {

WindowInfo ownedWindow(WindowId id, std::int32_t pid, bool onScreen, std::string appClass) {
  WindowInfo info;
  info.id = id;
  info.owner = WindowOwner{pid, WindowOwner::Source::server};
  info.onScreen = onScreen;
  info.appClass = std::move(appClass);
  info.appInstance = info.appClass.empty() ? "" : "instance";
  return info;
}

TEST(WindowsByProcess, AProcessesWindowsAreThoseTheListSaysItOwns) {
  FakeWindows desktop;
  // Front to back: the browser's front window has no class, its next one does; one of its
  // windows is minimised; another program's window sits between them.
  desktop.setWindows({ownedWindow(1, 100, true, ""), ownedWindow(2, 200, true, "Editor"),
                      ownedWindow(3, 100, true, "Browser"), ownedWindow(4, 100, false, "Browser")});
  WindowsByProcess windows(desktop);
  using Kind = FakeWindows::Request::Kind;

  EXPECT_EQ(windows.windowClass(100), (WindowClass{"instance", "Browser"}));
  EXPECT_TRUE(windows.activate(100));
  EXPECT_TRUE(windows.hide(100));
  EXPECT_EQ(desktop.requests(),
            (std::vector<FakeWindows::Request>{
                {Kind::activate, 1}, {Kind::minimise, 1}, {Kind::minimise, 3}}));
  EXPECT_EQ(windows.requestClose(100), 3u);
  EXPECT_EQ(desktop.windowsOf(100).size(), 0u);
  ASSERT_EQ(desktop.windows().size(), 1u) << "the other program's window stays";

  EXPECT_EQ(windows.requestClose(999), 0u);
  EXPECT_FALSE(windows.hide(999));
  EXPECT_FALSE(windows.activate(999));
  EXPECT_EQ(windows.windowClass(999), std::nullopt);
}

}  // namespace
}  // namespace platform::desktop
