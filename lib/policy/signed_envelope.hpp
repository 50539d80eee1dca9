#pragma once

#include <optional>
#include <string>
#include <variant>

#include "lib/policy/pinned_keys.hpp"
#include "platform/core/bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacPolicy {

// The backend's signed envelope around a statement (a time reading or an
// unlock token): the statement's JSON bytes in Base64, the Ed25519 signature
// over exactly those bytes, and optionally the id of the signing key.
struct SignedUnlock {
  std::string payload;
  std::string sig;
  std::optional<std::string> kid;

  bool operator==(const SignedUnlock&) const = default;
};

// "payload" and "sig" are required text; "kid" may be missing or null and is
// written only when present.
void to_json(platform::json::Json& out, const SignedUnlock& envelope);
void from_json(const platform::json::Json& in, SignedUnlock& envelope);

// Why an envelope was not opened.
enum class EnvelopeRefusal { malformed, unknownKey, badSignature };

// Opens an envelope: decodes payload and signature as strict standard Base64
// (`malformed` otherwise) and checks the signature over the decoded payload
// with the pinned keys. Gives the payload bytes exactly as they were signed;
// the caller reads its statement from them.
std::variant<platform::Bytes, EnvelopeRefusal> openEnvelope(const SignedUnlock& envelope,
                                                            const PinnedSigningKeys& keys);

}  // namespace MacPolicy
