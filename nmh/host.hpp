#pragma once

// One native-messaging connection as the host carries it out around its
// session: bytes from the extension in, framed replies out, the session's
// beats, requests and usage stored in the shared folder and announced, and
// the pushes that follow a changed policy copy, doors file or today's usage.
//
//   Host host(caller, extension, {.files = files, .output = out, .notifier = n, ...});
//   host.received(chunk);          // every read of standard input
//   host.inputEnded();             // end of input or a failed read
//   host.pushPolicy();             // on the policy-copy notification
//   if (host.ended()) stop();      // after every call
//
// The host ends, leaving the session's beat marked closed, at the end of
// input, on a framing error and when its output is closed; it ends at once,
// without a closing beat, when the session asks to. Nothing is thrown:
// files that cannot be read count as absent and files that cannot be
// written are skipped.

#include <functional>
#include <optional>
#include <vector>

#include "lib/browsers/host_caller.hpp"
#include "lib/browsers/host_session.hpp"
#include "lib/browsers/marvane_extension.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "nmh/beat_notice.hpp"
#include "nmh/frame_output.hpp"
#include "nmh/host_files.hpp"
#include "platform/clock/clock.hpp"
#include "platform/core/bytes.hpp"
#include "platform/notify/notifier.hpp"
#include "platform/text/calendar.hpp"

namespace nmh {

class Host {
 public:
  // What the host works with; all borrowed, and they must outlive it.
  struct Parts {
    const HostFiles& files;
    FrameOutput& output;
    platform::notify::Notifier& notifier;  // the machine-wide notifications
    const platform::Clock& clock;
    platform::Calendar calendar;
    MacIPC::RootOwnedFile::AttributeReader attributes = MacIPC::RootOwnedFile::fileSystemAttributes;
    // Takes the extension's answers about tabs (the tab relay): true when the message was one,
    // and the session never sees it.
    std::function<bool(const platform::Bytes& message)> tabAnswers = {};
  };

  Host(MacBrowsers::HostCaller caller, MacBrowsers::MarvaneExtension extension, Parts parts);

  // Standard input gave these bytes: every message they complete is handled
  // in order. A declared length over the limit ends the host as the end of
  // input does, and nothing of that read is handled.
  void received(platform::ByteView bytes);
  // Standard input ended or failed: the closing beat, then the end.
  void inputEnded();

  // The pushes: what the session says changed goes to the extension.
  void pushPolicy();
  void pushDoors();
  void pushToday();

  bool ended() const { return ended_; }
  const MacBrowsers::HostSession& session() const { return session_; }

 private:
  void handle(const platform::Bytes& message);
  // False once the output is closed; the host then closes.
  bool send(const std::vector<platform::Bytes>& messages);
  void close();
  void storeBeat(const MacBrowsers::NativeMessage::Beat& beat);
  void storeRequest(const MacBrowsers::HostRequest& request);
  void storeUsage(const MacBrowsers::SiteUsage& usage);
  std::optional<MacPolicy::PolicyDocument> policy() const;

  MacBrowsers::HostSession session_;
  Parts parts_;
  platform::Bytes buffer_;
  std::optional<BeatNotice> lastTold_;
  bool ended_ = false;
};

}  // namespace nmh
