// The game save of a synthetic town (200 buildings, 150 residents and 300
// walkers, each with full per-record lists, beside the building-type
// records, items, points and notices) packed into its record and unpacked
// again (goals: pack under 3 ms, unpack under 5 ms), and the clock step,
// which allocates nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "bench/game/data/BundledTables.h"
#include "framework/base/Utf.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/Data.h"
#include "game/map/ChipModel.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/PopUp.h"

namespace {

using namespace ardel;
using namespace ardel::game;

#define SYN_STEP_FIELDS(X) X(public, int32_t, type_, 0) X(public, int32_t, a_, 0) X(public, int32_t, b_, 0)
class SynStep : public BaseGame {
  ARDEL_FIELDS(SynStep, SYN_STEP_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(SynStep)
};

#define SYN_BUILDING_FIELDS(X)                               \
  X(public, std::shared_ptr<ChipModelData>, data_, nullptr)  \
  X(public, Array<int32_t>, counters_, {})                   \
  X(public, ArenaList<int32_t>, residents_, {})              \
  X(public, ArenaList<int32_t>, workers_, {})                \
  X(public, ArenaList<std::shared_ptr<SynStep>>, queue_, {}) \
  X(public, String, name_, {})                               \
  X(public, int64_t, sales_, 0)                              \
  X(public, bool, open_, false)
class SynBuilding : public BaseGame {
  ARDEL_FIELDS(SynBuilding, SYN_BUILDING_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(SynBuilding)
};

#define SYN_RESIDENT_FIELDS(X)                                   \
  X(public, std::shared_ptr<CitizenData>, data_, nullptr)        \
  X(public, Array<int32_t>, values_, {})                         \
  X(public, String, name_, {})                                   \
  X(public, ArenaList<int32_t>, friends_, {})                    \
  X(public, ArenaList<int32_t>, friendship_, {})                 \
  X(public, ArenaList<std::shared_ptr<HobbyData>>, hobbies_, {}) \
  X(public, Array<Array<int32_t>>, diary_, {})
class SynResident : public BaseGame {
  ARDEL_FIELDS(SynResident, SYN_RESIDENT_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(SynResident)
};

#define SYN_WALKER_FIELDS(X)                                 \
  X(public, Array<int32_t>, values_, {})                     \
  X(public, ArenaList<std::shared_ptr<SynStep>>, steps_, {}) \
  X(public, Array<int32_t>, route_, {})                      \
  X(public, float, x_, 0.0f)                                 \
  X(public, float, y_, 0.0f)
class SynWalker : public BaseGame {
  ARDEL_FIELDS(SynWalker, SYN_WALKER_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(SynWalker)
};

Array<int32_t> Ints(int32_t n, int32_t seed) {
  Array<int32_t> a(n);
  for (int32_t i = 0; i < n; ++i) a[i] = seed * 31 + i;
  return a;
}

ArenaList<std::shared_ptr<SynStep>> Steps(int32_t n) {
  ArenaList<std::shared_ptr<SynStep>> out;
  for (int32_t i = 0; i < n; ++i) {
    auto s = std::make_shared<SynStep>();
    s->type_ = i;
    s->a_ = i * 2;
    s->b_ = i * 3;
    out.push_back(s);
  }
  return out;
}

struct Town {
  std::vector<std::shared_ptr<SynBuilding>> buildings;
  std::vector<std::shared_ptr<SynResident>> residents;
  std::vector<std::shared_ptr<SynWalker>> walkers;
};

Town MakeTown(AppData& app) {
  const Data& data = Data::GetInstance();
  Town t;
  const auto& chip = data.chipModelData().Slots().front();
  const auto& citizen = data.citizenData().Slots().front();
  const auto& hobby = data.hobbyData().Slots().front();
  for (int32_t i = 0; i < 200; ++i) {
    auto b = std::make_shared<SynBuilding>();
    b->data_ = chip;
    b->counters_ = Ints(24, i);
    b->residents_ = {i, i + 1, i + 2, i + 3, i + 4};
    b->workers_ = {i, i + 1, i + 2, i + 3};
    b->queue_ = Steps(6);
    b->name_ = String(u"建物");
    b->sales_ = i * 1000;
    t.buildings.push_back(b);
  }
  for (int32_t i = 0; i < 150; ++i) {
    auto r = std::make_shared<SynResident>();
    r->data_ = citizen;
    r->values_ = Ints(40, i);
    r->name_ = String(u"住人の名前");
    for (int32_t k = 0; k < 20; ++k) {
      r->friends_.push_back(k);
      r->friendship_.push_back(k * 5);
    }
    r->hobbies_ = {hobby, hobby, hobby};
    r->diary_ = Array<Array<int32_t>>{Ints(3, 1), Ints(3, 2), Ints(3, 3), Ints(3, 4)};
    t.residents.push_back(r);
  }
  for (int32_t i = 0; i < 300; ++i) {
    auto w = std::make_shared<SynWalker>();
    w->values_ = Ints(20, i);
    w->steps_ = Steps(10);
    w->route_ = Ints(30, i);
    t.walkers.push_back(w);
  }
  for (const auto& record : data.chipModelData().Slots()) {
    auto m = std::make_shared<ChipModel>();
    m->Init(record);
    app.chipModelList_.push_back(m);
  }
  for (const auto& record : data.itemData().Slots()) {
    if (!record) continue;
    auto item = std::make_shared<Item>();
    item->Init(record);
    app.itemList_.push_back(item);
  }
  for (const auto& record : data.pointData().Slots()) {
    if (!record) continue;
    auto p = std::make_shared<game::Point>();
    p->Init(record);
    app.pointList_.push_back(p);
  }
  for (int32_t i = 0; i < 10; ++i) PopUp::Add(0, String(u""), {}, false, false);
  return t;
}

// Each blob of the record with the list it holds, in the record's order:
// f(id, list).
template <class T, class F>
void EachBlob(AppData& app, T& t, F&& f) {
  f(AppData::SAVEB_CHIP_MODEL, app.chipModelList_);
  f(AppData::SAVEB_MAP, t.buildings);
  f(AppData::SAVEB_PRE_CITIZEN, t.residents);
  f(AppData::SAVEB_RETIRE_CITIZEN, t.walkers);
  f(AppData::SAVEB_ITEM, app.itemList_);
  f(AppData::SAVEB_POINT, app.pointList_);
  f(AppData::SAVEB_POPUP, app.popUpList_);
}
void PackBlobs(AppData& app, const Town& t) {
  EachBlob(app, t, [&](int32_t id, const auto& list) { app.Serialize(id, list); });
}
void UnpackBlobs(AppData& app, Town& back) {
  EachBlob(app, back, [&](int32_t id, auto& list) { app.Deserialize(id, list); });
}

// The blobs of the town, then the record's binary form.
ByteArray Pack(AppData& app, const Town& t) {
  PackBlobs(app, t);
  return app.save_.ToByteArray();
}

void BM_GameSave_Pack(benchmark::State& state) {
  ardel::bench::LoadBundledTables();
  AppData& app = AppData::Create();
  const Town t = MakeTown(app);
  int64_t bytes = 0;
  for (auto _ : state) {
    const ByteArray record = Pack(app, t);
    bytes += record.Length();
    benchmark::DoNotOptimize(record.data());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_GameSave_Pack)->Unit(benchmark::kMillisecond);

// `v` big-endian at `o`; answers the place after it.
template <class U>
uint8_t* PutBig(uint8_t* o, U v) {
  for (int32_t i = static_cast<int32_t>(sizeof(U)) - 1; i >= 0; --i) *o++ = static_cast<uint8_t>(v >> (8 * i));
  return o;
}

// The numbers and texts of the blobs as a save writes them, in order: each
// block write (a number's bytes, or a text's UTF-8 bytes) and each single
// byte (a flag), recorded once.
class RecordingOut : public java::io::OutputStream {
 public:
  struct Piece {
    uint64_t value = 0;  // a number of `width` bytes
    int32_t width = 0;   // 0: the text at `text`
    size_t text = 0;
  };
  void Write(int32_t b) override { pieces.push_back({static_cast<uint8_t>(b), 1, 0}); }
  void WriteBlock(const uint8_t* b, int32_t len) override {
    if (len == 4 || len == 8 || len == 2) {
      uint64_t v = 0;
      for (int32_t i = 0; i < len; ++i) v = v << 8 | b[i];
      pieces.push_back({v, len, 0});
    } else {
      texts.emplace_back(reinterpret_cast<const char*>(b), static_cast<size_t>(len));
      pieces.push_back({0, 0, texts.size() - 1});
    }
  }
  std::vector<Piece> pieces;
  std::vector<std::string> texts;
};

// The seven blobs of Pack, each list by its own writer.
template <class T>
void WriteList(java::io::OutputStream& os, const std::vector<std::shared_ptr<T>>& list) {
  stage::util::StreamUtil::WriteInt(os, static_cast<int32_t>(list.size()));
  for (const auto& obj : list) obj->T::Serialize(os);
}
// Each blob's numbers and texts in the order the save writes them.
std::deque<RecordingOut> RecordBlobs(AppData& app, const Town& t) {
  std::deque<RecordingOut> recorded;
  EachBlob(app, t, [&](int32_t, const auto& list) { WriteList(recorded.emplace_back(), list); });
  return recorded;
}
// Empties the lists the blobs are read back into that the app holds.
void ClearAppLists(AppData& app) {
  app.chipModelList_.clear();
  app.itemList_.clear();
  app.pointList_.clear();
  app.popUpList_.clear();
}
// The blobs of the record (the record's own packing aside) beside a hand
// writer of the same bytes: the same numbers and texts, recorded from a
// save once, stored big-endian straight into a buffer of the blob's size
// (it walks no objects, so it is the least any writer of these bytes
// does). Both sides' bytes are compared first.
void BM_GameSave_PackBlobs(benchmark::State& state) {
  ardel::bench::LoadBundledTables();
  AppData& app = AppData::Create();
  const Town t = MakeTown(app);
  const std::deque<RecordingOut> recorded = RecordBlobs(app, t);
  auto hand = [&](const RecordingOut& r, size_t size) {
    ByteArray out = ByteArray::ForOverwrite(static_cast<int32_t>(size));
    uint8_t* o = out.data();
    for (const RecordingOut::Piece& p : r.pieces) {
      switch (p.width) {
        case 1:
          *o++ = static_cast<uint8_t>(p.value);
          break;
        case 2:
          o = PutBig<uint16_t>(o, static_cast<uint16_t>(p.value));
          break;
        case 4:
          o = PutBig<uint32_t>(o, static_cast<uint32_t>(p.value));
          break;
        case 8:
          o = PutBig<uint64_t>(o, p.value);
          break;
        default: {
          const std::string& text = r.texts[p.text];
          std::memcpy(o, text.data(), text.size());
          o += text.size();
        }
      }
    }
    return out;
  };
  std::vector<size_t> sizes;
  int32_t k = 0;
  EachBlob(app, t, [&](int32_t, const auto& list) {
    java::io::ByteArrayOutputStream os;
    WriteList(os, list);
    const ByteArray ours = os.ToByteArray();
    sizes.push_back(static_cast<size_t>(ours.Length()));
    const ByteArray theirs = hand(recorded[static_cast<size_t>(k++)], sizes.back());
    if (ours.ToVector() != theirs.ToVector()) state.SkipWithError("the hand writer's bytes differ");
  });
  ardel::bench::TimeWithPeer(
      state,
      [&] {
        PackBlobs(app, t);
        benchmark::DoNotOptimize(app.save_.bins[AppData::SAVEB_POPUP].data());
      },
      [&] {
        for (size_t b = 0; b < recorded.size(); ++b) {
          ByteArray out = hand(recorded[b], sizes[b]);
          benchmark::DoNotOptimize(out.data());
        }
      });
}
BENCHMARK(BM_GameSave_PackBlobs)->Unit(benchmark::kMillisecond);
ARDEL_PEER_GOAL(BM_GameSave_PackBlobs, 1.5);

// The same blobs written by hand as directly as C++ allows: each list walked
// with its fields' forms spelled out (a flag before each present value, an
// array's flag, count, element flags and elements), numbers stored
// big-endian by byte swaps, a text's UTF-8 written in place by the
// framework's encoder behind its length, all into one buffer reserved once
// and reused, the seven blobs back to back.
class DirectSaveWriter {
 public:
  uint8_t* at = nullptr;

  void Byte(uint8_t v) { *at++ = v; }
  void Flag(bool v) { *at++ = v ? 1 : 0; }
  void Int(int32_t v) {
    const uint32_t b = __builtin_bswap32(static_cast<uint32_t>(v));
    std::memcpy(at, &b, 4);
    at += 4;
  }
  void Long(int64_t v) {
    const uint64_t b = __builtin_bswap64(static_cast<uint64_t>(v));
    std::memcpy(at, &b, 8);
    at += 8;
  }
  void Float(float v) { Int(static_cast<int32_t>(std::bit_cast<uint32_t>(v))); }
  void Text(const String& v) {
    Flag(!v.IsNull());
    if (v.IsNull()) return;
    char* end = Utf16ToUtf8(v.view(), reinterpret_cast<char*>(at + 4));
    Int(static_cast<int32_t>(end - reinterpret_cast<char*>(at + 4)));
    at = reinterpret_cast<uint8_t*>(end);
  }
  template <class R>
  void Ref(const std::shared_ptr<R>& r) {
    Flag(r != nullptr);
    if (r) Int(r->id_);
  }
  // An array of numbers: its flag, count, the elements' flags, the numbers.
  template <class L>
  void Ints(const L& list, int32_t n) {
    if (n == 0) return Flag(false);
    Flag(true);
    Int(n);
    std::memset(at, 1, static_cast<size_t>(n));
    at += n;
    for (const auto v : list) Int(static_cast<int32_t>(v));
  }
  void Ints(const Array<int32_t>& a) { Ints(a, a.IsNull() ? 0 : a.Length()); }
  template <class A>
  void IntList(const std::vector<int32_t, A>& v) {
    Flag(true);
    Ints(v, static_cast<int32_t>(v.size()));
  }
  template <class L, class F>
  void Objects(const L& list, int32_t n, F&& each) {
    if (n == 0) return Flag(false);
    Flag(true);
    Int(n);
    for (const auto& e : list) Flag(e != nullptr);
    for (const auto& e : list) {
      if (e) each(*e);
    }
  }

  void Step(const SynStep& s) {
    Int(s.type_);
    Int(s.a_);
    Int(s.b_);
  }
  template <class A>
  void Steps(const std::vector<std::shared_ptr<SynStep>, A>& v) {
    Flag(true);
    Objects(v, static_cast<int32_t>(v.size()), [this](const SynStep& s) { Step(s); });
  }
  void Building(const SynBuilding& b) {
    Ref(b.data_);
    Ints(b.counters_);
    IntList(b.residents_);
    IntList(b.workers_);
    Steps(b.queue_);
    Text(b.name_);
    Long(b.sales_);
    Flag(b.open_);
  }
  void Resident(const SynResident& r) {
    Ref(r.data_);
    Ints(r.values_);
    Text(r.name_);
    IntList(r.friends_);
    IntList(r.friendship_);
    Flag(true);
    Objects(r.hobbies_, static_cast<int32_t>(r.hobbies_.size()), [this](const HobbyData& h) { Int(h.id_); });
    const int32_t rows = r.diary_.IsNull() ? 0 : r.diary_.Length();
    Int(rows);
    for (int32_t i = 0; i < rows; ++i) Ints(r.diary_[i]);
  }
  void Walker(const SynWalker& w) {
    Ints(w.values_);
    Steps(w.steps_);
    Ints(w.route_);
    Float(w.x_);
    Float(w.y_);
  }
  void Model(const ChipModel& m) {
    Ref(m.data_);
    Ref(m.rankData_);
    Int(m.rankExp_);
    Int(m.haveNum_);
    Int(m.buildCount_);
    Int(m.visitNum_);
    Ints(m.areaBonus_);
    Int(m.visitPrice_);
    Flag(m.isFind_);
    Flag(m.isNew_);
    Flag(m.isNewBuilding_);
    Flag(m.isPossibleBuildCost_);
    Flag(m.isExecuteAdvice_);
    Int(m.totalSales_);
    Ref(m.levelData_);
    Int(m.exp_);
    Int(m.targetIndex_);
    Flag(m.dummy_);
    Flag(m.isReceivedTargetReward_);
    Flag(m.isVisible_);
  }
  void Owned(const Item& i) {
    Ref(i.data_);
    Int(i.haveNum_);
    Flag(i.isFind_);
  }
  void Points(const game::Point& p) {
    Ref(p.data_);
    Int(p.value_);
    Int(p.monthlyValue_);
  }
  void Notice(const PopUp& p) {
    Ref(p.data_);
    const int32_t people = p.citizenDataList_.IsNull() ? 0 : p.citizenDataList_.Length();
    Objects(p.citizenDataList_, people, [this](const CitizenData& c) { Int(c.id_); });
    Ints(p.citizenAgeList_);
    Flag(p.isHideCitizen_);
    Flag(p.viewLockIcon_);
    Ref(p.hobbyData_);
    Int(p.x_);
    Int(p.y_);
    Int(p.startY_);
    Int(p.wait_);
    Text(p.arg_);
    Flag(p.delete_);
    Int(p.render_);
  }
  // A list: its count, then each record.
  template <class T, class F>
  void List(const std::vector<std::shared_ptr<T>>& list, F&& each) {
    Int(static_cast<int32_t>(list.size()));
    for (const auto& e : list) each(*e);
  }
  // The seven blobs at `out`, in the record's order; answers each blob's end.
  std::array<uint8_t*, 7> Blobs(uint8_t* out, AppData& app, const Town& t) {
    std::array<uint8_t*, 7> ends{};
    at = out;
    List(app.chipModelList_, [this](const ChipModel& m) { Model(m); });
    ends[0] = at;
    List(t.buildings, [this](const SynBuilding& b) { Building(b); });
    ends[1] = at;
    List(t.residents, [this](const SynResident& r) { Resident(r); });
    ends[2] = at;
    List(t.walkers, [this](const SynWalker& w) { Walker(w); });
    ends[3] = at;
    List(app.itemList_, [this](const Item& i) { Owned(i); });
    ends[4] = at;
    List(app.pointList_, [this](const game::Point& p) { Points(p); });
    ends[5] = at;
    List(app.popUpList_, [this](const PopUp& p) { Notice(p); });
    ends[6] = at;
    return ends;
  }
};

// Beside the direct hand writer: our blobs' bytes checked against its bytes
// every round (untimed), and the goal 1.5 as for the recorded writer.
void BM_GameSave_PackBlobsDirect(benchmark::State& state) {
  ardel::bench::LoadBundledTables();
  AppData& app = AppData::Create();
  const Town t = MakeTown(app);
  const int32_t blobIds[7] = {AppData::SAVEB_CHIP_MODEL,     AppData::SAVEB_MAP,  AppData::SAVEB_PRE_CITIZEN,
                              AppData::SAVEB_RETIRE_CITIZEN, AppData::SAVEB_ITEM, AppData::SAVEB_POINT,
                              AppData::SAVEB_POPUP};
  PackBlobs(app, t);
  size_t total = 0;
  for (const int32_t id : blobIds) total += static_cast<size_t>(app.save_.bins[id].Length());
  // Room for the texts' worst case beyond their UTF-8 (the encoder writes
  // in blocks) and one buffer for every round.
  std::vector<uint8_t> buffer;
  buffer.reserve(total + 4096);
  buffer.resize(total + 4096);
  DirectSaveWriter writer;
  auto same = [&] {
    const std::array<uint8_t*, 7> ends = writer.Blobs(buffer.data(), app, t);
    const uint8_t* from = buffer.data();
    for (size_t b = 0; b < 7; ++b) {
      const ByteArray& ours = app.save_.bins[blobIds[b]];
      if (ends[b] - from != ours.Length() || std::memcmp(from, ours.data(), static_cast<size_t>(ours.Length())) != 0) {
        return false;
      }
      from = ends[b];
    }
    return true;
  };
  if (!same()) {
    state.SkipWithError("the direct writer's bytes differ");
    return;
  }
  // The two sides in turns, the one that goes first changing every round.
  int64_t oursNs = 0, peerNs = 0, rounds = 0;
  auto ours = [&] {
    const int64_t from = ardel::bench::ThreadCpuNs();
    PackBlobs(app, t);
    benchmark::DoNotOptimize(app.save_.bins[AppData::SAVEB_POPUP].data());
    oursNs += ardel::bench::ThreadCpuNs() - from;
  };
  auto peer = [&] {
    const int64_t from = ardel::bench::ThreadCpuNs();
    writer.Blobs(buffer.data(), app, t);
    benchmark::DoNotOptimize(buffer.data());
    peerNs += ardel::bench::ThreadCpuNs() - from;
  };
  for (auto _ : state) {
    if (rounds++ % 2 == 0) {
      ours();
      peer();
    } else {
      peer();
      ours();
    }
    state.PauseTiming();
    const bool alike = same();
    state.ResumeTiming();
    if (!alike) {
      state.SkipWithError("the direct writer's bytes differ");
      break;
    }
  }
  ardel::bench::ReportWithPeer(state, oursNs, peerNs, rounds);
}
BENCHMARK(BM_GameSave_PackBlobsDirect)->Unit(benchmark::kMillisecond);
ARDEL_PEER_GOAL(BM_GameSave_PackBlobsDirect, 1.5);

void BM_GameSave_Unpack(benchmark::State& state) {
  ardel::bench::LoadBundledTables();
  AppData& app = AppData::Create();
  const Town t = MakeTown(app);
  const ByteArray record = Pack(app, t);
  for (auto _ : state) {
    app.save_ = AppData::LoadGameSave(record);
    ClearAppLists(app);
    Town back;
    UnpackBlobs(app, back);
    benchmark::DoNotOptimize(back.walkers.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * record.Length());
}
BENCHMARK(BM_GameSave_Unpack)->Unit(benchmark::kMillisecond);

// The blobs read back into the lists beside a hand reader of the same
// bytes: it walks the recorded order of numbers and texts, takes each number
// big-endian into a flat list and each text's bytes into a text of its own
// (it makes no objects and converts no text, so it is the least any reader
// of these bytes does). Each side's lists are emptied between calls,
// untimed.
void BM_GameSave_UnpackBlobs(benchmark::State& state) {
  ardel::bench::LoadBundledTables();
  AppData& app = AppData::Create();
  const Town t = MakeTown(app);
  const std::deque<RecordingOut> recorded = RecordBlobs(app, t);
  Pack(app, t);
  std::vector<ByteArray> blobs;
  EachBlob(app, t, [&](int32_t id, const auto&) { blobs.push_back(app.save_.bins[id]); });
  struct Read {
    std::vector<uint64_t> numbers;
    std::vector<std::string> texts;
  };
  std::vector<Read> read(recorded.size());
  auto hand = [&](size_t b) {
    const RecordingOut& r = recorded[b];
    const uint8_t* p = blobs[b].data();
    Read& out = read[b];
    out.numbers.reserve(r.pieces.size());
    for (const RecordingOut::Piece& piece : r.pieces) {
      if (piece.width == 0) {
        const size_t n = r.texts[piece.text].size();
        out.texts.emplace_back(reinterpret_cast<const char*>(p), n);
        p += n;
        continue;
      }
      uint64_t v = 0;
      for (int32_t i = 0; i < piece.width; ++i) v = v << 8 | *p++;
      out.numbers.push_back(v);
    }
    return p;
  };
  // Both read every byte of each blob.
  for (size_t b = 0; b < recorded.size(); ++b) {
    if (hand(b) != blobs[b].data() + blobs[b].Length()) state.SkipWithError("the hand reader lost its place");
  }
  Town back;
  auto clearOurs = [&] {
    ClearAppLists(app);
    back = Town{};
  };
  auto clearPeer = [&] {
    for (Read& r : read) {
      r.numbers = {};
      r.texts = {};
    }
  };
  auto ours = [&] {
    UnpackBlobs(app, back);
    benchmark::DoNotOptimize(back.walkers.data());
  };
  clearOurs();
  ours();
  if (back.walkers.size() != t.walkers.size() || back.buildings.size() != t.buildings.size())
    state.SkipWithError("the lists read back are not the town's");
  clearOurs();
  clearPeer();
  ardel::bench::TimeWithPeer(
      state, ours, clearOurs,
      [&] {
        for (size_t b = 0; b < recorded.size(); ++b) benchmark::DoNotOptimize(hand(b));
      },
      clearPeer);
}
BENCHMARK(BM_GameSave_UnpackBlobs)->Unit(benchmark::kMillisecond);
ARDEL_PEER_GOAL(BM_GameSave_UnpackBlobs, 1.5);

void BM_Clock_UpdateTime(benchmark::State& state) {
  ardel::bench::LoadBundledTables();
  AppData& app = AppData::Create();
  int32_t flags = 0;
  ardel::bench::CountAllocationsPerIteration(state, "allocs/step", [&] {
    flags |= app.UpdateTime(app.timeFrame_);
    benchmark::DoNotOptimize(flags);
  });
}
BENCHMARK(BM_Clock_UpdateTime);

}  // namespace
