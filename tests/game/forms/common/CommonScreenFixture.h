// Stand-ins for the common screens' tests: sounds and save/load requests
// recorded, a record store in memory whose good records start with 'G',
// and one frame helper that draws the screen (registering its touch areas
// and focus rectangles) and then steps it with this frame's keys.
#pragma once

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/widgets/Key.h"
#include "tests/game/forms/SubFormExFixture.h"

namespace ardel::game::testing {

// Keeps the numbers of the requested sounds in order and drops volume and delay. Tests clear the
// list before the step they measure and then ask Count.
class FakeSound : public GameSoundServices {
 public:
  std::vector<int32_t> se;
  void PlaySe(int32_t s, int32_t volume, int32_t delay) override { (void)volume, (void)delay, se.push_back(s); }
  int Count(int32_t s) const {
    int n = 0;
    for (int32_t x : se) n += x == s;
    return n;
  }
};

// Stands in for saving: it counts the requests, checks that they are immediate and not automatic,
// and can be told to fail.
class FakeSaveData : public FakeGameData {
 public:
  int saves = 0;
  bool failSave = false;
  void SaveGame(bool autoSave, bool immediate) override {
    EXPECT_FALSE(autoSave);
    EXPECT_TRUE(immediate);
    // Counted before the throw, so a failed attempt shows up in the count as well.
    ++saves;
    if (failSave) throw std::runtime_error("disk full");
  }
};

class FakeCommon : public CommonScreenServices {
 public:
  // Touched by the loading worker: guarded.
  std::mutex lock;
  // Keyed by record id, which is the slot plus one: slot 0 is stored under 1.
  std::map<int32_t, ByteArray> records;
  int loads = 0;
  bool refuseData = false;
  std::vector<std::string> log;  // "load 0", "load 0 data", "write 1"
  // Frame-loop only.
  std::vector<int32_t> fps;
  std::vector<std::shared_ptr<stage::form::FormBase>> pushed;
  int clears = 0, townChanges = 0;
  int32_t frames = 4;
  std::map<int32_t, DialogRecord> dialogs;
  std::vector<int32_t> windowImages;  // the window pictures asked for, in order
  // The request is recorded and null is returned, so a test can tell from the indexes which
  // pictures a drawing asked for.
  ImageRef GetWindowImage(int32_t index) override { return windowImages.push_back(index), nullptr; }

  static ByteArray Bytes(const std::string& s) {
    ByteArray a(static_cast<int32_t>(s.size()));
    for (size_t i = 0; i < s.size(); ++i) a[static_cast<int32_t>(i)] = static_cast<uint8_t>(s[i]);
    return a;
  }
  // Null, empty and anything not beginning with 'G' are bad records. The null test has to come
  // before the length is read.
  static bool Good(const ByteArray& a) { return a != nullptr && a.Length() > 0 && a[0] == 'G'; }

  DialogRecord GetDialogRecord(int32_t id) override {
    // An id without an entry gives a record without a warning. Asking count first keeps operator[]
    // from inserting an entry.
    return dialogs.count(id) ? dialogs[id] : DialogRecord{u"", false};
  }
  void LoadGame(int32_t slot, const ByteArray& data) override {
    std::lock_guard<std::mutex> g(lock);
    ++loads;
    // Logged and counted ahead of the checks below, so refused and failed loads are recorded too.
    log.push_back("load " + std::to_string(slot) + (data == nullptr ? "" : " data"));
    auto found = records.find(slot + 1);
    // Data passed in takes precedence over the stored record. A missing record becomes a null
    // array, which Good rejects, so loading an unknown slot throws.
    const ByteArray rec = data != nullptr ? data : found == records.end() ? ByteArray() : found->second;
    if (data != nullptr && refuseData) throw std::runtime_error("the game refuses the data");
    if (!Good(rec)) throw std::runtime_error("record does not load");
  }
  ByteArray ReadRecord(int32_t id) override {
    std::lock_guard<std::mutex> g(lock);
    return records.count(id) ? records[id] : ByteArray();
  }
  void WriteRecord(int32_t id, const ByteArray& data) override {
    std::lock_guard<std::mutex> g(lock);
    log.push_back("write " + std::to_string(id));
    // A copy is stored, so later changes to the caller's array do not reach the record.
    records[id] = data.Clone();
  }
  void ParseSave(const ByteArray& data) override {
    if (!Good(data)) throw std::runtime_error("backup does not parse");
  }
  void ClearSave() override { ++clears; }
  void ChangeToTownForm() override { ++townChanges; }
  void SetTargetFps(int32_t f) override { fps.push_back(f); }
  void PushAbove(stage::form::FormBase& below, const FormRef& form) override {
    (void)below;
    pushed.push_back(form);
  }
  int32_t SpriteFrameCount(SPRITE_SET set, int32_t sebId) override {
    // Only sprite 3 of the loading set has frames here; other requests get 0.
    return set == SPRITE_SET::LOADING && sebId == 3 ? frames : 0;
  }
};

// Fixture that installs the three fakes and runs a screen frame by frame. The scopes are declared
// after the fakes they install, so they are destroyed first and the services are withdrawn while
// the fakes still exist.
class CommonScreenTest : public ScreenLifeTest {
 protected:
  using KeyID = SubFormEx::KeyID;
  std::shared_ptr<FakeSound> sound = std::make_shared<FakeSound>();
  std::shared_ptr<FakeSaveData> saveData = std::make_shared<FakeSaveData>();
  std::shared_ptr<FakeCommon> common = std::make_shared<FakeCommon>();
  ScopedService<GameSoundServices> soundScope{sound};
  ScopedService<GameDataServices> saveScope{saveData};
  ScopedService<CommonScreenServices> commonScope{common};

  // Creates the screen, puts it on top and runs frames until its loop counter has passed 8 or it
  // has finished; the second condition ends the loop for a screen that closes itself. The sounds
  // of opening are dropped, so a test counts those of its own keys.
  template <class T, class... A>
  std::shared_ptr<T> Open(A&&... args) {
    auto s = SubForm::Create<T>(std::forward<A>(args)...);
    host->top = s;
    while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
    sound->se.clear();
    return s;
  }
  static int32_t Mask(KeyID k) { return RuDoviRediro::Key::CanvasKeyId(k); }
  // One frame: the screen draws (registering this frame's areas), then
  // updates with `keys` newly pressed.
  void Frame(SubFormEx& s, int32_t keys = 0) {
    // Drawing comes first because it registers the touch areas the update works with. The keys are
    // set after it and advanced away at the end, so a press lasts for one update.
    BeginFrame();
    s.Draw(g);
    host->pulseKeys = keys;
    Step(s);
    host->NextFrameInput();
  }
  // Whether the screen has started closing.
  static bool Closing(const SubFormEx& s) { return s.IsFinished() || s.finishFrame_ >= 0 || s.bEnd_; }
  // Picks out the areas that stand for a key, in the order the view holds them.
  std::vector<stage::surface::TouchComponentRef> KeyAreas() const {
    std::vector<stage::surface::TouchComponentRef> out;
    for (const auto& c : view->Components())
      if (c->id == surface::GameView::ID_KEYCLICK) out.push_back(c);
    return out;
  }
};

}  // namespace ardel::game::testing
