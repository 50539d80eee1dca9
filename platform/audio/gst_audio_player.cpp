#include "platform/audio/gst_audio_player.hpp"

#include <gst/gst.h>

#include <cmath>
#include <optional>
#include <utility>

#include "platform/audio/cache_source.hpp"

namespace platform::audio {

namespace {

// playbin's flags: audio only (no video or subtitle branch) with the volume in software, or
// video and audio.
constexpr guint kAudioPlaybinFlags = 0x02 | 0x10;
constexpr guint kVideoPlaybinFlags = 0x01 | 0x02 | 0x10;

// How far from its target a landed seek may read: an accurate seek lands on the sample, and a
// playing one moves on a little before the loop reads it.
constexpr double kAudioLandingSlack = 0.03;
constexpr double kAudioLandingReach = 0.5;

using EngineToken = std::weak_ptr<GstAudioPlayer::Engine>;

void deleteEngineToken(gpointer data) { delete static_cast<EngineToken*>(data); }

std::optional<gint64> nanosecondsOf(double seconds) {
  // Beyond a century the conversion would leave gint64's range; no note is that long.
  if (!std::isfinite(seconds) || seconds < 0 || seconds > 3.0e9) {
    return std::nullopt;
  }
  return static_cast<gint64>(std::llround(seconds * static_cast<double>(GST_SECOND)));
}

double secondsOf(gint64 nanoseconds) {
  return static_cast<double>(nanoseconds) / static_cast<double>(GST_SECOND);
}

}  // namespace

struct GstAudioPlayer::Engine {
  GMainContext* context = nullptr;
  EventHandler onEvent;
  GstElement* pipeline = nullptr;
  GstElement* videoSink = nullptr;  // a reference of ours, while the pipeline lives
  GSource* watch = nullptr;
  GSource* lateFailure = nullptr;
  GSource* start = nullptr;  // the pipeline's first state change, on the loop's next turn

  float rate = 1;
  double appliedRate = 1;
  bool prerolled = false;
  GstState wanted = GST_STATE_PAUSED;
  GstState current = GST_STATE_NULL;
  int buffering = 100;

  std::optional<double> seekTarget;
  long seeks = 0;
  std::optional<double> deferredSeek;  // asked for before the first preroll

  std::optional<TimeControl> lastControl;
  std::optional<double> lastLength;
  bool failed = false;

  void send(const AudioEvent& event) {
    if (onEvent) {
      auto handler = onEvent;  // the handler may release the player
      handler(event);
    }
  }

  void fail() {
    if (failed) {
      return;
    }
    failed = true;
    send(PlaybackFailed{});
  }

  double queriedPosition() const {
    gint64 now = 0;
    if (pipeline == nullptr || !gst_element_query_position(pipeline, GST_FORMAT_TIME, &now) ||
        now < 0) {
      return 0;
    }
    return secondsOf(now);
  }

  TimeControl control() const {
    if (wanted == GST_STATE_PLAYING && current == GST_STATE_PLAYING && buffering >= 100) {
      return TimeControl::playing;
    }
    if (wanted == GST_STATE_PLAYING || buffering < 100) {
      return TimeControl::waiting;
    }
    return TimeControl::paused;
  }

  void refresh() {
    if (pipeline == nullptr || failed) {
      return;
    }
    const TimeControl now = control();
    if (lastControl != now) {
      lastControl = now;
      send(ControlChanged{now});
    }
    if (pipeline == nullptr) {  // released by the handler
      return;
    }
    gint64 length = 0;
    if (gst_element_query_duration(pipeline, GST_FORMAT_TIME, &length) && length > 0) {
      const double seconds = secondsOf(length);
      if (lastLength != seconds) {
        lastLength = seconds;
        send(LengthKnown{seconds});
      }
    }
  }

  // A flushing accurate seek carrying the rate; it completes with an ASYNC_DONE.
  bool issueSeek(double target, double withRate) {
    const auto start = nanosecondsOf(target);
    if (!start || pipeline == nullptr) {
      return false;
    }
    GstEvent* event =
        gst_event_new_seek(withRate, GST_FORMAT_TIME,
                           static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                           GST_SEEK_TYPE_SET, *start, GST_SEEK_TYPE_NONE, GST_CLOCK_TIME_NONE);
    if (!gst_element_send_event(pipeline, event)) {
      return false;
    }
    appliedRate = withRate;
    return true;
  }

  // Starts the rate when it differs from the segment's, from where the sound is (or is going).
  void applyRate() {
    if (prerolled && appliedRate != static_cast<double>(rate)) {
      issueSeek(seekTarget.value_or(queriedPosition()), rate);
    }
  }

  void prerolledFirst() {
    prerolled = true;
    if (deferredSeek) {
      const double target = *deferredSeek;
      deferredSeek.reset();
      if (!issueSeek(target, wanted == GST_STATE_PLAYING ? rate : appliedRate)) {
        seekTarget.reset();
      }
    } else if (wanted == GST_STATE_PLAYING) {
      applyRate();
    }
  }

  // The pipeline does not tie an ASYNC_DONE to the seek that caused it, so a seek's landing is
  // told by where the sound is: an older seek that lands while a newer one runs is elsewhere.
  bool landedAtTarget() const {
    const double at = queriedPosition();
    const double reach = current == GST_STATE_PLAYING ? kAudioLandingReach * appliedRate : 0;
    return at >= *seekTarget - kAudioLandingSlack && at <= *seekTarget + reach + kAudioLandingSlack;
  }

  void asyncDone() {
    if (!prerolled) {
      prerolledFirst();
    } else if (seekTarget && landedAtTarget()) {
      seekTarget.reset();
    }
  }

  void handle(GstMessage* message) {
    switch (GST_MESSAGE_TYPE(message)) {
      case GST_MESSAGE_ERROR:
        fail();
        return;
      case GST_MESSAGE_EOS:
        seekTarget.reset();
        send(PlaybackEnded{});
        return;
      case GST_MESSAGE_STATE_CHANGED:
        if (GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline)) {
          GstState old = GST_STATE_NULL;
          GstState next = GST_STATE_NULL;
          gst_message_parse_state_changed(message, &old, &next, nullptr);
          current = next;
          refresh();
        }
        return;
      case GST_MESSAGE_BUFFERING: {
        gint percent = 100;
        gst_message_parse_buffering(message, &percent);
        buffering = percent;
        refresh();
        return;
      }
      case GST_MESSAGE_ASYNC_DONE:
        asyncDone();
        refresh();
        return;
      case GST_MESSAGE_DURATION_CHANGED:
        refresh();
        return;
      default:
        return;
    }
  }

  void stopWatching() {
    for (GSource** source : {&watch, &lateFailure, &start}) {
      if (*source != nullptr) {
        g_source_destroy(*source);
        g_source_unref(*source);
        *source = nullptr;
      }
    }
  }

  void teardown() {
    stopWatching();
    if (pipeline != nullptr) {
      gst_element_set_state(pipeline, GST_STATE_NULL);
      gst_object_unref(pipeline);
      pipeline = nullptr;
    }
    if (videoSink != nullptr) {
      gst_object_unref(videoSink);
      videoSink = nullptr;
    }
    onEvent = nullptr;
  }
};

namespace {

gboolean onAudioBusMessage(GstBus*, GstMessage* message, gpointer data) {
  const auto engine = static_cast<EngineToken*>(data)->lock();
  if (!engine || engine->pipeline == nullptr) {
    return G_SOURCE_REMOVE;
  }
  engine->handle(message);
  return G_SOURCE_CONTINUE;
}

gboolean onAudioStart(gpointer data) {
  if (const auto engine = static_cast<EngineToken*>(data)->lock()) {
    g_source_unref(std::exchange(engine->start, nullptr));
    if (engine->pipeline != nullptr) {
      gst_element_set_state(engine->pipeline, engine->wanted);
    }
  }
  return G_SOURCE_REMOVE;
}

gboolean onAudioLateFailure(gpointer data) {
  if (const auto engine = static_cast<EngineToken*>(data)->lock()) {
    engine->fail();
  }
  return G_SOURCE_REMOVE;
}

// The address playbin is given: an https address where streaming is allowed, else a file of
// the cache as a file URI; nothing for anything else.
std::optional<std::string> playableUri(const std::string& location,
                                       const GstAudioOptions& options) {
  if (options.streamsHttps && location.rfind("https://", 0) == 0) {
    return location;
  }
  const auto file = cacheSource(location, options.cacheFolder);
  if (!file) {
    return std::nullopt;
  }
  GError* error = nullptr;
  gchar* uri = gst_filename_to_uri(file->c_str(), &error);
  g_clear_error(&error);
  if (uri == nullptr) {
    return std::nullopt;
  }
  std::string text = uri;
  g_free(uri);
  return text;
}

void dropFloating(std::initializer_list<GstElement*> made) {
  for (GstElement* element : made) {
    if (element != nullptr) {
      gst_object_unref(gst_object_ref_sink(element));
    }
  }
}

// The playbin for an address, with the pitch-keeping filter and the sinks; null when one of
// the elements is missing. `video` gets a reference to the video sink.
GstElement* makePlaybin(const std::string& uri, const GstAudioOptions& options,
                        GstElement** video) {
  GError* error = nullptr;
  GstElement* sink = gst_parse_bin_from_description(options.sink.c_str(), TRUE, &error);
  g_clear_error(&error);
  GstElement* videoSink = nullptr;
  if (!options.videoSink.empty()) {
    videoSink = gst_parse_launch(options.videoSink.c_str(), &error);
    g_clear_error(&error);
  }
  GstElement* filter = gst_element_factory_make("scaletempo", nullptr);
  GstElement* playbin = gst_element_factory_make("playbin", nullptr);
  if (sink == nullptr || filter == nullptr || playbin == nullptr ||
      (!options.videoSink.empty() && videoSink == nullptr)) {
    dropFloating({sink, videoSink, filter, playbin});
    return nullptr;
  }
  g_object_set(playbin, "uri", uri.c_str(), "audio-filter", filter, "audio-sink", sink, "flags",
               videoSink != nullptr ? kVideoPlaybinFlags : kAudioPlaybinFlags, nullptr);
  if (videoSink != nullptr) {
    *video = GST_ELEMENT(gst_object_ref(videoSink));
    g_object_set(playbin, "video-sink", videoSink, nullptr);
  }
  return GST_ELEMENT(gst_object_ref_sink(playbin));
}

}  // namespace

GstAudioPlayer::GstAudioPlayer(GstAudioOptions options)
    : options_(std::move(options)), engine_(std::make_shared<Engine>()) {
  engine_->context = options_.context;
}

GstAudioPlayer::~GstAudioPlayer() { engine_->teardown(); }

void GstAudioPlayer::setOnEvent(EventHandler handler) { engine_->onEvent = std::move(handler); }

void GstAudioPlayer::load(const std::string& location, float rate, double startSeconds) {
  Engine& engine = *engine_;
  if (engine.pipeline != nullptr || engine.lateFailure != nullptr) {
    return;
  }
  engine.rate = rate;
  const bool started = gst_init_check(nullptr, nullptr, nullptr) == TRUE;
  const auto uri = started ? playableUri(location, options_) : std::nullopt;
  GstElement* pipeline = uri ? makePlaybin(*uri, options_, &engine.videoSink) : nullptr;
  if (pipeline == nullptr) {
    // Reported from the loop, as every other event is, never inside load.
    engine.lateFailure = g_idle_source_new();
    g_source_set_callback(engine.lateFailure, onAudioLateFailure, new EngineToken(engine_),
                          deleteEngineToken);
    g_source_attach(engine.lateFailure, engine.context);
    return;
  }
  engine.pipeline = pipeline;
  GstBus* bus = gst_element_get_bus(pipeline);
  engine.watch = gst_bus_create_watch(bus);
  gst_object_unref(bus);
  g_source_set_callback(engine.watch, G_SOURCE_FUNC(onAudioBusMessage), new EngineToken(engine_),
                        deleteEngineToken);
  g_source_attach(engine.watch, engine.context);
  if (startSeconds > 0) {
    seek(startSeconds);
  }
  // Started from the loop, so the caller places a video's widget first: a sink whose widget
  // has no window yet when it starts opens a window of its own.
  engine.start = g_idle_source_new();
  g_source_set_callback(engine.start, onAudioStart, new EngineToken(engine_), deleteEngineToken);
  g_source_attach(engine.start, engine.context);
}

void GstAudioPlayer::play() {
  Engine& engine = *engine_;
  if (engine.pipeline == nullptr) {
    return;
  }
  engine.wanted = GST_STATE_PLAYING;
  if (engine.start == nullptr) {
    engine.applyRate();
    gst_element_set_state(engine.pipeline, GST_STATE_PLAYING);
  }
}

void GstAudioPlayer::pause() {
  Engine& engine = *engine_;
  if (engine.pipeline == nullptr) {
    return;
  }
  engine.wanted = GST_STATE_PAUSED;
  if (engine.start == nullptr) {
    gst_element_set_state(engine.pipeline, GST_STATE_PAUSED);
  }
}

void GstAudioPlayer::seek(double seconds) {
  Engine& engine = *engine_;
  if (engine.pipeline == nullptr || !nanosecondsOf(seconds)) {
    return;
  }
  engine.seekTarget = seconds;
  ++engine.seeks;
  if (!engine.prerolled) {
    engine.deferredSeek = seconds;
    return;
  }
  const double withRate = engine.wanted == GST_STATE_PLAYING ? engine.rate : engine.appliedRate;
  if (!engine.issueSeek(seconds, withRate)) {
    engine.seekTarget.reset();
  }
}

void GstAudioPlayer::setRate(float rate) {
  Engine& engine = *engine_;
  if (!std::isfinite(rate) || rate <= 0) {
    return;
  }
  engine.rate = rate;
  if (engine.pipeline != nullptr && engine.wanted == GST_STATE_PLAYING) {
    engine.applyRate();
  }
}

double GstAudioPlayer::position() const {
  const Engine& engine = *engine_;
  if (engine.pipeline == nullptr) {
    return 0;
  }
  return engine.seekTarget.value_or(engine.queriedPosition());
}

void GstAudioPlayer::release() { engine_->teardown(); }

void* GstAudioPlayer::videoWidget() const {
  GstElement* sink = engine_->videoSink;
  if (sink == nullptr ||
      g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "widget") == nullptr) {
    return nullptr;
  }
  gpointer widget = nullptr;
  g_object_get(sink, "widget", &widget, nullptr);
  // The sink keeps its own reference for as long as it lives.
  if (widget != nullptr) {
    g_object_unref(widget);
  }
  return widget;
}

AudioPlayerFactory gstAudioPlayerFactory(GstAudioOptions options) {
  return [options = std::move(options)]() -> std::unique_ptr<AudioPlayer> {
    return std::make_unique<GstAudioPlayer>(options);
  };
}

}  // namespace platform::audio
