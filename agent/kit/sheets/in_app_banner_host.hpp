#pragma once

// Floats one banner over the top of a screen for a while. The screen owns an optional item:
// setting it shows a banner built from it, clearing it removes the banner. The host clears
// it itself when the time is up, when the banner is pulled upwards, or when assistive
// technology performs the escape action. One banner at a time, no queue: an item with
// another id replaces the one shown and restarts the time.
//
//   page.modifier(mvInAppBanner<Notice>(notice.binding(), 4, [](const Notice& n) {
//     return ui::View(MVInAppBanner(n.lead, n.title, n.line, std::nullopt, n.open));
//   }))
//
// `Item` has an `id` (hashable, comparable) and compares equal as a whole.

#include <cmath>
#include <functional>
#include <optional>

#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/transaction.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace banner_host {

// How long a banner stays: `seconds`, 0 when that is below zero or no number at all, and
// with a screen reader running at least 10 s and twice as long.
inline double timeShown(double seconds, bool screenReader) {
  const double s = std::isnan(seconds) || seconds < 0 ? 0 : seconds;
  return screenReader ? std::max(10.0, 2 * s) : s;
}

// The banner's offset for a drag of `pull` points: the full pull upwards, a fifth downwards.
inline double offsetFor(double pull) { return pull < 0 ? pull : pull * 0.2; }

// Whether a drag that ended here dismisses the banner.
inline bool dismissesOnRelease(double translation, double predictedEnd) {
  return translation < -24 || predictedEnd < -80;
}

ui::Animation overlayAnimation(bool reduceMotion);
ui::Animation springBack();
ui::Transition transition(bool reduceMotion);

}  // namespace banner_host

template <class Item>
struct MVInAppBannerHost {
  ui::View content;
  ui::Binding<std::optional<Item>> item;
  double seconds = 4;
  std::function<ui::View(const Item&)> banner;

  // Clears the item when it is still the one with this id, so that a late timer or gesture
  // of an earlier banner never removes a newer one.
  static void dismiss(const ui::Binding<std::optional<Item>>& item, const decltype(Item::id)& id) {
    const std::optional<Item> now = item.get();
    if (now && now->id == id) item.set(std::nullopt);
  }

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<double> kPull{"pull"};
    auto pull = ctx.state(kPull, 0);
    const auto& env = ctx.environment();
    const std::optional<Item> shown = item.get();
    ui::View layer = ui::EmptyView();
    if (shown) layer = bannerFor(*shown, pull, env, ctx.transactions());
    return content.overlay(ui::ZStack(ui::Alignment::top(), {layer})
                               .animation(banner_host::overlayAnimation(env.reduceMotion), shown),
                           ui::Alignment::top());
  }

 private:
  ui::View bannerFor(const Item& it, ui::State<double> pull, const ui::EnvironmentValues& env,
                     std::shared_ptr<ui::Transactions> tx) const {
    const auto id = it.id;
    const auto binding = item;
    const double wait = banner_host::timeShown(seconds, env.screenReaderRunning);
    ui::DragGesture drag{
        .minimumDistance = 6,
        .onChanged = [pull](const ui::DragValue& v) { pull.set(v.translation.y); },
        .onEnded =
            [pull, binding, id, tx](const ui::DragValue& v) {
              if (banner_host::dismissesOnRelease(v.translation.y, v.predictedEndTranslation.y)) {
                dismiss(binding, id);
              } else if (tx) {
                tx->withAnimation(banner_host::springBack(), [&] { pull.set(0); });
              } else {
                pull.set(0);
              }
            }};
    return banner(it)
        .padding(ui::Edges::horizontal(), 12)
        .padding(ui::Edges::only(ui::Edge::top), 4)
        .offset(0, banner_host::offsetFor(pull.get()))
        .gesture(drag)
        .modifier(ui::accessibilityEscapeAction([binding, id] { dismiss(binding, id); }))
        .transition(banner_host::transition(env.reduceMotion))
        .id(id)
        .modifier(ui::task(id, [pull, binding, id, wait](ui::TaskToken t) {
          pull.set(0);
          t.sleep(wait, [binding, id] { dismiss(binding, id); });
        }));
  }
};

template <class Item>
ui::ViewModifier mvInAppBanner(ui::Binding<std::optional<Item>> item, double seconds,
                               std::function<ui::View(const Item&)> banner) {
  return ui::ViewModifier([item, seconds, banner](const ui::View& content) {
    return ui::View(MVInAppBannerHost<Item>{content, item, seconds, banner});
  });
}

}  // namespace MarvaneDesign
