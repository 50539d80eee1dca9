#pragma once

#include <chrono>
#include <thread>

// What every test of the GTK window host stands on: the process's private X server, the
// fetched fonts, and a window host drawing with the real text stack and renderer, made
// afresh for each test. The machine's desktop settings stay out: its hosts read no
// schemas, so their reader settings are the defaults wherever the tests run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/desktop_reader_settings.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/testing/private_window_manager.hpp"

namespace ui::backends::xtest {

class GtkHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // No accessibility bus here; GTK's bridge to it would keep its names until exit and
    // the leak checker would count them.
    setenv("NO_AT_BRIDGE", "1", 1);
    server_ = &sharedXServer();
    fonts_ = std::make_unique<FontLibrary>();
  }
  static void TearDownTestSuite() {
    fonts_.reset();
    server_ = nullptr;
  }
  void SetUp() override {
    if (server_->display().empty()) GTEST_SKIP() << "Xvfb did not start";
    measurer_ = std::make_unique<PangoTextMeasurer>(*fonts_);
    renderer_ = std::make_unique<CairoRenderer>(
        *fonts_, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render"));
    windows_ = std::make_unique<GtkWindowHost>(
        server_->display(), HostOptions{.text = measurer_.get(), .haptics = &haptics_}, *renderer_,
        &noDesktopSettings_);
  }
  void TearDown() override {
    windows_.reset();
    renderer_.reset();
    measurer_.reset();
  }
  // Pumps until `done` or `seconds` have gone (a loaded machine can be slow to map a window).
  // A pump returns as soon as it has nothing to do, so the wait is bounded by the clock, not
  // by a count of pumps: a loaded machine delivers input late.
  template <class Done>
  void pumpUntil(Done done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(seconds));
    while (!done() && std::chrono::steady_clock::now() < end) {
      windows_->pump(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Input sent before the window is on the screen would be lost: waits for its first frame.
  void waitUntilShown() {
    pumpUntil([&] { return windows_->framesDrawn() > 0; });
    windows_->runFor(0.1);
  }

  // Shows `root` in a window and clicks its middle, which presents a sheet: the sheet's
  // frame on the desktop once it is on the screen, none when it never came.
  std::optional<Rect> openAndPresentSheet(View root, Person& person) {
    const WindowId id = windows_->open(std::move(root), {.title = "sheet", .size = {300, 200}});
    waitUntilShown();
    const Rect at = windows_->frame(id);
    person.click({at.x + 150, at.y + 100});
    pumpUntil([&] { return windows_->sheetFrames(id).size() == 1; });
    if (windows_->sheetFrames(id).size() != 1) return std::nullopt;
    windows_->runFor(0.3);
    sheetParent_ = id;
    return windows_->sheetFrames(id)[0];
  }

  WindowId sheetParent_ = 0;  // the window openAndPresentSheet opened
  static inline PrivateXServer* server_ = nullptr;
  static inline std::unique_ptr<FontLibrary> fonts_;
  testkit::RecordingHaptics haptics_;
  DesktopReaderSettings noDesktopSettings_{nullptr, nullptr};
  std::unique_ptr<PangoTextMeasurer> measurer_;
  std::unique_ptr<CairoRenderer> renderer_;
  std::unique_ptr<GtkWindowHost> windows_;
};

// The same, with openbox managing the private server's windows for the whole suite, as a
// desktop's window manager would; its tests skip where openbox is not installed.
class GtkHostWithWindowManagerTest : public GtkHostTest {
 protected:
  static void SetUpTestSuite() {
    GtkHostTest::SetUpTestSuite();
    if (platform::fixtures::PrivateWindowManager::installed())
      manager_ = std::make_unique<platform::fixtures::PrivateWindowManager>(server_->display());
  }
  static void TearDownTestSuite() {
    manager_.reset();
    GtkHostTest::TearDownTestSuite();
  }
  void SetUp() override {
    if (manager_ == nullptr) GTEST_SKIP() << "openbox is not on this machine";
    ASSERT_TRUE(manager_->ready()) << "openbox did not take the screen";
    GtkHostTest::SetUp();
  }

  static inline std::unique_ptr<platform::fixtures::PrivateWindowManager> manager_;
};

}  // namespace ui::backends::xtest
