#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "netext/family/family_answer.hpp"

namespace netext::provider {

// What the providers use of the family lookups: a quick look at what is already known about a
// name, and a check that asks the family resolvers. The lookups service implements it; tests
// of the providers pass a fake.
class FamilyService {
 public:
  using Completion = std::function<void(std::optional<family::FamilyAnswer>)>;

  virtual ~FamilyService() = default;

  // The cached answer for the name, else adult when the name is remembered as adult, else
  // none. Never touches the network; cheap enough for every flow and query.
  virtual std::optional<family::FamilyAnswer> knownAnswer(std::string_view host) = 0;

  // Starts or joins a check of the name. `done` is called exactly once, on the service's own
  // queue and never under a lock, with the answer or with none, at the latest about two
  // seconds after the check started. Callers that only warm the cache pass a no-op.
  virtual void check(std::string host, Completion done) = 0;

  // The same, unless no check is possible now (offline, or every route resting): then it
  // returns false at once, having counted the question as check() would, and never calls
  // `done`. A flow that would wait for an answer that cannot come is then not held for it.
  virtual bool tryCheck(std::string host, Completion done) {
    check(std::move(host), std::move(done));
    return true;
  }

  // Warms the cache for the name: a check when nothing is known of it yet, whose answer nobody
  // waits for. Cheap for the caller: the service may take the name to its own queue first, so a
  // DNS answer or a flow verdict never waits on the check's work; under a flood a name may be
  // left out, and is warmed when it is asked again.
  virtual void warm(std::string_view host) {
    if (!knownAnswer(host)) check(std::string(host), [](auto) {});
  }

  // True when family checks have failed for the whole grace period while the network was up.
  virtual bool isUnavailable() = 0;
};

}  // namespace netext::provider
