// A loaded resource pack: the pictures, Sebs and sounds its list files name,
// by resource number, read from an archive (bytes, folder or record) in time
// slices on the UI thread. It is the drawing layer's side of io's pack face
// (framework/io/runtime/ResourceManager.h); ResourcePackLoader routes the
// face's Load and Dispose here. Sebs of the pack take their pictures from it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/seb/SebImageTable.h"
#include "framework/graphics/sound/SoundBase.h"
#include "framework/io/runtime/ResourceManager.h"

namespace ardel::stage::util {
class JarInflater;
class ResourceModule;
}  // namespace ardel::stage::util

namespace ardel::stage::ui {

class Graphics;

class ResourcePack : public ResourceManager, public ISebImageTable {
 public:
  static constexpr int32_t RES_IMAGE = 0, RES_SEB = 1, RES_SOUND = 2, RES_FIGURE = 3, RES_ACT_TABLE = 4,
                           RES_TEXTURE = 5, RES_GROUP = 6;
  static constexpr int32_t SOUND_MLD = 0, SOUND_MMF = 1, SOUND_SPF = 2, SOUND_MIDI = 3, SOUND_WAVE = 4, SOUND_JET = 5,
                           SOUND_OGG = 6;
  static constexpr std::array<const char16_t*, 7> SOUND_EXT = {u"mld", u"mmf", u"spf", u"mid", u"wav", u"jet", u"ogg"};
  // The largest resource number a list line may give; larger ones fail the
  // load instead of sizing the tables after them.
  static constexpr int32_t MAX_RESOURCE_NUMBER = 0xFFFF;
  static constexpr const char16_t* LOAD_SOUND_BYTES = u"loadSound:バイナリからのロードは対応していません。";
  static constexpr const char16_t* LOAD_SOUND_STREAM = u"loadSound:ストリームからのロードは対応していません。";

  ResourcePack(const String& imgList, const String& sebList, const String& sndList, const String& figList,
               const String& actList, const String& texList, const String& grpList);
  ~ResourcePack() override;

  // Pictures, Sebs and sounds by resource number (empty slots are nullptr).
  std::vector<std::shared_ptr<Image>> img;
  std::vector<std::shared_ptr<Seb>> seb;
  std::vector<std::shared_ptr<SoundBase>> sound;
  // Pictures that replace `img` entries by number when drawing.
  std::map<int32_t, std::shared_ptr<Image>> CustomImages;

  // Loads from archive bytes (the archive is closed afterwards, also on
  // failure), from an asset folder (the path cut before its last "."), or
  // from an open archive.
  void LoadBytes(const ByteArray& data);
  void LoadDirectory(const String& directory);
  void LoadJar(util::JarInflater& jar);
  // Loads from an archive stored in a program module under a resource name
  // (closed afterwards, also on failure).
  void LoadAssembly(const util::ResourceModule& assembly, const String& name);
  // Loads from the archive in record `rcId` of record store `rsId` and
  // remembers both (RsId, RcId); a missing record fails the load.
  void LoadRecord(int32_t rsId, int32_t rcId);
  int32_t RsId() const { return rsId_; }
  int32_t RcId() const { return rcId_; }
  // Reads the lists only / loads the listed resources of lists read before.
  void LoadReady(const util::JarInflater& jar);
  void LoadStart(const util::JarInflater& jar);
  // The same on archive bytes (opened for the step and closed, also on failure).
  void LoadReady(const ByteArray& data);
  void LoadStart(const ByteArray& data);
  // Disposes every resource and empties the pack; `keepFileList` keeps the
  // list lines.
  void DisposePack(bool keepFileList = false);

  // `CustomImages[texId]` when present and not disposed, else `img[texId]`
  // (IndexOutOfRangeException outside `img`).
  std::shared_ptr<Image> GetPackImage(int32_t texId) const;

  // The resource makers; tests and special packs replace them.
  virtual std::shared_ptr<Image> LoadImage(const ByteArray& data, Image::Format format, Image::Filter filter);
  virtual std::shared_ptr<Image> MakeImage(const String& file, const String& paletteFile, Image::Format format,
                                           Image::Filter filter);
  std::shared_ptr<Image> LoadImage(java::io::InputStream& stream, Image::Format format, Image::Filter filter);
  virtual std::shared_ptr<Seb> LoadSeb(const ByteArray& data);
  std::shared_ptr<Seb> LoadSeb(java::io::InputStream& stream);
  virtual std::shared_ptr<SoundBase> LoadSound(const String& file, int32_t format);
  // Sounds load from files only: bytes and streams are NotSupportedException.
  [[noreturn]] static void LoadSound(const ByteArray& data, int32_t format);
  [[noreturn]] static void LoadSound(java::io::InputStream& stream, int32_t format);

  void SetLoadFileList(int32_t type, const Array<String>& list);
  const std::vector<String>& GetLoadFileList(int32_t type) const { return list_.at(static_cast<std::size_t>(type)); }
  ResourcePack& SetRecordNameBits(int32_t bits) {
    recordNameBits_ = bits;
    return *this;
  }
  int32_t GetRecordNameBits() const { return recordNameBits_; }
  const String& GetFolderName() const { return folderName_; }
  const String& GetDirectory() const { return directory_; }
  static String GetFileName(const String& file);
  bool CheckFileEffective(const String& file) const;
  bool IsLoaded() const { return loaded_; }
  int32_t GetProgTotal() const { return loadNum_; }
  int32_t GetProgNow() const { return loadCnt_; }
  int32_t GetProgLevel() const { return loadNum_ == 0 ? 0 : static_cast<int32_t>(int64_t{loadCnt_} * 100 / loadNum_); }

  // The most bytes of decoded sound one pack holds (its sounds together;
  // a line naming a sound already loaded shares its clip and adds
  // nothing). A sound beyond it is refused as a failing sound is.
  static constexpr int64_t MAX_SOUND_BYTES = int64_t{256} << 20;
  static int64_t MaxSoundBytes() { return maxSoundBytes_; }
  static void SetMaxSoundBytes(int64_t bytes) { maxSoundBytes_ = bytes; }
  // The decoded sound bytes the pack holds.
  int64_t SoundBytes() const { return soundBytes_; }

  // Length of one loading slice in milliseconds (default 150).
  static int32_t YieldTime() { return yieldTime_; }
  static void SetYieldTime(int32_t ms) { yieldTime_ = ms; }
  // Packs that have started loading and are not disposed.
  static const std::vector<ResourcePack*>& All() { return AllList(); }
  // Runs `method(0)`, `method(1)` ... on the UI thread in slices of
  // `yieldTime` ms, waiting for each, until it answers false; the clock is
  // read after every `stepsAClockRead` steps (a task of many quick steps
  // need not read it after each).
  static void StartAsyncTask(int32_t yieldTime, const std::function<bool(int32_t)>& method,
                             int32_t stepsAClockRead = 1);
  // Disposing a picture, a sound or an animation is a quick step.
  static constexpr int32_t DISPOSE_STEPS_A_CLOCK_READ = 64;

  // Archives opened from records, kept open until CloseJarCache (once per
  // drawing pass): the cached archive of the record, opened on first use.
  static std::shared_ptr<util::JarInflater> OpenJarCache(int32_t rsId, int32_t rcId);
  // Closes every cached archive, last first, and empties the cache.
  static void CloseJarCache();

  // ISebImageTable: the pack's pictures for its Sebs.
  int32_t ImageCount() const override { return static_cast<int32_t>(img.size()); }
  std::shared_ptr<Image> GetImage(int32_t texId) const override;
  int32_t GetPixel(int32_t texId, int32_t x, int32_t y) const override;
  const std::vector<std::shared_ptr<Image>>* ImageList() const override { return &img; }
  const std::map<int32_t, std::shared_ptr<Image>>* CustomImageList() const override { return &CustomImages; }

  // Use() / Unuse() on every picture, in UI-thread slices.
  void UseAllImages();
  void UnuseAllImages();
  // Keeps the raw bytes of "bin" pictures of a pack read from a record in
  // memory (and locks every other picture loaded); releases them again.
  void LoadJarImages();
  void DisposeJarImages();

  // Drawing Seb number `seb` (IndexOutOfRangeException outside `seb`; an
  // empty slot draws nothing). Frames wrap with the plain remainder by the
  // frame count (the mirror offset dropped), unchanged without frames.
  void DrawSeb(Graphics& g, float x, float y, int32_t seb);
  void DrawSeb(Graphics& g, float x, float y, int32_t seb, int32_t frame);
  void DrawSeb(Graphics& g, float x, float y, int32_t seb, int32_t frame, int32_t layer);
  void DrawSebAnchor(Graphics& g, float x, float y, int32_t seb, int32_t anchor);
  void DrawSebAnchor(Graphics& g, float x, float y, int32_t seb, int32_t frame, int32_t anchor);
  void DrawSebAnchor(Graphics& g, float x, float y, int32_t seb, int32_t frame, int32_t layer, int32_t anchor);
  // The offset that places the frame's bounding box by the anchor (its
  // corner always taken off).
  std::array<int32_t, 2> GetSebAnchorPosition(int32_t x, int32_t y, int32_t seb, int32_t frame, int32_t anchor) const;
  std::array<float, 2> GetSebAnchorPositionF(float x, float y, int32_t seb, int32_t frame, int32_t anchor) const;
  // By depth groups (default depth 0, scale 1): each group at its depth
  // plus `depth`; with a layer, that layer at `depth`.
  void RenderSeb(Graphics& g, float x, float y, float depth, int32_t seb);
  void RenderSeb(Graphics& g, float x, float y, float depth, int32_t seb, int32_t frame);
  void RenderSeb(Graphics& g, float x, float y, float depth, int32_t seb, int32_t frame, int32_t layer);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int32_t seb, int32_t anchor);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int32_t seb, int32_t frame, int32_t anchor);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int32_t seb, int32_t frame, int32_t layer,
                       int32_t anchor);

 private:
  // A picture served by a pre-built atlas (folder name first), or none.
  std::shared_ptr<Image> FromPrebuiltAtlas(const String& file, const ByteArray& data);
  // Hands the pictures with an atlas id and no atlas region yet to the atlas manager, one batch per id.
  void PackIntoAtlases();
  struct Task {
    int32_t list;
    std::size_t next = 0;
  };
  void Init(bool keepFileList);
  // With a language pack's folders: appends the base version's lines whose
  // numbers the language version of list `name` does not define.
  static void AddBaseLines(const util::JarInflater& jar, const String& name, std::vector<String>& lines);
  bool RunSlice(const util::JarInflater& jar, std::array<Task, 3>& tasks);
  bool LoadOne(const util::JarInflater& jar, int32_t list, std::size_t line);
  bool LoadPicture(const util::JarInflater& jar, std::size_t line);
  bool LoadAnimation(const util::JarInflater& jar, std::size_t line);
  bool LoadSoundLine(std::size_t line);
  void GiveNumbers();
  Seb* SebAt(int32_t number) const;
  int32_t WrapFrame(const Seb& s, int32_t frame) const;
  void Anchored(Graphics& g, float x, float y, int32_t seb, int32_t frame, int32_t layer, int32_t anchor);
  void ByGroups(Graphics& g, float x, float y, float depth, int32_t seb, int32_t frame, int32_t anchor);

  std::array<std::vector<String>, 7> list_;
  std::array<std::vector<int32_t>, 3> numbers_;
  // Per Seb file name, the first line of this load that read it: later lines
  // of the same file share its tables.
  std::unordered_map<String, std::size_t> firstSeb_;
  // Per sound file, the sound this load made of it first: later lines of
  // the same file share its clip.
  std::unordered_map<String, std::shared_ptr<SoundBase>> firstSound_;
  int64_t soundBytes_ = 0;
  static inline int64_t maxSoundBytes_ = MAX_SOUND_BYTES;
  String directory_;
  String folderName_;
  int32_t rsId_ = -1, rcId_ = -1;
  int32_t loadNum_ = 0, loadCnt_ = 0;
  bool loaded_ = false;
  int32_t recordNameBits_ = 255;
  static inline int32_t yieldTime_ = 150;
  // The live packs. Never destroyed: packs held by other statics are
  // destroyed at exit in no set order, and each one leaves this list then.
  static std::vector<ResourcePack*>& AllList() {
    static auto* const list = new std::vector<ResourcePack*>();
    return *list;
  }
  struct JarCache {
    int32_t RsId, RcId;
    std::shared_ptr<util::JarInflater> Jar;
  };
  static inline std::vector<JarCache> jarCache_;
};

}  // namespace ardel::stage::ui
