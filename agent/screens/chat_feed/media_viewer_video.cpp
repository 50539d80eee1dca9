/*
 * Plays one video under a round button, with the player held in view state so that the view's
 * closures work on the same one. Appearing makes and loads the player, a geometry change puts its
 * widget at the view's frame, the button starts or pauses it, and disappearing takes it down.
 * Placing has an effect only while there is a player. The button's symbol and label follow a
 * separate playing state, which the button sets.
 */
#include "agent/screens/chat_feed/media_viewer_video.hpp"

#include <memory>
#include <utility>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/backends/gtk_embedding.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace {

constexpr double kVideoButton = 56;
constexpr double kVideoSymbol = 22;

// The player of one showing of the view, and where its frames are placed.
struct VideoHold {
  std::unique_ptr<MarvaneMedia::VideoPlayer> player;
  // Neither this pointer nor `placed` is owned: they record where a widget was put, so that it can
  // be taken out again.
  ui::backends::GtkEmbedding* embedding = nullptr;
  GtkWidget* placed = nullptr;
  bool playing = false;

  void place(ui::backends::GtkEmbedding* into, ui::Rect frame) {
    if (!player || into == nullptr) return;
    GtkWidget* widget = player->widget();
    if (widget == nullptr) return;
    // Should the player return a different widget than before, the old one leaves its embedding
    // first, so that both do not stay in place.
    if (placed != nullptr && placed != widget && embedding != nullptr) embedding->remove(placed);
    embedding = into;
    placed = widget;
    // Clicks pass through the frames so that they can reach the button.
    embedding->place(widget, frame, ui::backends::GtkEmbedding::Clicks::passThrough);
  }
  // The widget leaves the embedding while its player still exists, and the player is paused before
  // it is released. A second call finds nothing placed and no player, so it has nothing left to
  // undo.
  void end() {
    if (embedding != nullptr && placed != nullptr) embedding->remove(placed);
    placed = nullptr;
    if (player) {
      player->pause();
      player->release();
    }
    player.reset();
    playing = false;
  }
};

}  // namespace

ui::View MVWideVideo::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::shared_ptr<VideoHold>> kVideoHold{"wide-video-hold"};
  static constexpr ui::StateKey<bool> kVideoPlaying{"wide-video-playing"};
  const auto hold = ctx.state(kVideoHold, std::make_shared<VideoHold>()).get();
  const auto playing = ctx.state(kVideoPlaying, false);
  auto* embedding = ctx.environment().get<ui::backends::GtkEmbeddingKey>();
  const bool now = playing.get();
  const ui::View button = ui::Button(ui::Symbol(now ? "pause.fill" : "play.fill")
                                         .font(mvSystemFont(kVideoSymbol, ui::FontWeight::semibold))
                                         .foregroundStyle(MVChatColor::onButton)
                                         .frame(kVideoButton, kVideoButton)
                                         .background(ui::fill(ui::Circle(), MVChatColor::scrim))
                                         .contentShape(ui::Circle()),
                                     [hold, playing] {
                                       if (!hold->player) return;
                                       // Read at the click, not taken from `now`, which is the
                                       // value the button was drawn with.
                                       const bool play = !playing.get();
                                       if (play)
                                         hold->player->play();
                                       else
                                         hold->player->pause();
                                       playing.set(play);
                                     })
                              .accessibilityLabel(now ? pauseLabel : playLabel);
  return ui::View(MVColor::night950)
      .overlay(button, ui::Alignment::center())
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(label)
      .modifier(ui::onAppear([hold, make = makeVideo, url = url] {
        // A player still held is kept, so a repeated appearance does not load the video again.
        if (hold->player || !make) return;
        hold->player = make();
        if (hold->player) hold->player->load(url, 1, 0);  // paused on its first frame
      }))
      .modifier(ui::onGeometryChange<ui::Rect>(
          [](const ui::GeometryProxy& g) { return g.frame(""); },
          [hold, embedding](const ui::Rect& r) { hold->place(embedding, r); }))
      .modifier(ui::onDisappear([hold] { hold->end(); }));
}

}  // namespace MarvaneChatFeed
