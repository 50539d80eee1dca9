/*
 * Maps each message of the extension's service to a JSON object and back. The shared encode and
 * decode templates reach these to_json and from_json pairs by overload, and a message that holds
 * another, such as SiteRest with its DayUsage, goes through the inner one's pair. Each pair must
 * use the same key names on both sides. Outcomes and proof refusals travel as words, looked up in
 * one table for both directions.
 */
#include "lib/ipc/ipc_message.hpp"

#include "platform/core/raw_values.hpp"

namespace MacIPC::IPCMessage {
namespace {

using platform::json::Json;
using platform::json::read;
using platform::json::readOptional;
using platform::json::requireObject;
using platform::json::write;

// These words are the wire form: changing one breaks peers that still send or expect the old word.
// A new outcome needs an entry here and a larger table size.
constexpr platform::RawValueTable<Decision::Outcome, 5> kOutcomes = {{
    {Decision::Outcome::accepted, "accepted"},
    {Decision::Outcome::waiting, "waiting"},
    {Decision::Outcome::rejected, "rejected"},
    {Decision::Outcome::refusedUnlock, "refusedUnlock"},
    {Decision::Outcome::stale, "stale"},
}};

constexpr platform::RawValueTable<ProofRefusal, 3> kProofRefusals = {{
    {ProofRefusal::proofWrong, "proofWrong"},
    {ProofRefusal::proofTooMany, "proofTooMany"},
    {ProofRefusal::proofNotNeeded, "proofNotNeeded"},
}};

}  // namespace

std::string_view word(Decision::Outcome outcome) {
  return platform::rawValueIn(kOutcomes, outcome);
}
std::optional<Decision::Outcome> outcomeFrom(std::string_view text) {
  return platform::fromRawValueIn(kOutcomes, text);
}

std::string_view word(ProofRefusal refusal) {
  return platform::rawValueIn(kProofRefusals, refusal);
}
std::optional<ProofRefusal> proofRefusalFrom(std::string_view text) {
  return platform::fromRawValueIn(kProofRefusals, text);
}

void to_json(Json& out, const Hello& value) {
  out = Json::object();
  write(out, "version", value.version);
  write(out, "role", value.role);
  write(out, "build", value.build);
}

void from_json(const Json& in, Hello& value) {
  requireObject(in, "Hello");
  value.version = read<IPCVersion>(in, "version");
  value.role = read<std::string>(in, "role");
  value.build = read<std::int64_t>(in, "build");
}

// Empty optionals leave their key out, so a proposal with only op and policy becomes an object of
// two keys.
void to_json(Json& out, const Proposal& value) {
  out = Json::object();
  write(out, "op", value.op);
  write(out, "policy", value.policy);
  write(out, "unlock", value.unlock);
  write(out, "baseVersion", value.baseVersion);
  write(out, "device", value.device);
  write(out, "removing", value.removing);
  write(out, "proof", value.proof);
}

// Only op and policy are required. Fields are assigned as they are read, so when a later read
// throws, value is left partly filled and must not be used.
void from_json(const Json& in, Proposal& value) {
  requireObject(in, "Proposal");
  value.op = read<std::string>(in, "op");
  value.policy = read<platform::Bytes>(in, "policy");
  value.unlock = readOptional<platform::Bytes>(in, "unlock");
  value.baseVersion = readOptional<std::int64_t>(in, "baseVersion");
  value.device = readOptional<std::string>(in, "device");
  value.removing = readOptional<bool>(in, "removing");
  value.proof = readOptional<std::string>(in, "proof");
}

void to_json(Json& out, const Decision& value) {
  out = Json::object();
  // The enumerator's word is sent, not its number, so reordering the enum does not change the
  // message.
  write(out, "outcome", std::string(word(value.outcome)));
  write(out, "policy", value.policy);
  write(out, "until", value.until);
  write(out, "fields", value.fields);
}

void from_json(const Json& in, Decision& value) {
  requireObject(in, "Decision");
  const auto text = read<std::string>(in, "outcome");
  const auto outcome = outcomeFrom(text);
  // An unknown word fails the whole decision instead of falling back to the default, rejected,
  // which would pass for a real answer from the extension.
  if (!outcome) throw platform::json::DecodeError("outcome: unknown word \"" + text + "\"");
  value.outcome = *outcome;
  value.policy = readOptional<platform::Bytes>(in, "policy");
  value.until = readOptional<platform::Date>(in, "until");
  // Required even when there is nothing to list: an empty array decodes, a missing key does not.
  value.fields = read<std::vector<std::string>>(in, "fields");
}

void to_json(Json& out, const BlockEvent& value) {
  out = Json::object();
  write(out, "reason", value.reason);
  write(out, "fromBrowser", value.fromBrowser);
  write(out, "at", value.at);
  write(out, "host", value.host);
}

// The reason is taken as plain text and not checked against a list of words here, so an unfamiliar
// one still decodes and is left to the receiver to interpret.
void from_json(const Json& in, BlockEvent& value) {
  requireObject(in, "BlockEvent");
  value.reason = read<std::string>(in, "reason");
  value.fromBrowser = read<bool>(in, "fromBrowser");
  value.at = read<platform::Date>(in, "at");
  value.host = readOptional<std::string>(in, "host");
}

void to_json(Json& out, const Doors& value) {
  out = Json::object();
  write(out, "shut", value.shut);
}

// An empty list means that no door is shut, while an object without the key is an error, so the
// two cannot be confused.
void from_json(const Json& in, Doors& value) {
  requireObject(in, "Doors");
  value.shut = read<std::vector<std::string>>(in, "shut");
}

void to_json(Json& out, const SiteRest& value) {
  out = Json::object();
  write(out, "hosts", value.hosts);
  write(out, "usage", value.usage);
  // Written only when true; the reader turns a missing key into false. So false survives the round
  // trip without a key, and a sender that does not know the field reads as not failing.
  if (value.ledgerFailing) write(out, "ledgerFailing", true);
}

void from_json(const Json& in, SiteRest& value) {
  requireObject(in, "SiteRest");
  value.hosts = read<std::vector<std::string>>(in, "hosts");
  value.usage = readOptional<DayUsage>(in, "usage");
  value.ledgerFailing = readOptional<bool>(in, "ledgerFailing").value_or(false);
}

// The map becomes a nested object with one number per key, for example
// {"day":"2026-03-07","seconds":{"a":90.5}} for 90.5 seconds under the key a.
void to_json(Json& out, const DayUsage& value) {
  out = Json::object();
  write(out, "day", value.day);
  write(out, "seconds", value.seconds);
}

void from_json(const Json& in, DayUsage& value) {
  requireObject(in, "DayUsage");
  value.day = read<std::string>(in, "day");
  value.seconds = read<std::map<std::string, double>>(in, "seconds");
}

void to_json(Json& out, const RestTaken& value) {
  out = Json::object();
  write(out, "taken", value.taken);
  write(out, "usage", value.usage);
}

// The count is required, but the totals may be missing, so a caller must handle an answer without
// usage.
void from_json(const Json& in, RestTaken& value) {
  requireObject(in, "RestTaken");
  value.taken = read<std::int64_t>(in, "taken");
  value.usage = readOptional<DayUsage>(in, "usage");
}

}  // namespace MacIPC::IPCMessage
