#include "netext/dns/query_limit.hpp"

namespace netext {

std::shared_ptr<QueryLimit> QueryLimit::make(std::size_t total, std::size_t perClient) {
  return std::shared_ptr<QueryLimit>(new QueryLimit(total, perClient));
}

QueryLimit::Ticket QueryLimit::admit(const std::string& client) {
  {
    std::lock_guard lock(mutex_);
    auto& count = perClientInFlight_[client];
    if (inFlight_ >= total_ || count >= perClient_) {
      if (count == 0) perClientInFlight_.erase(client);
      return nullptr;
    }
    ++count;
    ++inFlight_;
  }
  // The ticket keeps the limit alive, so it may be let go after its owner has gone.
  auto self = shared_from_this();
  return Ticket(static_cast<const void*>(this),
                [self, client](const void*) { self->release(client); });
}

void QueryLimit::release(const std::string& client) {
  std::lock_guard lock(mutex_);
  --inFlight_;
  const auto found = perClientInFlight_.find(client);
  if (found != perClientInFlight_.end() && --found->second == 0) perClientInFlight_.erase(found);
}

std::size_t QueryLimit::inFlight() const {
  std::lock_guard lock(mutex_);
  return inFlight_;
}

std::size_t QueryLimit::inFlight(const std::string& client) const {
  std::lock_guard lock(mutex_);
  const auto found = perClientInFlight_.find(client);
  return found == perClientInFlight_.end() ? 0 : found->second;
}

}  // namespace netext
