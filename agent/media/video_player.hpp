#pragma once

// The media viewer's video: the same seam as a sound's (load, play, pause, exact seek, events)
// with the widget its frames are drawn in, which the window's GTK embedding places where the
// viewer lays it out. The viewer draws its own play button and scrubber over it from the
// events and position(); it releases the player (the pipeline goes to NULL) when it steps
// away from the video.
//
//   auto video = makeVideo();                        // GstVideoPlayer; a scripted fake in tests
//   video->load(cacheFileOrHttps, 1, 0);             // shows the first frame, paused
//   embedding->place(video->widget(), frame, GtkEmbedding::Clicks::passThrough);
//   video->play();
//   ...
//   video->release();                                // stepping away

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/gst_audio_player.hpp"

typedef struct _GtkWidget GtkWidget;
struct _GMainContext;

namespace MarvaneMedia {

class VideoPlayer : public platform::audio::AudioPlayer {
 public:
  // Where the frames are drawn, once loaded; null before, after release, or without a widget.
  virtual GtkWidget* widget() const = 0;
};

using VideoPlayerFactory = std::function<std::unique_ptr<VideoPlayer>()>;

struct VideoPlayerOptions {
  // The cache whose files play; "https:" addresses stream as well, and nothing else plays.
  std::filesystem::path cacheFolder = {};
  std::string audioSink = "autoaudiosink";
  // The sink of the frames, one element; gtksink draws into a GTK widget.
  std::string videoSink = "gtksink";
  // The loop the pipeline's bus is watched on; null: GTK's (the default main context).
  _GMainContext* context = nullptr;
};

// playbin into the video sink, with the pitch-keeping filter on its sound.
class GstVideoPlayer final : public VideoPlayer {
 public:
  explicit GstVideoPlayer(const VideoPlayerOptions& options);

  void setOnEvent(EventHandler handler) override { player_.setOnEvent(std::move(handler)); }
  void load(const std::string& location, float rate, double startSeconds) override {
    player_.load(location, rate, startSeconds);
  }
  void play() override { player_.play(); }
  void pause() override { player_.pause(); }
  void seek(double seconds) override { player_.seek(seconds); }
  void setRate(float rate) override { player_.setRate(rate); }
  double position() const override { return player_.position(); }
  void release() override { player_.release(); }
  GtkWidget* widget() const override;

 private:
  platform::audio::GstAudioPlayer player_;
};

}  // namespace MarvaneMedia
