#include "agent/screens/ember/ember_celebration_view.hpp"

#include "agent/kit/design/tokens/art_palette.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneEmber {
namespace {

// Made once per view identity: attaches the player once, when the view comes, and detaches
// it once, when the view goes (or its state goes without it, as when its window closes).
class StageCoordinator final : public ui::Observable {
 public:
  StageCoordinator(std::shared_ptr<EmberCelebration> stage, bool releases)
      : stage_(std::move(stage)), releases_(releases) {}
  ~StageCoordinator() override { dismantle(); }

  void make(const ui::EnvironmentValues& environment) {
    if (attached_ || !stage_) return;
    attached_ = true;
    host_ = stage_->makeHost(environment);
    if (host_ && frame_) host_->setFrame(*frame_);
    stage_->attach(host_);
  }
  void place(ui::Rect frame) {
    if (frame_ == frame) return;
    frame_ = frame;
    if (host_) host_->setFrame(frame);
  }
  void dismantle() {
    if (!attached_) return;
    attached_ = false;
    stage_->detach(host_.get());
    if (releases_) stage_->letGo();
    host_.reset();
  }

 private:
  std::shared_ptr<EmberCelebration> stage_;
  bool releases_;
  bool attached_ = false;
  std::shared_ptr<CelebrationHost> host_;
  std::optional<ui::Rect> frame_;
};

}  // namespace

ui::View EmberCelebrationView::body(ui::Context& ctx) const {
  static constexpr ui::ModelKey<StageCoordinator> kStage{"stage"};
  auto coordinator =
      ctx.model(kStage, [&] { return std::make_shared<StageCoordinator>(stage, releases); });
  const ui::EnvironmentValues environment = ctx.environment();
  return ui::GeometryReader([coordinator](const ui::GeometryProxy& proxy) {
           coordinator->place(proxy.frameInRoot);
           return ui::fill(ui::Rectangle(), MarvaneDesign::MVArtPalette::celebrationNight);
         })
      .accessibilityHidden(true)
      .modifier(ui::onAppear([coordinator, environment] { coordinator->make(environment); }))
      .modifier(ui::onDisappear([coordinator] { coordinator->dismantle(); }))
      .allowsHitTesting(false);  // outermost, so that no wrapper of it takes the pointer
}

}  // namespace MarvaneEmber
