/*
 * Shows one item of a media list at a time and moves through the list by buttons or arrow keys.
 * Each body pass works out the current item from the stored index and the item count, and hands
 * that snapshot to the functions that build the header, stage and caption. Buttons and keys share
 * one step function, which changes the stored index; the next pass draws the new item and speaks
 * its position. The stored index goes through the rules before the list is read, so a list that
 * has shrunk is not read past its end.
 */
#include "agent/screens/chat_feed/media_viewer.hpp"

#include <optional>
#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/pictures/media_picture.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/screens/chat_feed/media_viewer_rules.hpp"
#include "agent/screens/chat_feed/media_viewer_video.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace {

constexpr double kViewerHeaderGap = 8;
constexpr double kViewerHeaderInsetX = 12;
constexpr double kViewerHeaderInsetY = 8;
constexpr double kViewerIconBox = 32;
constexpr double kViewerIconSize = 14;
constexpr double kViewerCaptionInsetX = 16;
constexpr double kViewerRetryDisc = 44;

// The index the viewer was asked for, and the one whose position was last spoken.
struct ViewerIndex {
  std::ptrdiff_t index = 0;
  // Lags behind index after a step, until a body pass has announced the new position.
  std::ptrdiff_t spoken = 0;
  friend bool operator==(const ViewerIndex&, const ViewerIndex&) = default;
};

// One body pass's view of the viewer, shared by the builders below. It refers to the viewer
// without owning it, so a closure that runs later must copy out what it needs, as the button
// actions do.
struct ViewerNow {
  const MVWideMediaViewer& v;
  std::optional<std::size_t> at;  // the current item, none without items
  // Tells whether the step was taken: false when it would leave the list.
  std::function<bool(std::ptrdiff_t)> step;

  std::string counter() const {
    if (!at || !v.words.counter) return {};
    return v.words.counter(static_cast<int>(*at) + 1, static_cast<int>(v.items.size()));
  }
};

// The whole 32-point box takes the pointer, not just the 14-point symbol. The one label serves as
// both spoken name and tooltip.
ui::View viewerIcon(const std::string& symbol, const std::string& label, bool enabled,
                    std::function<void()> action) {
  return ui::Button(ui::Symbol(symbol)
                        .font(mvSystemFont(kViewerIconSize, ui::FontWeight::semibold))
                        .foregroundStyle(enabled ? MVColor::text : MVColor::textFaint)
                        .frame(kViewerIconBox, kViewerIconBox)
                        .contentShape(ui::Rectangle()),
                    std::move(action))
      .buttonStyle(MVWideHoverButtonStyle{})
      .disabled(!enabled)
      .accessibilityLabel(label)
      .modifier(ui::help(label));
}

ui::View viewerTitleBlock(const ViewerNow& n) {
  std::vector<ui::View> lines{mvTextStyle(ui::Text(n.v.title), MVTextStyle::label)
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(1)};
  if (n.v.items.size() >= 2)
    lines.push_back(
        mvTextStyle(ui::Text(n.counter()), MVTextStyle::caption).foregroundStyle(MVColor::text3));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(lines))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View viewerHeader(const ViewerNow& n) {
  const MVWideMediaViewer& v = n.v;
  // Escape is bound to the Done button itself, so key and click run the same action.
  std::vector<ui::View> row{ui::Button(v.words.done,
                                       [close = v.onClose] {
                                         if (close) close();
                                       })
                                .buttonStyle(MVButtonStyle{.variant = MVButtonVariant::quiet,
                                                           .size = MVButtonStyle::Size::small,
                                                           .fillWidth = false})
                                .modifier(ui::keyboardShortcut({.key = "Escape"})),
                            viewerTitleBlock(n)};
  if (v.items.size() >= 2) {
    // There are at least two items in this branch, so the subtraction cannot wrap. With three
    // items last is 2: previous is disabled at index 0 and next at index 2.
    const std::size_t last = v.items.size() - 1;
    row.push_back(viewerIcon("chevron.backward", v.words.previous, n.at && *n.at > 0,
                             [step = n.step] { step(-1); }));
    row.push_back(viewerIcon("chevron.forward", v.words.next, n.at && *n.at < last,
                             [step = n.step] { step(1); }));
  }
  // Share and save are told the current item; with none there is nothing to tell them.
  const auto at = n.at;
  if (v.onSave)
    row.push_back(viewerIcon("square.and.arrow.down", v.words.save, true, [save = v.onSave, at] {
      if (at) save(*at);
    }));
  row.push_back(viewerIcon("square.and.arrow.up", v.words.share, true, [share = v.onShare, at] {
    if (at && share) share(*at);
  }));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kViewerHeaderGap},
                    std::move(row))
      .padding(ui::Edges::horizontal(), kViewerHeaderInsetX)
      .padding(ui::Edges::vertical(), kViewerHeaderInsetY)
      .overlay(ui::fill(ui::Rectangle(), MVColor::lineSoft).frame(std::nullopt, 1),
               ui::Alignment::bottom());
}

ui::View viewerItem(const MVWideMediaViewer& v, const MVChatMedia& item, ui::Size size) {
  const std::string label = item.alt.value_or(v.title);
  if (item.isVideo())
    return ui::View(MVWideVideo{.url = item.url,
                                .label = label,
                                .makeVideo = v.makeVideo,
                                .playLabel = v.words.play,
                                .pauseLabel = v.words.pause})
        .frame(size.width, size.height);
  return ui::View(MVMediaPicture{
                      .source = {.picture = item.url, .hash = item.hash, .aspect = item.aspect},
                      .size = size,
                      .ring = false,
                      .decoration = MVMediaDecoration::none,
                      .video = false,
                      .retryDisc = kViewerRetryDisc})
      .frame(size.width, size.height)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .accessibilityAddTraits(ui::AccessibilityTrait::image);
}

ui::View viewerStage(const ViewerNow& n) {
  const MVWideMediaViewer& v = n.v;
  const auto at = n.at;
  return ui::View(MVColor::night950)
      // The reader builds later, during layout: it keeps its own copy of the viewer.
      .overlay(ui::GeometryReader([self = v, at](const ui::GeometryProxy& g) {
        // The index was worked out from the same items that self holds a copy of, so it fits that
        // list even if the caller's has changed since.
        if (!at) return ui::EmptyView();
        const MVChatMedia& item = self.items[*at];
        // Using the index as identity makes a step replace the view instead of updating it: the
        // change fades, and two videos in a row do not share a player.
        return viewerItem(self, item, MVWideMediaRules::fitted(g.size, item.aspect, item.pixels))
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
            .id(*at)
            .transition(ui::Transition::opacity());
      }))
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

ui::View viewerCaption(const ViewerNow& n) {
  if (!n.at) return ui::EmptyView();
  const auto& alt = n.v.items[*n.at].alt;
  // An item without words gets no caption; the title stands in only for the spoken label.
  if (!alt || alt->empty()) return ui::EmptyView();
  return mvTextStyle(ui::Text(*alt), MVTextStyle::caption)
      .foregroundStyle(MVColor::text3)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .padding(ui::Edges::horizontal(), kViewerCaptionInsetX)
      .padding(ui::Edges::vertical(), kViewerHeaderInsetY);
}

}  // namespace

ui::View MVWideMediaViewer::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<ViewerIndex> kViewerIndex{"wide-viewer-index"};
  static constexpr ui::StateKey<bool> kViewerFocused{"wide-viewer-focused"};
  // A start of 7 among 5 items opens the item at index 4. Both fields begin equal, so opening the
  // viewer announces nothing.
  const std::ptrdiff_t first =
      static_cast<std::ptrdiff_t>(MVWideMediaRules::current(start, items.size()).value_or(0));
  const auto index = ctx.state(kViewerIndex, ViewerIndex{.index = first, .spoken = first});
  const auto focused = ctx.state(kViewerFocused, false);
  const std::size_t count = items.size();
  // The index is read when the step is made, not when the closure is built. If 4 is stored and
  // only 3 items are left, a step of -1 counts from 2 and lands on 1.
  const auto step = [index, count](std::ptrdiff_t by) {
    const auto next = MVWideMediaRules::step(index.get().index, by, count);
    if (!next) return false;
    // The old spoken value is kept here: its difference from the index is what makes the next pass
    // announce.
    index.set({.index = static_cast<std::ptrdiff_t>(*next), .spoken = index.get().spoken});
    return true;
  };
  const ViewerNow now{
      .v = *this, .at = MVWideMediaRules::current(index.get().index, count), .step = step};
  // A step is spoken once, by the position it reached.
  if (now.at && index.get().spoken != index.get().index) {
    ctx.announce(now.counter());
    // Marking the position as spoken keeps later passes from repeating it.
    index.set({.index = index.get().index, .spoken = index.get().index});
  }
  // Focus is taken on appearing so that the arrows work without a click first.
  return ui::VStack({.spacing = 0}, {viewerHeader(now), viewerStage(now), viewerCaption(now)})
      .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.2), now.at.value_or(0))
      .background(ui::View(MVColor::page))
      .modifier(ui::focusable())
      .modifier(ui::focused(focused.binding()))
      .modifier(ui::onKeyPress({"ArrowLeft", "ArrowRight"}, {},
                               [step](const ui::KeyPress& k) {
                                 if (k.command || k.option) return false;
                                 // The step's answer is also the handler's, so an arrow pressed at
                                 // the end of the list is reported as unhandled.
                                 return step(k.key == "ArrowLeft" ? -1 : 1);
                               }))
      .modifier(ui::onAppear([focused] { focused.set(true); }));
}

}  // namespace MarvaneChatFeed
