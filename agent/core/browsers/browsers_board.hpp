#pragma once

// The model behind the browsers page: the lock-in profile's card, Safari's
// checklist, one row per installed browser and a summary (an overall mark
// and the needs, most urgent first). Pure values made from facts gathered
// elsewhere.
//
//   auto board = BrowsersBoard::make({.edition = MacEdition::direct, .policy = facts,
//                                     .lockIn = readBack, .browsers = browsers,
//                                     .safari = safariSteps}, now);
//   board.mark();  board.needs();  board.needingAttention();

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "lib/browsers/board_mark.hpp"
#include "lib/browsers/browser_links.hpp"
#include "lib/browsers/lock_in_read_back.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/marvane_copy.hpp"
#include "lib/browsers/native_beat.hpp"
#include "lib/browsers/safari_steps.hpp"
#include "lib/health/mac_edition.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/core/date.hpp"

namespace MarvaneBrowsers {

// The browsers' shared rules (lib/browsers) are this module's words.
using namespace MacBrowsers;

// What is known of one browser.
struct BrowserFacts {
  bool installed = false;
  bool running = false;
  std::vector<NativeMessage::Beat> beats{};          // from its beat files, any age
  std::optional<std::vector<MarvaneCopy>> copies{};  // none: profiles unreadable
  bool keptOut = false;                              // managed settings keep the extension out
  bool operator==(const BrowserFacts&) const = default;
};

// The policy switches the page needs.
struct PolicyFacts {
  bool lockIn = false;
  bool requireMarvane = false;
  bool privateWindowsOff = false;
  bool adultOn = false;
  bool otherBrowsersOff = false;

  // From the policy document; private windows are always to be off.
  static PolicyFacts from(const MacPolicy::PolicyDocument& policy);
  bool operator==(const PolicyFacts&) const = default;
};

struct BrowsersBoard {
  using Mark = BoardMark;

  enum class CardAction { setUp, installUpdate, putBack };

  // The lock-in profile's card.
  struct Protection {
    enum class Kind {
      on,
      checking,
      notInEdition,
      setUp,
      updateReady,
      privateWindowsStillOpen,
      privateWindowsStillOff,
      partlyRemoved,
      removed,
    };
    Kind kind = Kind::checking;
    bool privateWindowsOff = false;  // `on` only: private windows are switched off

    Mark mark() const;
    std::optional<CardAction> action() const;
    bool needsAdministrator() const;
    bool operator==(const Protection&) const = default;
  };

  // A row's button.
  struct Action {
    enum class Kind { reopen, connect, addFromStore, openExtensions };
    Kind kind = Kind::connect;
    LockedBrowser browser = LockedBrowser::chrome;
    bool operator==(const Action&) const = default;
  };

  // A row's sentence.
  struct Line {
    enum class Kind {
      connected,
      twoCopies,
      checking,
      reopenToFinish,
      notConnected,
      addAndConnect,
      quiet,
      switchedOff,
      allowPermission,
      siteAccess,
      keptOut,
      paused,
      privateWindows,
      olderMarvane,
      storeEdition,
    };
    Kind kind = Kind::checking;
    int profiles = 0;                                                // connected
    BrowserLinks::Store keep = BrowserLinks::Store::chromeWebStore;  // twoCopies

    static Line connected(int profiles) { return {Kind::connected, profiles}; }
    static Line twoCopies(BrowserLinks::Store keep) { return {Kind::twoCopies, 0, keep}; }
    bool operator==(const Line&) const = default;
  };

  struct Row {
    LockedBrowser browser = LockedBrowser::chrome;
    Mark mark = Mark::checking;
    Line line{};
    std::optional<Action> primary{};
    std::optional<Action> secondary{};
    bool operator==(const Row&) const = default;
  };

  // What the page says of browsers that cannot take the extension.
  enum class OtherBrowsers { closed, torOnly, unknown };

  struct Need {
    enum class Urgency { lost = 0, fault = 1, setUp = 2, look = 3 };
    std::variant<SafariSteps, Row, Protection> item;

    Urgency urgency() const;
    Mark mark() const;
    bool operator==(const Need&) const = default;
  };

  struct Inputs {
    MacHealth::MacEdition edition = MacHealth::MacEdition::direct;
    std::optional<PolicyFacts> policy{};
    std::optional<LockInReadBack::Result> lockIn{};  // none while not read
    std::vector<LockedBrowser> needsRestart{};       // to reopen to take the policies
    std::optional<std::map<LockedBrowser, BrowserFacts>> browsers{};  // none: not read
    SafariSteps safari{};
  };

  // The order of the rows.
  static constexpr const std::array<LockedBrowser, 4>& order = kShownOrder;

  MacHealth::MacEdition edition = MacHealth::MacEdition::direct;
  Protection protection{};
  SafariSteps safari{};
  std::vector<Row> rows{};
  bool browsersRead = false;
  OtherBrowsers otherBrowsers = OtherBrowsers::unknown;
  bool privateWindowsOff = false;
  std::optional<bool> requireMarvane{};

  static BrowsersBoard make(const Inputs& inputs, platform::Date now);

  // The overall mark.
  Mark mark() const;
  // What needs the user, most urgent first.
  std::vector<Need> needs() const;
  // The names of what needs the user: "Safari" first, then the rows'.
  std::vector<std::string> needingAttention() const;

  bool operator==(const BrowsersBoard&) const = default;
};

}  // namespace MarvaneBrowsers
