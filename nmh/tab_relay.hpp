#pragma once

// The host's part in moving a browser tab to the block page: a channel to the agent (its socket
// in the shared folder), over which the agent asks questions about this browser's tabs. Each
// question that passes its checks goes to the extension as a native message; each tab answer of
// the extension goes back to the agent, never to the host's session.
//
//   TabRelay relay({.channel = shared / "tab-channel", .browser = "chrome", .browserPid = parent,
//                   .loop = loop, .toExtension = [&](auto message) { return send(message); }});
//   relay.start();                              // connects now, and every 5 s while it cannot
//   if (relay.fromExtension(message)) return;   // a tab answer, passed on
//
// Both ends take only a peer of the same user. The channel is a convenience: when there is
// none, the host works as before.

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/bytes.hpp"
#include "platform/queue/executor.hpp"

namespace nmh {

class TabRelay {
 public:
  static constexpr double kRetrySeconds = 5;

  struct Parts {
    std::filesystem::path channel;
    // The LockedBrowser word of the browser that started the host.
    std::string browser;
    pid_t browserPid = 0;
    // The host's loop: questions reach the extension on it.
    platform::Executor& loop;
    // Sends one message to the extension; false when the output is closed.
    std::function<bool(platform::ByteView message)> toExtension;
  };

  explicit TabRelay(Parts parts);
  ~TabRelay();
  TabRelay(const TabRelay&) = delete;
  TabRelay& operator=(const TabRelay&) = delete;

  // On the loop.
  void start();
  // An extension's message, on the loop: true when it was a tab answer (passed to the agent
  // when it reads, dropped when not).
  bool fromExtension(platform::ByteView message);
  // Closes the channel and joins its reader. Idempotent.
  void stop();

  bool connected() const;

 private:
  void connect();
  void read(int fd);
  void lost(int fd);
  void question(const platform::Bytes& bytes);
  bool write(platform::ByteView message);

  Parts parts_;
  mutable std::mutex lock_;
  int fd_ = -1;
  bool stopped_ = false;
  std::thread reader_;
  platform::TimerHandle retry_;
};

}  // namespace nmh
