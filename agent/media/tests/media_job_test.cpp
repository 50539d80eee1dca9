/*
 * Checks how one shared download job treats the callers waiting on it: who is resumed, when, and
 * when the download itself is called off. The tests build a MediaJob directly, add waiters through
 * wait with a MediaCall's token and a Waited callback, then drive the job with attach, report,
 * complete or a cancel. Nothing here sleeps or polls: the expectations follow straight after the
 * calls, so the job has to resume its waiters before those calls return.
 */
#include "agent/media/media_job.hpp"

#include <gtest/gtest.h>

namespace MarvaneMedia {
namespace {

// Counts cancels instead of stopping anything; the priority is left to the base class, where the
// tests read back what the job set.
class RecordedTask final : public DownloadTask {
 public:
  void cancel() override { ++cancels; }
  int cancels = 0;
};

// Keeps a count beside the last result, so that a waiter resumed twice can be told from one
// resumed once.
struct Waited {
  int resumes = 0;
  std::optional<MediaJob::Result> result;
  // The callback captures this, so a Waited must stay in place for as long as the job may still
  // call it.
  MediaJob::Resume resume() {
    return [this](MediaJob::Result r) {
      ++resumes;
      result = std::move(r);
    };
  }
  bool cancelled() const {
    // The result is tested first because a waiter not yet resumed has none to look into.
    return result && std::holds_alternative<MediaError>(*result) &&
           std::get<MediaError>(*result).kind == MediaError::Kind::cancelled;
  }
};

TEST(MediaJobTest, PriorityRisesWithWaitersAndNeverFalls) {
  auto job = std::make_shared<MediaJob>("u", MediaPriority::prefetch);
  auto task = std::make_shared<RecordedTask>();
  // Attaching passes the job's current priority to the task, 0.1 for prefetch, before anyone
  // waits.
  job->attach(task);
  EXPECT_FLOAT_EQ(task->priority(), 0.1F);
  Waited first, second;
  MediaCall firstCall, secondCall;
  job->wait("1", MediaPriority::visible, {}, firstCall.token(), first.resume());
  EXPECT_FLOAT_EQ(task->priority(), 0.9F);
  job->wait("2", MediaPriority::viewer, {}, secondCall.token(), second.resume());
  EXPECT_FLOAT_EQ(task->priority(), 1.0F);
  secondCall.cancel();
  EXPECT_TRUE(second.cancelled());
  // Only the visible waiter is left, yet the priority stays at 1.0 instead of dropping back to
  // 0.9.
  EXPECT_FLOAT_EQ(task->priority(), 1.0F);
  EXPECT_EQ(task->cancels, 0);  // the first still waits
  EXPECT_EQ(first.resumes, 0);
}

TEST(MediaJobTest, TheLastWaiterLeavingBelowHalfCancelsTheDownload) {
  // The half is inclusive: at 0.5 the download runs on, at 0.4 it is cancelled, and an unknown
  // fraction counts as too little.
  const struct {
    std::optional<double> fraction;
    int cancels;
  } cases[] = {{std::nullopt, 1}, {0.4, 1}, {0.5, 0}, {0.9, 0}};
  for (const auto& c : cases) {
    auto job = std::make_shared<MediaJob>("u", MediaPriority::visible);
    auto task = std::make_shared<RecordedTask>();
    job->attach(task);
    job->report(c.fraction);
    Waited waited;
    MediaCall call;
    job->wait("w", MediaPriority::visible, {}, call.token(), waited.resume());
    call.cancel();
    // The waiter hears of its cancellation in all the cases, also where the download is left to
    // finish.
    EXPECT_TRUE(waited.cancelled());
    EXPECT_EQ(task->cancels, c.cancels) << c.fraction.value_or(-1);
    EXPECT_EQ(job->isCancelled(), c.cancels == 1);
  }
}

TEST(MediaJobTest, AJobGivenUpBeforeItsTaskCancelsTheTaskOnAttach) {
  auto job = std::make_shared<MediaJob>("u", MediaPriority::visible);
  Waited waited;
  MediaCall call;
  job->wait("w", MediaPriority::visible, {}, call.token(), waited.resume());
  call.cancel();
  EXPECT_TRUE(job->isCancelled());
  auto task = std::make_shared<RecordedTask>();
  // The cancel found no task to stop, so the job has to remember it and pass it on here.
  job->attach(task);
  EXPECT_EQ(task->cancels, 1);
}

// A caller that comes to a download its last waiter called off must not share its end: join
// leaves it to start its own, and wait tells it at once instead of at the download's end.
TEST(MediaJobTest, AJobCalledOffTakesNoNewcomer) {
  auto job = std::make_shared<MediaJob>("u", MediaPriority::visible);
  Waited first;
  MediaCall firstCall;
  job->wait("first", MediaPriority::visible, {}, firstCall.token(), first.resume());
  firstCall.cancel();
  ASSERT_TRUE(job->isCancelled());

  Waited joining;
  MediaCall joiningCall;
  // Kept in a variable because std::move only offers the callback: a join that returns false must
  // not have moved from it.
  MediaJob::Resume resume = joining.resume();
  EXPECT_FALSE(
      job->join("joining", MediaPriority::visible, {}, joiningCall.token(), std::move(resume)));
  EXPECT_EQ(joining.resumes, 0);
  ASSERT_TRUE(resume);  // still the caller's, for a download of its own
  EXPECT_EQ(job->waiterCount(), 0U);

  Waited waiting;
  MediaCall waitingCall;
  job->wait("waiting", MediaPriority::visible, {}, waitingCall.token(), waiting.resume());
  EXPECT_TRUE(waiting.cancelled());
  EXPECT_EQ(job->waiterCount(), 0U);
}

TEST(MediaJobTest, CompletionResumesEveryWaiterOnceAndLaterWaitersAtOnce) {
  auto job = std::make_shared<MediaJob>("u", MediaPriority::visible);
  Waited a, b, c;
  MediaCall ca, cb, cc;
  job->wait("a", MediaPriority::visible, {}, ca.token(), a.resume());
  job->wait("b", MediaPriority::visible, {}, cb.token(), b.resume());
  job->wait("c", MediaPriority::visible, {}, cc.token(), c.resume());
  job->complete(MediaError::answer(503));
  for (const Waited* w : {&a, &b, &c}) {
    EXPECT_EQ(w->resumes, 1);
    EXPECT_EQ(std::get<MediaError>(*w->result), MediaError::answer(503));
  }
  ca.cancel();  // already resumed: nothing more
  EXPECT_EQ(a.resumes, 1);
  Waited late;
  MediaCall lateCall;
  job->wait("late", MediaPriority::visible, {}, lateCall.token(), late.resume());
  EXPECT_EQ(late.resumes, 1);
  EXPECT_EQ(job->waiterCount(), 0U);
  // Leaving under an unknown name must be harmless, even after completion.
  job->leave("nobody");
}

TEST(MediaJobTest, AWaitInACancelledCallEndsAtOnce) {
  auto job = std::make_shared<MediaJob>("u", MediaPriority::visible);
  MediaCall call;
  call.cancel();
  Waited waited;
  job->wait("w", MediaPriority::viewer, {}, call.token(), waited.resume());
  EXPECT_TRUE(waited.cancelled());
  EXPECT_EQ(job->waiterCount(), 0U);
  // The caller asked as viewer, but a call that is already cancelled must not raise the job's
  // priority.
  EXPECT_EQ(job->priority(), MediaPriority::visible);
}

TEST(MediaJobTest, ProgressReachesEveryWaiterAndPrefetchCancellationSparesWantedJobs) {
  auto job = std::make_shared<MediaJob>("u", MediaPriority::prefetch);
  std::vector<std::optional<double>> heard;
  Waited waited;
  MediaCall call;
  job->wait(
      "w", MediaPriority::visible, [&](std::optional<double> f) { heard.push_back(f); },
      call.token(), waited.resume());
  job->report(0.25);
  job->report(std::nullopt);
  // An unknown fraction is passed on as it is, neither dropped nor replaced by the last known one.
  EXPECT_EQ(heard, (std::vector<std::optional<double>>{0.25, std::nullopt}));
  EXPECT_FALSE(job->cancelIfUnwanted());  // someone waits
  auto idle = std::make_shared<MediaJob>("v", MediaPriority::prefetch);
  idle->report(0.5);
  EXPECT_FALSE(idle->cancelIfUnwanted());  // half done
  auto fresh = std::make_shared<MediaJob>("w", MediaPriority::prefetch);
  // No waiter and no progress: the one of the three jobs that may be called off.
  EXPECT_TRUE(fresh->cancelIfUnwanted());
}

}  // namespace
}  // namespace MarvaneMedia
