#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "netext/family/family_answer.hpp"

namespace netext {

// What the providers use of the family lookups: a quick look at what is already known about a
// name, and a check that asks the family resolvers. The lookups service implements it; tests
// of the providers pass a fake.
class FamilyService {
 public:
  using Completion = std::function<void(std::optional<MacFilterCore::FamilyAnswer>)>;

  virtual ~FamilyService() = default;

  // The cached answer for the name, else adult when the name is remembered as adult, else
  // none. Never touches the network; cheap enough for every flow and query.
  virtual std::optional<MacFilterCore::FamilyAnswer> knownAnswer(std::string_view host) = 0;

  // Starts or joins a check of the name. `done` is called exactly once, on the service's own
  // queue and never under a lock, with the answer or with none, at the latest about two
  // seconds after the check started. Callers that only warm the cache pass a no-op.
  virtual void check(std::string host, Completion done) = 0;

  // True when family checks have failed for the whole grace period while the network was up.
  virtual bool isUnavailable() = 0;
};

}  // namespace netext
