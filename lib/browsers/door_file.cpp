#include "lib/browsers/door_file.hpp"

#include "platform/json/json.hpp"

namespace MacBrowsers {

namespace json = platform::json;

DoorFile DoorFile::fromStates(const std::map<LockedBrowser, BrowserDoor::State>& states,
                              platform::Date at) {
  DoorFile file;
  for (const auto& [browser, state] : states) {
    const auto ask = state.ask();
    file.browsers[std::string(platform::rawValue(browser))] = {
        .open = !state.isShut(),
        .ask = ask ? std::optional(std::string(BrowserDoor::name(*ask))) : std::nullopt,
        .at = at};
  }
  return file;
}

bool DoorFile::isOpen(std::string_view browserName) const {
  const auto entry = browsers.find(std::string(browserName));
  return entry == browsers.end() || entry->second.open;
}

bool DoorFile::isOpen(LockedBrowser browser) const { return isOpen(platform::rawValue(browser)); }

void to_json(json::Json& out, const DoorFile::Entry& entry) {
  out = json::Json::object();
  json::write(out, "open", entry.open);
  json::write(out, "ask", entry.ask);
  json::write(out, "at", entry.at);
}

void from_json(const json::Json& in, DoorFile::Entry& entry) {
  json::requireObject(in, "door");
  entry.open = json::read<bool>(in, "open");
  entry.ask = json::readOptional<std::string>(in, "ask");
  entry.at = json::read<platform::Date>(in, "at");
}

void to_json(json::Json& out, const DoorFile& file) {
  out = json::Json::object();
  json::write(out, "browsers", file.browsers);
}

void from_json(const json::Json& in, DoorFile& file) {
  json::requireObject(in, "doors");
  file.browsers = json::read<std::map<std::string, DoorFile::Entry>>(in, "browsers");
}

}  // namespace MacBrowsers
