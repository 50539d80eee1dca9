#pragma once

// The protocol of one native-messaging connection. The host program owns one
// session, feeds it every unframed message with the current policy, doors
// file and site budgets, and carries out the returned step: it writes the
// replies to the extension in order, then stores the beat, the request and
// the usage record, and ends when `exit` is set.
//
//   HostSession session(HostCaller::identify(arguments, parentBundleID));
//   auto step = session.handle(message, now, {.policy = &policy, .doors = &doors}, calendar);
//
// The session remembers what it last sent: the first "hello" or "beat"
// gets the welcome and the full state, every "hello" the full state again,
// later beats and the change calls only what changed. It touches no file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/door_file.hpp"
#include "lib/browsers/host_caller.hpp"
#include "lib/browsers/host_request.hpp"
#include "lib/browsers/incoming_message.hpp"
#include "lib/browsers/native_beat.hpp"
#include "lib/browsers/site_usage.hpp"
#include "lib/browsers/sites_today.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MacBrowsers {

class HostSession {
 public:
  static constexpr std::string_view defaultProfile = "default";

  struct Step {
    std::vector<platform::Bytes> replies{};       // one JSON message each, in sending order
    std::optional<NativeMessage::Beat> record{};  // the beat file to store
    bool exit = false;                            // end the host after this step
    std::optional<HostRequest> request{};         // a request file to write
    std::optional<SiteUsage> usage{};             // a usage record to write
    bool operator==(const Step&) const = default;
  };

  // What the host read for this message; absent inputs are null.
  struct Inputs {
    const MacPolicy::PolicyDocument* policy = nullptr;
    std::optional<std::string> group{};  // copied into the welcome; the host passes none
    const DoorFile* doors = nullptr;
    const SitesToday* today = nullptr;
  };

  explicit HostSession(HostCaller caller, MarvaneExtension extension = {});

  const HostCaller& caller() const { return caller_; }
  const std::optional<NativeMessage::Beat>& beat() const { return beat_; }
  bool greeted() const { return greeted_; }
  std::optional<std::int64_t> sentPolicyVersion() const { return sentPolicyVersion_; }
  std::int64_t usageCount() const { return usageCount_; }

  // "<browser>.<profile>.json" of the current beat; none before the first
  // accepted message.
  std::optional<std::string> fileName() const;

  Step handle(platform::ByteView data, platform::Date now, const Inputs& inputs,
              const platform::Calendar& calendar);

  // The messages to push after an input changed; nothing before the greeting.
  std::vector<platform::Bytes> policyChanged(const MacPolicy::PolicyDocument* policy,
                                             platform::Date now);
  std::vector<platform::Bytes> doorsChanged(const DoorFile* doors);
  std::vector<platform::Bytes> todayChanged(const SitesToday* today);

  // The last beat, with `closedAt` now; none without a beat.
  std::optional<NativeMessage::Beat> closed(platform::Date now);

 private:
  enum class Force : bool { no, yes };

  std::string browserName(const NativeMessage::Incoming& message) const;
  NativeMessage::Beat workingBeat(const NativeMessage::Incoming& message, platform::Date now) const;
  void greet(Step& step, const Inputs& inputs, const NativeMessage::Beat& beat, platform::Date now,
             Force force);
  void act(Step& step, const NativeMessage::Incoming& message, NativeMessage::Beat& beat,
           const Inputs& inputs, platform::Date now, const platform::Calendar& calendar);

  std::vector<platform::Bytes> policyPush(const MacPolicy::PolicyDocument* policy,
                                          platform::Date now, Force force);
  std::vector<platform::Bytes> doorPush(const DoorFile* doors, std::string_view browser,
                                        Force force);
  std::vector<platform::Bytes> todayPush(const SitesToday* today, Force force);

  HostCaller caller_;
  MarvaneExtension extension_;
  std::optional<NativeMessage::Beat> beat_;
  bool greeted_ = false;
  std::optional<std::int64_t> sentPolicyVersion_;
  // Outer none: no lock message sent; inner none: the last one said "no lock".
  std::optional<std::optional<std::int64_t>> sentLock_;
  std::optional<bool> sentDoor_;
  std::optional<SitesToday> sentToday_;
  std::int64_t usageCount_ = 0;
};

}  // namespace MacBrowsers
