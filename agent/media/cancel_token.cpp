/*
 * Keeps a cancelled flag and one handler under a mutex, so a handler is either kept for cancel()
 * or refused.
 */
#include "agent/media/cancel_token.hpp"

namespace MarvaneMedia {

void CancelToken::cancel() {
  std::function<void()> handler;
  {
    const std::lock_guard lock(mutex_);
    if (cancelled_) return;
    cancelled_ = true;
    handler = std::move(handler_);
    handler_ = nullptr;
  }
  // Run with the mutex free, so the handler may call back into this token without deadlocking.
  if (handler) handler();
}

bool CancelToken::isCancelled() const {
  const std::lock_guard lock(mutex_);
  return cancelled_;
}

bool CancelToken::onCancel(std::function<void()> handler) {
  const std::lock_guard lock(mutex_);
  if (cancelled_) return false;
  handler_ = std::move(handler);
  return true;
}

void CancelToken::clearHandler() {
  const std::lock_guard lock(mutex_);
  handler_ = nullptr;
}

}  // namespace MarvaneMedia
