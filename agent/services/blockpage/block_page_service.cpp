/*
 * Joins a local page server, the browsers' tabs and the block notices into one service that shows
 * the block page in place of a blocked site. The constructor builds the parts and ties them
 * together with callbacks; start() then opens the tab channel, the window events and the listener.
 * A block event reaches the redirector through handleBlock, and tabs are moved through Mover and
 * the channel. The redirector arms the watcher on the main executor, and the watcher's later
 * changes return to redirectQueue_ as retries. Main thread and redirect queue therefore both run
 * code of this class.
 */
#include "agent/services/blockpage/block_page_service.hpp"

#include "agent/services/blockpage/block_page_wiring.hpp"
#include "lib/browsers/tab_messages.hpp"
#include "lib/ipc/shared_folder.hpp"

namespace MarvaneBlockPage {

constexpr std::string_view kSubsystem = "in.corvella.marvane.mac.agent";

// Gives the redirector the free functions of BrowserTabs behind the TabMover interface, with
// channel and log already filled in. The channel is held by reference, which is why channel_ is
// declared before mover_ and so destroyed after it.
class BlockPageService::Mover final : public TabMover {
 public:
  Mover(TabChannel& channel, platform::Logger log) : channel_(channel), log_(std::move(log)) {}
  bool running(BrowserTabs::Browser browser) override { return channel_.running(browser); }
  BrowserTabs::Outcome moveFrontTab(BrowserTabs::Browser browser,
                                    const std::vector<std::string>& names,
                                    const std::string& address, bool fresh) override {
    return BrowserTabs::moveFrontTab(channel_, log_, browser, names, address, fresh);
  }
  BrowserTabs::Outcome moveTabs(BrowserTabs::Browser browser, const std::string& name,
                                const std::string& address) override {
    return BrowserTabs::moveTabs(channel_, log_, browser, name, address);
  }

 private:
  TabChannel& channel_;
  platform::Logger log_;
};

BlockPageService::BlockPageService(Seams parts)
    : parts_(std::move(parts)), blockpageLog_(parts_.log, std::string(kSubsystem), "blockpage") {
  BlockNoticeListener::registerCategory(parts_.notices, parts_.language);
  // The clock captures bind to the clock object itself, not to this service, so the clock has to
  // outlive whatever still calls them.
  server_ = std::make_unique<BlockPageServer>(BlockPageServer::Options{
      .token = BlockPageServer::makeToken(),
      .page = makePageProvider({.sharedFolder = parts_.sharedFolder,
                                .language = parts_.language,
                                .now = [&clock = parts_.clock] { return clock.now(); }}),
      .fonts = BlockPageServer::fontFiles(parts_.kit),
      .onAction = makeActionPerformer({.main = parts_.main,
                                       .sharedFolder = parts_.sharedFolder,
                                       .now = [&clock = parts_.clock] { return clock.now(); },
                                       .openMainApp = parts_.openMainApp}),
      .log = blockpageLog_,
      .owners = parts_.connectionOwners,
      .user = parts_.user,
      .preferredPort = parts_.preferredPort});
  // The folder is asked for once here, unlike in the page provider, which asks for each page; a
  // folder that changes later does not move the channel's socket.
  channel_ = std::make_unique<TabChannel>(TabChannel::Options{
      .path = parts_.sharedFolder() / MacBrowsers::TabMessage::kChannelName, .log = blockpageLog_});
  mover_ = std::make_unique<Mover>(*channel_, blockpageLog_);
  watcher_ = std::make_unique<BrowserWatcher>(BrowserWatcher::Seams{
      .main = parts_.main,
      .clock = parts_.clock,
      .frontmost = [this] { return frontmost(); },
      .ownerOf = [this](platform::desktop::WindowId id) -> std::optional<pid_t> {
        // Either step can come up empty: no desktop, a window already gone, or one without a known
        // owner. The watcher then sees no process and ignores the title change, since an empty
        // value never equals the observed pid.
        const auto info = parts_.windows ? parts_.windows->window(id) : std::nullopt;
        if (!info || !info->owner) return std::nullopt;
        return info->owner->pid;
      },
      .log = blockpageLog_});
  // Receiving startServer lets the redirector bring the server up when block pages were switched
  // on after start() had skipped it.
  redirector_ = std::make_unique<BlockPageRedirector>(
      BlockPageRedirector::Seams{.queue = redirectQueue_,
                                 .clock = parts_.clock,
                                 .tabs = *mover_,
                                 .startServer = [this] { server_->start(); },
                                 .pageURL = [this] { return server_->pageURL(); },
                                 .isOn = parts_.isOn,
                                 .watchUntil =
                                     [this](platform::Date until) {
                                       // The watcher has no lock of its own and belongs to the
                                       // main thread, so arming is posted there instead of being
                                       // called from the redirector's queue.
                                       parts_.main.post([this, until] { watcher_->arm(until); });
                                     },
                                 .frontmost = [this] { return frontmostBrowser(); },
                                 .log = blockpageLog_});
  watcher_->onChange = [this](BrowserTabs::Browser browser) {
    // The switch is read at the moment of the change, so a watcher still armed after block pages
    // were turned off causes no retry. The work goes to the redirect queue because asking a
    // browser can block until the answer's time limit, which would stall the main thread.
    if (parts_.isOn()) redirectQueue_.post([this, browser] { redirector_->retry(browser); });
  };
  if (parts_.connector) {
    listener_ = BlockNoticeListener::make(
        {.connector = *parts_.connector,
         .timers = parts_.main,
         .teamID = parts_.teamID,
         .candidates = parts_.candidates,
         .bundlePrefix = parts_.bundlePrefix,
         .isQuiet = parts_.isQuiet,
         .present = BlockNoticeListener::showNotice(
             parts_.notices, parts_.language,
             platform::Logger(parts_.log, std::string(kSubsystem), "notices")),
         .onBlock = [this](const MacIPC::IPCMessage::BlockEvent& event) { handleBlock(event); },
         .dayKey = parts_.dayKey,
         .log = platform::Logger(parts_.log, std::string(kSubsystem), "notices")});
  }
}

// Stops what feeds the redirector before what it uses. Members are destroyed in reverse order, so
// redirector_ goes before redirectQueue_; without the join here a queued task could still be using
// it.
BlockPageService::~BlockPageService() {
  if (parts_.windows) parts_.windows->stop();
  redirectQueue_.stop();
  redirectQueue_.join();
  // Stopped only after the join, when no task of the queue can still be asking a browser through
  // the mover.
  channel_->stop();
}

void BlockPageService::start() {
  // A failed channel does not end the start: with no host connected, running() is false and moves
  // come back as Nothing, while the rest of the service carries on.
  if (!channel_->start()) blockpageLog_.error("no tab channel: browsers' tabs stay where they are");
  if (parts_.isOn()) server_->start();
  if (parts_.windows) {
    parts_.windows->start(parts_.main, [this](const platform::desktop::WindowEvent& event) {
      watcher_->windowEvent(event);
    });
  }
  // Connects last, so the channel and the window events have been set up before the listener can
  // deliver its first block.
  if (listener_) listener_->connect();
}

void BlockPageService::handleBlock(const MacIPC::IPCMessage::BlockEvent& event) {
  redirector_->handle(event);
}

// Goes from the active window to its owner's pid, then to the browser whose native host gave that
// pid in its hello. If the window belongs to pid 812 and a Chrome host announced 812, the result
// is {812, chrome}. A browser with no connected host counts as no browser at all. The watcher
// calls this on the main thread and the redirector on its queue; browserOf takes the channel's
// lock.
std::optional<BrowserWatcher::Front> BlockPageService::frontmost() {
  if (!parts_.windows) return std::nullopt;
  const auto active = parts_.windows->activeWindow();
  const auto info = active ? parts_.windows->window(*active) : std::nullopt;
  if (!info || !info->owner) return std::nullopt;
  const auto browser = channel_->browserOf(info->owner->pid);
  if (!browser) return std::nullopt;
  return BrowserWatcher::Front{.pid = info->owner->pid, .browser = *browser};
}

std::optional<BrowserTabs::Browser> BlockPageService::frontmostBrowser() {
  // Asked from the redirector's queue; the window queries may be made from any thread.
  const auto front = frontmost();
  if (!front) return std::nullopt;
  return front->browser;
}

}  // namespace MarvaneBlockPage
