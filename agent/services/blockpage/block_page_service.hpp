#pragma once

// The block page service as the agent's start-up makes it, once, in this order: the notice's
// category; the block page server with its page and actions (listening at once only while block
// pages are on); the tab channel to the browsers' native hosts; the browser watcher; the
// redirector, handed the server and the watcher's arming; the watcher's retries; and the block
// notice listener, whose events go to the redirector first.
//
//   BlockPageService service({.main = mainQueue, .clock = clock, ...});
//   service.start();
//   service.handleBlock(event);   // what the listener does with each event (tests call it too)

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/core/app_language.hpp"
#include "agent/kit/design/tokens/kit_bundle.hpp"
#include "agent/services/blockpage/block_notice_listener.hpp"
#include "agent/services/blockpage/block_page_redirector.hpp"
#include "agent/services/blockpage/block_page_server.hpp"
#include "agent/services/blockpage/browser_watcher.hpp"
#include "agent/services/blockpage/tab_channel.hpp"
#include "platform/clock/clock.hpp"
#include "platform/desktop/windows.hpp"
#include "platform/log/log_sink.hpp"
#include "platform/notices/notice_center.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/xpc/connection.hpp"

namespace MarvaneBlockPage {

class BlockPageService {
 public:
  struct Seams {
    // The agent's main thread, where the watcher lives and the main application is opened. It
    // outlives the service, or is stopped before the service goes: its tasks reach the service.
    platform::Executor& main;
    const platform::Clock& clock;
    std::shared_ptr<platform::LogSink> log;
    // The agent's bundle identifier less ".agent" ("in.corvella.marvane.mac").
    std::string bundlePrefix;
    std::function<std::filesystem::path()> sharedFolder;
    const MarvaneCore::AppLanguage& language;
    MarvaneDesign::KitBundle kit;
    // "blockPage.on" of the agent's defaults, read each time.
    std::function<bool()> isOn;
    std::function<void()> openMainApp;
    // Notices and the extension's service; without a connector no subscription is made.
    platform::notices::NoticeCenter& notices;
    platform::xpc::Connector* connector;
    std::function<std::optional<std::string>()> teamID;
    std::function<std::vector<std::string>(const MacIPC::IPCNames&)> candidates;
    std::function<bool()> isQuiet;
    // The local day key ("2026-12-19") a notice is counted in.
    std::function<std::string(platform::Date)> dayKey;
    // The desktop's windows, for the watcher and the frontmost browser; none without a desktop.
    platform::desktop::Windows* windows;
    // Who opened each of the server's connections, and the agent's user, the only one served.
    std::shared_ptr<platform::net::ConnectionOwners> connectionOwners;
    uid_t user;
    // The server's first port; tests pass a free one.
    std::uint16_t preferredPort = BlockPageServer::kPreferredPort;
  };

  explicit BlockPageService(Seams parts);
  ~BlockPageService();
  BlockPageService(const BlockPageService&) = delete;
  BlockPageService& operator=(const BlockPageService&) = delete;

  void start();
  // One block event, as the listener hands it over.
  void handleBlock(const MacIPC::IPCMessage::BlockEvent& event);

  BlockPageServer& server() { return *server_; }
  TabChannel& channel() { return *channel_; }

 private:
  std::optional<BrowserTabs::Browser> frontmostBrowser();
  std::optional<BrowserWatcher::Front> frontmost();

  class Mover;

  Seams parts_;
  platform::Logger blockpageLog_;
  std::unique_ptr<BlockPageServer> server_;
  std::unique_ptr<TabChannel> channel_;
  std::unique_ptr<Mover> mover_;
  std::unique_ptr<BrowserWatcher> watcher_;
  platform::SerialQueue redirectQueue_{"in.corvella.marvane.blockpage.redirect"};
  std::unique_ptr<BlockPageRedirector> redirector_;
  std::shared_ptr<BlockNoticeListener> listener_;
};

}  // namespace MarvaneBlockPage
