#pragma once

// The cover pass: once an hour per browser, three minutes of browsing
// through a shut door. A plain value, kept by the agent's door watch in
// "cover-pass.json" in the shared folder.
//
//   auto pass = CoverPass::load(shared.url() / CoverPass::fileName);
//   if (CoverPass::grantAndSave(pass, LockedBrowser::chrome, now, file) ==
//       CoverPass::Grant::granted) { ... }
//
// The file's own form: {"granted": ["firefox", 787000000.5, ...]}, the map
// flattened into alternating browser names and grant times in seconds since
// 2001 (not milliseconds since 1970).

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "lib/browsers/locked_browser.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacBrowsers {

struct CoverPass {
  static constexpr double length = 180;  // how long a pass keeps the door open
  static constexpr double every = 3600;  // least time between two grants
  static constexpr std::string_view fileName = "cover-pass.json";

  // When each browser's last pass was granted.
  std::map<LockedBrowser, platform::Date> granted{};

  bool isOpen(LockedBrowser browser, platform::Date now) const;
  // When the running pass ends; none when none runs.
  std::optional<platform::Date> closes(LockedBrowser browser, platform::Date now) const;
  // When the next pass may be granted; none when one may be now.
  std::optional<platform::Date> nextAvailable(LockedBrowser browser, platform::Date now) const;
  // Grants a pass when one is available; whether it did.
  bool grant(LockedBrowser browser, platform::Date now);

  enum class Grant { granted, notAvailable, notSaved };
  // Grants and writes the file atomically. When the file cannot be written
  // the pass stays as it was: a grant that no file records would be given
  // again after a restart.
  static Grant grantAndSave(CoverPass& pass, LockedBrowser browser, platform::Date now,
                            const std::filesystem::path& file);
  // The file's record; empty when it is missing or does not decode.
  static CoverPass load(const std::filesystem::path& file);

  bool operator==(const CoverPass&) const = default;
};

void to_json(platform::json::Json& out, const CoverPass& pass);
void from_json(const platform::json::Json& in, CoverPass& pass);

}  // namespace MacBrowsers
