#pragma once

// Whether the protection may be taken off the machine: whether a document
// protects nothing, the document that switches every protection off, and the
// guardian's answer before it removes its own files. Pure rules over a
// document and the trusted now.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/trusted_now.hpp"
#include "platform/core/raw_values.hpp"

namespace MacPolicy::Removal {

// The time offered to the main application for carrying out a removal, in
// seconds (30 minutes).
inline constexpr double window = 1800.0;

// Why the guardian refuses to leave. The words travel as the reason of the
// guardian's leave reply: platform::rawValue(refusal).
enum class Refusal {
  locked,         // "locked": the uninstall lock is in force, or the ratchet rejects removal
  keyHeld,        // "key_held": the administrator key has a holder
  protectionsOn,  // "protections_on": something is still protected, or removal would wait
};

// True when the document protects nothing: every blocking switch, workaround
// switch, sleep, morning, auto-panic, AI shield, browser lock-in and video
// switch is off, the blocked sites and keywords, app rules and site rules are
// empty, and no uninstall lock end is recorded. Allowed sites, the sleep's
// window, `requireMarvane`, known apps, cooldowns, the opener and the key do
// not count.
bool isOff(const PolicyDocument& document);

// The document with every protection off, the sleep lock's end, the lock's
// start and its owner cleared; everything else kept. isOff of it is true.
PolicyDocument proposal(const PolicyDocument& from);

// The guardian's answer before it leaves: none when leaving is allowed, else
// why not. `live` is the network extension's client copy of the enforced
// document (none when it did not answer) and is judged alone when present;
// `copy` is the root-owned copy (none when missing or unreadable), judged
// only without a live document, by the lock, the key and the ratchet's answer
// to switching everything off now.
std::optional<Refusal> guardianRefusal(const std::optional<PolicyDocument>& live,
                                       const std::optional<PolicyDocument>& copy, TrustedNow now);

inline constexpr platform::RawValueTable<Refusal, 3> kRefusalWords{{
    {Refusal::locked, "locked"},
    {Refusal::keyHeld, "key_held"},
    {Refusal::protectionsOn, "protections_on"},
}};
constexpr const auto& rawValueTable(Refusal) { return kRefusalWords; }

}  // namespace MacPolicy::Removal
