// The parallel resource loader's bookkeeping and the atlas packing hints:
// the list of resource packs with their atlas sizes (checked and rounded up
// to powers of two), the progress wait over the job pool, and the hint data
// that lets a later start rebuild the same atlases without packing again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {
class Image;
class ResourcePack;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class ThreadLoadResource {
 public:
  using ResourcePack = stage::ui::ResourcePack;
  using GetRes = std::function<std::shared_ptr<ResourcePack>(int32_t rsId)>;
  using SetRes = std::function<void(int32_t rsId, std::shared_ptr<ResourcePack> pack)>;

  ThreadLoadResource() = delete;

  // Stores the list {resource id, atlas size} (a negative size: no atlas)
  // and the callbacks, and forgets the loaders. An atlas size below 256 or
  // a resource id listed twice is an ArgumentException; the other sizes are
  // rounded up to a power of two in the list itself (and logged).
  static void Init(const Array<Array<int32_t>>& list, GetRes get, SetRes set);
  // 0 below 1, else the smallest power of two at or above the size.
  static int32_t AdjustImgSize(int32_t size);
  // Waits for the job pool in 1 ms steps: while jobs remain, `count` grows
  // by the jobs finished since the last look; once none remain it becomes
  // its starting value + `max`. A job's failure is thrown (ThreadPool::IsWork).
  static void LoadWait(int32_t& count, int32_t max);
  static int32_t pow(int32_t x, int32_t y);

  static const Array<Array<int32_t>>& LoadList() { return loadList_; }

 private:
  static inline Array<Array<int32_t>> loadList_;
  static inline GetRes getRes_;
  static inline SetRes setRes_;
};

class ImageAtlasUtil {
 public:
  struct Hint {
    struct ImageInfo {
      String name;
      int32_t x = 0, y = 0, w = 0, h = 0;
    };
    int32_t atlasIndex = 0;
    String text;
    std::vector<std::array<int32_t, 2>> heightPointList;
    std::vector<ImageInfo> imgInfoList;
    // The atlas's width and height.
    int32_t ImgSize() const { return static_cast<int32_t>(heightPointList.size()); }
    // The size matches and every region has an image of its name and size.
    bool Check(int32_t size, const std::vector<std::shared_ptr<stage::ui::Image>>& images) const;
    // The hint of an atlas's packing text; a malformed text is a FormatException.
    static Hint Parse(int32_t atlasIndex, const String& text);
  };

  ImageAtlasUtil() = delete;

  // Reads the hint data; true only when it was made for exactly these rows
  // {resource id, atlas size}. Damaged data leaves no hints and answers false.
  static bool Load(const ByteArray& dat, const Array<Array<int32_t>>& list);
  // The hint data of the atlases made now and of the rows they were made for.
  static ByteArray Save();
  // Makes each hinted atlas and applies its packing; false without hints.
  static bool SetHint();
  // The atlas that the first hint naming the image puts it in, or -1.
  static int32_t GetAtlasIndex(const String& name);
  static const std::vector<Hint>& Hints() { return hints_; }
  static void SetLoadList(const Array<Array<int32_t>>& list);

 private:
  static inline std::vector<Hint> hints_;
  static inline std::vector<std::array<int32_t, 2>> loadList_;
};

}  // namespace ardel::RuDoviRediro
