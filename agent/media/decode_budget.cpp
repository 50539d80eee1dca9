/*
 * Hands out byte reservations against a fixed capacity, in the order asked for. reserve() blocks
 * until its turn has come and its bytes fit, and the Reservation it returns gives them back when
 * released or destroyed, which wakes the waiters. The budget must outlive its reservations.
 */
#include "agent/media/decode_budget.hpp"

#include <algorithm>
#include <utility>

namespace MarvaneMedia {

DecodeBudget::Reservation::Reservation(Reservation&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

DecodeBudget::Reservation& DecodeBudget::Reservation::operator=(Reservation&& other) noexcept {
  if (this != &other) {
    release();
    budget_ = std::exchange(other.budget_, nullptr);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

DecodeBudget::Reservation::~Reservation() { release(); }

void DecodeBudget::Reservation::release() {
  // The pointer is cleared as it is used, so releasing twice or after a move gives nothing back
  // again.
  if (budget_ != nullptr) std::exchange(budget_, nullptr)->release(std::exchange(bytes_, 0));
}

DecodeBudget::DecodeBudget(std::size_t capacity) : capacity_(capacity) {}

std::optional<DecodeBudget::Reservation> DecodeBudget::reserve(std::size_t bytes) {
  // Such a request could never fit, and waiting would block every later ticket.
  if (bytes > capacity_) return std::nullopt;
  std::unique_lock lock(mutex_);
  const std::uint64_t ticket = nextTicket_++;
  // With a capacity of 100 and 80 held, a request for 30 waits, and a later one for 10 waits
  // behind it though it would fit.
  changed_.wait(lock, [&] { return serving_ == ticket && held_ + bytes <= capacity_; });
  ++serving_;
  held_ += bytes;
  highWater_ = std::max(highWater_, held_);
  lock.unlock();
  changed_.notify_all();  // the next turn may fit too
  return Reservation(this, bytes);
}

std::size_t DecodeBudget::waiting() const {
  const std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(nextTicket_ - serving_);
}

std::size_t DecodeBudget::held() const {
  const std::lock_guard lock(mutex_);
  return held_;
}

std::size_t DecodeBudget::highWater() const {
  const std::lock_guard lock(mutex_);
  return highWater_;
}

void DecodeBudget::release(std::size_t bytes) {
  {
    const std::lock_guard lock(mutex_);
    held_ -= bytes;
  }
  changed_.notify_all();
}

}  // namespace MarvaneMedia
