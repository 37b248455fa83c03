// The cross-promotion lineup: the maker's other apps, each with a banner
// picture, an explanation and a link, fetched from the common server
// ("com/cgi/lineup.php"), cached under "lineup/" in the application's files,
// with the packaged archive "lineup.dat" behind both; a few entries are drawn
// at random, weighted, apps never shown before winning the draw.
//
// Decisions of this implementation:
// - A picture's name comes from the list (the server's `file_`): an entry
//   whose name holds "/", "\" or ".." is refused, so that no picture is ever
//   written or read outside "lineup/".
// - A cached picture that does not decode is fetched again (and cached anew)
//   instead of drawn.
// - The draw's generator takes the seed it is given (Start(num) gives the
//   current time).
// - The editor build's copy of the list and pictures into the project's
//   resource folder is left out: this build writes only its own files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {
class Image;
}  // namespace ardel::stage::ui

namespace ardel::stage::util {
class JarInflater;
}  // namespace ardel::stage::util

namespace ardel::stage::system {
class ServiceClient;
struct GameAppli;
}  // namespace ardel::stage::system

namespace ardel::stage::system::lineup::ui {

class LineupManager;

class LineupData {
 public:
  // One field of the list: explain "@" url "@" file "@" priority "@" the
  // weight pairs ("a,b" joined by "&"). Throws FormatException when it is
  // malformed; a picture name that leaves the cache folder marks the entry
  // refused.
  void Load(int32_t gameId, const String& src);
  // The picture: the archive's, else the cache's; false without one.
  bool LoadImage();
  void UnloadImage();
  String GetFileName() const;
  // The draw weight for this app (0: never shown).
  int32_t GetRatio(ServiceClient& service) const;
  // The same against the app list `apps` (already filtered).
  int32_t GetRatio(const std::vector<GameAppli>& apps) const;
  int32_t GetGameId() const { return gameId_; }
  String GetExplain() const { return explain_; }
  String GetURL() const { return url_; }
  int32_t GetPriority() const { return priority_; }
  std::shared_ptr<stage::ui::Image> GetImage() const { return image_; }

 private:
  friend class LineupManager;
  int32_t gameId_ = 0;
  String explain_;
  String url_;
  String file_;
  int32_t priority_ = 0;
  std::vector<std::pair<int32_t, int32_t>> ratio_;
  std::shared_ptr<stage::ui::Image> image_;
  bool refused_ = false;
};

class LineupManager {
 public:
  static constexpr const char16_t* ARCHIVE = u"lineup.dat";
  static constexpr const char16_t* FOLDER = u"lineup/";
  // Added to the weight of an app with priority never shown before.
  static constexpr int32_t NEW_BONUS = 10000000;

  explicit LineupManager(std::shared_ptr<ServiceClient> service);

  static std::shared_ptr<LineupManager> GetInstance();
  static void SetInstance(std::shared_ptr<LineupManager> manager);
  void Init() {}

  // The show counts' block, and reading it back (a malformed block leaves
  // the counts as they were).
  void Load(const ByteArray& data);
  ByteArray Write() const;

  // Refreshes the list and draws `num` entries that have pictures; for a
  // worker thread.
  void Start(int32_t num);
  void Start(int32_t num, int64_t seed);
  std::vector<std::shared_ptr<LineupData>> GetLineups();
  bool CheckShowableLineup() const { return !showLineups_.empty(); }
  std::vector<std::shared_ptr<LineupData>> GetShowableLineups() const { return showLineups_; }
  void UnloadImage();
  const std::vector<int32_t>& ShowCounts() const { return showCount_; }

  static bool ExistPreferences(const String& name);
  static ByteArray GetPreferences(const String& name);
  static void PutPreferences(const String& name, const ByteArray& data);
  // Whether a picture name stays inside the cache folder.
  static bool SafeFileName(const String& name);

 private:
  void SetLinkTemplate();
  void LoadLineupList(const ByteArray& data);
  // The picture of `entry`: archive, then cache (when it decodes), then a
  // download cached before it is decoded.
  bool LoadPicture(LineupData& entry, const util::JarInflater& archive);

  std::shared_ptr<ServiceClient> service_;
  String appliLinkUrl_;
  std::vector<std::shared_ptr<LineupData>> lineupList_;
  std::vector<int32_t> showCount_;
  std::vector<std::shared_ptr<LineupData>> showLineups_;
};

}  // namespace ardel::stage::system::lineup::ui
