// The document as a whole: its JSON coding, equality and the lookups other
// programs ask of it.
#include "lib/policy/policy_document.hpp"

#include "lib/policy/text_equality.hpp"
#include "platform/json/json.hpp"
#include "platform/text/unicode.hpp"

namespace MacPolicy {

namespace json = platform::json;
using Json = json::Json;

bool PolicyDocument::needsDNSProxy() const {
  return blocker.adult || blocker.safeSearch || blocker.safeDNS;
}

std::optional<PolicyDocument::SiteRule> PolicyDocument::siteRule(std::string_view text) const {
  const std::string host = SiteRule::normalizeHost(text).value_or(platform::text::lowercased(text));
  for (const auto& rule : sites) {
    if (sameText(rule.host, host)) return rule;
  }
  return std::nullopt;
}

bool PolicyDocument::operator==(const PolicyDocument& other) const {
  return sameText(schema, other.schema) && version == other.version && sameText(op, other.op) &&
         updatedAt == other.updatedAt && blocker == other.blocker && lists == other.lists &&
         apps == other.apps && workarounds == other.workarounds && sleep == other.sleep &&
         morning == other.morning && sosUntil == other.sosUntil && autoPanic == other.autoPanic &&
         aiShield == other.aiShield && locks == other.locks && key == other.key &&
         browsers == other.browsers && sameTexts(knownApps, other.knownApps) &&
         video == other.video && youtube == other.youtube && sites == other.sites;
}

void to_json(Json& out, const PolicyDocument& document) {
  out = Json::object();
  json::write(out, "schema", document.schema);
  json::write(out, "version", document.version);
  json::write(out, "op", document.op);
  json::write(out, "updatedAt", document.updatedAt);
  json::write(out, "blocker", document.blocker);
  json::write(out, "lists", document.lists);
  json::write(out, "apps", document.apps);
  json::write(out, "workarounds", document.workarounds);
  json::write(out, "sleep", document.sleep);
  json::write(out, "morning", document.morning);
  json::write(out, "sosUntil", document.sosUntil);
  json::write(out, "autoPanic", document.autoPanic);
  json::write(out, "aiShield", document.aiShield);
  json::write(out, "locks", document.locks);
  json::write(out, "key", document.key);
  json::write(out, "browsers", document.browsers);
  json::write(out, "knownApps", document.knownApps);
  json::write(out, "video", document.video);
  json::write(out, "youtube", document.youtube);
  json::write(out, "sites", document.sites);
}

// Starts from the default document; a missing key or null keeps its default,
// and any present value of the wrong form fails the whole document, so a
// damaged file never yields a half-read policy.
void from_json(const Json& in, PolicyDocument& document) {
  json::requireObject(in, "policy");
  PolicyDocument read;
  json::readInto(in, "schema", read.schema);
  json::readInto(in, "version", read.version);
  read.op = json::readOptional<std::string>(in, "op");
  json::readInto(in, "updatedAt", read.updatedAt);
  json::readInto(in, "blocker", read.blocker);
  json::readInto(in, "lists", read.lists);
  json::readInto(in, "apps", read.apps);
  json::readInto(in, "workarounds", read.workarounds);
  json::readInto(in, "sleep", read.sleep);
  json::readInto(in, "morning", read.morning);
  read.sosUntil = json::readOptional<platform::Date>(in, "sosUntil");
  json::readInto(in, "autoPanic", read.autoPanic);
  json::readInto(in, "aiShield", read.aiShield);
  json::readInto(in, "locks", read.locks);
  json::readInto(in, "key", read.key);
  json::readInto(in, "browsers", read.browsers);
  json::readInto(in, "knownApps", read.knownApps);
  json::readInto(in, "video", read.video);
  json::readInto(in, "youtube", read.youtube);
  json::readInto(in, "sites", read.sites);
  document = std::move(read);
}

}  // namespace MacPolicy
