#pragma once

#include <filesystem>
#include <string_view>

namespace MacHealth {

// Where the application keeps the desktop agent, as tools/make-app.sh lays the bundle out and the
// agent's user unit starts it: one place for every program that looks for the agent.
inline constexpr std::string_view kAgentBundle = "Contents/Library/LoginItems/Marvane Agent.app";
inline constexpr std::string_view kAgentProgram = "marvane-agent";

// The agent's program inside the application at `app`.
inline std::filesystem::path agentProgram(const std::filesystem::path& app) {
  return app / kAgentBundle / "Contents/MacOS" / kAgentProgram;
}

}  // namespace MacHealth
