#pragma once

// Each user's seconds of use per local day as the agent told them, the larger of every told
// total kept. The agent's own ledger lies in the user's folder, where deleting or damaging it and
// restarting the agent would otherwise give the day's app limits and site budgets back; the
// agent hands its totals over with every site rest and takes back the larger. A plain value;
// the Authority keeps it in "usage-kept.json" of the extension folder.
//
//   KeptUsage kept = KeptUsage::decode(bytes);           // empty when damaged
//   const auto taken = kept.take(uid, {"2026-03-07", {{"org.sample.editor", 12}}});
//   if (taken && taken->dropped) ...;                    // the user's ledger was reset
//
// JSON: {"users": {"<uid>": {"<day>": {"<key>": seconds, ...}, ...}, ...}}.

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "lib/ipc/ipc_message.hpp"
#include "platform/core/bytes.hpp"

namespace netext::service {

class KeptUsage {
 public:
  using DayUsage = MacIPC::IPCMessage::DayUsage;
  using Bucket = std::map<std::string, double>;

  static constexpr std::size_t maxUsers = 64;
  static constexpr std::size_t keptDays = 2;
  static constexpr std::size_t maxKeys = 2000;
  static constexpr std::size_t maxKeyLength = 512;
  // More than two days' worth in one day can only be a damaged or forged total.
  static constexpr double maxSeconds = 86400.0 * 2;
  // A told total this far below the kept one is not the last save that a kill cut short (the
  // agent saves every few seconds): the ledger was lost or put back.
  static constexpr double resetSlack = 60;

  struct Taken {
    DayUsage kept;         // the day's totals after the take: the larger of each
    bool changed = false;  // a total grew or a key or day was added
    bool dropped = false;  // a kept total was told more than resetSlack lower, or not at all
  };

  // Keeps the larger of each told total. Totals that are not finite, negative or above
  // maxSeconds, keys empty or longer than maxKeyLength and keys past maxKeys are passed over;
  // only the latest keptDays days of a user are kept. None when the day is not "YYYY-MM-DD",
  // or a new user would pass maxUsers.
  std::optional<Taken> take(uid_t uid, const DayUsage& told);
  // The kept totals of a user's day; empty when none are kept.
  Bucket day(uid_t uid, const std::string& day) const;

  bool empty() const { return users_.empty(); }
  platform::Bytes encoded() const;
  // The kept totals of a file's bytes, held to the same limits; empty when they do not read.
  static KeptUsage decode(platform::ByteView bytes);

  bool operator==(const KeptUsage&) const = default;

 private:
  std::map<uid_t, std::map<std::string, Bucket>> users_;
};

// Whether text is a local day's key, "YYYY-MM-DD" in digits.
bool isDayKey(const std::string& text);

}  // namespace netext::service
