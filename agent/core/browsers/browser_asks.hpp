#pragma once

// The browsers board condensed into a short list of asks, at most one per
// browser, with how far the browsers are covered and whether browser
// protection was lost; and the asks the user chose to hide, each until its
// browser was closed and opened again.
//
//   auto asks = BrowserAsks::make(board, facts, hides.ids());
//   hides.hide("chrome", /*running=*/true);  hides.update(runningIDs);

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "agent/core/browsers/browsers_board.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneBrowsers {

struct BrowserAsks {
  enum class Coverage { checking, covered, notYet };

  // A browser of the board, or Safari.
  struct Browser {
    std::optional<LockedBrowser> other{};  // none for Safari

    static Browser safari() { return {}; }
    static std::optional<Browser> fromID(std::string_view id);
    std::string id() const;
    std::string displayName() const;
    bool operator==(const Browser&) const = default;
  };

  enum class Kind { needsMarvane, needsLook };

  enum class SafariAction { safariPage, restartSafari, safariSettings, emailSupport };
  // A row's action, or one of Safari's that the caller carries out.
  using Action = std::variant<BrowsersBoard::Action, SafariAction>;

  struct Ask {
    Browser browser{};
    Kind kind = Kind::needsLook;
    Action action{SafariAction::safariPage};
    std::optional<BrowsersBoard::Line> line{};  // none for Safari

    std::string id() const { return browser.id(); }
    bool operator==(const Ask&) const = default;
  };

  std::vector<Ask> asks{};
  Coverage coverage = Coverage::checking;
  bool protectionLost = false;

  // Before anything is known.
  static BrowserAsks checking() { return {}; }

  static BrowserAsks make(const BrowsersBoard& board,
                          const std::optional<std::map<LockedBrowser, BrowserFacts>>& facts,
                          const std::set<std::string>& hidden);

  bool operator==(const BrowserAsks&) const = default;
};

// Hidden asks by id: false while the browser has run since it was hidden,
// true once it was seen closed.
struct BrowserAskHides {
  std::map<std::string, bool> hidden{};

  std::set<std::string> ids() const;
  void hide(const std::string& id, bool running);
  // Shows again the asks of browsers seen closed and now running; whether
  // anything changed.
  bool update(const std::set<std::string>& running);

  bool operator==(const BrowserAskHides&) const = default;
};

void to_json(platform::json::Json& out, const BrowserAskHides& hides);
void from_json(const platform::json::Json& in, BrowserAskHides& hides);

}  // namespace MarvaneBrowsers
