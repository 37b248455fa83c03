// Resource packs over any archive bytes: the seven lists, numbered lines,
// picture options, Sebs shared by file name, sounds by name, then disposal.
// Pictures are kept undecoded (the picture codec has a target of its own).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tools/archive/ArchiveTool.h"
#include "tools/sprites/SebWriter.h"

namespace fuzz_resource_pack {

using ardel::ByteArray;
using namespace ardel::stage::ui;

// Stands in for the loaders: each picture becomes a new blank Image, whatever its bytes, and each
// sound stays null. The lists and their options still run through the base class.
class UndecodedPack : public ResourcePack {
 public:
  UndecodedPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  std::shared_ptr<Image> LoadImage(const ByteArray&, Image::Format, Image::Filter) override {
    return std::make_shared<Image>();
  }
  std::shared_ptr<SoundBase> LoadSound(const ardel::String&, int32_t) override { return nullptr; }
};

// Builds an archive from name and content pairs, adding an empty entry for each of the seven lists
// not given. Pack({}) is thus an archive of seven empty lists. The files come by value because the
// missing lists are appended to them.
ByteArray Pack(std::vector<std::pair<std::string, std::string>> files) {
  for (const char* list : {"img.inf", "seb.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"}) {
    bool given = false;
    for (const auto& f : files) given = given || f.first == list;
    if (!given) files.emplace_back(list, "");
  }
  std::vector<ardel::tools::archive::ArchiveEntry> entries;
  for (const auto& [name, content] : files)
    entries.push_back({name, std::vector<uint8_t>(content.begin(), content.end())});
  return ByteArray::FromVector(ardel::tools::archive::WriteArchive(entries));
}

ardel::fuzz::Seeds Seeds() {
  using namespace ardel::tools::sprites;
  SebFile one{.frames = 2};
  one.layers.push_back(
      SebLayer{{SebKey{.frame = 0, .tex = 0, .w = 8, .h = 8}, SebKey{.frame = 1, .tex = 1, .w = 8, .h = 8, .x = 2}}});
  const std::vector<uint8_t> seb = WriteSeb(one);
  const std::string sebText(seb.begin(), seb.end());
  // The second pack lists walk.seb twice over one entry and names a c.png that has no entry. In
  // the third, p.opt is built with an explicit length of 5, since its last byte is zero and would
  // otherwise end the string early.
  return {Pack({}),
          Pack({{"img.inf", "a.png\n3\tb.png,@1\n../up/c.png,bin,565\n"},
                {"a.png", "x"},
                {"b.png", "y"},
                {"seb.inf", "walk.seb\nwalk.seb,u,c4\n7\trun.seb,v\n"},
                {"walk.seb", sebText},
                {"run.seb", sebText},
                {"snd.inf", "bgm.ogg\nse.wav\n"},
                {"fig.inf", "0\tfig\n"}}),
          Pack({{"img.inf", "p.png,q,4444\n"}, {"p.png", "z"}, {"p.opt", std::string("\x40\x40\x01\x01\x00", 5)}})};
}

void One(const ByteArray& input) {
  ardel::stage::Config::PRINT = false;
  UndecodedPack pack;
  try {
    // A refused archive is an accepted outcome. The steps below still run on whatever was loaded
    // before the exception.
    pack.LoadBytes(input);
  } catch (const ardel::Exception&) {
  }
  // The list's length depends on the input, so at most 32 slots are measured to keep an input
  // quick; with 40 slots, those from 32 on are left out. Slots may be empty, hence the null test.
  for (std::size_t i = 0; i < pack.seb.size() && i < 32; ++i)
    if (pack.seb[i]) pack.seb[i]->GetBRect();
  // Reached after a failed load as well, so disposal must cope with a half-filled pack.
  pack.DisposePack();
}

}  // namespace fuzz_resource_pack

ARDEL_FUZZ_TARGET(resource_pack, fuzz_resource_pack::Seeds, fuzz_resource_pack::One);
