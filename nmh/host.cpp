#include "nmh/host.hpp"

#include <utility>

#include "lib/browsers/native_framing.hpp"
#include "lib/browsers/record_files.hpp"
#include "lib/ipc/notifications.hpp"
#include "platform/fs/fs_error.hpp"

namespace nmh {

namespace NativeFraming = MacBrowsers::NativeFraming;
using MacIPC::BrowserNudge;

Host::Host(MacBrowsers::HostCaller caller, MacBrowsers::MarvaneExtension extension, Parts parts)
    : session_(std::move(caller), std::move(extension)), parts_(std::move(parts)) {}

void Host::received(platform::ByteView bytes) {
  if (ended_) return;
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  std::vector<platform::Bytes> messages;
  try {
    messages = NativeFraming::unframe(buffer_);
  } catch (const NativeFraming::FramingError&) {
    // No frame can be found after a bad header, so the connection is over.
    close();
    return;
  }
  for (const auto& message : messages) {
    handle(message);
    if (ended_) return;
  }
}

void Host::inputEnded() {
  if (!ended_) close();
}

void Host::handle(const platform::Bytes& message) {
  if (parts_.tabAnswers && parts_.tabAnswers(message)) return;
  const platform::Date now = parts_.clock.now();
  const auto policy = this->policy();
  const auto doors = parts_.files.readDoors();
  const auto today = parts_.files.readToday();
  auto step = session_.handle(message, now,
                              {.policy = policy ? &*policy : nullptr,
                               .group = std::nullopt,
                               .doors = doors ? &*doors : nullptr,
                               .today = today ? &*today : nullptr},
                              parts_.calendar);
  const bool delivered = send(step.replies);
  if (step.record) storeBeat(*step.record);
  if (step.request) storeRequest(*step.request);
  if (step.usage) storeUsage(*step.usage);
  if (step.exit) {
    ended_ = true;
  } else if (!delivered) {
    close();
  }
}

bool Host::send(const std::vector<platform::Bytes>& messages) {
  for (const auto& message : messages) {
    if (!parts_.output.write(NativeFraming::frame(message))) return false;
  }
  return true;
}

void Host::close() {
  ended_ = true;
  if (const auto last = session_.closed(parts_.clock.now())) storeBeat(*last);
}

void Host::pushPolicy() {
  if (ended_) return;
  const auto policy = this->policy();
  if (!send(session_.policyChanged(policy ? &*policy : nullptr, parts_.clock.now()))) close();
}

void Host::pushDoors() {
  if (ended_) return;
  const auto doors = parts_.files.readDoors();
  if (!send(session_.doorsChanged(doors ? &*doors : nullptr))) close();
}

void Host::pushToday() {
  if (ended_) return;
  const auto today = parts_.files.readToday();
  if (!send(session_.todayChanged(today ? &*today : nullptr))) close();
}

std::optional<MacPolicy::PolicyDocument> Host::policy() const {
  return parts_.files.readPolicy(parts_.attributes);
}

namespace {

// How one write of a record file went.
enum class Write { written, refused, failed };

// Runs one writer: `written` or `refused` as it answers (a record that does
// not encode, or whose name would leave its folder, is refused before the
// file system is asked), `failed` when the file system failed.
template <class Writer>
Write attempt(const Writer& writer) {
  try {
    return writer() ? Write::written : Write::refused;
  } catch (const platform::fs::FsError&) {
    return Write::failed;
  }
}

}  // namespace

// A beat that could not be stored is not remembered as told, so the next
// beat of the same state is written and announced again.
void Host::storeBeat(const MacBrowsers::NativeMessage::Beat& beat) {
  const auto name = session_.fileName();
  if (!name) return;
  const auto write =
      attempt([&] { return MacBrowsers::RecordFiles::writeBeat(parts_.files.beats, *name, beat); });
  if (write != Write::written) return;
  const auto notice = BeatNotice::of(beat);
  if (!needsTelling(lastTold_, notice)) return;
  lastTold_ = notice;
  MacIPC::post(parts_.notifier, BrowserNudge::beat);
}

// Requests and usage records are announced after every write, even one the file system failed:
// the agent reads the whole folder at each notification. Only a record refused before any
// write (one that does not encode, or whose name would leave its folder) goes unannounced.
void Host::storeRequest(const MacBrowsers::HostRequest& request) {
  const auto write = attempt([&] {
    return MacBrowsers::RecordFiles::writeRequest(parts_.files.requests, request).has_value();
  });
  if (write != Write::refused) {
    MacIPC::post(parts_.notifier, BrowserNudge::requests);
  }
}

void Host::storeUsage(const MacBrowsers::SiteUsage& usage) {
  const auto write = attempt(
      [&] { return MacBrowsers::RecordFiles::writeUsage(parts_.files.usage, usage).has_value(); });
  if (write != Write::refused) {
    MacIPC::post(parts_.notifier, BrowserNudge::usage);
  }
}

}  // namespace nmh
