// Resource pack loading's growth with the size of its lists: a seb.inf of
// one file on every line, a translated list matched against its base list,
// and disposing a pack of many pictures.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "tools/archive/ArchiveTool.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

// A pack whose pictures are empty picture objects (no decoding).
class PlainPack : public ResourcePack {
 public:
  PlainPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  std::shared_ptr<Image> LoadImage(const ByteArray&, Image::Format, Image::Filter) override {
    return std::make_shared<Image>();
  }
};

ByteArray Archive(std::vector<std::pair<std::string, std::string>> files) {
  std::vector<tools::archive::ArchiveEntry> entries;
  for (const char* list : {"img.inf", "seb.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"}) {
    bool given = false;
    for (const auto& f : files) given = given || f.first == list;
    if (!given) files.emplace_back(list, "");
  }
  for (const auto& [name, content] : files)
    entries.push_back({name, std::vector<uint8_t>(content.begin(), content.end())});
  return ByteArray::FromVector(tools::archive::WriteArchive(entries));
}

// A one-key Seb of one frame, version 1: the header (mark, one layer, one
// frame), the layer's key count and a key of picture 0 (frame, texture, x,
// y, blend, u, v, w, h, flags).
std::string OneKeySeb() {
  const uint8_t b[] = {0xFF, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 4, 0};
  return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

// A seb.inf of `bytes` bytes of "walk.seb" lines: a call loads the pack.
auto SebLinesAt(int64_t bytes) {
  stage::Config::PRINT = false;
  std::string lines;
  while (static_cast<int64_t>(lines.size()) < bytes) lines += "walk.seb\n";
  return [packed = Archive({{"seb.inf", lines}, {"walk.seb", OneKeySeb()}})] {
    PlainPack pack;
    pack.LoadBytes(packed);
    benchmark::DoNotOptimize(pack.seb.size());
  };
}

void BM_PackSebLines(benchmark::State& state) {
  auto load = SebLinesAt(state.range(0));
  for (auto _ : state) load();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
void BM_PackSebLines_InTurns(benchmark::State& state) {
  ardel::bench::TimeInTurns(state, {ardel::bench::SIZE_SMALL, ardel::bench::SIZE_LARGE}, SebLinesAt);
}
ARDEL_SIZE_GOAL_IN_TURNS(BM_PackSebLines, 20);

// A translated fig.inf of the even numbers against a base list of all.
void BM_PackBaseLines(benchmark::State& state) {
  stage::Config::PRINT = false;
  std::string own, base;
  for (int32_t i = 0; static_cast<int64_t>(own.size() + base.size()) < state.range(0); ++i) {
    base += std::to_string(i) + "\tb" + std::to_string(i) + "\n";
    if (i % 2 == 0) own += std::to_string(i) + "\tt" + std::to_string(i) + "\n";
  }
  const ByteArray bytes = Archive({{"fig.inf", base}, {"fr/fig.inf", own}});
  const Array<String> folders = stage::util::LanguageServices::langPackFolders_;
  stage::util::LanguageServices::langPackFolders_ = Array<String>{u"fr"};
  for (auto _ : state) {
    PlainPack pack;
    pack.LoadBytes(bytes);
    benchmark::DoNotOptimize(pack.ListFile(3));
  }
  stage::util::LanguageServices::langPackFolders_ = folders;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
ARDEL_SIZE_GOAL(BM_PackBaseLines, 20);

// An img.inf of "p.png" lines: every line a picture, all disposed at once.
void BM_PackDisposePictures(benchmark::State& state) {
  stage::Config::PRINT = false;
  std::string lines;
  while (static_cast<int64_t>(lines.size()) < state.range(0)) lines += "p.png\n";
  const ByteArray bytes = Archive({{"img.inf", lines}, {"p.png", "x"}});
  for (auto _ : state) {
    state.PauseTiming();
    PlainPack pack;
    pack.LoadBytes(bytes);
    state.ResumeTiming();
    pack.DisposePack();
    benchmark::DoNotOptimize(Image::All().size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
ARDEL_SIZE_GOAL_IN_ROUNDS(BM_PackDisposePictures, 20);

}  // namespace
