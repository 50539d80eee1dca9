#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace MarvaneMedia {

// The caller's side of a call that may wait: cancelling runs whatever the call waits on
// registered (leaving a download, ending a wait for the network) exactly once. Thread-safe.
class CancelToken {
 public:
  void cancel();
  bool isCancelled() const;
  // Keeps the handler that cancel() runs, replacing the one before; false, and the handler is
  // not kept, when the token is already cancelled.
  bool onCancel(std::function<void()> handler);
  void clearHandler();

 private:
  mutable std::mutex mutex_;
  bool cancelled_ = false;
  std::function<void()> handler_;
};

// What a caller holds while a call of the media store runs: cancel() ends the caller's wait
// (its completion then runs with MediaError::cancelled) without stopping a download that
// others still wait for.
class MediaCall {
 public:
  MediaCall() : token_(std::make_shared<CancelToken>()) {}
  void cancel() const { token_->cancel(); }
  const std::shared_ptr<CancelToken>& token() const { return token_; }

 private:
  std::shared_ptr<CancelToken> token_;
};

}  // namespace MarvaneMedia
