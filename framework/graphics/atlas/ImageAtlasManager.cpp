// The atlas manager: slots by id, single pictures in and out, batches with
// overflow into the following ids, pre-built atlases, repacking, disposal and
// the inspection files.
#include "framework/graphics/atlas/ImageAtlasManager.h"

#include <algorithm>
#include <map>

#include "framework/base/Exceptions.h"
#include "framework/base/NumberText.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/storage/Storage.h"

namespace ardel::stage::ui {

namespace {

ByteArray Utf8Bytes(const String& text) {
  const std::string utf8 = text.ToUtf8();
  return ByteArray::FromRange(utf8.begin(), utf8.end());
}

// Clears the batch flags and uploads what was held back, also when the batch fails.
struct BatchEnd {
  // Runs from the destructor, so each way out of the enclosing scope reaches it, an exception
  // included. Whatever the function captures must outlive the guard.
  std::function<void()> end;
  ~BatchEnd() { end(); }
};

}  // namespace

ImageAtlasManager& ImageAtlasManager::GetInstance() {
  // Lives for the whole run: pictures leave their atlases until the very end.
  static ImageAtlasManager* instance = new ImageAtlasManager();
  return *instance;
}

std::shared_ptr<ImageAtlas> ImageAtlasManager::GetAtlas(int32_t id) const {
  if (id < 0 || id >= GetAtlasCount()) return nullptr;
  return imageAtlas_[static_cast<std::size_t>(id)];
}

// Fills the gap with empty slots: id 3 on an empty list makes four slots, all null. Growing may
// move the elements, so take a reference to a slot only after this call.
void ImageAtlasManager::EnsureSlot(int32_t id) {
  if (id < 0) throw ArgumentOutOfRangeException("atlas id " + std::to_string(id) + " is negative");
  if (id >= GetAtlasCount()) imageAtlas_.resize(static_cast<std::size_t>(id) + 1);
}

void ImageAtlasManager::CreateImageAtlas(int32_t id, int32_t width, int32_t height, Image::Format format,
                                         Image::Filter filterMode) {
  if (!enable_) return;
  EnsureSlot(id);
  // The lambda captures the parameters by reference, so the call has to wait for it (the trailing
  // true).
  UiThread::RunOnUiThread(
      [&] {
        // Default is resolved before the comparison below, so that GetFormat() is held against the
        // concrete format the atlas would be made with.
        if (format == Image::Format::Default) format = Image::Format::ARGB32;
        if (filterMode == Image::Filter::Default) filterMode = Image::DEFAULT_FILTER;
        std::shared_ptr<ImageAtlas>& slot = imageAtlas_[static_cast<std::size_t>(id)];
        if (slot) {
          // A pre-built atlas is dropped at once. A run-time one goes through AtlasToImages first,
          // because both Reset and Dispose come after it.
          if (slot->Type() == ImageAtlas::Types::Load) {
            slot->Dispose();
            slot.reset();
          } else {
            slot->AtlasToImages();
            // The filter is no part of the match since it can be changed in place. A 512 × 512
            // ARGB32 atlas asked for again at that size keeps its object; asked for at 1024 × 1024
            // it is replaced.
            if (slot->Width() == width && slot->Height() == height && slot->GetFormat() == format) {
              slot->Reset();
              slot->SetFilter(filterMode);
            } else {
              slot->Dispose();
              slot.reset();
            }
          }
        }
        if (!slot) slot = ImageAtlas::CreateImageAtlas(id, width, height, format, filterMode);
      },
      true);
}

void ImageAtlasManager::CheckAtlas(int32_t id, int32_t size) {
  if (const auto atlas = GetAtlas(id)) {
    if (size < 1) return;
    // The atlas picture's size counts where there is one, the atlas's own size otherwise. On a
    // mismatch the call falls through to CreateImageAtlas, which replaces the atlas or resets it,
    // so its present contents do not stay.
    const auto& picture = atlas->GetImage();
    const int32_t w = picture ? picture->GetWidth() : atlas->Width();
    const int32_t h = picture ? picture->GetHeight() : atlas->Height();
    if (w == size && h == size) return;
  }
  if (size < 1) size = 512;
  CreateImageAtlas(id, size, size, Image::Format::ARGB32, Image::Filter::Default);
}

Image::Result ImageAtlasManager::ImageToAtlas(int32_t id, const std::shared_ptr<Image>& image) {
  try {
    return UiThread::RunOnUiThread(
        [&] {
          if (!GetAtlas(id)) CreateImageAtlas(id, 512, 512, Image::Format::ARGB32, Image::Filter::Default);
          const auto atlas = GetAtlas(id);
          // Still empty when the manager is disabled, because CreateImageAtlas then returns
          // without making anything.
          if (!atlas) return Image::Result::Failure;
          const auto region = atlas->ImageToAtlas(image);
          if (!region) return Image::Result::Failure;
          // A region with neither Hint nor Valid is listed but has no place. Over tells that apart
          // from Failure: callers try the next atlas on Over only.
          return region->Hint || region->Valid ? Image::Result::Success : Image::Result::Over;
        },
        true);
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"ImageToAtlas", &e);
    return Image::Result::Failure;
  }
}

void ImageAtlasManager::ApplyReserved() {
  UiThread::RunOnUiThread(
      [&] {
        for (const auto& atlas : imageAtlas_)
          if (atlas && atlas->IsReservedApply()) atlas->Apply();
      },
      true);
}

void ImageAtlasManager::ImageToAtlas(int32_t id, int32_t max, int32_t size, std::vector<std::shared_ptr<Image>> images,
                                     const String& hint) {
  lockApply_ = true;
  BatchEnd end{[this] {
    // Lowered before ApplyReserved, so that the uploads it starts see LockApply() as false.
    lockApply_ = false;
    ApplyReserved();
  }};
  lastBatchPasses_ = 0;
  CheckAtlas(id, size);
  // Only the first atlas gets the hint, after CheckAtlas has settled which object fills the slot.
  // A null hint leaves the atlas's own text alone.
  if (!hint.IsNull()) {
    if (const auto atlas = GetAtlas(id)) UiThread::RunOnUiThread([&] { atlas->SetHint(hint); }, true);
  }
  ImageAtlas::SortForAtlas(images);
  auto moveAll = [&](const std::vector<std::shared_ptr<Image>>& pictures) {
    std::vector<std::shared_ptr<Image>> over;
    // Only Over is collected for another try. A picture that fails drops out of the batch, and
    // null entries are skipped.
    for (const auto& p : pictures)
      if (p && p->SetImageAtlasId(id) == Image::Result::Over) over.push_back(p);
    ++lastBatchPasses_;
    return over;
  };
  std::vector<std::shared_ptr<Image>> overflow = moveAll(images);
  // Widened to 64 bits first, so that an id near the int32 limit plus max cannot overflow.
  const int64_t last = static_cast<int64_t>(id) + max - 1;
  bool raise = true;
  // Each id gets one plain pass and, if pictures are left, one more after RaiseHeightMap. With id
  // 4 and max 2, last is 5: passes 1 and 2 go to atlas 4, passes 3 and 4 to atlas 5, then 6 > 5
  // ends the batch. What is still over then is not reported to the caller.
  while (!overflow.empty()) {
    // Starts true because the plain pass over the first id was already made before the loop.
    if (raise) {
      if (const auto atlas = GetAtlas(id)) UiThread::RunOnUiThread([&] { atlas->RaiseHeightMap(); }, true);
      overflow = moveAll(overflow);
      // Checked before the id moves on; otherwise CheckAtlas would prepare a following atlas that
      // nothing needs.
      if (overflow.empty()) break;
      if (static_cast<int64_t>(id) + 1 > last) break;
      ++id;
      CheckAtlas(id, size);
      raise = false;
    } else {
      overflow = moveAll(overflow);
      raise = true;
    }
  }
}

void ImageAtlasManager::AtlasToImage(const std::shared_ptr<Image>& image) {
  if (!image || !image->GetAtlasRegion()) return;
  UiThread::RunOnUiThread(
      [&] {
        // Asked again on the UI thread, since the region may have gone between the first check and
        // this step.
        const auto region = image->GetAtlasRegion();
        if (!region || !region->Atlas) return;
        // A picture with a texture of its own, as PicturePages::Gather leaves it, only gives up
        // its place. One without goes through the atlas's AtlasToImage instead.
        if (image->GetImage())
          region->Atlas->RemoveAtlas(image.get());
        else
          region->Atlas->AtlasToImage(image);
      },
      true);
}

// Only releases the place, whether or not the picture has its own texture. The raw pointer is used
// on the UI thread, so the picture must stay alive until this returns.
void ImageAtlasManager::RemoveAtlas(Image* image) {
  if (!image || !image->GetAtlasRegion()) return;
  UiThread::RunOnUiThread(
      [&] {
        const auto region = image->GetAtlasRegion();
        if (region && region->Atlas) region->Atlas->RemoveAtlas(image);
      },
      true);
}

void ImageAtlasManager::LoadImageAtlas(int32_t id, const std::shared_ptr<Image>& image, const String& hint,
                                       const Array<String>& excludeFiles) {
  if (!enable_ || !image) return;
  isAtlasLoading_ = lockApply_ = true;
  BatchEnd end{[this] {
    isAtlasLoading_ = lockApply_ = false;
    ApplyReserved();
  }};
  // The slot is square and sized from the longer side: a 700 × 300 picture asks for
  // GetPowerOf2Value(700) both ways.
  CheckAtlas(id, Image::GetPowerOf2Value(std::max(image->GetWidth(), image->GetHeight())));
  if (const auto atlas = GetAtlas(id)) {
    UiThread::RunOnUiThread([&] { atlas->Load(image, hint, excludeFiles); }, true);
    // Records that a load has taken place; no method here lowers it again, Dispose included.
    loadAtlas_ = true;
  }
}

std::shared_ptr<Image> ImageAtlasManager::LoadImageFromAtlas(const String& file, const ByteArray& data) {
  // Slots are searched in id order, so the lowest pre-built atlas that answers wins.
  for (const auto& atlas : imageAtlas_) {
    if (!atlas || atlas->Type() != ImageAtlas::Types::Load) continue;
    if (auto picture = atlas->LoadImageFromAtlas(file, data)) return picture;
  }
  return nullptr;
}

void ImageAtlasManager::Compaction(int32_t id) {
  if (!enable_) return;
  UiThread::RunOnUiThread(
      [&] {
        // -1 stands for all atlases; other ids without an atlas do nothing.
        if (id == -1) {
          for (const auto& atlas : imageAtlas_)
            if (atlas) atlas->Compaction();
        } else if (const auto atlas = GetAtlas(id)) {
          atlas->Compaction();
        }
      },
      true);
}

void ImageAtlasManager::Dispose() {
  UiThread::RunOnUiThread(
      [&] {
        for (std::size_t i = imageAtlas_.size(); i-- > 0;) {
          if (!imageAtlas_[i]) continue;
          // Moved out first, so that GetAtlas already answers none for this id while the atlas is
          // being disposed. The slot itself stays, and the count and the other ids do not change.
          std::shared_ptr<ImageAtlas> atlas = std::move(imageAtlas_[i]);
          atlas->Dispose();
        }
      },
      true);
}

void ImageAtlasManager::Dispose(int32_t id) {
  if (id < 0 || id >= GetAtlasCount()) return;
  UiThread::RunOnUiThread(
      [&] {
        std::shared_ptr<ImageAtlas> atlas = std::move(imageAtlas_[static_cast<std::size_t>(id)]);
        if (atlas) atlas->Dispose();
      },
      true);
}

// Inspection files.

namespace {

// Called once per export and not per atlas: from SavePng(ImageAtlas&) it would delete the files of
// the atlases written just before.
void MakeAtlasFolder() {
  io::Storage::Delete(1, u"atlas/");
  io::Storage::Write(1, false, u"atlas/", ByteArray());
}

}  // namespace

void ImageAtlasManager::SavePng() {
  MakeAtlasFolder();
  for (const auto& atlas : imageAtlas_)
    if (atlas && !atlas->Regions().empty()) SavePng(*atlas);
}

void ImageAtlasManager::SavePng(int32_t id) {
  MakeAtlasFolder();
  if (const auto atlas = GetAtlas(id); atlas && !atlas->Regions().empty()) SavePng(*atlas);
}

void ImageAtlasManager::SavePng(ImageAtlas& atlas) {
  if (!atlas.GetImage()) return;
  const String p = String(u"atlas/") + atlas.GetImage()->GetName();
  UiThread::RunOnUiThread(
      [&] {
        const ByteArray trimmed = atlas.GetPng(true);
        if (!trimmed.IsNull()) io::Storage::Write(1, false, p + u".png", trimmed);
        const ByteArray whole = atlas.GetPng(false);
        if (!whole.IsNull()) io::Storage::Write(1, false, p + u"_check.png", whole);
      },
      true);
  io::Storage::Write(1, false, p + u".txt", Utf8Bytes(atlas.GetHint()));
  std::u16string over, twice;
  std::map<std::u16string, int32_t> seen;
  for (const auto& region : atlas.Regions()) {
    // The region holds its picture weakly; one already destroyed yields an empty name.
    const auto picture = region->Image.lock();
    const String name = picture ? picture->GetFullName() : String::Empty();
    if (!region->Valid) {
      if (!over.empty()) over += u'\n';
      over += name.OrEmpty();
    }
    // Unnamed regions are left out, or two of the same size would count as one picture packed
    // twice.
    if (name.IsNullOrEmpty()) continue;
    const std::u16string key =
        name.OrEmpty() + u"," + FormatInt(region->Width).OrEmpty() + u"," + FormatInt(region->Height).OrEmpty();
    // Equal to 2 and not above it, so a picture packed three times is listed once. The size is
    // part of the key: the same name at 32 × 32 and 64 × 64 is no repeat.
    if (++seen[key] == 2) {
      twice += name.OrEmpty() + u" (" + FormatInt(region->Width).OrEmpty() + u"x" +
               FormatInt(region->Height).OrEmpty() + u")\n";
    }
  }
  if (!over.empty()) io::Storage::Write(1, false, p + u"_over.txt", Utf8Bytes(String(over)));
  if (!twice.empty()) io::Storage::Write(1, false, p + u"_重複.txt", Utf8Bytes(String(twice)));
}

}  // namespace ardel::stage::ui
