/*
 * Shows a row's picture from a slot kept in view state, and fills that slot through the photo
 * memory found in the environment. The body draws whatever the slot holds for the current address;
 * a task keyed by the address then updates the slot and asks for the image if one is still wanted.
 * The answer comes back through a callback that writes the slot again.
 */
#include "agent/screens/inbox/inbox_picture.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/pictures/media_link.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/media/photo_slot.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kPictureSide = 44;
constexpr double kPictureRadius = 12;

// Gives null when there is no photo memory, which the caller draws as the bare placeholder.
MarvaneMedia::SharedBitmap rememberedPicture(
    const std::shared_ptr<MarvaneMedia::PhotoMemory>& memory, const std::string& url) {
  return memory ? memory->cached(url) : nullptr;
}

}  // namespace

ui::View MVInboxPicture::body(ui::Context& ctx) const {
  const auto memory = ctx.environment().get<mvPhotoMemory>();
  static constexpr ui::StateKey<MarvaneMedia::PhotoSlot> kInboxPictureSlot{"picture"};
  auto slot = ctx.state(kInboxPictureSlot,
                        MarvaneMedia::PhotoSlot{}.showing(url, rememberedPicture(memory, url)));
  // Until the task below has taken a new address in, the old address's picture and failure
  // stand for nothing: the new one's remembered picture shows, or the placeholder.
  const MarvaneMedia::PhotoSlot shown =
      slot.get().url == url
          ? slot.get()
          : MarvaneMedia::PhotoSlot{}.showing(url, rememberedPicture(memory, url));
  // A failure hides the picture only while the slot's address is the current one; for any other
  // address `shown` was built afresh above.
  if (shown.failed) return ui::EmptyView();
  const ui::Shape shape = ui::RoundedRectangle(kPictureRadius);
  std::vector<ui::View> layers{ui::fill(shape, MVColor::sunk)};
  if (shown.picture)
    layers.push_back(ui::BitmapImage(shown.picture,
                                     {.resizable = true, .interpolation = ui::Interpolation::high})
                         .modifier(ui::scaledToFill())
                         .transition(ui::Transition::opacity())
                         .accessibilityIdentifier("inbox-picture-image"));
  const auto transactions = ctx.transactions();
  // The picture is scaled to fill, so one that isn't square overruns the frame and needs the clip.
  return ui::ZStack(std::move(layers))
      .frame(kPictureSide, kPictureSide)
      .clipShape(shape)
      .accessibilityHidden()
      .modifier(ui::task(url, [slot, memory, url = url, transactions](ui::TaskToken) {
        // The slot must take the new address before wantsLoad is asked, or the question would be
        // about the old one.
        slot.set(slot.get().showing(url, rememberedPicture(memory, url)));
        if (!memory || !slot.get().wantsLoad()) return;
        // The answer is taken for the address it belongs to only (PhotoSlot::loaded).
        memory->image(
            url, kPictureSide, [slot, url, transactions](MarvaneMedia::SharedBitmap answer) {
              // Works from the slot as it is when the answer arrives, since the address may have
              // changed after the request.
              const auto next = slot.get().loaded(url, std::move(answer));
              // Only an arriving picture fades in; a result without one is set at once.
              if (next.picture && transactions)
                transactions->withAnimation(ui::Animation::easeOut(0.2), [&] { slot.set(next); });
              else
                slot.set(next);
            });
      }));
}

}  // namespace MarvaneInbox
