/*
 * Turns picks and protect pages into their single-key JSON form and back. Writing wraps a body
 * object under the case's word; reading finds the one known word, then takes from the body only
 * what that case carries. Input that breaks the form ends in a DecodeError.
 */
#include "agent/core/protect_page.hpp"

#include "agent/core/single_key.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {

namespace json = platform::json;

void to_json(json::Json& out, const MacAppsPick& pick) {
  json::Json body = json::Json::object();
  body["_0"] = pick.text;
  out = singleKeyObject(platform::rawValueIn(kPickWords, pick.kind), std::move(body));
}

void from_json(const json::Json& in, MacAppsPick& pick) {
  const auto [kind, body] = singleKey(in, kPickWords, "pick");
  pick = {kind, json::read<std::string>(*body, "_0")};
}

void to_json(json::Json& out, const MacProtectPage& page) {
  json::Json body = json::Json::object();
  // A pick left on another kind is not written; apps without a pick gives {"apps":{}}.
  if (page.kind == MacProtectPage::Kind::apps && page.pick) body["_0"] = json::toJson(*page.pick);
  if (page.kind == MacProtectPage::Kind::workaround)
    body["_0"] = std::string(platform::rawValue(page.workaroundKind));
  out = singleKeyObject(platform::rawValueIn(kProtectPageWords, page.kind), std::move(body));
}

void from_json(const json::Json& in, MacProtectPage& page) {
  const auto [kind, body] = singleKey(in, kProtectPageWords, "protect page");
  // Starts from a fresh page, so no pick or workaround of the target's old value survives.
  page = MacProtectPage::of(kind);
  if (kind == MacProtectPage::Kind::apps) {
    page.pick = json::readOptional<MacAppsPick>(*body, "_0");
  } else if (kind == MacProtectPage::Kind::workaround) {
    const auto word = json::read<std::string>(*body, "_0");
    const auto workaround = platform::fromRawValue<MacWorkaround>(word);
    // The page already has its new kind here, so a caller that catches must not use it.
    if (!workaround) throw json::DecodeError("no such workaround: " + word);
    page.workaroundKind = *workaround;
  }
}

}  // namespace MarvaneCore
