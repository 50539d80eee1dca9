#pragma once

// The audio player on GStreamer: `playbin` with `scaletempo` as its audio filter (the rate
// keeps the pitch), flushing accurate seeks, the pipeline's bus watched on the agent's GLib
// main context through a weak token, so a message that arrives after release finds nothing.
//
//   platform::audio::GstAudioPlayer player({.cacheFolder = paths.mediaCache()});
//   // tests: {.sink = "fakesink sync=true", .cacheFolder = dir, .context = testContext}

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio_player.hpp"

struct _GMainContext;

namespace platform::audio {

struct GstAudioOptions {
  // A GStreamer description of the sink, as gst-launch writes it.
  std::string sink = "autoaudiosink";
  // The only folder whose files are played (see cache_source.hpp).
  std::filesystem::path cacheFolder = {};
  // The loop the bus is watched on; null: the default main context (GTK's).
  _GMainContext* context = nullptr;
  // A video's sink, one element as gst-launch writes it ("gtksink"); empty: sound only, and a
  // video file plays its sound.
  std::string videoSink = {};
  // Whether an "https:" address is streamed as well as the cache's files (the media viewer's
  // videos); never any other scheme.
  bool streamsHttps = false;
};

class GstAudioPlayer final : public AudioPlayer {
 public:
  explicit GstAudioPlayer(GstAudioOptions options);
  ~GstAudioPlayer() override;
  GstAudioPlayer(const GstAudioPlayer&) = delete;
  GstAudioPlayer& operator=(const GstAudioPlayer&) = delete;

  void setOnEvent(EventHandler handler) override;
  void load(const std::string& location, float rate, double startSeconds) override;
  void play() override;
  void pause() override;
  void seek(double seconds) override;
  void setRate(float rate) override;
  double position() const override;
  void release() override;

  // The video sink's widget (a GtkWidget, owned by the sink) when it has one, once loaded.
  void* videoWidget() const;

  struct Engine;

 private:
  GstAudioOptions options_;
  std::shared_ptr<Engine> engine_;
};

// Makes a new GstAudioPlayer per call, with the same options.
AudioPlayerFactory gstAudioPlayerFactory(GstAudioOptions options);

}  // namespace platform::audio
