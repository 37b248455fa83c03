// Shared texture pages for the pictures one drawing context draws: a pack
// picture drawn through the context joins the first page with room for it,
// so that the pictures of many draws come from one texture and the mesh
// batcher gathers their quads under one material (one GL draw per material
// and layer instead of one per picture). The pages are run-time atlases of
// the atlas manager, slots first .. first + count - 1.
//
// Only pictures that sample nothing outside their own rectangle share a
// page: point-filtered, clamped, decoded from a pack (not drawn into, no
// render target, no block- or sprite-optimised form). A picture keeps its own
// texture besides its place in the page: the page serves its draws through a
// context with pages (Graphics::SetPicturePages) at a whole multiple of the
// game's size and not turned (Graphics::PageServes), where the picture's
// rectangle bounds the source, so that such a draw has the pixels of the
// draw from its own texture and never takes colour from a neighbour. A
// picture larger than a page, or one no page has room for, draws from its
// own texture alone (it stays listed in the last page without a place, so
// it is not tried again on every draw). A picture in a page does not expire
// (a layer's kept meshes read its place); one disposed with its pack leaves
// a hole that a later picture takes. Uploads of a page wait for its first
// draw, so that the pictures joining in one frame cost one upload; a page's
// pixels are kept, so a rebuilt context gets them again. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace ardel::stage::ui {

class Image;

class PicturePages {
 public:
  PicturePages(int32_t firstId, int32_t count, int32_t size);

  // Whether `image` may share a page of `size` × `size`.
  static bool MayShare(const Image& image, int32_t size);
  // Takes the picture into a page when it may share one and lies in no
  // atlas yet; whether it now draws from a page.
  bool Gather(const std::shared_ptr<Image>& image);

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }
  int32_t FirstId() const { return firstId_; }
  int32_t Count() const { return count_; }
  int32_t Size() const { return size_; }

 private:
  int32_t firstId_, count_, size_;
  bool enabled_ = true;
};

}  // namespace ardel::stage::ui
