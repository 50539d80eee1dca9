// Bitmaps and ThumbHash placeholders as views, and the aspect-ratio modifier.

#include "agent/ui/image_view.hpp"

#include <cmath>

#include "agent/media/thumb_hash.hpp"
#include "agent/ui/internal/finite.hpp"
#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

namespace {

class BitmapNode final : public Node {
 public:
  BitmapNode(internal::Identity id, EnvPtr env, MarvaneMedia::SharedBitmap bitmap,
             BitmapImageOptions options)
      : Node(id, std::move(env)), bitmap_(std::move(bitmap)), options_(options) {
    if (bitmap_ && bitmap_->width > 0 && bitmap_->height > 0) {
      // A scale that is not a finite positive number counts as 1: pixels stay points.
      const double scale = internal::positiveOr(options_.scale, 1);
      natural_ = {bitmap_->width / scale, bitmap_->height / scale};
    }
  }
  Size sizeThatFits(ProposedSize p) override {
    return options_.resizable ? p.replacingUnspecified(natural_) : natural_;
  }
  void draw(DrawContext& dc) const override {
    if (natural_.width <= 0) return;
    dc.add(ImageItem{.rect = frame_,
                     .tint = std::nullopt,
                     .bitmap = bitmap_,
                     .interpolation = options_.interpolation},
           this);
  }
  // Pictures are decoration unless their owner labels them.
  void accessibility(AXContext&) const override {}
  const char* kind() const override { return "image"; }

 private:
  MarvaneMedia::SharedBitmap bitmap_;
  BitmapImageOptions options_;
  Size natural_{};
};

class BitmapImpl final : public internal::ViewImpl {
 public:
  BitmapImpl(MarvaneMedia::SharedBitmap bitmap, BitmapImageOptions options)
      : bitmap_(std::move(bitmap)), options_(options) {}
  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    return std::make_unique<BitmapNode>(s.id(), s.env(), bitmap_, options_);
  }
  std::uint64_t typeTag() const override { return 0x424D50ULL; }

 private:
  MarvaneMedia::SharedBitmap bitmap_;
  BitmapImageOptions options_;
};

// The miniature decoded for a hash, kept in the view's slot so that rebuilds reuse it.
struct DecodedThumbHash {
  platform::Bytes hash;
  MarvaneMedia::SharedBitmap bitmap;
};

class ThumbHashImpl final : public internal::ViewImpl {
 public:
  explicit ThumbHashImpl(platform::Bytes hash) : hash_(std::move(hash)) {}
  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    std::shared_ptr<void>& slot = s.graph().touch(s.id()).values["\x1fthumbhash"];
    auto decoded = std::static_pointer_cast<DecodedThumbHash>(slot);
    if (!decoded || decoded->hash != hash_) {
      decoded = std::make_shared<DecodedThumbHash>(
          DecodedThumbHash{hash_, MarvaneMedia::ThumbHash::image(hash_)});
      slot = decoded;
    }
    return std::make_unique<BitmapNode>(
        s.id(), s.env(), decoded->bitmap,
        BitmapImageOptions{.resizable = true, .interpolation = Interpolation::high});
  }
  // The same kind as a bitmap: a placeholder replaced by its picture keeps the identity.
  std::uint64_t typeTag() const override { return 0x424D50ULL; }

 private:
  platform::Bytes hash_;
};

// The size of ratio `ratio` that fits in or fills `p`, as the aspect-ratio modifier proposes
// it; `ideal` gives the content's own size when `p` has no definite dimension.
template <class Ideal>
ProposedSize shapedProposal(ProposedSize p, double ratio, ContentMode mode, Ideal ideal) {
  auto definite = [](std::optional<double> v) { return v && std::isfinite(*v) ? v : std::nullopt; };
  std::optional<double> w = definite(p.width), h = definite(p.height);
  if (!w && !h) {
    const Size s = ideal();
    if (!std::isfinite(s.width) || !std::isfinite(s.height)) return p;
    w = s.width;
    h = s.height;
  }
  if (w && h) {
    // Wider than the ratio: fitting narrows it, filling makes it taller.
    const bool wider = *w > *h * ratio;
    if (wider == (mode == ContentMode::fit))
      w = *h * ratio;
    else
      h = *w / ratio;
  } else if (w) {
    h = *w / ratio;
  } else {
    w = *h * ratio;
  }
  return {w, h};
}

class AspectRatioNode final : public ModifierNode {
 public:
  AspectRatioNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
                  std::optional<double> ratio, ContentMode mode)
      : ModifierNode(id, std::move(env), std::move(c)), ratio_(ratio), mode_(mode) {}
  Size sizeThatFits(ProposedSize p) override { return child().measure(shaped(p)); }
  void place(const Rect& f) override {
    frame_ = f;
    const Size cs = child().measure(shaped(ProposedSize::exactly(f.size())));
    child().place({f.midX() - cs.width / 2, f.midY() - cs.height / 2, cs.width, cs.height});
  }
  const char* kind() const override { return "aspectRatio"; }

 private:
  ProposedSize shaped(ProposedSize p) {
    double ratio = 0;
    if (ratio_) {
      ratio = *ratio_;
    } else {
      const Size ideal = child().measure(ProposedSize::unspecified());
      ratio = ideal.height > 0 ? ideal.width / ideal.height : 0;
    }
    if (!std::isfinite(ratio) || ratio <= 0) return p;
    return shapedProposal(p, ratio, mode_,
                          [this] { return child().measure(ProposedSize::unspecified()); });
  }
  std::optional<double> ratio_;
  ContentMode mode_;
};

}  // namespace

View BitmapImage(MarvaneMedia::SharedBitmap bitmap, BitmapImageOptions options) {
  return View(std::make_shared<BitmapImpl>(std::move(bitmap), options));
}

View ThumbHashImage(platform::Bytes hash) {
  return View(std::make_shared<ThumbHashImpl>(std::move(hash)));
}

ViewModifier aspectRatio(std::optional<double> ratio, ContentMode mode) {
  return internal::wrappingWith<AspectRatioNode>(ratio, mode);
}

}  // namespace ui
