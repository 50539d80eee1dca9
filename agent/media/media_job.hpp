#pragma once

// One download shared by any number of waiters:
//
//   auto job = std::make_shared<MediaJob>(url, MediaPriority::visible);
//   job->wait(id, MediaPriority::viewer, progress, call.token(), [](auto outcome) { ... });
//   job->attach(task);          // the download, once it exists; takes the job's priority
//   job->report(0.25);          // every waiter's progress hears it
//   job->complete(file);        // every waiter resumes; later waiters get it at once
//
// A waiter that leaves (its call cancelled) resumes with MediaError::cancelled; when the last
// one leaves before half of the file has arrived, the download is called off.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "agent/media/cancel_token.hpp"
#include "agent/media/media_download.hpp"
#include "agent/media/media_keys.hpp"

namespace MarvaneMedia {

class MediaJob : public std::enable_shared_from_this<MediaJob> {
 public:
  using Result = MediaOutcome<std::filesystem::path>;
  using Resume = std::function<void(Result)>;

  MediaJob(std::string address, MediaPriority priority)
      : address_(std::move(address)), priority_(priority) {}

  const std::string& address() const { return address_; }

  // Resumes at once with the result when there is one, or with a cancellation when the token
  // is already cancelled; otherwise records the waiter, raises the job's priority to its own,
  // and lets the token's cancellation leave. `resume` runs exactly once, never under the lock.
  // A job called off (its last waiter left early) resumes a newcomer with a cancellation too.
  void wait(const std::string& id, MediaPriority priority, Progress progress,
            const std::shared_ptr<CancelToken>& token, Resume resume);
  // As wait, except that a job already called off takes no newcomer: false, `resume` is left
  // untouched, and the caller starts a download of its own rather than share one that ends
  // in a cancellation nobody asked for.
  [[nodiscard]] bool join(const std::string& id, MediaPriority priority, Progress progress,
                          const std::shared_ptr<CancelToken>& token, Resume&& resume);
  void leave(const std::string& id);
  void attach(std::shared_ptr<DownloadTask> task);
  void report(std::optional<double> fraction);
  void complete(Result result);

  // Calls off a download nobody waits for that has no result and is below half done (a
  // prefetch); true when it did.
  bool cancelIfUnwanted();

  bool isCancelled() const;
  MediaPriority priority() const;
  std::optional<double> fraction() const;
  std::size_t waiterCount() const;
  bool hasResult() const;

 private:
  struct Waiter {
    Resume resume;
    Progress progress;
  };
  // Under the lock: marks the job cancelled, and hands out its task for cancelling, when
  // nobody needs the download any more.
  bool abandonIfUnwanted(std::shared_ptr<DownloadTask>& task);

  const std::string address_;
  mutable std::mutex mutex_;
  std::map<std::string, Waiter> waiters_;
  std::shared_ptr<DownloadTask> task_;
  std::optional<double> fraction_;
  MediaPriority priority_;
  std::optional<Result> result_;
  bool cancelled_ = false;
};

}  // namespace MarvaneMedia
