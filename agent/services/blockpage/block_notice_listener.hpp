#pragma once

// The agent's end of the block-event subscription with the network extension. It keeps one
// connection to the extension's service, exports the events call-back on it, subscribes, and
// hands every block event first to the redirector (onBlock) and then to the notice gate; when
// the gate says so it presents a notice. A connection whose subscription the extension has not
// confirmed within 3 seconds is dropped; a lost connection moves on to the next candidate name
// at once, and waits 30 seconds once every candidate was tried; when the extension restarts,
// the subscription is sent again on the same connection.
//
//   auto notices = BlockNoticeListener::make({.connector = connector, .timers = timers,
//       .teamID = teamID, .candidates = candidates, .bundlePrefix = "in.corvella.marvane.mac",
//       .isQuiet = quiet, .present = present, .onBlock = redirect, .dayKey = dayKey, .log = log});
//   notices->connect();

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "agent/core/app_language.hpp"
#include "agent/services/blockpage/block_notice.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/net_service.hpp"
#include "platform/log/logger.hpp"
#include "platform/notices/notice_center.hpp"
#include "platform/queue/executor.hpp"
#include "platform/xpc/connection.hpp"

namespace MarvaneBlockPage {

class BlockNoticeListener : public MacIPC::MarvaneNetEvents,
                            public std::enable_shared_from_this<BlockNoticeListener> {
 public:
  static constexpr double kConfirmSeconds = 3;
  static constexpr double kRoundWaitSeconds = 30;

  // Shows one notice; `untold` is the number of blocks left untold since the previous one.
  // `told` reports whether it reached the screen: nothing when it did, else why not.
  using NotShown = std::optional<std::string>;
  using Present =
      std::function<void(std::int64_t untold, std::function<void(NotShown whyNot)> told)>;

  struct Seams {
    platform::xpc::Connector& connector;
    // Runs the 3-second checks and the reconnects.
    platform::Executor& timers;
    // The agent's own signing team; nothing: the listener never connects.
    std::function<std::optional<std::string>()> teamID;
    // The candidate service names, the recorded one first; read anew at every connect.
    std::function<std::vector<std::string>(const MacIPC::IPCNames&)> candidates;
    std::string bundlePrefix;
    std::function<bool()> isQuiet;
    Present present;
    std::function<void(const MacIPC::IPCMessage::BlockEvent&)> onBlock;
    // The local day key ("2026-12-19") of a time; the user's current calendar's when empty.
    std::function<std::string(platform::Date)> dayKey;
    platform::Logger log;
  };

  static std::shared_ptr<BlockNoticeListener> make(Seams environment);

  static constexpr std::string_view kCategory = "in.corvella.marvane.block";
  static constexpr std::string_view kRequestPrefix = "in.corvella.marvane.block.";

  // Makes the notice's category, with its actions "ok" and "help", the only one of the centre.
  static void registerCategory(platform::notices::NoticeCenter& center,
                               const MarvaneCore::AppLanguage& language);
  // The notice: "Marvane" and "That one’s blocked. I’m on guard." in the app language.
  static platform::notices::NoticeContent noticeContent(const MarvaneCore::AppLanguage& language);
  // The function the start-up gives as `present`: logs the notice with its untold count and
  // adds it to the centre when notices are allowed, reporting whether it was shown.
  static Present showNotice(platform::notices::NoticeCenter& center,
                            const MarvaneCore::AppLanguage& language, platform::Logger log);

  // Opens a connection to the current candidate and subscribes on it.
  void connect();
  // The extension's call-back: one encoded block event. Bytes that do not decode are dropped.
  void blocked(platform::Bytes event) override;

  // For tests and the log: connections lost so far, and whether the current one is confirmed.
  std::int64_t attempt() const;
  bool confirmed() const;
  BlockNotice gate() const;

 private:
  explicit BlockNoticeListener(Seams environment);
  void subscribe();
  void confirm(bool answer, const std::shared_ptr<platform::xpc::Connection>& asked);
  void dropIfUnconfirmed(const std::shared_ptr<platform::xpc::Connection>& connection);
  void connectionLost(const platform::xpc::Connection* lost, std::size_t candidates);
  void notTold(const BlockNotice& before, platform::Date at, const std::string& why);

  Seams environment_;
  mutable std::mutex lock_;
  std::shared_ptr<platform::xpc::Connection> connection_;
  std::int64_t attempt_ = 0;
  bool confirmed_ = false;
  BlockNotice gate_;
};

}  // namespace MarvaneBlockPage
