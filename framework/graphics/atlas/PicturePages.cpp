// Shared texture pages: which pictures may share one, and joining the first
// page with room.
#include "framework/graphics/atlas/PicturePages.h"

#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"

namespace ardel::stage::ui {

PicturePages::PicturePages(int32_t firstId, int32_t count, int32_t size)
    : firstId_(firstId), count_(count), size_(size) {}

bool PicturePages::MayShare(const Image& image, int32_t size) {
  if (image.IsDisposed() || image.IsCreateImage() || image.Resource() == nullptr || image.GetOptimize() != nullptr)
    return false;
  if (image.GetAtlasRegion() || image.ImageAtlasId() != -1) return false;
  const auto& texture = image.GetImage();
  if (!texture || texture->GetKind() != Texture::Kind::Texture2D) return false;
  if (texture->Filter() != backend::TextureFilter::Point || texture->Wrap() != backend::TextureWrap::Clamp)
    return false;
  // The page keeps a margin round every picture.
  const int32_t room = size - 2 * ImageAtlas::MARGIN;
  return image.GetWidth() >= 1 && image.GetHeight() >= 1 && image.GetWidth() <= room && image.GetHeight() <= room &&
         image.GetWidth() <= texture->TextureWidth() && image.GetHeight() <= texture->TextureHeight();
}

bool PicturePages::Gather(const std::shared_ptr<Image>& image) {
  if (!image) return false;
  if (const auto& region = image->GetAtlasRegion()) return region->Valid;
  if (!enabled_ || count_ < 1 || !MayShare(*image, size_)) return false;
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  if (!atlases.IsEnable()) return false;
  const bool locked = atlases.LockApply();
  atlases.SetLockApply(true);
  // The picture keeps its own texture for the draws the page does not serve.
  const std::shared_ptr<Texture> own = image->GetImage();
  Image::Result result = Image::Result::Failure;
  for (int32_t k = 0; k < count_; ++k) {
    const int32_t id = firstId_ + k;
    const auto page = atlases.GetAtlas(id);
    if (!page || page->Width() != size_ || page->Height() != size_ || page->Type() != ImageAtlas::Types::Create) {
      atlases.CreateImageAtlas(id, size_, size_, Image::Format::ARGB32, Image::Filter::Point);
    }
    result = image->SetImageAtlasId(id);
    if (result != Image::Result::Over) break;
  }
  atlases.SetLockApply(locked);
  if (result == Image::Result::Failure) image->SetImageAtlasId(-1);
  const auto& region = image->GetAtlasRegion();
  if (!region || !region->Valid) return false;
  if (!image->GetImage()) image->AdoptTexture(own, image->GetWidth(), image->GetHeight());
  // It stays for as long as it lives: a layer's kept meshes (its static
  // part, drawn once) read its place in the page, which must not be cleared
  // under them when the picture goes unused for a while.
  image->SetLockExpiration(true);
  return true;
}

}  // namespace ardel::stage::ui
