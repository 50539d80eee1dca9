// The media viewer's video in a real window on a private X server: a VP8 file made by
// GStreamer's own encoder shows its first frame paused, plays to its end, and lets its pipeline
// go when the viewer steps away.

#include <gst/gst.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "agent/media/video_player.hpp"
#include "platform/audio/tests/audio_fixtures.hpp"
#include "platform/testing/private_x_server.hpp"

namespace MarvaneMedia {
namespace {

namespace fs = std::filesystem;
using platform::audio::AudioEvent;
using platform::audio::ControlChanged;
using platform::audio::LengthKnown;
using platform::audio::PlaybackEnded;
using platform::audio::PlaybackFailed;
using platform::audio::TimeControl;

// The X server and the encoded clip are made once for the suite, while each test gets its own
// window, player and event list. Events arrive while GTK's loop runs, so a test has to pump it
// before it can expect any.
class GstVideoPlayerTest : public ::testing::Test {
 protected:
  // The order matters: DISPLAY must name the private server before GTK starts, because GTK
  // connects to it then. Each early return leaves ready_ false, and SetUp then skips the tests.
  static void SetUpTestSuite() {
    // Keeps GTK from looking for an accessibility bus.
    setenv("NO_AT_BRIDGE", "1", 1);
    server_ = new platform::fixtures::PrivateXServer();
    if (server_->display().empty()) return;
    setenv("DISPLAY", server_->display().c_str(), 1);
    if (gtk_init_check(nullptr, nullptr) != TRUE) return;
    gst_init(nullptr, nullptr);
    // The process id keeps runs that take place at the same time in separate folders.
    cache_ = fs::temp_directory_path() / ("mv-video-" + std::to_string(::getpid()));
    fs::create_directories(cache_);
    // 30 frames at 30 a second make a clip of 1 second, the length the playback test expects.
    ready_ = platform::audio::testing::runToEnd(
        "videotestsrc num-buffers=30 pattern=red ! "
        "video/x-raw,width=160,height=120,framerate=30/1 ! vp8enc ! webmmux ! "
        "filesink location=" +
        (cache_ / "clip.webm").string());
  }
  static void TearDownTestSuite() { fs::remove_all(cache_); }

  void SetUp() override {
    if (!ready_) GTEST_SKIP() << "Xvfb, GTK or the VP8 encoder is not usable here";
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window_), 320, 240);
  }
  void TearDown() override {
    // The player goes before the window that may hold its widget, and its event callback, which
    // captures this fixture, goes with it. Pending GTK events are handled last.
    video_.reset();
    if (window_ != nullptr) gtk_widget_destroy(window_);
    while (gtk_events_pending()) gtk_main_iteration();
  }

  GstVideoPlayer& makeVideo() {
    // A second call replaces the earlier player and so destroys it. The fakesink needs no sound
    // device, and sync=true makes it keep to the clock, so the clip plays at its normal speed.
    video_ = std::make_unique<GstVideoPlayer>(VideoPlayerOptions{
        .cacheFolder = cache_, .audioSink = "fakesink sync=true", .videoSink = "gtksink"});
    video_->setOnEvent([this](const AudioEvent& event) { events_.push_back(event); });
    return *video_;
  }

  // Runs GTK's loop (the pipeline's bus is watched on it) until `done`, for 15 s at most.
  bool pumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // FALSE keeps the call from blocking, so the deadline is checked even when no event comes.
      if (!gtk_main_iteration_do(FALSE)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Counts the events of one type since the list was last cleared.
  template <class E>
  int count() const {
    int n = 0;
    for (const auto& event : events_) n += std::holds_alternative<E>(event) ? 1 : 0;
    return n;
  }
  // Whether the window shows the clip's red at the middle of the video's widget, as drawn on
  // the X server.
  bool showsRed() const {
    GtkWidget* widget = video_->widget();
    GdkWindow* window = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    // Before load there is no widget, and before the window is shown nothing is mapped. Both count
    // as not red yet, so the caller can keep polling.
    if (window == nullptr || !gtk_widget_get_mapped(widget)) return false;
    GtkAllocation area;
    gtk_widget_get_allocation(widget, &area);
    GdkPixbuf* pixel =
        gdk_pixbuf_get_from_window(window, area.x + area.width / 2, area.y + area.height / 2, 1, 1);
    if (pixel == nullptr) return false;
    const guchar* rgb = gdk_pixbuf_get_pixels(pixel);
    // The bounds leave room for the shift in colour that VP8 brings. The result is taken before
    // the pixbuf is released, as rgb points into its memory.
    const bool red = rgb[0] > 200 && rgb[1] < 60 && rgb[2] < 60;
    g_object_unref(pixel);
    return red;
  }

  static inline platform::fixtures::PrivateXServer* server_ = nullptr;
  static inline bool ready_ = false;
  static inline fs::path cache_;
  GtkWidget* window_ = nullptr;
  std::unique_ptr<GstVideoPlayer> video_;
  std::vector<AudioEvent> events_;
};

TEST_F(GstVideoPlayerTest, ShowsTheFirstFramePausedThenPlaysToTheEnd) {
  GstVideoPlayer& video = makeVideo();
  EXPECT_EQ(video.widget(), nullptr);
  video.load((cache_ / "clip.webm").string(), 1.0f, 0);
  GtkWidget* widget = video.widget();
  ASSERT_NE(widget, nullptr);
  // The widget has to be in the window and shown before the wait, as showsRed needs it mapped.
  gtk_container_add(GTK_CONTAINER(window_), widget);
  gtk_widget_show_all(window_);

  ASSERT_TRUE(pumpUntil([&] { return count<LengthKnown>() > 0 && showsRed(); }));
  // The one window allowed is the test's own. Freeing the list leaves the windows in it alone.
  GList* windows = gtk_window_list_toplevels();
  EXPECT_EQ(g_list_length(windows), 1U) << "the sink opened a window of its own";
  g_list_free(windows);
  // The first event is the pause and no other control change has come, so playing was never
  // reported.
  EXPECT_EQ(events_.front(), AudioEvent(ControlChanged{TimeControl::paused}));
  EXPECT_EQ(count<ControlChanged>(), 1) << "it never played by itself";
  for (const auto& event : events_) {
    if (const auto* length = std::get_if<LengthKnown>(&event)) {
      EXPECT_NEAR(length->seconds, 1.0, 0.05);
    }
  }

  video.play();
  // Waiting for failure too ends the wait at once when playback breaks, and the next check then
  // tells which of the two it was.
  ASSERT_TRUE(pumpUntil([&] { return count<PlaybackEnded>() + count<PlaybackFailed>() > 0; }));
  EXPECT_EQ(count<PlaybackFailed>(), 0);
  EXPECT_NE(
      std::find(events_.begin(), events_.end(), AudioEvent(ControlChanged{TimeControl::playing})),
      events_.end());

  video.release();  // the viewer steps away
  EXPECT_EQ(video.widget(), nullptr);
  EXPECT_EQ(video.position(), 0);
}

// Each location must be refused with exactly one failure and no widget. The list includes a file
// URI that points into the cache itself, so being in the cache is not enough in that form.
TEST_F(GstVideoPlayerTest, PlaysOnlyTheCacheAndHttps) {
  const fs::path outside =
      fs::temp_directory_path() / ("mv-outside-" + std::to_string(::getpid()) + ".webm");
  // The copy is a playable clip, so it can only be refused for where it lies.
  fs::copy_file(cache_ / "clip.webm", outside, fs::copy_options::overwrite_existing);
  for (const std::string& location :
       {"file://" + (cache_ / "clip.webm").string(), outside.string(),
        std::string("http://localhost:1/clip.webm"), std::string("fd://0")}) {
    SCOPED_TRACE(location);
    // The list outlives each player; without this the failure from the previous location would end
    // the wait at once.
    events_.clear();
    GstVideoPlayer& video = makeVideo();
    video.load(location, 1.0f, 0);
    ASSERT_TRUE(pumpUntil([&] { return count<PlaybackFailed>() > 0; }));
    EXPECT_EQ(count<PlaybackFailed>(), 1);
    EXPECT_EQ(video.widget(), nullptr);
  }
  fs::remove(outside);
}

}  // namespace
}  // namespace MarvaneMedia

// GTK's text (fontconfig) and GLib's quark table keep a few bytes until exit; tell the leak
// checker, so it reports only our own.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libglib-2.0.so\n";
}
