#include "netext/dns/loop_gate.hpp"

#include <asio/post.hpp>
#include <optional>
#include <utility>

namespace netext::dns {

std::shared_ptr<LoopGate> LoopGate::make(asio::io_context& io) {
  return std::shared_ptr<LoopGate>(new LoopGate(io));
}

std::uint64_t LoopGate::park(Answer answer, Fallback fallback) {
  std::lock_guard lock(mutex_);
  const auto ticket = next_++;
  parked_.emplace(ticket, Parked{std::move(answer), std::move(fallback)});
  return ticket;
}

void LoopGate::deliver(std::uint64_t ticket, platform::Bytes answer) {
  post(ticket, std::move(answer), true);
}

void LoopGate::giveBack(std::uint64_t ticket, platform::Bytes query) {
  post(ticket, std::move(query), false);
}

void LoopGate::post(std::uint64_t ticket, platform::Bytes bytes, bool answered) {
  std::lock_guard lock(mutex_);
  if (closed_) return;
  asio::post(io_,
             [self = shared_from_this(), ticket, bytes = std::move(bytes), answered]() mutable {
               std::optional<Parked> work;
               {
                 std::lock_guard lock(self->mutex_);
                 const auto found = self->parked_.find(ticket);
                 if (found == self->parked_.end()) return;
                 work.emplace(std::move(found->second));
                 self->parked_.erase(found);
               }
               if (answered) {
                 work->answer(std::move(bytes));
               } else {
                 work->fallback(std::move(bytes), std::move(work->answer));
               }
             });
}

void LoopGate::close() {
  std::map<std::uint64_t, Parked> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(parked_);
  }
}

}  // namespace netext::dns
