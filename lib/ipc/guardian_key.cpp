/*
 * Converts requests and replies to and from JSON. MakeRequest carries a password, so it has its
 * own pair, encode and decodeMakeRequest, in which scope guards wipe the JSON object and the
 * dumped text on the way out. The other types go through to_json and from_json, which the JSON
 * library finds by their names and argument types. Outcomes travel as words from two tables, and a
 * word outside its table is a DecodeError.
 */
#include "lib/ipc/guardian_key.hpp"

#include <new>
#include <utility>

#include "platform/core/raw_values.hpp"
#include "platform/json/json.hpp"

namespace MacIPC::GuardianKey {
namespace {

using platform::crypto::SecretBytes;
using platform::json::DecodeError;
using platform::json::Json;
using platform::json::read;
using platform::json::readOptional;
using platform::json::requireObject;
using platform::json::write;

// Writer, reader and PasswordWipe all find the password by this key. If one of them used another
// spelling, the wipe would miss the text.
constexpr std::string_view kPasswordKey = "myPassword";

// These words are what the other side of the exchange reads, so changing one changes the message
// format. The row count is part of the type and has to grow with a new outcome.
constexpr platform::RawValueTable<MakeReply::Outcome, 5> kMakeOutcomes = {{
    {MakeReply::Outcome::made, "made"},
    {MakeReply::Outcome::wrongPassword, "wrongPassword"},
    {MakeReply::Outcome::sealingOff, "sealingOff"},
    {MakeReply::Outcome::failed, "failed"},
    {MakeReply::Outcome::busy, "busy"},
}};

constexpr platform::RawValueTable<LeaveReply::Outcome, 2> kLeaveOutcomes = {{
    {LeaveReply::Outcome::left, "left"},
    {LeaveReply::Outcome::refused, "refused"},
}};

// Overwrites the whole buffer of a text that held a secret, then empties it.
void wipeText(std::string& text) noexcept {
  text.resize(text.capacity());  // never reallocates; brings the spare room under the wipe
  // volatile makes the writes count as visible effects; without it the compiler could drop them,
  // as the text is cleared right afterwards.
  volatile char* data = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) data[i] = 0;
  text.clear();
}

// Wipes a text that held a secret when it goes out of scope, on every path out.
class TextWipe {
 public:
  // Keeps a reference, so the guard must be declared after the text: locals are destroyed in
  // reverse order, and the text still exists when it is wiped.
  explicit TextWipe(std::string& text) noexcept : text_(text) {}
  TextWipe(const TextWipe&) = delete;
  TextWipe& operator=(const TextWipe&) = delete;
  ~TextWipe() { wipeText(text_); }

 private:
  std::string& text_;
};

// Wipes the password text held in a JSON object when it goes out of scope.
class PasswordWipe {
 public:
  // Like TextWipe it refers to an object declared before it. The password need not be there yet,
  // since it is looked up when the guard ends.
  explicit PasswordWipe(Json& object) : object_(object) {}
  PasswordWipe(const PasswordWipe&) = delete;
  PasswordWipe& operator=(const PasswordWipe&) = delete;
  ~PasswordWipe() {
    // Parsed input may be an array or a number, and the password may be missing or not a string.
    // Each is checked first, because an exception leaving a destructor would end the program.
    if (!object_.is_object()) return;
    const auto it = object_.find(kPasswordKey);
    // get_ref reaches the string stored in the object; a plain get would return a copy, and the
    // wipe would clear that instead.
    if (it != object_.end() && it->is_string()) wipeText(it->get_ref<std::string&>());
  }

 private:
  Json& object_;
};

// Turns the word into an outcome and throws for an unknown one, so from_json never fills in an
// outcome that is not in the table.
MakeReply::Outcome makeOutcome(const Json& in) {
  const auto text = read<std::string>(in, "outcome");
  const auto outcome = makeOutcomeFrom(text);
  if (!outcome) throw DecodeError("outcome: unknown word \"" + text + "\"");
  return *outcome;
}

// Does the same as makeOutcome against the table of LeaveReply, so a word such as "made" is
// refused here.
LeaveReply::Outcome leaveOutcome(const Json& in) {
  const auto text = read<std::string>(in, "outcome");
  const auto outcome = leaveOutcomeFrom(text);
  if (!outcome) throw DecodeError("outcome: unknown word \"" + text + "\"");
  return *outcome;
}

}  // namespace

// Both guards are in place before the password is stored, so the normal return, the empty result
// and an exception all wipe the object and the dumped text. The returned bytes are built from the
// text before the guards run. A caller must take an empty result as a failure, since a written
// object has at least its braces.
SecretBytes encode(const MakeRequest& request) {
  Json out = Json::object();
  const PasswordWipe wipe(out);
  std::string text;
  const TextWipe wipeDump(text);
  write(out, "me", request.me);
  write(out, "device", request.device);
  write(out, "account", request.account);
  // Assigned into the value's own storage, so no temporary copy is left.
  Json& password = out[std::string(kPasswordKey)];
  // A key that was just added holds null, and get_ref for a string throws on null, so the value is
  // made a string first.
  password = Json::string_t();
  password.get_ref<std::string&>().assign(request.myPassword.textView());
  try {
    text = platform::json::dump(out);
  } catch (const platform::json::EncodeError&) {
    return SecretBytes();  // a text that is not UTF-8 has no JSON form
  }
  return SecretBytes(
      platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Parses the bytes and copies the fields out one by one; input that fails a check gives nothing
// instead of a partly filled request. Being noexcept, it ends the program on an exception other
// than the two caught below, so a new step that can throw something else needs its own handler.
std::optional<MakeRequest> decodeMakeRequest(platform::ByteView bytes) noexcept {
  try {
    Json in = platform::json::parse(bytes);
    // Set up straight after parsing, so a request refused further down, for example for lacking a
    // device, still has its password wiped.
    const PasswordWipe wipe(in);
    requireObject(in, "MakeRequest");
    MakeRequest request;
    request.me = read<std::string>(in, "me");
    // Not fetched with read<std::string> like the other fields, because that returns a separate
    // copy of the password which neither guard would reach.
    const auto password = in.find(kPasswordKey);
    if (password == in.end() || !password->is_string()) {
      throw DecodeError("myPassword: expected a string");
    }
    request.myPassword = SecretBytes::fromText(password->get_ref<const std::string&>());
    request.device = read<std::string>(in, "device");
    request.account = read<std::string>(in, "account");
    return request;
  } catch (const DecodeError&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // noexcept: no memory for the request reads as none
  }
}

// Built without any request to refer to: the outcome is failed, step says that the request was the
// obstacle, and the other fields keep their defaults.
MakeReply MakeReply::undecodableRequest() {
  MakeReply reply;
  reply.outcome = Outcome::failed;
  reply.step = std::string(kRequestStep);
  return reply;
}

std::string_view word(MakeReply::Outcome outcome) {
  return platform::rawValueIn(kMakeOutcomes, outcome);
}
// Gives nothing for a word outside the table; makeOutcome turns that into a DecodeError.
std::optional<MakeReply::Outcome> makeOutcomeFrom(std::string_view text) {
  return platform::fromRawValueIn(kMakeOutcomes, text);
}

std::string_view word(LeaveReply::Outcome outcome) {
  return platform::rawValueIn(kLeaveOutcomes, outcome);
}
std::optional<LeaveReply::Outcome> leaveOutcomeFrom(std::string_view text) {
  return platform::fromRawValueIn(kLeaveOutcomes, text);
}

// PlantedReply writes neither an outcome nor a step, so a reply with default values is what a
// request that could not be decoded gets.
PlantedReply PlantedReply::undecodableRequest() { return PlantedReply{}; }

void to_json(Json& out, const MakeReply& value) {
  out = Json::object();
  // Sent as a word and not as the enum's number, so reordering the enum does not change the
  // message.
  write(out, "outcome", std::string(word(value.outcome)));
  write(out, "account", value.account);
  write(out, "envelope", value.envelope);
  write(out, "step", value.step);
  write(out, "leftAccount", value.leftAccount);
}

// The object check comes first because the reads below look up fields by name. The outcome is
// required, while the other four fields may be absent.
void from_json(const Json& in, MakeReply& value) {
  requireObject(in, "MakeReply");
  value.outcome = makeOutcome(in);
  value.account = readOptional<std::string>(in, "account");
  value.envelope = readOptional<platform::Bytes>(in, "envelope");
  value.step = readOptional<std::string>(in, "step");
  value.leftAccount = readOptional<std::string>(in, "leftAccount");
}

void to_json(Json& out, const ConfirmRequest& value) {
  out = Json::object();
  write(out, "account", value.account);
  write(out, "digest", value.digest);
}

// Both fields are required. When the second read throws, account has already been replaced, so a
// caller must not use the value after an error.
void from_json(const Json& in, ConfirmRequest& value) {
  requireObject(in, "ConfirmRequest");
  value.account = read<std::string>(in, "account");
  value.digest = read<std::string>(in, "digest");
}

void to_json(Json& out, const AbandonRequest& value) {
  out = Json::object();
  write(out, "account", value.account);
}

void from_json(const Json& in, AbandonRequest& value) {
  requireObject(in, "AbandonRequest");
  value.account = read<std::string>(in, "account");
}

void to_json(Json& out, const ConfirmReply& value) {
  out = Json::object();
  write(out, "demoted", value.demoted);
  write(out, "step", value.step);
  write(out, "leftAccount", value.leftAccount);
}

// demoted has to be present, so a reply that leaves it out is refused and not taken as false.
void from_json(const Json& in, ConfirmReply& value) {
  requireObject(in, "ConfirmReply");
  value.demoted = read<bool>(in, "demoted");
  value.step = readOptional<std::string>(in, "step");
  value.leftAccount = readOptional<std::string>(in, "leftAccount");
}

void to_json(Json& out, const PlantedRequest& value) {
  out = Json::object();
  write(out, "me", value.me);
  write(out, "keyAccount", value.keyAccount);
}

// Both names are required, as the request has no optional part.
void from_json(const Json& in, PlantedRequest& value) {
  requireObject(in, "PlantedRequest");
  value.me = read<std::string>(in, "me");
  value.keyAccount = read<std::string>(in, "keyAccount");
}

void to_json(Json& out, const PlantedReply& value) {
  out = Json::object();
  write(out, "found", value.found);
  write(out, "inertAdmins", value.inertAdmins);
}

// found must be present even when it is empty. inertAdmins may be absent, which keeps a list that
// was not given apart from an empty one.
void from_json(const Json& in, PlantedReply& value) {
  requireObject(in, "PlantedReply");
  value.found = read<std::vector<std::string>>(in, "found");
  value.inertAdmins = readOptional<std::vector<std::string>>(in, "inertAdmins");
}

void to_json(Json& out, const LeaveReply& value) {
  out = Json::object();
  write(out, "outcome", std::string(word(value.outcome)));
  write(out, "reason", value.reason);
  write(out, "profileRemoved", value.profileRemoved);
}

// profileRemoved has three states, true, false and absent, so a reader must not treat a missing
// value as false.
void from_json(const Json& in, LeaveReply& value) {
  requireObject(in, "LeaveReply");
  value.outcome = leaveOutcome(in);
  value.reason = readOptional<std::string>(in, "reason");
  value.profileRemoved = readOptional<bool>(in, "profileRemoved");
}

}  // namespace MacIPC::GuardianKey
