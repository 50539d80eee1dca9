/*
 * Sets up one GstAudioPlayer from the caller's options, with https streaming always on, and leaves
 * all playback to it; widget() only casts the pointer that player hands out for its frames.
 */
#include "agent/media/video_player.hpp"

namespace MarvaneMedia {

GstVideoPlayer::GstVideoPlayer(const VideoPlayerOptions& options)
    : player_(platform::audio::GstAudioOptions{.sink = options.audioSink,
                                               .cacheFolder = options.cacheFolder,
                                               .context = options.context,
                                               .videoSink = options.videoSink,
                                               .streamsHttps = true}) {}

GtkWidget* GstVideoPlayer::widget() const { return static_cast<GtkWidget*>(player_.videoWidget()); }

}  // namespace MarvaneMedia
