/*
 * Writes and reads the agent's status note and turns it into what the interface shows. The model
 * state travels as a word from one table, used by to_json() and from_json() alike. reading() does
 * not take a note at its word: it first matches the note to the running agent by pid and start
 * time, and only then looks at the model state.
 */
#include "agent/services/shield/status_note.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "platform/json/json.hpp"

namespace MacAIShield {

namespace json = platform::json;

namespace {
constexpr std::array<std::pair<ShieldStatusNote::Model, const char*>, 5> kModelWords{{
    {ShieldStatusNote::Model::none, "none"},
    {ShieldStatusNote::Model::loading, "loading"},
    {ShieldStatusNote::Model::ready, "ready"},
    {ShieldStatusNote::Model::refused, "refused"},
    {ShieldStatusNote::Model::failed, "failed"},
}};
}  // namespace

const char* modelWord(ShieldStatusNote::Model model) {
  for (const auto& [m, word] : kModelWords) {
    if (m == model) return word;
  }
  // Reached only by a value outside the enum, as the table holds every state.
  return "none";
}

void to_json(json::Json& out, const ShieldStatusNote& note) {
  out = json::Json::object();
  json::write(out, "pid", note.pid);
  json::write(out, "launchedAt", note.launchedAt);
  json::write(out, "build", note.build);
  json::write(out, "writtenAt", note.writtenAt);
  json::write(out, "model", std::string(modelWord(note.model)));
  json::write(out, "version", note.version);
}

void from_json(const json::Json& in, ShieldStatusNote& note) {
  json::requireObject(in, "status note");
  note.pid = json::read<std::int32_t>(in, "pid");
  note.launchedAt = json::readOptional<platform::Date>(in, "launchedAt");
  note.build = json::read<std::string>(in, "build");
  note.writtenAt = json::read<platform::Date>(in, "writtenAt");
  const auto word = json::read<std::string>(in, "model");
  bool known = false;
  for (const auto& [m, w] : kModelWords) {
    if (word == w) {
      note.model = m;
      known = true;
    }
  }
  // An unknown word is an error and does not fall back to `none`, which a reader would show as an
  // agent without a model.
  if (!known) throw json::DecodeError("model: unknown state \"" + word + "\"");
  note.version = json::readOptional<std::string>(in, "version");
}

platform::Bytes ShieldStatusNote::encoded() const { return json::encode(*this); }

std::optional<ShieldStatusNote> ShieldStatusNote::decode(platform::ByteView bytes) {
  return json::decode<ShieldStatusNote>(bytes);
}

// The pid alone is not enough, since the system hands pids out again. Start times 0.4 s apart
// still match, a full second does not, and a time known on one side only is a mismatch.
bool ShieldStatusNote::isSameProcess(std::int32_t otherPid,
                                     std::optional<platform::Date> started) const {
  if (pid != otherPid) return false;
  if (!launchedAt && !started) return true;
  return launchedAt && started && std::fabs(launchedAt->since(*started)) < 1;
}

ShieldReading reading(const std::optional<ShieldStatusNote>& note,
                      std::optional<std::int32_t> agentPid,
                      std::optional<platform::Date> agentStarted) {
  using Kind = ShieldReading::Kind;
  // Asked before the note is looked at, so a note left behind by an ended agent cannot show as
  // ready.
  if (!agentPid) return {Kind::agentNotRunning, std::nullopt};
  // A note from an earlier run says nothing about this one, so even its `ready` becomes unknown.
  if (!note || !note->isSameProcess(*agentPid, agentStarted)) return {Kind::unknown, std::nullopt};
  switch (note->model) {
    case ShieldStatusNote::Model::none:
      return {Kind::noModel, std::nullopt};
    case ShieldStatusNote::Model::loading:
      return {Kind::loading, std::nullopt};
    case ShieldStatusNote::Model::ready:
      return {Kind::ready, note->version};
    // The interface makes no difference between a refused model and one that failed: both leave
    // the switch for couldntLoad.
    case ShieldStatusNote::Model::refused:
    case ShieldStatusNote::Model::failed:
      break;
  }
  return {Kind::couldntLoad, std::nullopt};
}

}  // namespace MacAIShield
