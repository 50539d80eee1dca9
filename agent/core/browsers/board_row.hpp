#pragma once

// The row rule of the browsers page: one installed browser's mark, line and
// buttons from its facts.

#include "agent/core/browsers/browsers_board.hpp"

namespace MarvaneBrowsers {

struct BoardRowContext {
  MacHealth::MacEdition edition = MacHealth::MacEdition::direct;
  const LockInReadBack::Result* lockIn = nullptr;  // none while not read
  bool needsRestart = false;                       // the browser must be reopened
  bool privateWindowsOff = false;                  // the board's
};

BrowsersBoard::Row boardRow(LockedBrowser browser, const BrowserFacts& facts,
                            const BoardRowContext& context, platform::Date now);

}  // namespace MarvaneBrowsers
