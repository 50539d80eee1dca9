#include "lib/browsers/host_session.hpp"

#include <algorithm>

#include "lib/browsers/native_message.hpp"
#include "lib/browsers/whole_milliseconds.hpp"
#include "platform/text/unicode.hpp"

namespace MacBrowsers {

namespace {

using NativeMessage::Beat;
using NativeMessage::Incoming;
using platform::Bytes;

constexpr std::size_t kLongestProfile = 40;
constexpr std::size_t kLongestVersion = 24;
constexpr std::size_t kLongestBlockKind = 30;

bool isProfileCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool isBlockKindCharacter(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }

// A profile name the host takes: 1 to 40 of a-z, 0-9 and "-". It becomes
// part of file names, so nothing else gets through.
std::string profileOf(const std::optional<std::string>& profile) {
  if (profile && !profile->empty() && profile->size() <= kLongestProfile &&
      std::all_of(profile->begin(), profile->end(), isProfileCharacter)) {
    return *profile;
  }
  return std::string(HostSession::defaultProfile);
}

bool isCountedBlock(const std::optional<std::string>& kind) {
  return kind && !kind->empty() && kind->size() <= kLongestBlockKind &&
         std::all_of(kind->begin(), kind->end(), isBlockKindCharacter) &&
         NativeMessage::adultKinds().contains(*kind);
}

bool isKnownState(const std::string& state) {
  return state == "on" || state == "off" || state == "paused";
}

// The end of the Uninstall lock while it lies ahead of now.
std::optional<std::int64_t> lockEnd(const MacPolicy::PolicyDocument& policy, platform::Date now) {
  const auto& until = policy.locks.uninstallUntil;
  if (!until || *until <= now) return std::nullopt;
  return roundedMilliseconds(*until);
}

// Refreshes what every message may report about the extension.
void refresh(Beat& beat, const Incoming& message, platform::Date now) {
  beat.at = now;
  beat.closedAt.reset();
  if (message.version)
    beat.extensionVersion = platform::text::prefix(*message.version, kLongestVersion);
  if (message.incognitoAllowed) beat.incognitoAllowed = message.incognitoAllowed;
  if (message.siteAccess) beat.siteAccess = message.siteAccess;
  if (message.rulesVersion) beat.rulesVersion = message.rulesVersion;
  if (message.state && isKnownState(*message.state)) beat.state = message.state;
}

std::string profileOrDefault(const Beat& beat) {
  return beat.profile.value_or(std::string(HostSession::defaultProfile));
}

}  // namespace

HostSession::HostSession(HostCaller caller, MarvaneExtension extension)
    : caller_(std::move(caller)), extension_(std::move(extension)) {}

std::optional<std::string> HostSession::fileName() const {
  if (!beat_) return std::nullopt;
  return beat_->browser + "." + profileOrDefault(*beat_) + ".json";
}

HostSession::Step HostSession::handle(platform::ByteView data, platform::Date now,
                                      const Inputs& inputs, const platform::Calendar& calendar) {
  Step step;
  // Someone else's extension is not spoken to; a caller without an id is.
  if (caller_.extensionID && !caller_.isMarvane(extension_)) {
    step.exit = true;
    return step;
  }
  const auto message = Incoming::decode(data);
  if (!message || message->v < 1) return step;

  Beat beat = workingBeat(*message, now);
  if (message->type == Incoming::Kind::hello) {
    beat.browser = browserName(*message);
    beat.profile = profileOf(message->profile);
  }
  refresh(beat, *message, now);
  act(step, *message, beat, inputs, now, calendar);
  beat_ = beat;
  step.record = std::move(beat);
  return step;
}

std::string HostSession::browserName(const Incoming& message) const {
  if (caller_.browser) return std::string(platform::rawValue(*caller_.browser));
  if (message.browser) {
    const std::string lower = platform::text::lowercased(*message.browser);
    if (lockedBrowser(lower)) return lower;
  }
  return "other";
}

Beat HostSession::workingBeat(const Incoming& message, platform::Date now) const {
  if (beat_) return *beat_;
  Beat beat;
  beat.browser = browserName(message);
  beat.at = now;
  beat.profile = std::string(defaultProfile);
  return beat;
}

void HostSession::act(Step& step, const Incoming& message, Beat& beat, const Inputs& inputs,
                      platform::Date now, const platform::Calendar& calendar) {
  switch (message.type) {
    case Incoming::Kind::hello:
      greet(step, inputs, beat, now, Force::yes);
      return;
    case Incoming::Kind::beat:
      greet(step, inputs, beat, now, Force::no);
      return;
    case Incoming::Kind::blocked:
      if (isCountedBlock(message.kind)) {
        beat.blockedSinceLaunch += 1;
        beat.lastBlocked = message.kind;
        beat.lastBlockedAt = now;
      }
      return;
    case Incoming::Kind::bye:
      step.exit = true;
      return;
    case Incoming::Kind::adopt:
    case Incoming::Kind::add:
    case Incoming::Kind::open:
      step.request = HostRequest::make(message, beat.browser, profileOrDefault(beat), now);
      if (step.request && message.type == Incoming::Kind::adopt) {
        step.replies.push_back(NativeMessage::encode(NativeMessage::Adopted{}));
      }
      return;
    case Incoming::Kind::usage:
      // A refused report takes no number, so a session's numbers have no gaps.
      step.usage = SiteUsage::make({message.day, message.host, message.seconds},
                                   {.browser = beat.browser,
                                    .profile = profileOrDefault(beat),
                                    .policy = inputs.policy,
                                    .now = now,
                                    .seq = usageCount_},
                                   calendar);
      if (step.usage) usageCount_ += 1;
      return;
  }
}

void HostSession::greet(Step& step, const Inputs& inputs, const Beat& beat, platform::Date now,
                        Force force) {
  if (!greeted_) {
    greeted_ = true;
    std::optional<std::int64_t> version;
    if (inputs.policy) version = inputs.policy->version;
    step.replies.push_back(NativeMessage::encode(NativeMessage::Welcome{inputs.group, version}));
  }
  // In the order welcome, policy, lock, door, today.
  const auto append = [&](std::vector<Bytes> messages) {
    for (auto& message : messages) step.replies.push_back(std::move(message));
  };
  append(policyPush(inputs.policy, now, force));
  append(doorPush(inputs.doors, beat.browser, force));
  append(todayPush(inputs.today, force));
}

std::vector<Bytes> HostSession::policyPush(const MacPolicy::PolicyDocument* policy,
                                           platform::Date now, Force force) {
  std::vector<Bytes> out;
  if (!policy) return out;
  if (force == Force::yes || sentPolicyVersion_ != policy->version) {
    sentPolicyVersion_ = policy->version;
    out.push_back(NativeMessage::encode(NativeMessage::Policy(*policy)));
  }
  const auto end = lockEnd(*policy, now);
  if (force == Force::no && sentLock_ && *sentLock_ == end) return out;
  sentLock_ = end;
  out.push_back(NativeMessage::encode(NativeMessage::Lock{end}));
  return out;
}

std::vector<Bytes> HostSession::doorPush(const DoorFile* doors, std::string_view browser,
                                         Force force) {
  if (!doors || !lockedBrowser(browser)) return {};
  const bool open = doors->isOpen(browser);
  if (force == Force::no && sentDoor_ == open) return {};
  sentDoor_ = open;
  return {NativeMessage::encode(NativeMessage::Door{open})};
}

std::vector<Bytes> HostSession::todayPush(const SitesToday* today, Force force) {
  if (!today) return {};
  SitesToday shown = today->forBrowsers();
  if (force == Force::no && sentToday_ == shown) return {};
  auto message = NativeMessage::encode(NativeMessage::Today(shown));
  sentToday_ = std::move(shown);
  return {std::move(message)};
}

std::vector<Bytes> HostSession::policyChanged(const MacPolicy::PolicyDocument* policy,
                                              platform::Date now) {
  if (!greeted_) return {};
  return policyPush(policy, now, Force::no);
}

std::vector<Bytes> HostSession::doorsChanged(const DoorFile* doors) {
  if (!greeted_ || !beat_) return {};
  return doorPush(doors, beat_->browser, Force::no);
}

std::vector<Bytes> HostSession::todayChanged(const SitesToday* today) {
  if (!greeted_) return {};
  return todayPush(today, Force::no);
}

std::optional<Beat> HostSession::closed(platform::Date now) {
  if (!beat_) return std::nullopt;
  beat_->closedAt = now;
  return beat_;
}

}  // namespace MacBrowsers
