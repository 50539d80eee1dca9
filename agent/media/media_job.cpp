/*
 * Keeps the waiters of one download in a map by id and settles each of them through its resume
 * callback. A waiter enters through join, and goes either alone through leave or with all the
 * others through complete. Whichever takes the entry out of the map under mutex_ runs its resume,
 * so the two cannot both do so. Resumes, progress callbacks and task cancellation run after the
 * lock is released, which lets them call back into the job.
 */
#include "agent/media/media_job.hpp"

#include <vector>

namespace MarvaneMedia {

void MediaJob::wait(const std::string& id, MediaPriority priority, Progress progress,
                    const std::shared_ptr<CancelToken>& token, Resume resume) {
  // A false join has not moved from resume, so it can still be run here.
  if (!join(id, priority, std::move(progress), token, std::move(resume)))
    resume(MediaError::cancelled());
}

bool MediaJob::join(const std::string& id, MediaPriority priority, Progress progress,
                    const std::shared_ptr<CancelToken>& token, Resume&& resume) {
  std::optional<Result> now;
  {
    const std::lock_guard lock(mutex_);
    // Tested before cancelled_, so a job that was called off but finished anyway still hands out
    // its result.
    if (result_) {
      now = *result_;
    } else if (cancelled_) {
      return false;
    } else if (token && token->isCancelled()) {
      now = MediaError::cancelled();
    } else {
      // Ids must be unique within the job, because a repeated id replaces the earlier waiter and
      // its resume.
      waiters_.insert_or_assign(id, Waiter{std::move(resume), std::move(progress)});
      if (priority > priority_) {
        priority_ = priority;
        if (task_) task_->setPriority(taskPriority(priority));
      }
    }
  }
  if (now) {
    resume(std::move(*now));
    return true;
  }
  if (!token) return true;
  const std::weak_ptr<MediaJob> weak = weak_from_this();
  const auto leaveThis = [weak, id] {
    if (auto job = weak.lock()) job->leave(id);
  };
  // The token may have been cancelled since the check above; a refused handler is then run by
  // hand. If complete got there first, leave finds no entry and does nothing.
  if (!token->onCancel(leaveThis)) leaveThis();
  return true;
}

bool MediaJob::abandonIfUnwanted(std::shared_ptr<DownloadTask>& task) {
  // An unknown fraction counts as little progress: 0.49 or no value can be called off, 0.5 runs
  // on.
  if (!waiters_.empty() || result_ || (fraction_ && *fraction_ >= 0.5)) return false;
  cancelled_ = true;
  task = task_;
  return true;
}

void MediaJob::leave(const std::string& id) {
  Resume resume;
  std::shared_ptr<DownloadTask> task;
  {
    const std::lock_guard lock(mutex_);
    const auto it = waiters_.find(id);
    if (it == waiters_.end()) return;
    resume = std::move(it->second.resume);
    waiters_.erase(it);
    abandonIfUnwanted(task);
  }
  resume(MediaError::cancelled());
  if (task) task->cancel();
}

void MediaJob::attach(std::shared_ptr<DownloadTask> task) {
  bool cancelled = false;
  {
    const std::lock_guard lock(mutex_);
    task_ = task;
    task->setPriority(taskPriority(priority_));
    // Read under the same lock that sets task_, so a job called off before its task existed still
    // gets that task cancelled.
    cancelled = cancelled_;
  }
  if (cancelled) task->cancel();
}

void MediaJob::report(std::optional<double> fraction) {
  // Copies let the callbacks run unlocked; a waiter that leaves meanwhile may still hear this
  // report.
  std::vector<Progress> callbacks;
  {
    const std::lock_guard lock(mutex_);
    fraction_ = fraction;
    for (const auto& [id, waiter] : waiters_) {
      if (waiter.progress) callbacks.push_back(waiter.progress);
    }
  }
  for (const auto& callback : callbacks) callback(fraction);
}

void MediaJob::complete(Result result) {
  std::map<std::string, Waiter> taken;
  {
    const std::lock_guard lock(mutex_);
    // Set together with the swap, so a newcomer is either among those taken or finds the result.
    result_ = result;
    taken.swap(waiters_);
  }
  for (auto& [id, waiter] : taken) waiter.resume(result);
}

bool MediaJob::cancelIfUnwanted() {
  std::shared_ptr<DownloadTask> task;
  bool abandoned = false;
  {
    const std::lock_guard lock(mutex_);
    abandoned = abandonIfUnwanted(task);
  }
  if (task) task->cancel();
  return abandoned;
}

bool MediaJob::isCancelled() const {
  const std::lock_guard lock(mutex_);
  return cancelled_;
}

MediaPriority MediaJob::priority() const {
  const std::lock_guard lock(mutex_);
  return priority_;
}

std::optional<double> MediaJob::fraction() const {
  const std::lock_guard lock(mutex_);
  return fraction_;
}

std::size_t MediaJob::waiterCount() const {
  const std::lock_guard lock(mutex_);
  return waiters_.size();
}

bool MediaJob::hasResult() const {
  const std::lock_guard lock(mutex_);
  return result_.has_value();
}

}  // namespace MarvaneMedia
