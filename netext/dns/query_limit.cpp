#include "netext/dns/query_limit.hpp"

#include <functional>

namespace netext::dns {

std::shared_ptr<QueryLimit> QueryLimit::make(std::size_t total, std::size_t perClient) {
  return std::shared_ptr<QueryLimit>(new QueryLimit(total, perClient));
}

QueryLimit::Stripe& QueryLimit::stripeOf(std::string_view client) const {
  return stripes_[std::hash<std::string_view>{}(client) % kStripes];
}

QueryLimit::Ticket QueryLimit::admit(const std::string& client) {
  // A place over all first; given back when the client has none left.
  std::size_t taken = inFlight_.load(std::memory_order_relaxed);
  do {
    if (taken >= total_) return nullptr;
  } while (!inFlight_.compare_exchange_weak(taken, taken + 1, std::memory_order_relaxed));
  auto& stripe = stripeOf(client);
  const std::string* key = nullptr;
  {
    std::lock_guard lock(stripe.mutex);
    auto found = stripe.inFlight.find(client);
    if (found == stripe.inFlight.end()) {
      if (perClient_ == 0) {
        inFlight_.fetch_sub(1, std::memory_order_relaxed);
        return nullptr;
      }
      found = stripe.inFlight.emplace(client, 1).first;
    } else if (found->second >= perClient_) {
      inFlight_.fetch_sub(1, std::memory_order_relaxed);
      return nullptr;
    } else {
      ++found->second;
    }
    // The client's entry stays (and its key where it is) while any of its tickets is held, so
    // the ticket finds it again through its key rather than a copy of the name.
    key = &found->first;
  }
  // The ticket keeps the limit alive, so it may be let go after its owner has gone.
  return Ticket(static_cast<const void*>(this), [self = shared_from_this(), &stripe, key](
                                                    const void*) { self->release(stripe, *key); });
}

void QueryLimit::release(Stripe& stripe, const std::string& key) {
  {
    std::lock_guard lock(stripe.mutex);
    const auto found = stripe.inFlight.find(key);
    if (found != stripe.inFlight.end() && --found->second == 0) stripe.inFlight.erase(found);
  }
  inFlight_.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t QueryLimit::inFlight() const { return inFlight_.load(std::memory_order_relaxed); }

std::size_t QueryLimit::inFlight(const std::string& client) const {
  auto& stripe = stripeOf(client);
  std::lock_guard lock(stripe.mutex);
  const auto found = stripe.inFlight.find(client);
  return found == stripe.inFlight.end() ? 0 : found->second;
}

}  // namespace netext::dns
