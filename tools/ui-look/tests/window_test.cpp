// A sample shown in a window ends as an ordinary app does: on SIGTERM, whoever sends it (the
// run command's resting app is one, and the agent's polite quit ends with it).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/desktop/x11_windows.hpp"
#include "platform/testing/private_window_manager.hpp"
#include "platform/testing/private_x_server.hpp"
#include "platform/tools/testing/spawned_program.hpp"

namespace {

// Runs the program on a private X server under its own window manager, waits until its process has
// a window there, and only then sends the signal, so the test covers a running window and not
// start-up.
TEST(UiLookWindow, TheWindowEndsOnSigterm) {
  if (!platform::fixtures::PrivateXServer::installed() ||
      !platform::fixtures::PrivateWindowManager::installed()) {
    GTEST_SKIP() << "Xvfb or openbox is not installed";
  }
  platform::fixtures::PrivateXServer x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  platform::fixtures::PrivateWindowManager manager(x.display());
  ASSERT_TRUE(manager.ready()) << "openbox did not take the screen";
  const char* before = std::getenv("DISPLAY");
  // Copied because the setenv below may invalidate the pointer getenv returned.
  const std::string kept = before ? before : "";
  ::setenv("DISPLAY", x.display().c_str(), 1);
  platform::tools::SpawnedProgram look(UI_LOOK_PROGRAM, {"--window", "--view", "kit-controls"},
                                       {.patience = std::chrono::seconds(20)});
  // A null `before` means DISPLAY was unset, which differs from empty, so it is removed again.
  if (before) {
    ::setenv("DISPLAY", kept.c_str(), 1);
  } else {
    ::unsetenv("DISPLAY");
  }

  auto windows = platform::desktop::X11Windows::open({x.display()});
  ASSERT_TRUE(windows) << windows.error().detail;
  bool shown = false;
  // Up to 200 looks, 100 ms apart: about 20 seconds of sleeping before the test gives up.
  for (int i = 0; i < 200 && !shown; ++i) {
    shown = !(*windows)->windowsOf(look.pid()).empty();
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(shown) << "the sample's window never showed";

  const auto status = look.waitStatus(SIGTERM);
  ASSERT_TRUE(status) << "still running after SIGTERM";
  // Death by SIGTERM itself or an exit with 0 passes; another signal, or exit code 1, fails.
  EXPECT_TRUE(WIFSIGNALED(*status) ? WTERMSIG(*status) == SIGTERM : WEXITSTATUS(*status) == 0)
      << *status;
}

}  // namespace
