#pragma once

// The note through which other programs learn whether the agent's shield has a model, and what
// a reader makes of it.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacAIShield {

struct ShieldStatusNote {
  static constexpr const char* fileName = "aishield.status.json";
  enum class Model { none, loading, ready, refused, failed };

  std::int32_t pid = 0;
  std::optional<platform::Date> launchedAt;
  std::string build;
  platform::Date writtenAt;
  Model model = Model::none;
  std::optional<std::string> version;

  // Sorted keys, dates in milliseconds since 1970; empty when it cannot be encoded.
  platform::Bytes encoded() const;
  static std::optional<ShieldStatusNote> decode(platform::ByteView bytes);
  // Same pid, and both start times absent or both present less than a second apart.
  bool isSameProcess(std::int32_t otherPid, std::optional<platform::Date> started) const;

  bool operator==(const ShieldStatusNote&) const = default;
};

const char* modelWord(ShieldStatusNote::Model model);

struct ShieldReading {
  enum class Kind { ready, unknown, agentNotRunning, noModel, loading, couldntLoad };
  Kind kind = Kind::unknown;
  std::optional<std::string> version;  // with ready

  bool operator==(const ShieldReading&) const = default;
};

// What the interface shows, from the note and the running agent (nothing when none runs).
ShieldReading reading(const std::optional<ShieldStatusNote>& note,
                      std::optional<std::int32_t> agentPid,
                      std::optional<platform::Date> agentStarted);

enum class ShieldDownloadReading { idle, getting, failed };

void to_json(platform::json::Json& out, const ShieldStatusNote& note);
void from_json(const platform::json::Json& in, ShieldStatusNote& note);

}  // namespace MacAIShield
