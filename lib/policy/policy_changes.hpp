#pragma once

// What a proposed policy changes, and which way each change goes: the change
// list over the document's settings, the direction of a change of the
// uninstall lock, and putting one setting's current value back.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/policy_field.hpp"
#include "lib/policy/ratchet_direction.hpp"
#include "lib/policy/trusted_now.hpp"

namespace MacPolicy::Ratchet {

// One entry of a change list.
struct Change {
  PolicyField field;
  Direction direction;
  bool operator==(const Change&) const = default;
};

// A list entry (site, keyword, allowed host, known app) in the form in which
// entries are compared and carried by fields: white space and line breaks
// trimmed from both ends, then lower-cased.
std::string normalizedEntry(std::string_view entry);

// The changes from the current to the proposed document, in a fixed order:
// blocking switches, lists, app rules, workarounds, short video, site rules,
// the key, browsers, sleep, morning, the AI shield, known apps (only while
// new apps are blocked in both), auto-panic. `schema`, `version`, `op`,
// `updatedAt`, `sosUntil`, the YouTube section, the key's kind and seal date
// and the lock section are not compared.
//
// Where a document holds several app or site rules for one key, all of them
// are judged: the rules of the key tighten only when every proposed rule is
// at least as strict as every current one, so a looser rule cannot slip in
// behind a stricter one, nor a stricter one be dropped unjudged.
std::vector<Change> changes(const PolicyDocument& current, const PolicyDocument& proposed);

// The direction of a change of the uninstall lock's end, or none when the
// lock does not change. A lock counts as in force while its end is later than
// now or now is provisional; removing a run-out lock changes nothing, and
// setting any date after it (even the same one) tightens.
std::optional<Direction> lockDirection(const PolicyDocument::Locks& current,
                                       const PolicyDocument::Locks& proposed, TrustedNow now);

// Puts the current value of one field back into a document under
// construction. For an app or site rule every rule of that key is taken out
// of the target and every current rule of that key put back, in order.
void restore(const PolicyField& field, const PolicyDocument& current, PolicyDocument& target);

std::ostream& operator<<(std::ostream& out, const Change& change);

}  // namespace MacPolicy::Ratchet
