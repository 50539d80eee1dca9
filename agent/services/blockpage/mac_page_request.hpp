#pragma once

// A request to the main application to open at a place, written as "page-request.json" in the
// shared folder for the main application to read. The block page's buttons set only the menu
// command and the time:
//
//   writePageRequest(shared.url(), MacPageRequest{.command = MacCommand::today, .at = now});

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneBlockPage {

// The main application's menu commands that the block page uses, by their words.
enum class MacCommand { today, urgeSOS };
std::string_view commandWord(MacCommand command);

struct MacPageRequest {
  static constexpr std::string_view kFileName = "page-request.json";

  std::optional<std::string> page = std::nullopt;
  std::optional<MacCommand> command = std::nullopt;
  std::optional<std::string> pane = std::nullopt;
  std::optional<std::string> settingsPage = std::nullopt;
  platform::Date at;

  bool operator==(const MacPageRequest&) const = default;
};

void to_json(platform::json::Json& out, const MacPageRequest& request);

// Writes the request whole and atomically into `folder`; false when it could not be written.
bool writePageRequest(const std::filesystem::path& folder, const MacPageRequest& request);

}  // namespace MarvaneBlockPage
