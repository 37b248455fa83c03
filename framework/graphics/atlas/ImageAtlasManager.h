// The single owner of the run-time atlases: creates them by id, packs batches
// of pictures into them with overflow into the following ids, loads
// pre-built atlases with their hint texts, serves pictures out of them by
// file name, moves single pictures in and out, and writes the atlases with
// their hint texts and reports into "atlas/" of the application files for
// inspection. Every texture step runs on the UI thread (callers elsewhere
// wait); one batch or load runs at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/graphics/Image.h"

namespace ardel::stage::ui {

class ImageAtlas;

class ImageAtlasManager {
 public:
  static ImageAtlasManager& GetInstance();

  // Makes or reuses atlas `id`; nothing while disabled.
  void CreateImageAtlas(int32_t id, int32_t width, int32_t height, Image::Format format, Image::Filter filterMode);
  // Keeps atlas `id` when it exists and `size` < 1 or it is exactly size × size;
  // otherwise creates it square (512 for size < 1), ARGB32, default filter.
  void CheckAtlas(int32_t id, int32_t size);
  int32_t GetAtlasCount() const { return static_cast<int32_t>(imageAtlas_.size()); }
  // The slot `id`; none for an empty slot or an id outside the list.
  std::shared_ptr<ImageAtlas> GetAtlas(int32_t id) const;

  // Takes one picture into atlas `id` (made 512 × 512 when missing); never raises.
  Image::Result ImageToAtlas(int32_t id, const std::shared_ptr<Image>& image);
  // Packs a batch into atlases id .. id + max - 1, tallest first, holding
  // uploads back until the end.
  void ImageToAtlas(int32_t id, int32_t max, int32_t size, std::vector<std::shared_ptr<Image>> images,
                    const String& hint);
  void ImageToAtlas(int32_t id, int32_t size, std::vector<std::shared_ptr<Image>> images, const String& hint) {
    ImageToAtlas(id, 1, size, std::move(images), hint);
  }
  void AtlasToImage(const std::shared_ptr<Image>& image);
  void RemoveAtlas(Image* image);

  // Makes atlas `id` a pre-built atlas over `image`.
  void LoadImageAtlas(int32_t id, const std::shared_ptr<Image>& image, const String& hint,
                      const Array<String>& excludeFiles);
  std::shared_ptr<Image> LoadImageFromAtlas(const String& file, const ByteArray& data);

  void Compaction(int32_t id);
  void Dispose();
  void Dispose(int32_t id);
  void SetEnable(bool enable) { enable_ = enable; }
  bool IsEnable() const { return enable_; }
  bool IsLoadAtlas() const { return loadAtlas_; }
  bool IsAtlasLoading() const { return isAtlasLoading_; }
  bool LockApply() const { return lockApply_; }
  void SetLockApply(bool lock) { lockApply_ = lock; }

  // Writes every atlas with pictures, or one, into "atlas/" of storage medium 1.
  void SavePng();
  void SavePng(int32_t id);
  void SavePng(ImageAtlas& atlas);

  // The passes the last batch made (placement rounds over one atlas id).
  int32_t LastBatchPasses() const { return lastBatchPasses_; }

 private:
  ImageAtlasManager() = default;
  void ApplyReserved();
  void EnsureSlot(int32_t id);

  std::vector<std::shared_ptr<ImageAtlas>> imageAtlas_;
  bool enable_ = true;
  bool loadAtlas_ = false;
  bool isAtlasLoading_ = false;
  bool lockApply_ = false;
  int32_t lastBatchPasses_ = 0;
};

}  // namespace ardel::stage::ui
