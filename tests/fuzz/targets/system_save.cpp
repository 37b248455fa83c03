// A system save record from outside (record 0, its copy, a support
// package's record): its form and its high scores, as the boot loads it. A
// record the check takes loads whole, and the system save written from it
// loads again with the same high scores.
#include <memory>
#include <vector>

#include "framework/io/serial/Property.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/OutputStream.h"
#include "game/state/AppData.h"
#include "game/state/HighScore.h"
#include "game/state/Loop.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_system_save {

using ardel::ByteArray;
using ardel::game::AppData;

ByteArray Scores(const std::vector<std::pair<int32_t, int64_t>>& scores) {
  ardel::java::io::ByteArrayOutputStream os;
  ardel::stage::util::StreamUtil::WriteInt(os, static_cast<int32_t>(scores.size()));
  for (const auto& [map, value] : scores) {
    ardel::game::HighScore h;
    h.Init(map, value);
    h.Serialize(os);
  }
  return os.ToByteArray();
}

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds = {AppData::NewSystemSave().ToByteArray()};
  ardel::stage::util::Property sys = AppData::NewSystemSave();
  sys.ints[AppData::SYSSAVEI_ATTENTION] = 1;
  sys.ints[AppData::SYSSAVEI_VER] = 148;
  sys.ints[AppData::SYSSAVEI_SAVE1_DATE] = 20105;
  sys.strs[AppData::SYSSAVES_SAVE1_NAME] = u"みなと";
  sys.strs[AppData::SYSSAVES_SAVE1_MONEY] = u"5000";
  sys.bins[AppData::SYSSAVEB_HIGH_SCORE] = Scores({{4, 98765}, {0, 12}});
  seeds.push_back(sys.ToByteArray());
  ardel::java::io::ByteArrayOutputStream loop;
  ardel::game::Loop().Serialize(loop);
  sys.bins[AppData::SYSSAVEB_GAME_LOOP_DATA] = loop.ToByteArray();
  seeds.push_back(sys.ToByteArray());
  return seeds;
}

void One(const ByteArray& input) {
  AppData::CheckSystemRecord(input);
  // Taken by the check: the load takes it whole.
  static AppData& app = AppData::Create();
  const bool loaded = app.LoadSystem(input);
  ardel::fuzz::Check(loaded, "a checked record loads");
  const size_t scores = app.highScoreList_.size();
  app.SysSaveProc_HighScore(AppData::SAVE_GAME);
  const ByteArray written = app.sysSave_.ToByteArray();
  AppData::CheckSystemRecord(written);
  app.LoadSystem(written);
  ardel::fuzz::Check(app.highScoreList_.size() == scores, "the written system save keeps its high scores");
}

}  // namespace fuzz_system_save

ARDEL_FUZZ_TARGET(system_save, fuzz_system_save::Seeds, fuzz_system_save::One);
