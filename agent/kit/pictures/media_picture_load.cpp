/*
 * Loads a picture into its model and decides what happens when that fails. load() answers from
 * memory when it can; otherwise it starts a Run, which makes attempts until an image arrives, a
 * poster proves unreadable or the task is cancelled. Progress may come from any thread and is
 * passed through a relay to the interface thread, where the model is changed. Being offline is
 * handled apart from other failures: it waits for the network and uses up no retry. pin() keeps
 * the store's pin in step with the image shown.
 */
#include <algorithm>
#include <mutex>

#include "agent/kit/pictures/internal/picture_model.hpp"
#include "agent/kit/pictures/media_metrics.hpp"
#include "agent/media/media_keys.hpp"
#include "agent/media/media_network.hpp"

namespace MarvaneDesign::internal {

using namespace MarvaneMedia;
using Kind = MVMediaPhase::Kind;

Bucket bucketFor(const MVMediaSource& source, ui::Size size, double scale, bool smaller) {
  return MediaBucket::fitting(
      {.width = size.width, .height = size.height, .scale = scale, .aspect = source.aspect},
      smaller);
}

// Moves the model's single pin to the given image; a null image just removes it. The pin records
// the image's own bucket, which may be larger than the one asked for.
void pin(PictureModel& model, const LoadInputs& in, const SharedImage& image) {
  const auto key = in.source.taskKey();
  if (in.fixed || in.measuring || !key || !in.store) return;
  std::optional<MVMediaPictureState::Pin> next;
  if (image) next = MVMediaPictureState::Pin{*key, image->bucket()};
  const auto& pinned = model.state().pinned;
  // Without this check a repeated call would pin the same image again, while only one pin is
  // recorded to be undone later.
  if (next == pinned) return;
  // The old pin is released under its recorded address and bucket, since the source may have
  // changed since. The model is updated last because `pinned` refers into its state.
  if (pinned) in.store->unpin(pinned->url, pinned->bucket);
  if (next) in.store->pin(next->url, next->bucket);
  model.setPinned(next);
}

namespace {

// Progress from the fetch, on any thread, keeping only the newest value not yet delivered to
// the interface thread.
struct ProgressRelay {
  std::mutex mutex;
  // The outer optional tells whether a value is waiting, the inner one whether that value is a
  // known fraction.
  std::optional<std::optional<double>> latest;
  // True while a delivery is queued, so a burst of reports leads to one post that carries the
  // newest value.
  bool posted = false;
};

// One run of the load task, from its start until an image arrives, a poster proves
// unreadable, or the task is cancelled.
class Run : public std::enable_shared_from_this<Run> {
 public:
  Run(std::shared_ptr<PictureModel> model, LoadInputs in, ui::TaskToken token, std::string key,
      Bucket bucket)
      : model_(std::move(model)),
        in_(std::move(in)),
        token_(std::move(token)),
        key_(std::move(key)),
        bucket_(bucket) {}

  void start() {
    // The handler holds the run weakly, so the token alone does not keep it alive.
    token_.onCancel([weak = weak_from_this()] {
      if (const auto self = weak.lock()) {
        self->call_.cancel();
        self->wait_.cancel();
        self->finish();
      }
    });
    if (token_.isCancelled()) return finish();
    attempt();
  }

 private:
  void attempt() {
    model_->setPhase(MVMediaPhase::loading());
    model_->setRingShown(false);
    // Each attempt gets its own number. A ring timer left from an earlier attempt finds another
    // number and does nothing.
    const std::uint64_t generation = ++generation_;
    token_.sleep(MVMediaMotion::ringDelay, [self = shared_from_this(), generation] {
      if (self->generation_ == generation && !self->finished_ &&
          self->model_->state().phase.is(Kind::loading))
        self->model_->setRingShown(true);
    });
    // This callback holds the run strongly and so keeps it alive until the store answers; the
    // progress callback holds it weakly.
    auto done = [self = shared_from_this()](MediaOutcome<MVMediaStore::Loaded> outcome) {
      self->fetched(std::move(outcome));
    };
    const auto& source = in_.source;
    // A poster frame reports no progress and returns no call to cancel, so its ring has no
    // fraction.
    if (!source.picture && source.video) {
      in_.store->posterFrame(*source.video, bucket_, done);
    } else {
      call_ = in_.store->image(key_, bucket_, MediaPriority::visible, false, progress(), done);
    }
  }

  Progress progress() {
    return [relay = relay_, weak = weak_from_this(),
            &main = in_.store->main()](std::optional<double> p) {
      // A fraction is drawn and spoken within 0 to 1; one that is not a number is 0.
      if (p) p = mvMediaFraction(*p);
      const std::lock_guard lock(relay->mutex);
      relay->latest = p;
      if (relay->posted) return;
      relay->posted = true;
      main.post([relay, weak] {
        std::optional<std::optional<double>> value;
        {
          const std::lock_guard inner(relay->mutex);
          // Taking the value and clearing `posted` under one lock means that a report arriving
          // afterwards queues its own delivery.
          value.swap(relay->latest);
          relay->posted = false;
        }
        const auto self = weak.lock();
        if (self && value && !self->finished_) self->progressed(*value);
      });
    };
  }

  // At most one phase change per 1 % of progress, and only while loading.
  void progressed(std::optional<double> p) {
    if (!model_->state().phase.is(Kind::loading)) return;
    // Unknown progress counts as -1, outside the range of fractions, so a change between known and
    // unknown passes the 1 % test. After 0.40, a report of 0.405 is dropped and 0.42 goes through.
    const double v = p.value_or(-1);
    if (std::abs(v - last_) < 0.01) return;
    model_->setPhase(MVMediaPhase::loading(p));
    last_ = v;
  }

  void fetched(MediaOutcome<MVMediaStore::Loaded> outcome) {
    ++generation_;  // the ring of this attempt is over
    if (const auto* loaded = std::get_if<MVMediaStore::Loaded>(&outcome)) {
      const SharedImage image = loaded->image;
      const auto show = [&] {
        model_->setImage(image);
        model_->setPhase(MVMediaPhase::ready());
      };
      // An image from memory appears without a fade, as does any image when there are no
      // transactions to animate with.
      if (loaded->origin == MediaOrigin::memory || !in_.transactions)
        show();
      else
        in_.transactions->withAnimation(MVMediaMotion::arrival(loaded->origin == MediaOrigin::disk),
                                        show);
      model_->setRingShown(false);
      pin(*model_, in_, image);
      return finish();
    }
    failed(std::get<MediaError>(outcome));
  }

  void failed(const MediaError& error) {
    model_->setRingShown(false);
    // A cancelled load is not a failure: the phase stays as it is and no retry is planned.
    if (token_.isCancelled() || error.kind == MediaError::Kind::cancelled) return finish();
    auto self = shared_from_this();
    if (MediaNetwork::isOffline(error) || !in_.store->isOnline()) {
      // A missing network costs no attempt: wait for it, then for the backoff.
      model_->setPhase(MVMediaPhase::placeholder());
      wait_ = in_.store->online([self] {
        self->token_.sleep(self->backoff_, [self] {
          // The waits after the network returns are 2, 4, 8, 16 and then 30 seconds for as long as
          // this run lasts.
          self->backoff_ = std::min(self->backoff_ * 2, 30.0);
          self->attempt();
        });
      });
      return;
    }
    // A video whose frame cannot be read would fail again, so it keeps its placeholder and offers
    // no retry.
    if (!in_.source.picture && error.kind == MediaError::Kind::unreadable) {
      model_->setPhase(MVMediaPhase::placeholder());
      return finish();
    }
    // The first failure waits 1 second, the second 4, and the third ends here. This test also
    // keeps attempt_ within the two entries of quietRetries below.
    if (attempt_ > 1) {
      model_->setPhase(MVMediaPhase::failed());
      in_.store->retries().next(in_.retryKey, token_, [self] {
        if (self->token_.isCancelled()) return self->finish();
        // A retry by hand starts over with both automatic retries available again.
        self->attempt_ = 0;
        self->attempt();
      });
      return;
    }
    model_->setPhase(MVMediaPhase::placeholder());
    token_.sleep(MVMediaMotion::quietRetries[static_cast<std::size_t>(attempt_)], [self] {
      ++self->attempt_;
      self->attempt();
    });
  }

  // Once this has run, a late ring timer or progress report no longer changes the model.
  void finish() {
    finished_ = true;
    ++generation_;
  }

  std::shared_ptr<PictureModel> model_;
  LoadInputs in_;
  ui::TaskToken token_;
  std::string key_;
  Bucket bucket_;
  int attempt_ = 0;
  double backoff_ = 2;
  double last_ = -1;
  std::uint64_t generation_ = 0;
  bool finished_ = false;
  MediaCall call_;
  MediaCall wait_;
  std::shared_ptr<ProgressRelay> relay_ = std::make_shared<ProgressRelay>();
};

}  // namespace

void load(std::shared_ptr<PictureModel> model, LoadInputs in, ui::TaskToken token) {
  const auto key = in.source.taskKey();
  if (in.fixed || in.measuring || !in.store || !key) return;
  if (model->state().phase.is(Kind::ready)) return;
  const Bucket bucket = bucketFor(in.source, in.size, in.scale, in.store->isConstrained());
  // Checking memory first spares a held image the loading phase. One that is smaller than the
  // bucket does not count here and a run is started.
  const auto held = in.store->cached(*key, bucket);
  if (held.image && held.atLeast) {
    model->setImage(held.image);
    model->setPhase(MVMediaPhase::ready());
    pin(*model, in, held.image);
    return;
  }
  // The run has to be owned by a shared_ptr before start(), which takes weak and shared pointers
  // to itself. Afterwards its pending callbacks keep it alive.
  std::make_shared<Run>(std::move(model), std::move(in), std::move(token), *key, bucket)->start();
}

}  // namespace MarvaneDesign::internal
