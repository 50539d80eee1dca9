#include "nmh/host_program.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>

#include "lib/browsers/native_framing.hpp"
#include "lib/browsers/tab_messages.hpp"
#include "lib/ipc/notifications.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "nmh/frame_output.hpp"
#include "nmh/host.hpp"
#include "nmh/host_files.hpp"
#include "nmh/main_loop.hpp"
#include "nmh/parent_app.hpp"
#include "nmh/tab_relay.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/notify/folder_notifier.hpp"

namespace nmh {

namespace {

using MacIPC::BrowserNudge;

// One read takes at most one whole message.
constexpr std::size_t kReadSize = MacBrowsers::NativeFraming::maxMessage;

void makeFolder(const std::filesystem::path& folder) {
  try {
    platform::fs::createFolder(folder);
  } catch (const platform::fs::FsError&) {
    // Each write into it then fails on its own and is skipped.
  }
}

// The input handler: one read, and what it says.
void readInput(int input, Host& host) {
  static_assert(kReadSize > 0);
  std::array<std::uint8_t, kReadSize> chunk{};
  const ssize_t count = ::read(input, chunk.data(), chunk.size());
  if (count > 0) {
    host.received(platform::ByteView(chunk.data(), static_cast<std::size_t>(count)));
  } else if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
    return;
  } else {
    host.inputEnded();
  }
}

// The browser the tab relay names: the one the parent app is, else, for a Chromium extension
// started by a browser that is no app bundle (a Linux build of Chromium), "chrome".
std::optional<std::string> relayedBrowser(const MacBrowsers::HostCaller& caller) {
  if (caller.browser) return std::string(platform::rawValue(*caller.browser));
  if (caller.extensionID &&
      MacBrowsers::HostCaller::chromeExtensionID("chrome-extension://" + *caller.extensionID)) {
    return "chrome";
  }
  return std::nullopt;
}

}  // namespace

int runHost(const HostSetup& setup) {
  // A browser that goes away closes the pipe: a write must then fail with EPIPE, so that the host
  // ends as at the end of its input and leaves its closing beat, rather than die of the signal.
  std::signal(SIGPIPE, SIG_IGN);
  const MacIPC::SharedFolder shared(setup.paths, setup.teamID);
  const HostFiles files = HostFiles::at(setup.paths, shared);
  makeFolder(files.beats);

  const auto caller =
      MacBrowsers::HostCaller::identify(setup.arguments, ParentApp::bundleID(::getppid()));
  const platform::SystemClock clock;
  FdOutput output(setup.output);
  MainLoop loop;
  platform::notify::FolderNotifier notifier(platform::notify::NotifyFolder::system(setup.paths));
  // Our own extension may be asked about its tabs by the agent.
  std::optional<TabRelay> tabs;
  if (const auto browser = relayedBrowser(caller); browser && caller.isMarvane(setup.extension)) {
    tabs.emplace(TabRelay::Parts{.channel = shared.url() / MacBrowsers::TabMessage::kChannelName,
                                 .browser = *browser,
                                 .browserPid = ::getppid(),
                                 .loop = loop,
                                 .toExtension = [&output](platform::ByteView message) {
                                   return output.write(MacBrowsers::NativeFraming::frame(message));
                                 }});
  }
  Host host(caller, setup.extension,
            {.files = files,
             .output = output,
             .notifier = notifier,
             .clock = clock,
             .calendar = platform::Calendar::current(),
             .tabAnswers = [&tabs](const platform::Bytes& message) {
               return tabs && tabs->fromExtension(message);
             }});
  if (tabs) tabs->start();

  const auto pushing = [&](void (Host::*push)()) {
    return [&host, &loop, push] {
      (host.*push)();
      if (host.ended()) loop.stop();
    };
  };
  MacIPC::PolicyCopyChange::observe(notifier, loop, pushing(&Host::pushPolicy));
  MacIPC::observe(notifier, BrowserNudge::doors, loop, pushing(&Host::pushDoors));
  MacIPC::observe(notifier, BrowserNudge::sitesToday, loop, pushing(&Host::pushToday));

  loop.run(setup.input, [&] {
    readInput(setup.input, host);
    if (host.ended()) loop.stop();
  });
  // A read source that went away without a word is the end of input.
  host.inputEnded();
  if (tabs) tabs->stop();
  notifier.stop();
  return 0;
}

}  // namespace nmh
