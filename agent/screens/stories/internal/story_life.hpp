#pragma once

// The life of a story player, the same for both stories: the running play and the beats
// already spoken first in view state, the rumble player, and what happens on appearing (the
// first play), on a change of beat (the next play), on a tap (the intro skipped) and in the
// rumble task (the beat's buzzes at its change, on the motion clock). The bindings are written
// only then, never while time passes.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "agent/kit/moments/haptic_system.hpp"
#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/onboarding_chrome.hpp"
#include "agent/kit/onboarding/said_timing.hpp"
#include "agent/screens/stories/internal/story_views.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories::internal {

template <class Play, class Beat>
struct StoryLife {
  using Cue = std::optional<std::pair<MarvaneDesign::MVRumble, double>>;

  ui::State<std::optional<Play>> play;
  ui::State<std::set<Beat>> saidFirst;
  std::shared_ptr<MarvaneDesign::MVRumblePlayer> rumble;
  ui::Binding<MarvaneDesign::MVReadingPace> reading;
  ui::Binding<MarvaneDesign::MVBeatPlayback> playback;
  std::function<double()> now;

  static StoryLife in(ui::Context& ctx, ui::Binding<MarvaneDesign::MVReadingPace> reading,
                      ui::Binding<MarvaneDesign::MVBeatPlayback> playback) {
    static constexpr ui::StateKey<std::optional<Play>> kStoryPlay{"play"};
    static constexpr ui::StateKey<std::set<Beat>> kStorySaid{"saidFirst"};
    static constexpr ui::StateKey<std::shared_ptr<MarvaneDesign::MVRumblePlayer>> kStoryRumble{
        "rumble"};
    const ui::MotionClock* clock = ctx.clock();
    std::function<double()> now = [clock] { return clock ? clock->now() : 0.0; };
    auto rumble =
        ctx.state(kStoryRumble, std::make_shared<MarvaneDesign::MVRumblePlayer>(
                                    ctx.environment().get<MarvaneDesign::mvHaptics>(), now))
            .get();
    return {ctx.state(kStoryPlay, std::nullopt),
            ctx.state(kStorySaid, std::set<Beat>{}),
            std::move(rumble),
            std::move(reading),
            std::move(playback),
            std::move(now)};
  }

  // The play's clock now, in ms.
  double playTime(const Play& p) const { return (now() - p.start) * 1000 + p.skip; }

  // A tap skips the spoken intro; the reader's pace is written back every time.
  void tap() const {
    if (!play.get()) return;
    Play next = *play.get();
    MarvaneDesign::MVReadingPace pace = reading.get();
    next.skipIntro((now() - next.start) * 1000, pace.skipped);
    reading.set(pace);
    if (next == *play.get()) return;
    play.set(next);
    playback.set(next.playback());
  }

  // The running story: drawn at the play's clock on the motion clock's timeline (paused while
  // the story is not in front), a tap skipping the intro; clear before the first play.
  ui::View running(bool paused,
                   std::function<ui::View(const Play&, double t, double wall)> draw) const {
    if (!play.get()) return ui::View(ui::Color::clear());
    const Play p = *play.get();
    const StoryLife life = *this;
    return ui::TimelineView(ui::TimelineSchedule::animation(paused),
                            [p, draw](const ui::TimelineContext& tick) {
                              return draw(p, (tick.date - p.start) * 1000 + p.skip,
                                          tick.wallDate.secondsSince2001() * 1000);
                            })
        .contentShape(ui::Rectangle())
        .onTapGesture([life] { life.tap(); });
  }

  // The view with the story's life attached: `begin(skipped, saidFirst, now)` makes the first
  // play, `cue(play)` gives its buzzes and their start.
  template <class Words>
  ui::View attach(ui::View shown, Beat beat, Words words,
                  std::function<Play(int, std::set<Beat>&, double)> begin,
                  std::function<Cue(const Play&)> cue) const {
    const StoryLife life = *this;
    const auto appear = [life, begin] {
      if (life.play.get()) return;
      std::set<Beat> said = life.saidFirst.get();
      const Play opening = begin(life.reading.get().skipped, said, life.now());
      life.saidFirst.set(said);
      life.play.set(opening);
      life.playback.set(opening.playback());
    };
    const auto changed = [life, words](const Beat&, const Beat& to) {
      if (!life.play.get()) return;
      const Play& running = *life.play.get();
      std::set<Beat> said = life.saidFirst.get();
      MarvaneDesign::MVReadingPace pace = life.reading.get();
      const Play next =
          running.next(to, words, pace.skipped, said, life.now(), life.playTime(running));
      life.saidFirst.set(said);
      life.reading.set(pace);
      life.play.set(next);
      life.playback.set(next.playback());
    };
    const auto buzz = [life, cue](ui::TaskToken token) {
      if (!life.play.get()) return life.rumble->stop();
      const Play& p = *life.play.get();
      const Cue c = cue(p);
      if (!c) return life.rumble->stop();
      startRumble(life.rumble, c->first, c->second - life.playTime(p), token);
    };
    const auto key =
        play.get() ? std::optional(std::pair{play.get()->start, play.get()->skip}) : std::nullopt;
    return ui::ZStack({std::move(shown)})
        .modifier(ui::onAppear(appear))
        .modifier(ui::onChange(beat, changed))
        .modifier(ui::task(storyRumbleKey(key), buzz))
        .modifier(ui::onDisappear([r = rumble] { r->stop(); }));
  }
};

}  // namespace MarvaneStories::internal
