#include "agent/services/shell/agent_event.hpp"

#include "platform/json/json.hpp"

namespace MarvaneShell::AgentEvent {

platform::Bytes encoded(const std::string& kind, const std::optional<std::string>& detail,
                        platform::Date at) {
  platform::json::Json event = platform::json::Json::object();
  platform::json::write(event, "kind", kind);
  platform::json::write(event, "at", at);
  platform::json::write(event, "detail", detail);
  platform::json::Json events = platform::json::Json::array();
  events.push_back(std::move(event));
  return platform::toBytes(platform::json::dump(events));
}

}  // namespace MarvaneShell::AgentEvent
