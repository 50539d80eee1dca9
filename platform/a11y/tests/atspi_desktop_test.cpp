// The accessible tree of a real window: the test starts an X server, a session bus with the
// accessibility bus launcher on it (which starts the accessibility bus and its registry) and a
// small GTK window of named widgets in a process of its own, then reads the window back through
// the accessibility bus by role, identifier, value and geometry.

#include "platform/a11y/atspi_desktop.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/testing/memory_sink.hpp"
#include "platform/testing/child_process.hpp"
#include "platform/testing/private_bus.hpp"
#include "platform/testing/private_x_server.hpp"

namespace platform::a11y {
namespace {

using fixtures::ChildProcess;
using fixtures::PrivateBus;
using fixtures::PrivateXServer;

constexpr const char* kLauncher = "/usr/libexec/at-spi-bus-launcher";

// Waits up to ten seconds for `ready`: a toolkit joins the accessibility bus a moment after its
// window shows.
template <class Ready>
bool soon(Ready ready) {
  for (int i = 0; i < 100; ++i) {
    if (ready()) return true;
    ::usleep(100 * 1000);
  }
  return ready();
}

// The X server, the session bus and the accessibility bus of the suite, in that order.
struct Desktop {
  PrivateXServer x;
  PrivateBus session;
  ChildProcess launcher{
      {kLauncher, "--launch-immediately"},
      {.environment = {{"DISPLAY", x.display()}, {"DBUS_SESSION_BUS_ADDRESS", session.address()}},
       .quiet = true}};

  std::unique_ptr<ChildProcess> window(const std::string& title) {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{MARVANE_A11Y_TEST_WINDOW, title},
        ChildProcess::Options{.environment = {{"DISPLAY", x.display()},
                                              {"DBUS_SESSION_BUS_ADDRESS", session.address()},
                                              {"NO_AT_BRIDGE", "0"}},
                              .quiet = true});
  }
};

// One element as the test compares it.
struct Seen {
  Role role;
  std::string identifier;
  ElementValue value;
  bool selected;

  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  *out << rawValue(seen.role) << " '" << seen.identifier << "' selected=" << seen.selected;
}

// Every element below `element` that has an identifier, depth first.
void collect(const AccessibleElement& element, std::vector<Seen>& seen) {
  for (const auto& child : element.children()) {
    if (!child->identifier().empty()) {
      seen.push_back({child->role(), child->identifier(), child->value(), child->selected()});
    }
    collect(*child, seen);
  }
}

class AtspiDesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!PrivateXServer::installed() || !PrivateBus::installed()) return;
    desktop_ = new Desktop;
    settings_ = desktop_->window("Settings").release();
  }
  static void TearDownTestSuite() {
    delete settings_;
    delete desktop_;
    settings_ = nullptr;
    desktop_ = nullptr;
  }
  void SetUp() override {
    if (!desktop_) GTEST_SKIP() << "Xvfb or dbus-daemon is not installed";
    ASSERT_FALSE(desktop_->x.display().empty()) << "Xvfb did not start";
    ASSERT_TRUE(desktop_->session.running()) << "dbus-daemon did not start";
    ASSERT_TRUE(desktop_->launcher.running()) << kLauncher << " did not start";
    ASSERT_TRUE(settings_->running());
    reader_.emplace(Logger(sink_, "test", "a11y"),
                    AtspiDesktop::Options{.sessionBusAddress = desktop_->session.address()});
    ASSERT_TRUE(soon([&] { return !reader_->windows(settings_->pid()).empty(); }))
        << "the window never showed on the accessibility bus";
  }

  static inline Desktop* desktop_ = nullptr;
  static inline ChildProcess* settings_ = nullptr;
  std::shared_ptr<MemorySink> sink_ = std::make_shared<MemorySink>();
  std::optional<AtspiDesktop> reader_;
};

TEST_F(AtspiDesktopTest, ReadsAnotherProcesssWindowByRoleIdentifierValueAndSelection) {
  ASSERT_TRUE(reader_->usable());
  const auto windows = reader_->windows(settings_->pid());
  ASSERT_EQ(windows.size(), 1u);
  const auto& window = *windows[0];
  EXPECT_EQ(window.role(), Role::window);
  EXPECT_EQ(window.name(), "Settings");

  const auto top = window.children();
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0]->role(), Role::splitGroup);
  EXPECT_EQ(top[0]->roleName(), "split pane");

  std::vector<Seen> seen;
  collect(window, seen);
  EXPECT_EQ(seen, (std::vector<Seen>{
                      {Role::staticText, "pane.general", std::string("General"), false},
                      {Role::staticText, "pane.network", std::string("Network"), false},
                      {Role::toggleButton, "background-switch-Marvane", 0.0, false},
                      {Role::checkBox, "filter-check", 1.0, false},
                      {Role::textField, "search", std::string("vpn"), false},
                  }));

  // The sidebar's second row is the selected one.
  const auto sidebar = top[0]->children().at(0);
  EXPECT_EQ(sidebar->role(), Role::list);
  const auto rows = sidebar->children();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0]->selected());
  EXPECT_TRUE(rows[1]->selected());
}

TEST_F(AtspiDesktopTest, FramesAreScreenRectanglesInsideTheirWindow) {
  const auto window = reader_->windows(settings_->pid()).at(0);
  const auto frame = window->frame();
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(*frame, (ScreenRect{40, 30, 480, 320}));

  const auto split = window->children().at(0)->children();
  ASSERT_EQ(split.size(), 2u);
  const auto sidebar = split[0]->frame();
  const auto page = split[1]->frame();
  ASSERT_TRUE(sidebar && page);
  EXPECT_EQ(sidebar->x, 40);
  EXPECT_EQ(sidebar->y, 30);
  EXPECT_GE(sidebar->width, 120);
  EXPECT_GT(page->x, sidebar->x + sidebar->width - 1) << "the page lies right of the sidebar";
  EXPECT_EQ(page->x + page->width, 40 + 480);
  EXPECT_EQ(page->height, 320);
}

TEST_F(AtspiDesktopTest, TheFocusedWindowIsTheOneThatWasPresented) {
  ASSERT_TRUE(soon([&] { return reader_->focusedWindow(settings_->pid()) != nullptr; }));
  EXPECT_EQ(reader_->focusedWindow(settings_->pid())->name(), "Settings");
  EXPECT_TRUE(reader_->windows(::getpid()).empty()) << "the test shows no accessible window";
  EXPECT_EQ(reader_->focusedWindow(::getpid()), nullptr);
}

TEST_F(AtspiDesktopTest, AnElementOfAnApplicationThatEndedReadsEmpty) {
  auto other = desktop_->window("Other");
  ASSERT_TRUE(soon([&] { return !reader_->windows(other->pid()).empty(); }));
  const auto window = reader_->windows(other->pid()).at(0);
  ASSERT_EQ(window->name(), "Other");
  other->stop();
  EXPECT_EQ(window->role(), Role::unknown);
  EXPECT_EQ(window->name(), "");
  EXPECT_TRUE(window->children().empty());
  EXPECT_FALSE(window->frame().has_value());
  EXPECT_TRUE(std::holds_alternative<std::monostate>(window->value()));
  EXPECT_TRUE(reader_->usable()) << "one application ending leaves the desktop readable";
}

TEST(AtspiDesktopUnavailable, WithoutAnAccessibilityBusNothingIsReadAndTheReasonIsLogged) {
  if (!PrivateBus::installed()) GTEST_SKIP() << "dbus-daemon is not installed";
  PrivateBus session;  // a session without the accessibility bus launcher
  ASSERT_TRUE(session.running());
  auto sink = std::make_shared<MemorySink>();
  const struct {
    AtspiDesktop::Options options;
    const char* why;
  } rows[] = {
      {{.sessionBusAddress = session.address()}, "no accessibility bus on the session bus"},
      {{.sessionBusAddress = "unix:path=/nonexistent/marvane-bus"}, "no session bus"},
      {{.busAddress = "unix:path=/nonexistent/marvane-a11y-bus"}, "connecting to the bus"},
  };
  for (const auto& row : rows) {
    if (::getenv("AT_SPI_BUS_ADDRESS") && row.options.busAddress.empty()) continue;
    AtspiDesktop desktop(Logger(sink, "test", "a11y"), row.options);
    EXPECT_FALSE(desktop.usable()) << row.why;
    EXPECT_TRUE(desktop.windows(1).empty());
    EXPECT_EQ(desktop.focusedWindow(1), nullptr);
    ASSERT_FALSE(sink->texts().empty());
    EXPECT_NE(sink->texts().back().find(row.why), std::string::npos) << sink->texts().back();
  }
}

}  // namespace
}  // namespace platform::a11y
