#pragma once

// The agent's end of the tab messages: a socket in the shared folder ("tab-channel") to which
// each native host of a browser with our extension connects. A host says which browser it
// serves and that browser's process; the agent then asks it questions about the browser's tabs
// and waits up to 3 seconds for each answer.
//
//   TabChannel channel({.path = shared / "tab-channel", .log = log});
//   if (!channel.start()) log.error(...);
//   auto answer = channel.ask(Browser::chrome, TabMessage::FrontTab{});
//
// Only a peer of the agent's own user is taken, at most 16 at once; a peer that sends anything
// but a hello first, or a frame that does not read, is closed. Any thread may ask; asking blocks.

#include <sys/types.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "agent/services/blockpage/browser_tabs.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneBlockPage {

class TabChannel final : public BrowserTabs::TabAsker {
 public:
  static constexpr std::size_t kMostPeers = 16;

  struct Options {
    std::filesystem::path path;
    platform::Logger log;
    double answerSeconds = 3;
  };

  explicit TabChannel(Options options);
  // Closes every connection and the socket, and joins its threads.
  ~TabChannel() override;
  TabChannel(const TabChannel&) = delete;
  TabChannel& operator=(const TabChannel&) = delete;

  // Makes the socket (a stale socket of that name is replaced; anything else there is left
  // alone) and starts taking hosts. False when it cannot.
  bool start();
  void stop();

  bool running(BrowserTabs::Browser browser) override;
  std::optional<MacBrowsers::TabMessage::Answer> ask(
      BrowserTabs::Browser browser, MacBrowsers::TabMessage::Question question) override;
  std::optional<BrowserTabs::Browser> browserOf(pid_t pid) override;

  struct Peer;

 private:
  void acceptLoop();
  void serve(const std::shared_ptr<Peer>& peer);
  std::shared_ptr<Peer> peerFor(BrowserTabs::Browser browser);

  Options options_;
  int listener_ = -1;
  std::thread acceptor_;
  std::mutex lock_;
  std::condition_variable answered_;
  std::vector<std::shared_ptr<Peer>> peers_;
  std::map<std::int64_t, std::optional<MacBrowsers::TabMessage::Answer>> waiting_;
  std::int64_t nextID_ = 1;
  bool stopped_ = false;
};

}  // namespace MarvaneBlockPage
