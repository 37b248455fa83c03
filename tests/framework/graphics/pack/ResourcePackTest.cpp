// Resource packs: list numbering, picture options, shared Sebs, sounds by
// format, the other load forms, loading slices on the UI thread and the
// refusals of bad lists.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/BlockPicture.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/pack/PictureEntry.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/pack/ResourcePackLoader.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/archive/ResourceModule.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/UiThreadServices.h"
#include "framework/io/stream/InputStream.h"
#include "tests/framework/graphics/seb/ProbeGraphics.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/framework/io/storage/StorageTestSupport.h"
#include "tests/support/JarBytes.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

using ardel::testing::JarOf;

// Copies by length, not up to a terminator, so zero bytes in a Seb or an archive entry survive the
// trip into the std::string values that PackFiles takes.
std::string Text(const ByteArray& b) {
  std::string s;
  for (int32_t i = 0; i < b.Length(); ++i) s.push_back(static_cast<char>(b[i]));
  return s;
}

// Every list present (empty) unless given, plus the files named.
std::map<std::string, std::string> PackFiles(std::map<std::string, std::string> files) {
  // emplace leaves an existing key alone, so a list passed by the test keeps its content and only
  // the absent ones are added as empty. A load with a list absent from the archive throws, as
  // BadListsFailTheLoad checks with a bare JarOf.
  for (const char* list : {"img.inf", "seb.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"}) {
    files.emplace(list, "");
  }
  return files;
}

// One layer with a single key at frame 0, in a Seb of 3 frames. It is turned into a string so that
// it can be an archive entry like the other files.
const std::string kSeb =
    Text(stage::ui::testing::SebOf(3, {{stage::ui::testing::Key{.frame = 0, .tex = 0, .w = 4, .h = 4}}}));

// A pack whose pictures are empty Image objects and whose sounds are recorded.
class TestPack : public ResourcePack {
 public:
  TestPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  // Counts the call and keeps the bytes in call order, so tests can tell which entries were
  // decoded and in what order. The returned Image has no texture, so drawing it records no picture
  // draw.
  std::shared_ptr<Image> LoadImage(const ByteArray& data, Image::Format, Image::Filter) override {
    ++imageLoads;
    loadedData.push_back(Text(data));
    return std::make_shared<Image>();
  }
  // Hands the bytes to the real parser after counting, so the Sebs in these tests are genuine
  // while sebLoads shows how often an entry was actually read.
  std::shared_ptr<Seb> LoadSeb(const ByteArray& data) override {
    ++sebLoads;
    return ResourcePack::LoadSeb(data);
  }
  // Returning null leaves the sound slot empty; the tests look at the recorded name and format
  // instead.
  std::shared_ptr<SoundBase> LoadSound(const String& file, int32_t format) override {
    soundRequests.push_back({file, format});
    return nullptr;
  }
  int imageLoads = 0, sebLoads = 0;
  std::vector<std::string> loadedData;
  std::vector<std::pair<String, int32_t>> soundRequests;
};

// A UI thread that the test is not on: every slice is queued, counted and run.
class CountingUiThread : public UiThreadServices {
 public:
  // Answering false makes the loader hand its work over through Enqueue instead of running it
  // directly.
  bool OnUiThread() override { return false; }
  // Runs the task at once on the calling thread, so a load finishes without a second thread. An
  // exception is stored in the task rather than thrown through the queue, and finished is set
  // last, when the outcome is already in place.
  void Enqueue(std::shared_ptr<UiTask> task) override {
    ++slices;
    try {
      task->run();
    } catch (...) {
      task->error = std::current_exception();
    }
    task->finished.store(true);
  }
  int slices = 0;
};

String NameOf(const std::shared_ptr<Image>& picture) { return picture ? picture->GetName() : String(u"<none>"); }

// In the first case a.png takes 0, b.png asks for 3 and c.png takes the free 1, which leaves 2 as
// a gap. In the second the empty line uses up number 0. In the third two lines ask for 1 and the
// later one wins, with slot 0 left empty.
TEST(ResourcePackTest, ListLinesTakeGivenAndFreeNumbers) {
  struct Case {
    std::string list;
    std::vector<const char16_t*> names;
  } cases[] = {
      {"a.png\n3\tb.png\nc.png", {u"a.png", u"c.png", u"<none>", u"b.png"}},
      {"\nx.png", {u"<none>", u"x.png"}},
      {"1\tx.png\n1\ty.png", {u"<none>", u"y.png"}},
  };
  for (const Case& c : cases) {
    TestPack pack;
    pack.LoadBytes(JarOf(PackFiles(
        {{"img.inf", c.list}, {"a.png", "A"}, {"b.png", "B"}, {"c.png", "C"}, {"x.png", "X"}, {"y.png", "Y"}})));
    // The size is the highest number used plus one, gaps included; ASSERT stops here on a
    // mismatch, before the loop indexes past the end.
    ASSERT_EQ(pack.img.size(), c.names.size()) << c.list;
    for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(NameOf(pack.img[i]), c.names[i]) << c.list << i;
    EXPECT_TRUE(pack.IsLoaded());
    EXPECT_EQ(pack.GetProgLevel(), 100);
  }
}

TEST(ResourcePackTest, PictureOptionsSetEveryField) {
  // The second argument tells whether the display is English; it decides only whether sizes
  // written with a leading "e" count.
  PictureEntry e = PictureEntry::Parse(u"x.png,bi,565,q+5,@2,320x240", false);
  EXPECT_EQ(e.File, u"x.png");
  EXPECT_EQ(e.Filter, Image::Filter::Bilinear);
  EXPECT_EQ(e.Format, Image::Format::RGB565);
  EXPECT_EQ(e.RenderQueue, 5);
  EXPECT_EQ(e.AtlasId, 2);
  EXPECT_EQ(e.StandardWidth, 320);
  EXPECT_EQ(e.StandardHeight, 240);
  EXPECT_FALSE(e.Unknown);

  EXPECT_EQ(PictureEntry::Parse(u"x.png,q-5", false).RenderQueue, -5);
  // A bare "@" means atlas 0, while no "@" at all gives -1, the value for no atlas.
  EXPECT_EQ(PictureEntry::Parse(u"x.png,@", false).AtlasId, 0);
  EXPECT_EQ(PictureEntry::Parse(u"x.png", false).AtlasId, -1);
  // With the flag false the "e" size is skipped and the width stays 0; with true the same text
  // yields 640 x 480.
  EXPECT_EQ(PictureEntry::Parse(u"x.png,e640x480", false).StandardWidth, 0);
  EXPECT_EQ(PictureEntry::Parse(u"x.png,e640x480", true).StandardHeight, 480);
  // Options are matched without regard to case or surrounding spaces, but the palette path keeps
  // its own case. The unrecognised "zz" only sets Unknown, whereas a known option with a malformed
  // number throws, as the next checks show.
  PictureEntry more = PictureEntry::Parse(u"x.png, BIN ,RES,Tri,4444,pal/a.PAL,zz", false);
  EXPECT_TRUE(more.Bin && more.Res && more.Unknown);
  EXPECT_EQ(more.Filter, Image::Filter::Trilinear);
  EXPECT_EQ(more.Format, Image::Format::ARGB4444);
  EXPECT_EQ(more.PaletteFile, u"pal/a.PAL");
  EXPECT_THROW(PictureEntry::Parse(u"x.png,q+z", false), FormatException);
  EXPECT_THROW(PictureEntry::Parse(u"x.png,@two", false), FormatException);

  // In a pack the fields reach the picture; a bad number fails that picture only.
  TestPack pack;
  // The line with "q+z" still uses up number 1, so z.png stays at 2 and numbers referring to later
  // pictures do not shift.
  pack.LoadBytes(JarOf(PackFiles(
      {{"img.inf", "x.png,bi,565,q+5,@2,320x240\ny.png,q+z\nz.png"}, {"x.png", "X"}, {"y.png", "Y"}, {"z.png", "Z"}})));
  ASSERT_EQ(pack.img.size(), 3u);
  ASSERT_TRUE(pack.img[0]);
  EXPECT_EQ(pack.img[0]->RenderQueue(), 5);
  EXPECT_EQ(pack.img[0]->ImageAtlasId(), 2);
  EXPECT_EQ(pack.img[0]->StandardWidth(), 320);
  EXPECT_FALSE(pack.img[1]);
  EXPECT_EQ(NameOf(pack.img[2]), u"z.png");

  // "e" sizes follow the translator's display language.
  struct EnglishDisplay : stage::util::LanguageServices {
    bool English() override { return true; }
  };
  auto files = JarOf(PackFiles({{"img.inf", "x.png,e640x480"}, {"x.png", "X"}}));
  TestPack japanese;
  // Loaded before the English service is installed, so the same archive bytes give two results
  // depending only on the service present at load time.
  japanese.LoadBytes(files);
  EXPECT_EQ(japanese.img[0]->StandardWidth(), 0);
  // The replacement service lasts until this object leaves scope at the end of the test.
  ScopedService<stage::util::LanguageServices> english(std::make_shared<EnglishDisplay>());
  TestPack inEnglish;
  inEnglish.LoadBytes(files);
  EXPECT_EQ(inEnglish.img[0]->StandardWidth(), 640);
}

// The second line reuses the tables already read for walk.seb but gets its own Seb object, which
// is why "u" flips slot 1 and leaves slot 0 as it was.
TEST(ResourcePackTest, RepeatedSebSharesTablesAndTakesItsOptions) {
  TestPack pack;
  pack.LoadBytes(JarOf(PackFiles({{"seb.inf", "walk.seb\nwalk.seb,u,c4\nrun.seb"}, {"walk.seb", kSeb}})));
  ASSERT_EQ(pack.seb.size(), 3u);
  ASSERT_TRUE(pack.seb[0] && pack.seb[1]);
  EXPECT_FALSE(pack.seb[2]);  // not in the archive: logged, slot empty
  // Two lines name walk.seb and run.seb has no entry, so the parser is reached once.
  EXPECT_EQ(pack.sebLoads, 1);
  EXPECT_NE(pack.seb[0], pack.seb[1]);
  EXPECT_TRUE(pack.seb[1]->SharesTablesWith(*pack.seb[0]));
  EXPECT_FALSE(pack.seb[0]->IsFlipHorizontal());
  EXPECT_TRUE(pack.seb[1]->IsFlipHorizontal());
  EXPECT_FALSE(pack.seb[1]->IsFlipVertical());
  // "c4" gives four cache slots, so index 3 is the last valid one and 4 throws. Slot 0 was listed
  // without the option and has no cache, so its lookup returns null instead.
  EXPECT_NE(pack.seb[1]->CacheSlot(3, 0), nullptr);
  EXPECT_THROW(pack.seb[1]->CacheSlot(4, 0), IndexOutOfRangeException);
  EXPECT_EQ(pack.seb[1]->CacheSlot(0, 0) == nullptr, false);
  EXPECT_EQ(pack.seb[0]->CacheSlot(0, 0), nullptr);
  EXPECT_EQ(pack.seb[1]->GetName(), u"walk.seb");
  // Both links lead back to the pack that loaded the Seb, so the pack has to outlive any use of
  // them.
  EXPECT_EQ(pack.seb[0]->Images, &pack);
  EXPECT_EQ(pack.seb[0]->GetManager(), &pack);
}

TEST(ResourcePackTest, ManyLinesOfOneSebReadItOnce) {
  TestPack pack;
  std::string lines = "missing.seb\n";
  // Line i of this loop lands in slot i + 1 because of the leading missing.seb. Odd slots
  // therefore hold walk.seb and even ones stay empty: slot 2999 is filled and slot 3000 is not.
  for (int i = 0; i < 3000; ++i) lines += i % 2 == 0 ? "walk.seb\n" : "missing.seb\n";
  pack.LoadBytes(JarOf(PackFiles({{"seb.inf", lines}, {"walk.seb", kSeb}})));
  ASSERT_EQ(pack.seb.size(), 3002u);  // the last line feed ends an empty line
  EXPECT_EQ(pack.sebLoads, 1);
  EXPECT_FALSE(pack.seb[0]);
  EXPECT_FALSE(pack.seb[3000]);
  for (std::size_t i : {std::size_t{3}, std::size_t{2999}}) {
    ASSERT_TRUE(pack.seb[i]) << i;
    EXPECT_TRUE(pack.seb[i]->SharesTablesWith(*pack.seb[1])) << i;
  }
}

// The ending chooses the format whatever its case, and the requested name arrives in lower case.
// note.txt and the empty line cause no request but keep their numbers, hence five slots for three
// requests.
TEST(ResourcePackTest, SoundsByNameEnding) {
  TestPack pack;
  pack.LoadBytes(JarOf(PackFiles({{"snd.inf", "BGM.OGG\nse.mid\nnote.txt\n\nvoice.wav"}})));
  ASSERT_EQ(pack.soundRequests.size(), 3u);
  EXPECT_EQ(pack.soundRequests[0].first, u"bgm.ogg");
  EXPECT_EQ(pack.soundRequests[0].second, ResourcePack::SOUND_OGG);
  EXPECT_EQ(pack.soundRequests[1].second, ResourcePack::SOUND_MIDI);
  EXPECT_EQ(pack.soundRequests[2].second, ResourcePack::SOUND_WAVE);
  EXPECT_EQ(pack.sound.size(), 5u);
  for (const auto& s : pack.sound) EXPECT_FALSE(s);
  // Sound bytes are refused outright by the static overload; only the overload that takes a file
  // name is recorded by TestPack.
  EXPECT_THROW(ResourcePack::LoadSound(ByteArray(2), ResourcePack::SOUND_OGG), NotSupportedException);
}

// An archive stored in a program module, archive bytes read in two steps,
// and Sebs from a stream load as archive bytes do; sounds come only from files.
TEST(ResourcePackTest, ModuleArchivesTwoStepBytesAndStreamsLoadLikeArchiveBytes) {
  const ByteArray jar =
      JarOf(PackFiles({{"img.inf", "a.png"}, {"seb.inf", "walk.seb"}, {"a.png", "A"}, {"walk.seb", kSeb}}));
  // Holds a single resource whose full name has a prefix and an ending around "packs.town", so
  // LoadAssembly must find it from the shorter name.
  struct Module : stage::util::ResourceModule {
    ByteArray jar;
    Array<String> GetManifestResourceNames() const override {
      return Array<String>({String(u"Game.packs.town.bytes")});
    }
    ByteArray GetManifestResource(const String& name) const override {
      return name == u"Game.packs.town.bytes" ? jar : ByteArray();
    }
  } module;
  module.jar = jar;
  TestPack fromModule;
  fromModule.LoadAssembly(module, u"packs.town");
  TestPack inSteps;
  // The first step alone loads no picture and leaves the pack unloaded; LoadStart with the same
  // bytes does the actual loading.
  inSteps.LoadReady(jar);
  EXPECT_FALSE(inSteps.IsLoaded());
  EXPECT_EQ(inSteps.imageLoads, 0);
  inSteps.LoadStart(jar);
  for (TestPack* pack : {&fromModule, &inSteps}) {
    EXPECT_TRUE(pack->IsLoaded());
    EXPECT_EQ(pack->loadedData, (std::vector<std::string>{"A"}));
    ASSERT_EQ(pack->seb.size(), 1u);
    EXPECT_TRUE(pack->seb[0]);
    pack->DisposePack();
  }

  java::io::ByteArrayInputStream sebStream(
      stage::ui::testing::SebOf(3, {{stage::ui::testing::Key{.frame = 0, .tex = 0, .w = 4, .h = 4}}}));
  TestPack pack;
  // The qualified call is needed because TestPack's LoadSeb override hides the base overload that
  // takes a stream.
  const std::shared_ptr<Seb> fromStream = pack.ResourcePack::LoadSeb(sebStream);
  ASSERT_TRUE(fromStream);
  EXPECT_EQ(fromStream->GetMaxFrame(), 3);
  java::io::ByteArrayInputStream soundStream(ByteArray(2));
  // A try block is used because the message is checked as well as the type; ADD_FAILURE covers the
  // case where nothing is thrown.
  try {
    ResourcePack::LoadSound(soundStream, ResourcePack::SOUND_OGG);
    ADD_FAILURE() << "a sound loaded from a stream";
  } catch (const NotSupportedException& e) {
    EXPECT_EQ(e.Message(), String(ResourcePack::LOAD_SOUND_STREAM));
  }
}

TEST(ResourcePackTest, ZeroYieldTimeLoadsOneResourcePerSlice) {
  auto ui = std::make_shared<CountingUiThread>();
  ScopedService<UiThreadServices> installed(ui);
  // The yield time is a static setting shared by all packs, so it is saved here and put back
  // straight after the load, before any check can end the test.
  int32_t saved = ResourcePack::YieldTime();
  ResourcePack::SetYieldTime(0);
  TestPack pack;
  pack.LoadBytes(JarOf(PackFiles({{"img.inf", "a.png\n\nb.png\nc.png"},
                                  {"seb.inf", "walk.seb\nwalk.seb"},
                                  {"a.png", "A"},
                                  {"b.png", "B"},
                                  {"c.png", "C"},
                                  {"walk.seb", kSeb}})));
  ResourcePack::SetYieldTime(saved);
  // The disposal before loading runs three empty task slices; then one slice
  // per loaded resource (5), the last slice also finding nothing more.
  EXPECT_EQ(ui->slices, 3 + 5);
  // The second walk.seb line takes a slice of its own although it reads nothing, which is how
  // three pictures and two Seb lines make five slices with a single Seb read.
  EXPECT_EQ(pack.imageLoads, 3);
  EXPECT_EQ(pack.loadedData, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(pack.sebLoads, 1);
  // Progress counts list lines rather than loaded resources: four picture lines, the empty one
  // included, plus two Seb lines make 6.
  EXPECT_EQ(pack.GetProgNow(), 6);
  EXPECT_EQ(pack.GetProgTotal(), 6);
}

// Unlike a bad picture option, which costs one slot, a fault in the numbering, a missing list or a
// broken archive throws out of LoadBytes and leaves the pack unloaded.
TEST(ResourcePackTest, BadListsFailTheLoad) {
  struct Case {
    const char* what;
    ByteArray jar;
  } cases[] = {
      {"missing list", JarOf({{"img.inf", "a.png"}})},
      {"non-numeric number", JarOf(PackFiles({{"img.inf", "x\ta.png"}}))},
      {"absurd number", JarOf(PackFiles({{"img.inf", "2147483647\ta.png"}}))},
      {"negative number", JarOf(PackFiles({{"img.inf", "-4\ta.png"}}))},
      {"damaged archive", ByteArray(5)},
  };
  for (const Case& c : cases) {
    TestPack pack;
    EXPECT_ANY_THROW(pack.LoadBytes(c.jar)) << c.what;
    EXPECT_FALSE(pack.IsLoaded()) << c.what;
    // The bound shows that 2147483647 was rejected before the list was grown to reach it; growing
    // first would demand an enormous allocation, and adding one to that number would overflow an
    // int32_t.
    EXPECT_LE(pack.img.size(), 1u) << c.what;
  }
}

TEST(ResourcePackTest, EntriesLeavingTheRootAreRefused) {
  TestPack pack;
  // etc/a.png and a.png do exist in the archive, so the empty slots come from refusing the path
  // and not from a missing entry. "sub/../../a.png" goes down one level and up two, ending above
  // the root. The last line names a good picture with a palette outside the root, and the whole
  // picture is dropped undecoded.
  pack.LoadBytes(JarOf(PackFiles({{"img.inf", "/etc/a.png\nsub/../../a.png\nC:\\a.png\nsub/a.png\na.png,../x.pal"},
                                  {"snd.inf", "../../bgm.ogg\n/abs/bgm.ogg\nsub/../../x.ogg"},
                                  {"sub/a.png", "S"},
                                  {"a.png", "A"},
                                  {"etc/a.png", "E"}})));
  ASSERT_EQ(pack.img.size(), 5u);
  EXPECT_FALSE(pack.img[0]);
  EXPECT_FALSE(pack.img[1]);
  EXPECT_FALSE(pack.img[2]);
  EXPECT_EQ(NameOf(pack.img[3]), u"sub/a.png");
  EXPECT_FALSE(pack.img[4]);
  EXPECT_EQ(pack.loadedData, std::vector<std::string>{"S"});
  // "../" entries load only into a loaded pack, by their last name part.
  EXPECT_TRUE(pack.soundRequests.empty());
}

TEST(ResourcePackTest, OptionFilesMakeBlockPictures) {
  // 8 x 8 blocks, 1 across and down, one part of picture 1.
  const std::string opt{'\x08', '\x08', '\x01', '\x01', '\x01', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8};
  // a.opt is matched to a.png by its base name and needs no line in a list, so only picture 0 gets
  // block data.
  TestPack pack;
  pack.LoadBytes(JarOf(PackFiles({{"img.inf", "a.png,bi\nb.png"}, {"a.png", "A"}, {"b.png", "B"}, {"a.opt", opt}})));
  ASSERT_TRUE(pack.img[0] && pack.img[1]);
  EXPECT_TRUE(pack.img[0]->HasOptimize());
  EXPECT_FALSE(pack.img[1]->HasOptimize());
  std::vector<Image*> drawn;
  // The part stored for picture 0 refers to picture 1, so drawing picture 0 must hand img[1] to
  // the callback.
  pack.img[0]->GetOptimize()->PlaceParts(pack.img[0].get(), 0, 0, 8, 8, 0, 0, 8, 8, 0, 0,
                                         [&](const auto& d) { drawn.push_back(d.picture); });
  EXPECT_EQ(drawn, std::vector<Image*>{pack.img[1].get()});

  TestPack damaged;
  // Option data cut to nine bytes fails the whole load with an IOException, not just the picture
  // it belongs to.
  EXPECT_THROW(damaged.LoadBytes(JarOf(PackFiles({{"img.inf", "a.png"}, {"a.png", "A"}, {"a.opt", opt.substr(0, 9)}}))),
               IOException);
}

TEST(ResourcePackTest, LoadedPackPicksUpParentEntriesFromAnotherArchive) {
  TestPack pack;
  // The first load reserves slot 1 for the "../" entry but leaves it empty, since such entries
  // wait for a pack that is already loaded.
  pack.LoadBytes(JarOf(PackFiles({{"img.inf", "a.png\n../other/b.png"}, {"a.png", "A"}})));
  EXPECT_FALSE(pack.img[1]);
  stage::util::JarInflater other(JarOf({{"b.png", "B"}}));
  // On a loaded pack LoadStart fills the waiting slot from the other archive under the name b.png.
  // a.png is not decoded again, as loadedData holds "A" once.
  pack.LoadStart(other);
  EXPECT_EQ(NameOf(pack.img[1]), u"b.png");
  EXPECT_EQ(pack.loadedData, (std::vector<std::string>{"A", "B"}));
  // Both kinds of slash separate parts and the trailing space is trimmed off.
  EXPECT_EQ(ResourcePack::GetFileName(u"..\\x\\y/z.png "), u"z.png");
}

TEST(ResourcePackTest, FaceLoadsAndDisposesThroughTheLoader) {
  // The base-class Load and Dispose are carried out by this service, so it must be installed
  // before face is used.
  ScopedService<ResourcePackServices> installed(std::make_shared<ResourcePackLoader>());
  TestPack pack;
  ResourceManager& face = pack;
  face.Load(JarOf(PackFiles({{"img.inf", "a.png"}, {"a.png", "A"}})), 1);
  ASSERT_EQ(pack.img.size(), 1u);
  EXPECT_EQ(ResourcePack::All().size(), 1u);
  EXPECT_EQ(pack.GetImage(0), pack.img[0]);
  // For a number past the end GetImage returns null, while GetPackImage throws; callers must know
  // which of the two they are using.
  EXPECT_EQ(pack.GetImage(1), nullptr);
  EXPECT_THROW(pack.GetPackImage(1), IndexOutOfRangeException);
  auto custom = std::make_shared<Image>();
  // An entry in CustomImages takes precedence over the pack's picture of the same number.
  // Disposing the pack clears these entries along with its own pictures.
  pack.CustomImages[0] = custom;
  EXPECT_EQ(pack.GetPackImage(0), custom);
  face.Dispose();
  EXPECT_TRUE(pack.img.empty());
  EXPECT_TRUE(pack.CustomImages.empty());
  EXPECT_FALSE(pack.IsLoaded());
  EXPECT_TRUE(ResourcePack::All().empty());

  // A plain ResourceManager refuses to load even with the loader installed; that needs a
  // ResourcePack.
  ResourceManager plain(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_THROW(plain.Load(ByteArray(4), 1), NotSupportedException);
}

class ResourcePackRecordTest : public storage_test::StorageFixture {};

TEST_F(ResourcePackRecordTest, PacksAndCachedArchivesFromRecords) {
  stage::io::RecordStore::WriteRecord(1, 2, JarOf(PackFiles({{"img.inf", "a.png"}, {"a.png", "A"}})));
  TestPack pack;
  pack.LoadRecord(1, 2);
  EXPECT_EQ(pack.RsId(), 1);
  EXPECT_EQ(pack.RcId(), 2);
  // The picture is bound to the record, read on demand through the cache.
  EXPECT_TRUE(pack.loadedData.empty());
  // The picture object exists at once and carries the record numbers, its entry name and the pack,
  // which is what a later read needs to find its bytes.
  ASSERT_TRUE(pack.img[0]);
  EXPECT_EQ(pack.img[0]->RsId(), 1);
  EXPECT_EQ(pack.img[0]->RcId(), 2);
  EXPECT_EQ(pack.img[0]->File(), u"a.png");
  EXPECT_EQ(pack.img[0]->Resource(), &pack);
  TestPack missing;
  EXPECT_ANY_THROW(missing.LoadRecord(1, 9));

  // Repeated opens of one record return the same archive object until the cache is closed, after
  // which a new one is made.
  auto jar = ResourcePack::OpenJarCache(1, 2);
  EXPECT_EQ(ResourcePack::OpenJarCache(1, 2), jar);
  EXPECT_TRUE(jar->Exist(u"a.png"));
  ResourcePack::CloseJarCache();
  EXPECT_NE(ResourcePack::OpenJarCache(1, 2), jar);
  // The cache is static, so it is emptied here to keep this record's archive from reaching later
  // tests.
  ResourcePack::CloseJarCache();
}

TEST_F(ResourcePackRecordTest, RawBytesOfBinPicturesFromRecordsAreKeptAndReleased) {
  stage::io::RecordStore::WriteRecord(
      1, 3, JarOf(PackFiles({{"img.inf", "a.png,bin\nb.png"}, {"a.png", "AAAA"}, {"b.png", "B"}})));
  TestPack pack;
  pack.LoadRecord(1, 3);
  ASSERT_TRUE(pack.img[0] && pack.img[1]);
  EXPECT_TRUE(pack.img[0]->UseBin());
  EXPECT_FALSE(pack.img[1]->UseBin());
  EXPECT_TRUE(pack.img[0]->Source().IsNull());
  // Fetches the raw bytes of the "bin" picture, which has had no source until now, and takes both
  // pictures off expiry. DisposeJarImages undoes this: the bytes are dropped and the picture may
  // expire again.
  pack.LoadJarImages();
  ASSERT_FALSE(pack.img[0]->Source().IsNull());
  EXPECT_EQ(Text(pack.img[0]->Source()), "AAAA");
  EXPECT_FALSE(pack.img[0]->IsExpiration());
  EXPECT_FALSE(pack.img[1]->IsExpiration());  // the other picture is locked in memory
  pack.DisposeJarImages();
  EXPECT_TRUE(pack.img[0]->Source().IsNull());
  EXPECT_TRUE(pack.img[0]->IsExpiration());
  ResourcePack::CloseJarCache();
}

// Drawing Sebs by number: the pack's frames wrap by the plain remainder.
class ResourcePackDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = std::make_shared<backend::RecordingBackend>(64, 64);
    // The backend has to be in place before the graphics object is created and reset, and TearDown
    // releases them in the opposite order.
    backend::RenderBackend::Install(recording_);
    g_ = std::make_unique<stage::ui::testing::ProbeGraphics>();
    g_->ResetRender();
    using stage::ui::testing::Key;
    // Seb 0: three frames of a box moving 10 a frame, and a hidden rectangle
    // (depth 5) before a second box; Seb 1: a picture.
    const Key box0{.frame = 0, .tex = Seb::TEXID_FRECT, .x = -4, .y = -6, .w = 8, .h = 6};
    // A key at frame 2 ends the move begun at frame 0, so x goes from -4 to 16 and is 6 at frame
    // 1.
    const Key box2{.frame = 2, .tex = Seb::TEXID_FRECT, .x = 16, .y = -6, .w = 8, .h = 6};
    const Key marker{.frame = 0, .tex = Seb::TEXID_HIDERECT, .w = 2, .h = 5};
    // Repeats the marker at the last frame so that it, and the depth it sets, holds through the
    // Seb's three frames.
    const Key marker2{.frame = 2, .tex = Seb::TEXID_HIDERECT, .w = 2, .h = 5};
    const Key second{.frame = 0, .tex = Seb::TEXID_FRECT, .x = 0, .y = 0, .w = 2, .h = 2};
    const Key second2{.frame = 2, .tex = Seb::TEXID_FRECT, .x = 0, .y = 0, .w = 2, .h = 2};
    const std::string boxes = Text(stage::ui::testing::SebOf(3, {{box0, box2}, {marker, marker2}, {second, second2}}));
    const std::string picture = Text(stage::ui::testing::SebOf(1, {{Key{.frame = 0, .tex = 0, .w = 4, .h = 4}}}));
    // none.seb is listed without a file, which gives the draw tests a slot that is valid but
    // empty.
    pack_.LoadBytes(JarOf(PackFiles({{"img.inf", "a.png"},
                                     {"a.png", "A"},
                                     {"seb.inf", "box.seb\npic.seb\nnone.seb"},
                                     {"box.seb", boxes},
                                     {"pic.seb", picture}})));
  }
  void TearDown() override {
    g_.reset();
    backend::RenderBackend::Install(nullptr);
  }
  std::size_t PictureDraws() const {
    std::size_t n = 0;
    // Counts only draws that use a texture and do not come from a clear or clip shader, so the
    // housekeeping of the graphics object does not affect the totals.
    for (const auto& c : recording_->CallsOf({backend::RecordedCall::Kind::Draw}))
      if (c.texture != 0 && c.label.find("Clear/") == std::string::npos && c.label.find("/Clip/") == std::string::npos)
        ++n;
    return n;
  }
  std::shared_ptr<backend::RecordingBackend> recording_;
  std::unique_ptr<stage::ui::testing::ProbeGraphics> g_;
  TestPack pack_;
};

TEST_F(ResourcePackDrawTest, FramesWrapByThePlainRemainder) {
  // 4 mod 3 is 1, halfway between the keys, so the box is at 100 + 6. The last argument picks
  // layer 0, giving one fill per call; the call without it below adds both boxes, for four fills
  // in all.
  pack_.DrawSeb(*g_, 100, 0, 0, 4, 0);      // frame 1
  pack_.DrawSeb(*g_, 100, 0, 0, 10005, 0);  // 10005 mod 3 = 0: unmirrored
  pack_.seb[0]->SetCurFrame(2);
  pack_.DrawSeb(*g_, 100, 0, 0);  // the current frame, all layers
  ASSERT_EQ(g_->fills.size(), 4u);
  EXPECT_EQ(g_->fills[0].x, 100 + 6);
  EXPECT_EQ(g_->fills[1].x, 100 - 4);
  EXPECT_EQ(g_->fills[2].x, 100 + 16);
  EXPECT_EQ(g_->fills[3].x, 100);
  // Number 3 is past the three listed Sebs and throws, in contrast to the empty slot 2 on the next
  // line.
  EXPECT_THROW(pack_.DrawSeb(*g_, 0, 0, 3, 0), IndexOutOfRangeException);
  pack_.DrawSeb(*g_, 0, 0, 2, 0);  // a slot that failed to load draws nothing
  EXPECT_EQ(g_->fills.size(), 4u);
}

TEST_F(ResourcePackDrawTest, AnchoredDrawingAlwaysTakesTheBoxCornerOff) {
  // Frame 0's box is (-4, -6, 8, 8): with anchor 0 its corner is at the point.
  const auto at = pack_.GetSebAnchorPosition(0, 0, 0, 0, 0);
  EXPECT_EQ(at[0], 4);
  EXPECT_EQ(at[1], 6);
  // Frame 3 wraps to 0. Removing the corner moves the origin to (14, 16), and right and bottom
  // take off the 8 x 8 size to give (6, 8). The rectangle's own (-4, -6) then puts it at (2, 2).
  pack_.DrawSebAnchor(*g_, 10, 10, 0, 3, 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
  ASSERT_EQ(g_->fills.size(), 1u);
  EXPECT_EQ(g_->fills[0].x, 10 - 8);
  EXPECT_EQ(g_->fills[0].y, 10 - 8);
  // The Seb's own offset must be zero after the call, or later draws of the same Seb would be
  // shifted.
  EXPECT_EQ(pack_.seb[0]->offset_[0], 0);
  EXPECT_EQ(pack_.seb[0]->offset_[1], 0);
}

TEST_F(ResourcePackDrawTest, DepthGroupsDrawAtGroupDepthPlusTheGivenOne) {
  // The first box precedes the marker and keeps depth 100; the one after it gets 100 + 5. The mesh
  // depth is the same value times 100, so 105 becomes 10500.
  pack_.RenderSeb(*g_, 0, 0, 100.0f, 0, 0);
  ASSERT_EQ(g_->fills.size(), 2u);
  EXPECT_EQ(g_->fills[0].depth, 100);
  EXPECT_EQ(g_->fills[1].depth, 105);
  EXPECT_EQ(g_->fills[1].meshDepth, 10500);
  // Naming layer 2 draws the second box alone at the given depth 7, without the 5 from the marker
  // in the layer before it.
  pack_.RenderSeb(*g_, 0, 0, 7.0f, 0, 0, 2);
  ASSERT_EQ(g_->fills.size(), 3u);
  EXPECT_EQ(g_->fills[2].depth, 7);
}

TEST_F(ResourcePackDrawTest, CustomPicturesReplaceThePacksOwn) {
  // The pack's own picture has no texture: nothing to draw.
  pack_.DrawSeb(*g_, 0, 0, 1, 0);
  EXPECT_EQ(PictureDraws(), 0u);
  pack_.CustomImages[0] = std::make_shared<Image>(std::make_shared<Texture2D>(8, 8, TextureFormat::ARGB32));
  // The replacement must be seen on both routes, through the pack and through the Seb itself, so
  // the two calls add one picture draw each.
  pack_.DrawSeb(*g_, 0, 0, 1, 0);
  pack_.seb[1]->Draw(*g_, 0, 0, 0, -1);
  EXPECT_EQ(PictureDraws(), 2u);
  // The entry stays in CustomImages after the disposal, but the lookup goes back to the pack's
  // textureless picture, so the count remains 2.
  pack_.CustomImages[0]->Dispose();  // a disposed custom picture no longer stands in
  pack_.seb[1]->Draw(*g_, 0, 0, 0, -1);
  EXPECT_EQ(PictureDraws(), 2u);
}

}  // namespace
