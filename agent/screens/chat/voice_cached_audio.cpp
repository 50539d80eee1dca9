/*
 * Stands in for an audio player while a note's file is being fetched, then passes calls on to a
 * real one made for the cached file. Until that player exists, rate, seek and the wish to play are
 * remembered, and they are applied once the fetch answers. The event handler should be set before
 * load, since a refused address is reported from within that call. Release ends the object's use:
 * a later fetch answer or failure does nothing.
 */
#include "agent/screens/chat/voice_cached_audio.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace MarvaneChat {
namespace {

constexpr std::string_view kVoiceSecureScheme = "https://";

}  // namespace

// The shared cell holds a plain pointer back to this object. It owns nothing; its lifetime tells a
// waiting fetch whether the object is still there.
MVVoiceCachedAudio::MVVoiceCachedAudio(MVVoiceCachedAudioParts parts)
    : parts_(std::move(parts)), self_(std::make_shared<MVVoiceCachedAudio*>(this)) {}

// The cell goes first, so a late answer finds nothing. The inner player's handler captures this
// and is taken off before the members are destroyed.
MVVoiceCachedAudio::~MVVoiceCachedAudio() {
  self_.reset();
  if (player_) player_->setOnEvent({});
}

bool MVVoiceCachedAudio::isPlayableAddress(const std::string& url) {
  if (url.size() <= kVoiceSecureScheme.size()) return false;
  for (std::size_t i = 0; i < kVoiceSecureScheme.size(); ++i) {
    // tolower is undefined for negative values, which a plain char may hold for non-ASCII bytes.
    const auto c = static_cast<unsigned char>(url[i]);
    if (std::tolower(c) != kVoiceSecureScheme[i]) return false;
  }
  const char host = url[kVoiceSecureScheme.size()];
  return host != '/' && host != '?' && host != '#';
}

platform::audio::AudioPlayerFactory MVVoiceCachedAudio::factory(MVVoiceCachedAudioParts parts) {
  return [parts = std::move(parts)] { return std::make_unique<MVVoiceCachedAudio>(parts); };
}

void MVVoiceCachedAudio::load(const std::string& location, float rate, double startSeconds) {
  // Stored before the fetch, because its answer may come at once, inside this call, and needs
  // both.
  rate_ = rate;
  start_ = startSeconds;
  if (!isPlayableAddress(location) || !parts_.fetch || !parts_.makePlayer) {
    fail();
    return;
  }
  std::weak_ptr<MVVoiceCachedAudio*> weak = self_;
  parts_.fetch(location, [weak](std::optional<std::filesystem::path> file) {
    if (const auto self = weak.lock()) (*self)->fetched(file);
  });
}

void MVVoiceCachedAudio::fetched(const std::optional<std::filesystem::path>& file) {
  // Ignores a second answer, so one player at most is made.
  if (released_ || player_ || failed_) return;
  if (!file) {
    fail();
    return;
  }
  player_ = parts_.makePlayer();
  player_->setOnEvent([this](const platform::audio::AudioEvent& event) {
    // The inner player is released (and silent) before this object goes.
    if (std::holds_alternative<platform::audio::PlaybackFailed>(event)) {
      fail();
    } else if (handler_) {
      handler_(event);
    }
  });
  // A seek made while waiting wins over the start: load at 3, seek to 10, and the file opens at
  // 10.
  player_->load(file->string(), rate_, pendingSeek_.value_or(start_));
  if (wantsPlay_) player_->play();
}

void MVVoiceCachedAudio::fail() {
  // Failures of the address, the fetch and the inner player all meet here, and the flag lets one
  // report through.
  if (failed_ || released_) return;
  failed_ = true;
  if (handler_) handler_(platform::audio::PlaybackFailed{});
}

void MVVoiceCachedAudio::play() {
  wantsPlay_ = true;
  if (player_) player_->play();
}

void MVVoiceCachedAudio::pause() {
  wantsPlay_ = false;
  if (player_) player_->pause();
}

void MVVoiceCachedAudio::seek(double seconds) {
  if (player_) {
    player_->seek(seconds);
  } else {
    pendingSeek_ = seconds;
  }
}

void MVVoiceCachedAudio::setRate(float rate) {
  rate_ = rate;
  if (player_) player_->setRate(rate);
}

double MVVoiceCachedAudio::position() const {
  if (player_) return player_->position();
  // With no player yet, answers with the place playback will start from, never below 0.
  return std::max(0.0, pendingSeek_.value_or(start_));
}

void MVVoiceCachedAudio::release() {
  // Set first, so that a failure raised while the inner player is being released is not reported.
  released_ = true;
  self_.reset();
  if (player_) {
    player_->release();
    player_.reset();
  }
  handler_ = {};
}

}  // namespace MarvaneChat
