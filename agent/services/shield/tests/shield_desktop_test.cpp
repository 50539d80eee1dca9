// The shield on a real desktop: a private Xvfb with openbox, the X11 back ends of the desktop
// layer, the GTK window host, and a model made at test time that flags red. A client window
// painted red is covered within the cadence; the pictures taken while the cover is up still
// show the client under it; painted grey again, its cover lifts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "agent/services/shield/shield_engine.hpp"
#include "agent/services/shield/tests/plain_shield_cover.hpp"
#include "agent/services/shield/tests/shield_fixtures.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/desktop_reader_settings.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/backends/glib_executor.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/desktop/x11_capture.hpp"
#include "platform/desktop/x11_input.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/testing/private_window_manager.hpp"
#include "platform/testing/private_x_server.hpp"

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace MacAIShield {
namespace {

using namespace MacAIShield::testing;
namespace desktop = platform::desktop;

// A window of the test's own connection whose background the X server paints.
class ClientWindow {
 public:
  explicit ClientWindow(const std::string& display) : connection_(XOpenDisplay(display.c_str())) {
    if (connection_ == nullptr) return;
    window_ = XCreateSimpleWindow(connection_, DefaultRootWindow(connection_), 60, 40, 420, 320, 0,
                                  0, 0x787878);
    XClassHint hint{const_cast<char*>("client"), const_cast<char*>("Client")};
    XSetClassHint(connection_, window_, &hint);
    XStoreName(connection_, window_, "client");
    XMapWindow(connection_, window_);
    XSync(connection_, False);
  }
  ~ClientWindow() {
    if (connection_ != nullptr) XCloseDisplay(connection_);
  }
  void paint(unsigned long rgb) {
    XSetWindowBackground(connection_, window_, rgb);
    XClearWindow(connection_, window_);
    XSync(connection_, False);
  }
  std::uint32_t id() const { return static_cast<std::uint32_t>(window_); }
  bool ok() const { return connection_ != nullptr; }

 private:
  Display* connection_ = nullptr;
  Window window_ = 0;
};

// For a look at the screen by eye: the picture as a PPM file.
void writePpm(const desktop::Image& image, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << image.width << " " << image.height << "\n255\n";
  for (std::size_t i = 0; i < image.bgra.size(); i += 4) {
    out.put(char(image.bgra[i + 2])).put(char(image.bgra[i + 1])).put(char(image.bgra[i]));
  }
}

class ShieldDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::fixtures::PrivateXServer::installed() ||
        !platform::fixtures::PrivateWindowManager::installed()) {
      GTEST_SKIP() << "Xvfb or openbox is not installed";
    }
    if (!haveModelMaker()) GTEST_SKIP() << "no ONNX module for Python (python3-onnx)";
    setenv("NO_AT_BRIDGE", "1", 1);
    server = std::make_unique<platform::fixtures::PrivateXServer>();
    ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
    manager = std::make_unique<platform::fixtures::PrivateWindowManager>(server->display());
    ASSERT_TRUE(manager->ready()) << "openbox did not take the screen";

    base = fs::temp_directory_path() / ("shield-desktop-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "shared");
    files = ShieldModelFiles::under(base / "shared");
    ASSERT_FALSE(installRedModel(files, signer, base / "scratch").version.empty());

    const desktop::X11Options x{.display = server->display()};
    auto openedWindows = desktop::X11Windows::open(x);
    auto openedCapture = desktop::X11ScreenCapture::open(x);
    auto openedKeys = desktop::X11KeyInput::open(x);
    ASSERT_TRUE(openedWindows && openedCapture && openedKeys);
    windows = std::move(*openedWindows);
    capture = std::move(*openedCapture);
    keys = std::move(*openedKeys);

    fonts = std::make_unique<ui::backends::FontLibrary>();
    measurer = std::make_unique<ui::backends::PangoTextMeasurer>(*fonts);
    renderer = std::make_unique<ui::backends::CairoRenderer>(*fonts, log);
    host = std::make_unique<ui::backends::GtkWindowHost>(
        server->display(), ui::HostOptions{.text = measurer.get(), .haptics = &haptics}, *renderer,
        &noDesktopSettings);
    client = std::make_unique<ClientWindow>(server->display());
    ASSERT_TRUE(client->ok());

    capturer = std::make_unique<ShieldCapturer>(
        *capture, *windows,
        ShieldCapturer::Seams{.isSystemProcess = [](std::int32_t) { return false; }});
    covers = std::make_unique<ShieldCovers>(*host, *windows, *keys, loop, clock, log,
                                            testing::plainShieldCoverSeams());
    engine = std::make_unique<ShieldEngine>(ShieldEngine::Seams{
        .main = loop,
        .vision = visionQueue,
        .loads = loadQueue,
        .clock = clock,
        .log = log,
        .capturer = *capturer,
        .classifier = vision,
        .covers = *covers,
        .watchdog = watchdog,
        .loadModels = [this] { return testStore(files, base / "work", signer).load(); },
        .isOn = [] { return true; },
        .frontApp = [] { return std::optional<FrontApp>(); },
        .constrained = [] { return false; },
        .status = {.sharedFolder = base / "shared"}});
  }
  void TearDown() override {
    if (engine) engine->stop();
    visionQueue.stop();
    visionQueue.join();
    loadQueue.stop();
    loadQueue.join();
    engine.reset();
    covers.reset();
    capturer.reset();
    client.reset();
    host.reset();
    windows.reset();
    fs::remove_all(base);
  }
  // Runs the loop until `done` or `seconds` have gone; the seconds it took.
  template <class Done>
  double pumpUntil(Done done, double seconds) {
    const auto began = std::chrono::steady_clock::now();
    const auto since = [&] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    while (!done() && since() < seconds) host->pump(0.02);
    return since();
  }
  // The colour at the centre of the client in a picture, as 0xRRGGBB.
  static unsigned long centre(const desktop::Image& image) {
    const std::uint8_t* px = &image.bgra[(static_cast<std::size_t>(200) * image.width + 270) * 4];
    return (unsigned long)px[2] << 16 | (unsigned long)px[1] << 8 | px[0];
  }

  std::unique_ptr<platform::fixtures::PrivateXServer> server;
  std::unique_ptr<platform::fixtures::PrivateWindowManager> manager;
  fs::path base;
  ShieldModelFiles files;
  MacPolicy::testing::TestSigner signer;
  platform::SystemClock clock;
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  platform::Logger log{sink, "in.corvella.marvane.agent", "aishield"};
  ui::backends::GlibExecutor loop;
  platform::SerialQueue visionQueue{ShieldVision::queueLabel};
  platform::SerialQueue loadQueue{"in.corvella.marvane.agent.aishield.load"};
  platform::SerialQueue watchdogQueue{ShieldWatchdog::queueLabel};
  ShieldVision vision{visionQueue};
  ShieldWatchdog watchdog{watchdogQueue, clock, log, {.end = [](int) {}}};
  std::unique_ptr<desktop::X11Windows> windows;
  std::unique_ptr<desktop::X11ScreenCapture> capture;
  std::unique_ptr<desktop::X11KeyInput> keys;
  std::unique_ptr<ui::backends::FontLibrary> fonts;
  std::unique_ptr<ui::backends::PangoTextMeasurer> measurer;
  std::unique_ptr<ui::backends::CairoRenderer> renderer;
  ui::testkit::RecordingHaptics haptics;
  ui::backends::DesktopReaderSettings noDesktopSettings{nullptr, nullptr};
  std::unique_ptr<ui::backends::GtkWindowHost> host;
  std::unique_ptr<ClientWindow> client;
  std::unique_ptr<ShieldCapturer> capturer;
  std::unique_ptr<ShieldCovers> covers;
  std::unique_ptr<ShieldEngine> engine;
};

TEST_F(ShieldDesktopTest, ARedClientIsCoveredWithinTheCadenceAndSeenUnderItsCover) {
  engine->start();
  ASSERT_LT(pumpUntil([&] { return engine->hasModel(); }, 10), 10) << "the model did not load";
  client->paint(0xFF0000);
  // The first look comes a second after start, the next within the cadence's two seconds.
  pumpUntil([&] { return !covers->targets().empty(); }, 6);
  ASSERT_EQ(covers->targets(), (std::set<ShieldTarget>{ShieldTarget::window(client->id())}));
  pumpUntil([&] { return covers->anyUp(); }, 2);
  host->runFor(0.5);

  // On screen the cover stands over the client; the shield's own pictures leave it out.
  const auto plain = capture->capture({});
  ASSERT_TRUE(plain);
  EXPECT_NE(centre((*plain)[0].image), 0xFF0000ul);
  if (const char* look = std::getenv("MARVANE_SHIELD_LOOK")) writePpm((*plain)[0].image, look);
  const auto screens = capturer->capture(covers->ownWindows());
  ASSERT_TRUE(screens);
  EXPECT_EQ(centre((*screens)[0].image), 0xFF0000ul);
  ASSERT_TRUE((*screens)[0].globalFrames.contains(client->id()));

  // Grey again: after two clean looks and three seconds of quiet since its last hit it lifts.
  client->paint(0x787878);
  pumpUntil([&] { return covers->targets().empty(); }, 12);
  EXPECT_TRUE(covers->targets().empty());
  EXPECT_FALSE(covers->anyUp());
}

}  // namespace
}  // namespace MacAIShield
