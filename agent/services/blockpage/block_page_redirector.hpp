#pragma once

// Turns a block event into a browser tab that shows the block page. For blocks from a browser
// with one of the redirected reasons and a usable host, while block pages are on, it remembers
// the site, arms the browser watcher for ten minutes, and makes up to four attempts within about
// three seconds: the front tab of the frontmost browser first, then every tab of every running
// browser. While the watcher is armed, each change of the front browser tries its front tab
// again for every site remembered.
//
//   BlockPageRedirector redirector({.queue = queue, .tabs = tabs, .startServer = ..., ...});
//   listener.onBlock = [&](const auto& event) { redirector.handle(event); };
//   watcher.onChange = [&](Browser b) { if (isOn()) queue.post([&, b] { redirector.retry(b); }); };

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "agent/services/blockpage/block_page_redirect.hpp"
#include "agent/services/blockpage/browser_tabs.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneBlockPage {

// The two tab operations, as the redirector uses them (BrowserTabs over the tab channel).
class TabMover {
 public:
  virtual ~TabMover() = default;
  virtual bool running(BrowserTabs::Browser browser) = 0;
  virtual BrowserTabs::Outcome moveFrontTab(BrowserTabs::Browser browser,
                                            const std::vector<std::string>& names,
                                            const std::string& address, bool fresh) = 0;
  virtual BrowserTabs::Outcome moveTabs(BrowserTabs::Browser browser, const std::string& name,
                                        const std::string& address) = 0;
};

class BlockPageRedirector {
 public:
  static constexpr double kDeniedPauseSeconds = 600;

  struct Seams {
    // The redirector's own serial queue ("in.corvella.marvane.blockpage.redirect").
    platform::Executor& queue;
    const platform::Clock& clock;
    TabMover& tabs;
    // The block page server: start listening (cheap when it does), and its page address.
    std::function<void()> startServer;
    std::function<std::optional<std::string>()> pageURL;
    // Whether block pages are on now ("blockPage.on").
    std::function<bool()> isOn;
    // Arms the browser watcher until that time.
    std::function<void(platform::Date)> watchUntil;
    // The frontmost application's browser, when it is one.
    std::function<std::optional<BrowserTabs::Browser>()> frontmost;
    platform::Logger log;
  };

  explicit BlockPageRedirector(Seams parts);

  // Any thread; returns at once.
  void handle(const MacIPC::IPCMessage::BlockEvent& event);
  // On the queue: tries the browser's front tab for every site remembered.
  void retry(BrowserTabs::Browser browser);

 private:
  void begin(const std::string& name);
  void schedule(std::size_t attempt, const std::string& name);
  void attempt(std::size_t number, const std::string& name);
  bool isDenied(BrowserTabs::Browser browser) const;
  std::int64_t record(const BrowserTabs::Outcome& outcome, BrowserTabs::Browser browser);

  Seams parts_;
  BlockPageRedirect::Limiter limiter_{.perName = 4.0, .perMinute = 20, .last = {}, .recent = {}};
  BlockPageRedirect::Memory memory_{.limit = 64, .last = {}};
  std::set<std::string> trying_;
  std::map<BrowserTabs::Browser, platform::Date> deniedUntil_;
  std::set<BrowserTabs::Browser> loggedDenied_;
};

}  // namespace MarvaneBlockPage
