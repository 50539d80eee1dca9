#pragma once

// Which document the network extension enforces at start, from the bytes of
// "policy.json", "policy.last-good.json" and "lock.json", in a fixed order of
// fallbacks: the document; the last-good copy with a newer lock copy laid
// over it; a fallback document (adult blocking on) carrying the lock copy or
// the lock part read out of the damaged document; that fallback document
// without locks when document bytes were there but nothing could be read;
// the plain default document only when neither document file was there.
// Reads and writes no files.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "lib/policy/lock_copy.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/raw_values.hpp"

namespace MacPolicy::PolicyRecovery {

// Where the enforced document came from.
enum class Source {
  policy,    // the document bytes decoded
  lastGood,  // the last-good bytes decoded (a newer lock copy laid over them)
  lock,      // the fallback document with the lock copy's version, locks and key
  unknown,   // document bytes were there, nothing could be read, no lock found
  fresh,     // no document file and no lock copy: the plain default document
};

struct Loaded {
  PolicyDocument policy;
  Source source = Source::fresh;
  // Document bytes were damaged, or the result is the fallback document.
  bool unreadable = false;

  // No lock information was found although a document was there.
  bool lockUnknown() const { return source == Source::unknown; }

  bool operator==(const Loaded&) const = default;
};

// The default document with adult blocking on and nothing else changed.
PolicyDocument fallbackDocument();

// Chooses the document to enforce. Each input is absent when its file is
// missing or could not be read. Never fails.
Loaded load(const std::optional<platform::Bytes>& policy,
            const std::optional<platform::Bytes>& lastGood,
            const std::optional<platform::Bytes>& lockCopy);

// Reads the lock part out of document bytes that the document reader refused:
// the "locks" member read as a lock section, the "version" member when it is a
// number that is exactly a 64-bit integer (else 0), and the "key" member when
// it reads as a key section (else the default key section). None without a
// readable "locks" member.
std::optional<LockCopy> salvageLockCopy(platform::ByteView documentBytes);

inline constexpr platform::RawValueTable<Source, 5> kSourceWords{{
    {Source::policy, "policy"},
    {Source::lastGood, "lastGood"},
    {Source::lock, "lock"},
    {Source::unknown, "unknown"},
    {Source::fresh, "fresh"},
}};
constexpr const auto& rawValueTable(Source) { return kSourceWords; }

}  // namespace MacPolicy::PolicyRecovery
