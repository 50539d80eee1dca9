#pragma once

// Notices through the desktop's notification server (org.freedesktop.Notifications on the user's
// session bus). The server knows notices by numbers of its own; this class keeps, per request
// identifier, the number and category of the notice it stands for, so that a newer notice with
// the same identifier replaces the older one (the server keeps its number) and the server's
// ActionInvoked and NotificationClosed signals come back as answers to our requests. Signals
// about notices of other applications are not ours and are ignored.
//
// Notices may be shown when a server answers GetServerInformation. The server has no threads
// and no foreground actions: the thread identifier and an action's foreground flag stay with the
// caller. The interruption level becomes the notice's urgency (passive low, critical critical,
// else normal); a notice without sound asks the server to stay silent.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log/logger.hpp"
#include "platform/notices/notice_center.hpp"
#include "platform/queue/relay.hpp"

namespace platform::notices {

class DesktopNoticeCenter final : public NoticeCenter {
 public:
  struct Options {
    // The bus to use: empty for the user's session bus, else a D-Bus address ("unix:path=...").
    std::string busAddress = {};
    // How the notices name their application.
    std::string appName = "Marvane";
    std::string appIcon = {};
    // The application's desktop entry (without ".desktop"), which servers use for its icon and
    // its settings; empty for none.
    std::string desktopEntry = {};
  };

  // Answers, closings and completions run on `queue`, which must outlive stop().
  DesktopNoticeCenter(Logger logger, Executor& queue, Options options);
  ~DesktopNoticeCenter() override;

  DesktopNoticeCenter(const DesktopNoticeCenter&) = delete;
  DesktopNoticeCenter& operator=(const DesktopNoticeCenter&) = delete;

  void setCategories(std::vector<NoticeCategory> categories) override;
  bool start(Handlers handlers) override;
  void stop() override;
  void authorization(AuthorizationDone done) override;
  void add(NoticeRequest request, AddDone done) override;

 private:
  class Bus;
  // Runs a completion on the queue unless stopped.
  void complete(std::function<void()> task);

  Logger logger_;
  Options options_;
  Relay<std::function<void()>> completions_;
  mutable std::mutex mutex_;
  std::map<std::string, NoticeCategory> categories_;
  std::unique_ptr<Bus> bus_;
};

}  // namespace platform::notices
