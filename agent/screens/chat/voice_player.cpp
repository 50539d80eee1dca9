/*
 * Turns requests from the views, the desktop controls and the audio backend into events for
 * machine_, and carries out the commands it answers with. send() takes those events in: it queues,
 * handles and performs them one by one, then publishes the now-playing entry. machine_.current is
 * the machine's note, while loaded_ and backend_ tell what audio exists, and the two can differ
 * for a while. Seeks, scrubs and speed changes also act on the backend directly. Places and
 * lengths outlast a backend, so a note can be loaded again from where it was left.
 */
#include "agent/screens/chat/voice_player.hpp"

#include <algorithm>
#include <cmath>

#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/json/json.hpp"

namespace MarvaneChat {
namespace {

using platform::audio::AudioEvent;
using platform::media_controls::NowPlaying;
using platform::media_controls::Remote;

// A length or known duration the player can use: finite and above 0.
std::optional<double> usableLength(std::optional<double> seconds) {
  if (seconds && std::isfinite(*seconds) && *seconds > 0) return seconds;
  return std::nullopt;
}

// A position the player may store or seek to: finite, never below 0.
double usablePosition(double seconds) {
  // Infinity and NaN go to 0 and not to the cap.
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return std::min(seconds, kMostVoiceSeconds);
}

double clampFraction(double fraction) {
  // Written as a negated test so that NaN, for which fraction > 0 is false, also becomes 0.
  if (!(fraction > 0)) return 0;
  return std::min(fraction, 1.0);
}

MVVoiceTimeControl timeControlOf(platform::audio::TimeControl control) {
  switch (control) {
    case platform::audio::TimeControl::paused:
      return MVVoiceTimeControl::paused;
    case platform::audio::TimeControl::waiting:
      return MVVoiceTimeControl::waiting;
    case platform::audio::TimeControl::playing:
      return MVVoiceTimeControl::playing;
  }
  return MVVoiceTimeControl::paused;
}

// The player's place for a position kept on leaving a note: only past the first half second.
constexpr double kVoiceKeptPlaceFrom = 0.5;

}  // namespace

MVVoicePlayer::MVVoicePlayer(MVVoicePlayerParts parts)
    : parts_(std::move(parts)), self_(std::make_shared<MVVoicePlayer*>(this)) {
  if (parts_.defaults != nullptr) {
    speed_ = speedFromStored(parts_.defaults->number(kSpeedKey).value_or(0));
    played_ = MVVoicePlayedList(
        parts_.defaults->stringList(kPlayedKey).value_or(std::vector<std::string>{}),
        MVVoicePlayedList::defaultCap);
  }
  std::weak_ptr<MVVoicePlayer*> weak = self_;
  parts_.system.setOnRemote([weak](const Remote& remote) {
    if (const auto self = weak.lock()) (*self)->handleRemote(remote);
  });
}

MVVoicePlayer::~MVVoicePlayer() {
  // self_ goes first so that a callback arriving while the handlers are being cleared fails to
  // lock. Stopped is not sent from here; an owner that wants the note released calls stop()
  // beforehand.
  self_.reset();
  parts_.system.setOnRemote({});
  if (backend_) backend_->setOnEvent({});
}

std::string MVVoicePlayer::playedKey(const std::string& url) {
  return platform::crypto::toHex(platform::crypto::sha256(platform::toBytes(url)));
}

// A backend may raise an event while a command is running on it. That nested call queues the event
// and returns, so the remaining commands of the current event finish before the machine sees the
// next one.
void MVVoicePlayer::send(const MVVoiceEventValue& event) {
  queued_.push_back(event);
  if (handling_) return;
  handling_ = true;
  while (!queued_.empty()) {
    const MVVoiceEventValue next = queued_.front();
    queued_.erase(queued_.begin());
    const MVVoiceMachine before = machine_;
    const auto commands = machine_.handle(next);
    // Observers hear of the new state before the commands run, so backend_ and loaded_ may still
    // belong to the previous note at this point.
    if (machine_ != before) notifyChanged();
    perform(commands);
  }
  handling_ = false;
  publishNowPlaying();
}

void MVVoicePlayer::toggle(const std::string& url, std::optional<double> known) {
  // The length goes in before the event so that the now-playing entry published by send() can
  // carry it.
  rememberLength(url, known);
  send(MVVoiceEvent::Asked{url});
}

bool MVVoicePlayer::toggleCurrent() {
  if (!machine_.current) return false;
  send(MVVoiceEvent::Asked{*machine_.current});
  return true;
}

void MVVoicePlayer::stop() { send(MVVoiceEvent::Stopped{}); }

void MVVoicePlayer::perform(const std::vector<MVVoiceCommandValue>& commands) {
  for (const auto& command : commands) perform(command);
}

void MVVoicePlayer::perform(const MVVoiceCommandValue& command) {
  if (const auto* c = std::get_if<MVVoiceCommand::Load>(&command)) {
    load(c->url);
  } else if (const auto* c = std::get_if<MVVoiceCommand::ForgetPlace>(&command)) {
    forgetPlace(c->url);
  } else if (const auto* c = std::get_if<MVVoiceCommand::Rebuild>(&command)) {
    rebuild(c->url);
  } else if (const auto* c = std::get_if<MVVoiceCommand::MarkPlayed>(&command)) {
    markPlayed(c->url);
  } else if (std::holds_alternative<MVVoiceCommand::Play>(command)) {
    parts_.system.activate();
    if (backend_) backend_->play();
  } else if (std::holds_alternative<MVVoiceCommand::Pause>(command)) {
    pauseLoaded();
  } else if (std::holds_alternative<MVVoiceCommand::Release>(command)) {
    release();
  }
}

void MVVoicePlayer::load(const std::string& url) {
  // unload() rather than release(): the old note's place is kept, and the controls are not
  // deactivated between two notes.
  unload();
  parts_.system.activate();
  install(url);
  const double start = places_.find(url).value_or(0);
  backend_->load(url, static_cast<float>(speedRate(speed_)), start);
  backend_->play();
}

void MVVoicePlayer::rebuild(const std::string& url) {
  // Read before the old backend is dropped, since elapsed() asks it. Nothing here calls play(), so
  // the fresh backend waits at this position; at 0.3 seconds it is loaded at 0.3 although
  // keepPlaceAbove() forgets the place.
  const double position = elapsed(url);
  if (backend_) {
    backend_->release();
    backend_.reset();
  }
  loaded_.reset();
  parts_.system.deactivate();
  install(url);
  keepPlaceAbove(url, position);
  backend_->load(url, static_cast<float>(speedRate(speed_)), position);
}

void MVVoicePlayer::install(const std::string& url) {
  backend_ = parts_.makeBackend();
  std::weak_ptr<MVVoicePlayer*> weak = self_;
  // Kept for comparison and not dereferenced: an event from a backend that has since been replaced
  // no longer matches backend_ and is dropped.
  const platform::audio::AudioPlayer* mine = backend_.get();
  backend_->setOnEvent([weak, mine](const AudioEvent& event) {
    const auto self = weak.lock();
    if (self && (*self)->backend_.get() == mine) (*self)->handleBackend(event);
  });
  loaded_ = url;
}

void MVVoicePlayer::pauseLoaded() {
  // Unlike unload(), a pause stores the position however small, so pausing at 0.2 seconds keeps
  // 0.2.
  if (loaded_ && backend_) setPlace(*loaded_, usablePosition(backend_->position()));
  if (backend_) backend_->pause();
}

void MVVoicePlayer::release() {
  unload();
  // unload() has cleared loaded_, so the publishNowPlaying() that ends send() returns early and
  // does not bring the entry back.
  parts_.system.nowPlaying(std::nullopt);
  parts_.system.deactivate();
}

void MVVoicePlayer::unload() {
  if (loaded_ && backend_) {
    // The position has to be read while the backend exists, and stored while loaded_ is set,
    // because holding() looks at it.
    const double p = usablePosition(backend_->position());
    if (p > kVoiceKeptPlaceFrom) setPlace(*loaded_, p);
  }
  if (backend_) {
    backend_->release();
    backend_.reset();
  }
  loaded_.reset();
}

void MVVoicePlayer::publishNowPlaying() {
  const auto& current = machine_.current;
  if (!current || current != loaded_ || !backend_) return;
  const double rate = speedRate(speed_);
  // A paused or loading note reports rate 0 with the chosen speed as defaultRate; at 1.5 that is 0
  // and 1.5, and 1.5 for both once playing.
  parts_.system.nowPlaying(NowPlaying{
      .length = lengths_.find(*current),
      .elapsed = elapsed(*current),
      .rate = machine_.phase == MVVoicePhase::playing ? rate : 0,
      .defaultRate = rate,
  });
}

void MVVoicePlayer::markPlayed(const std::string& url) {
  if (!played_.insert(playedKey(url))) return;
  notifyChanged();
  if (parts_.defaults != nullptr) {
    parts_.defaults->set(kPlayedKey, platform::json::Json(played_.keys));
  }
}

std::optional<std::string> MVVoicePlayer::holding() const {
  return loaded_ ? loaded_ : machine_.current;
}

void MVVoicePlayer::setPlace(const std::string& url, double seconds) {
  if (places_.set(url, usablePosition(seconds), holding())) notifyChanged();
}

void MVVoicePlayer::forgetPlace(const std::string& url) {
  if (places_.erase(url)) notifyChanged();
}

void MVVoicePlayer::keepPlaceAbove(const std::string& url, double seconds) {
  if (seconds > kVoiceKeptPlaceFrom) {
    setPlace(url, seconds);
  } else {
    forgetPlace(url);
  }
}

void MVVoicePlayer::setScrub(std::optional<MVVoiceScrub> scrub) {
  if (scrub_ == scrub) return;
  scrub_ = std::move(scrub);
  notifyChanged();
}

bool MVVoicePlayer::isRunning(const std::string& url) const {
  return machine_.current == url &&
         (machine_.phase == MVVoicePhase::loading || machine_.phase == MVVoicePhase::playing);
}

bool MVVoicePlayer::hasProgress(const std::string& url) const {
  return (machine_.current == url && !isFailed(url)) || places_.find(url).has_value();
}

double MVVoicePlayer::elapsed(const std::string& url) const {
  if (loaded_ == url && backend_) return usablePosition(backend_->position());
  return places_.find(url).value_or(0);
}

std::optional<double> MVVoicePlayer::length(const std::string& url,
                                            std::optional<double> known) const {
  if (const auto given = usableLength(known)) return given;
  return lengths_.find(url);
}

void MVVoicePlayer::rememberLength(const std::string& url, std::optional<double> known) {
  const auto given = usableLength(known);
  // A caller's length does not replace a stored one, but the backend's does: after 12 and then a
  // reported 12.4, a later 12 from a view leaves 12.4.
  if (!given || lengths_.find(url)) return;
  if (lengths_.set(url, *given, holding())) notifyChanged();
}

// Seeks the loaded note's backend and keeps the target as its place; false when the note is
// not loaded.
bool MVVoicePlayer::seeksLoaded(const std::string& url, double target) {
  if (loaded_ != url || !backend_) return false;
  backend_->seek(target);
  setPlace(url, target);
  return true;
}

void MVVoicePlayer::skip(const std::string& url, std::optional<double> known, double seconds) {
  // At 10 seconds of a known 12, skipping 15 gives 25 and then 12, while skipping -15 gives 0. A
  // note that is not loaded has its place changed and is not started.
  double target = usablePosition(elapsed(url) + (std::isfinite(seconds) ? seconds : 0));
  if (const auto length = usableLength(known)) target = std::min(target, *length);
  if (seeksLoaded(url, target)) {
    publishNowPlaying();
  } else {
    keepPlaceAbove(url, target);
  }
}

void MVVoicePlayer::seek(const std::string& url, std::optional<double> known, double fraction) {
  rememberLength(url, known);
  const auto length = usableLength(known);
  // Without a length a fraction gives no time to seek to, so this becomes a plain request for the
  // note.
  if (!length) {
    send(MVVoiceEvent::Asked{url});
    return;
  }
  const double target = clampFraction(fraction) * *length;
  if (seeksLoaded(url, target)) {
    // A running note is not asked again, since Asked is also what handleRemote() sends to pause
    // one.
    if (!isRunning(url)) send(MVVoiceEvent::Asked{url});
    publishNowPlaying();
  } else {
    // Stored before the event, because load() reads its start from places_.
    setPlace(url, target);
    send(MVVoiceEvent::Asked{url});
  }
}

void MVVoicePlayer::beginScrub(const std::string& url, double fraction) {
  // Taken before the pause, which the backend may report back as a Control event that changes the
  // phase.
  const bool wasPlaying = isRunning(url);
  if (wasPlaying && backend_) backend_->pause();
  setScrub(MVVoiceScrub{.url = url, .fraction = clampFraction(fraction), .wasPlaying = wasPlaying});
}

void MVVoicePlayer::moveScrub(double fraction) {
  if (!scrub_) return;
  MVVoiceScrub moved = *scrub_;
  moved.fraction = clampFraction(fraction);
  setScrub(moved);
}

void MVVoicePlayer::resume() {
  parts_.system.activate();
  if (backend_) backend_->play();
}

void MVVoicePlayer::cancelScrub() {
  if (!scrub_) return;
  // The copy outlives setScrub(), which clears scrub_. moveScrub() does not seek, so playback goes
  // on from where it paused.
  const MVVoiceScrub s = *scrub_;
  setScrub(std::nullopt);
  if (s.wasPlaying) resume();
}

void MVVoicePlayer::endScrub(std::optional<double> known) {
  if (!scrub_) return;
  const MVVoiceScrub s = *scrub_;
  setScrub(std::nullopt);
  const auto length = usableLength(known);
  if (!length) {
    if (s.wasPlaying) resume();
    return;
  }
  // The fraction was clamped when stored, so with 12 seconds and 0.5 the target is 6 and stays
  // within the note. Seeking comes before resuming so that playback starts from the new position.
  const double target = *length * s.fraction;
  if (seeksLoaded(s.url, target)) {
    if (s.wasPlaying) resume();
    publishNowPlaying();
  } else {
    keepPlaceAbove(s.url, target);
  }
}

void MVVoicePlayer::cycleSpeed() {
  speed_ = nextSpeed(speed_);
  notifyChanged();
  const double rate = speedRate(speed_);
  if (parts_.defaults != nullptr) parts_.defaults->set(kSpeedKey, platform::json::Json(rate));
  if (backend_) backend_->setRate(static_cast<float>(rate));
  publishNowPlaying();
}

void MVVoicePlayer::handleRemote(const Remote& remote) {
  if (!machine_.current) return;
  const std::string current = *machine_.current;
  switch (remote.kind) {
    case Remote::Kind::play:
      // Play and pause both map to Asked, so isRunning() decides whether sending it would do what
      // was pressed.
      if (!isRunning(current)) send(MVVoiceEvent::Asked{current});
      return;
    case Remote::Kind::pause:
      if (isRunning(current)) send(MVVoiceEvent::Asked{current});
      return;
    case Remote::Kind::toggle:
      send(MVVoiceEvent::Asked{current});
      return;
    case Remote::Kind::seek: {
      const double target = usablePosition(remote.seconds);
      if (backend_) backend_->seek(target);
      setPlace(current, target);
      publishNowPlaying();
      return;
    }
  }
}

void MVVoicePlayer::handleBackend(const AudioEvent& event) {
  if (const auto* c = std::get_if<platform::audio::ControlChanged>(&event)) {
    send(MVVoiceEvent::Control{timeControlOf(c->control)});
  } else if (const auto* l = std::get_if<platform::audio::LengthKnown>(&event)) {
    const auto given = usableLength(l->seconds);
    // A repeated length stops here, so observers and the controls are not told of it again.
    if (!loaded_ || !given || lengths_.find(*loaded_) == given) return;
    if (lengths_.set(*loaded_, *given, holding())) notifyChanged();
    publishNowPlaying();
  } else if (std::holds_alternative<platform::audio::PlaybackFailed>(event)) {
    send(MVVoiceEvent::Failed{});
  } else if (std::holds_alternative<platform::audio::PlaybackEnded>(event)) {
    send(MVVoiceEvent::Ended{});
  }
}

}  // namespace MarvaneChat
