// The pictures, sprite sets and sounds the records name, checked against the
// built pack folders: what the art tool drew (not the blank that fills a
// pack up to its size) and the sounds the sound tool wrote.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/data/Data.h"
#include "tools/gamedata/GameDataTool.h"

namespace ardel::tools::gamedata {

using namespace ardel::game;

namespace {

// The drawn entries of a pack list ("<id>\t<file>" lines; the blank fills).
std::set<int32_t> Drawn(const std::filesystem::path& list, const std::string& blank) {
  // A list that cannot be opened reads as no lines and gives an empty set, so each picture or
  // sprite set named from that pack is then reported as not drawn.
  std::set<int32_t> ids;
  std::ifstream in(list, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string file = line.substr(tab + 1);
    // Binary mode keeps the CR of a CRLF line; left on, "blank.png\r" would differ from the
    // blank's name and count as drawn.
    if (!file.empty() && file.back() == '\r') file.pop_back();
    // The id is the number before the tab, not the line's position: "12\thouse.png" adds 12. Text
    // there that is no number makes std::stoi throw, which ends the whole check.
    if (file != blank) ids.insert(std::stoi(line.substr(0, tab)));
  }
  return ids;
}

// Gathers the problems of one run. The public checks take the table file, record id and field only
// to word a problem; a pack's list is read the first time a record names it.
class PackChecker {
 public:
  explicit PackChecker(const std::filesystem::path& dir) : dir_(dir) {}
  Problems problems;

  void Picture(const char* pack, const char* file, int32_t id, const char* field, int32_t picture) {
    // A negative id means the record names no picture, so the pack's list is not even read.
    if (picture < 0) return;
    if (!Pictures(pack).contains(picture))
      Add(file, id, field,
          "names picture " + std::to_string(picture) + " of the " + pack + " pack, which is not drawn");
  }
  void Pictures(const char* pack, const char* file, int32_t id, const char* field, const Array<int32_t>& list) {
    // An absent array is null and names nothing; it has to be caught before the loop.
    if (list == nullptr) return;
    for (int32_t v : list) Picture(pack, file, id, field, v);
  }
  void Sprite(const char* pack, const char* file, int32_t id, const char* field, int32_t set) {
    if (set < 0) return;
    if (!Sprites(pack).contains(set))
      Add(file, id, field, "names sprite set " + std::to_string(set) + " of the " + pack + " pack, which is not drawn");
  }
  void Sound(const char* file, int32_t id, const char* field, int32_t sound) {
    if (sound < 0) return;
    char name[32];
    // Pads to at least two digits: 7 gives "sound_07.ogg", 123 gives "sound_123.ogg".
    std::snprintf(name, sizeof name, "sound_%02d.ogg", sound);
    if (!std::filesystem::is_regular_file(dir_ / "sound" / name))
      Add(file, id, field, "names sound " + std::to_string(sound) + ", which the sound pack lacks");
  }

 private:
  // Swaps the table file's four-character ending for the source's, so "ChipModel.txt" is reported
  // as "ChipModel.toml record 5, field seb_: ...".
  void Add(const char* file, int32_t id, const char* field, const std::string& what) {
    std::string f = file;
    problems.push_back(f.substr(0, f.size() - 4) + ".toml record " + std::to_string(id) + ", field " + field + ": " +
                       what);
  }
  // Told apart from the public overload by its single argument. The returned reference stays valid
  // when other packs are added, since std::map does not move its entries.
  const std::set<int32_t>& Pictures(const std::string& pack) {
    auto it = pictures_.find(pack);
    if (it == pictures_.end()) it = pictures_.emplace(pack, Drawn(dir_ / pack / "img.inf", "blank.png")).first;
    return it->second;
  }
  const std::set<int32_t>& Sprites(const std::string& pack) {
    auto it = sprites_.find(pack);
    if (it == sprites_.end()) it = sprites_.emplace(pack, Drawn(dir_ / pack / "seb.inf", "blank.seb")).first;
    return it->second;
  }

  std::filesystem::path dir_;
  std::map<std::string, std::set<int32_t>> pictures_, sprites_;
};

}  // namespace

// Reads the registry singleton, so the tables must be loaded first.
Problems CheckPacks(const std::filesystem::path& packDir) {
  PackChecker c(packDir);
  const Data& d = Data::GetInstance();
  for (const auto& p : d.chipModelData()) {
    if (!p) continue;
    const ChipModelData& m = *p;
    const char* f = d.chipModelData().File();
    c.Pictures("chips", f, m.id_, "img_", m.img_);
    // The rotated pictures are checked only for a record with a rotated sprite set; at -1,
    // whatever rotateImg_ holds is passed over.
    if (m.rotateSeb_ != -1) c.Pictures("chips", f, m.id_, "rotateImg_", m.rotateImg_);
    c.Picture("chips", f, m.id_, "nightImg_", m.nightImg_);
    c.Picture("chips", f, m.id_, "nightRotateImg_", m.nightRotateImg_);
    c.Sprite("chips", f, m.id_, "seb_", m.seb_);
    c.Sprite("chips", f, m.id_, "prevSeb_", m.prevSeb_);
    c.Sprite("chips", f, m.id_, "rotateSeb_", m.rotateSeb_);
  }
  for (const auto& p : d.citizenData()) {
    if (!p) continue;
    const char* f = d.citizenData().File();
    c.Pictures("human", f, p->id_, "childImgId_", p->childImgId_);
    c.Pictures("human", f, p->id_, "adultImgId_", p->adultImgId_);
    c.Pictures("human", f, p->id_, "agedImgId_", p->agedImgId_);
  }
  for (const auto& p : d.talkData()) {
    if (p) c.Sound(d.talkData().File(), p->id_, "jingleId_", p->jingleId_);
  }
  return c.problems;
}

}  // namespace ardel::tools::gamedata
