#pragma once

// Browser tabs that show a blocked site, found and pointed at the local block page. The browsers
// are asked through their extension (the tab messages, carried by the native host): the front
// tab of one browser, or every tab that shows a host, and a move that the extension makes only
// when the tab still shows the host. Safari has no extension channel here: its branch stays
// inert and moves nothing.
//
//   const auto outcome = BrowserTabs::moveFrontTab(asker, log, Browser::chrome, {"example.com"},
//                                                  "http://127.0.0.1:47077/blocked", true);

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lib/browsers/tab_messages.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneBlockPage::BrowserTabs {

// The four browsers whose tabs may be moved, in the order they are gone through, by their
// bundle identifiers.
enum class Browser { safari, chrome, brave, edge };
inline constexpr std::array<Browser, 4> kBrowsers{Browser::safari, Browser::chrome, Browser::brave,
                                                  Browser::edge};
std::string_view bundleIdentifier(Browser browser);
std::optional<Browser> browser(std::string_view bundleIdentifier);
// The case name, as log lines write it ("safari", "chrome", "brave", "edge").
std::string_view name(Browser browser);
// The browser a native host names in its hello ("chrome", "brave", "edge"); Firefox is none.
std::optional<Browser> fromHostWord(std::string_view word);

struct Moved {
  std::int64_t count = 0;
  bool operator==(const Moved&) const = default;
};
struct Failed {
  std::int64_t code = -1;  // -1: the browser's extension did not answer in time
  bool operator==(const Failed&) const = default;
};
struct Nothing {
  bool operator==(const Nothing&) const = default;
};
struct Denied {
  bool operator==(const Denied&) const = default;
};
using Outcome = std::variant<Moved, Failed, Nothing, Denied>;

// Asks a browser's extension; the tab channel to the native hosts is the one in use.
class TabAsker {
 public:
  virtual ~TabAsker() = default;
  // Whether the browser runs with its extension reachable.
  virtual bool running(Browser browser) = 0;
  // The answer within the time limit (the question's id is set by the asker); none without.
  virtual std::optional<MacBrowsers::TabMessage::Answer> ask(
      Browser browser, MacBrowsers::TabMessage::Question question) = 0;
  // Which browser a process is (the one whose windows it owns), when one is connected.
  virtual std::optional<Browser> browserOf(pid_t pid) = 0;
};

// The block page's address as the redirector hands it: http, 127.0.0.1, port 1024 to 65535,
// path "/blocked", nothing more.
bool isBlockPageAddress(std::string_view address);

// Moves the front tab of `browser` when it shows one of `names` (in order of preference);
// `fresh`: right after a block, else a retry, which also wants the tab's title to name the site.
Outcome moveFrontTab(TabAsker& asker, const platform::Logger& log, Browser browser,
                     const std::vector<std::string>& names, std::string_view address, bool fresh);

// Moves every tab of `browser` that shows `name`.
Outcome moveTabs(TabAsker& asker, const platform::Logger& log, Browser browser,
                 std::string_view name, std::string_view address);

}  // namespace MarvaneBlockPage::BrowserTabs
