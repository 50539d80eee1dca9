#pragma once

// The memory the decodes of a process may hold together. A decode works out, from the declared
// size and the format, every byte it will hold, reserves that before it allocates, and gives
// it back when it ends, on every path:
//
//   DecodeBudget budget(MediaStore::kDecodeBudget);   // one for the process, passed in
//   auto held = budget.reserve(bytes);                  // waits while others hold too much
//   if (!held) throw ...;                               // more than the whole budget: never fits
//   ...                                                 // released when `held` goes
//
// Reservations are served in the order they were asked for, so a large one is not starved by
// a stream of small ones.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

namespace MarvaneMedia {

class DecodeBudget {
 public:
  // Bytes held for one decode; moved, never copied; released when destroyed.
  class Reservation {
   public:
    Reservation(Reservation&& other) noexcept;
    Reservation& operator=(Reservation&& other) noexcept;
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;
    ~Reservation();

    std::size_t bytes() const { return bytes_; }

   private:
    friend class DecodeBudget;
    Reservation(DecodeBudget* budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {}
    void release();

    DecodeBudget* budget_;
    std::size_t bytes_;
  };

  explicit DecodeBudget(std::size_t capacity);
  DecodeBudget(const DecodeBudget&) = delete;
  DecodeBudget& operator=(const DecodeBudget&) = delete;

  // Waits until `bytes` fit beside what others hold, after every reservation asked for before
  // it, and holds them. Nothing, at once, when `bytes` is more than the whole capacity. A
  // caller never asks again while it holds a reservation: it would wait on itself.
  std::optional<Reservation> reserve(std::size_t bytes);

  std::size_t capacity() const { return capacity_; }
  // Bytes held now, and the most ever held at once.
  std::size_t held() const;
  std::size_t highWater() const;
  // Callers waiting for their turn or for room.
  std::size_t waiting() const;

 private:
  void release(std::size_t bytes);

  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t held_ = 0;
  std::size_t highWater_ = 0;
  std::uint64_t nextTicket_ = 0;  // the turn the next caller takes
  std::uint64_t serving_ = 0;     // the turn that may reserve now
};

}  // namespace MarvaneMedia
