// Online friends: other players of the maker's games, known to the server by
// a friend id. `Friend` is a friend, a request or a search result as the
// server reports it; `FriendPlayTimeData` the play time last seen of a
// friend. The friend manager (`FriendData`, the game's `MyFriend`) registers
// the player under a name, finds players by id or at random, sends,
// approves and refuses requests, keeps the friend list, and turns the
// friends' play time into the play-time bonus base. Its save block holds the
// play-time minutes, the friend name, the play-time history and the friends
// first seen; the service layer writes and reads it with the service record.
// The requests block on the network: callers run them on a worker thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/serial/Property.h"

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::game {

class Friend {
 public:
  static constexpr int32_t STATE_APPLY = 1, STATE_APPLY_WAIT = 2, STATE_FRIEND = 3;
  static constexpr char16_t NAME_END = u'\b';

  Friend() = default;
  // The text form: id, URL-encoded name, state, minute, updated joined by
  // "|"; missing trailing fields keep their defaults.
  explicit Friend(const String& text);
  explicit Friend(const ByteArray& bytes);
  Friend(const String& friendId, const String& name, int32_t state, int32_t minute, int32_t updated);

  void Serialize(java::io::OutputStream& os) const;
  // The stored name as it is (no end mark added).
  void Deserialize(java::io::InputStream& stream);

  String friendId_;
  String name_ = String::Empty();
  int32_t state_ = STATE_APPLY;
  int32_t minute_ = 0;
  int32_t updated_ = 0;

 private:
  void EndName();
};

class FriendPlayTimeData {
 public:
  FriendPlayTimeData() = default;
  FriendPlayTimeData(const String& friendId, int32_t minute, int32_t state)
      : friendId_(friendId), minute_(minute), state_(state) {}
  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& stream);

  String friendId_;
  int32_t minute_ = 0;
  // The state at the last refresh; -1 once no longer a friend.
  int32_t state_ = 0;
};

class FriendData {
 public:
  static constexpr int32_t FRISAVE_FLAG_ABOUT_FRIEND = 1;
  static constexpr int32_t FRISAVEI_FLAG = 0, FRISAVEI_MINUTE_MY = 1, FRISAVEI_MINUTE_PREVIOUS = 2,
                           FRISAVEI_MINUTE_DIFF = 3, FRISAVEI_MINUTE_TOTAL = 4, FRISAVEI_SAVE_VERSION = 5,
                           FRISAVEI_END = 6;
  static constexpr int32_t FRISAVES_FRIEND_NAME = 0, FRISAVES_END = 1;
  static constexpr int32_t FRISAVEB_FRIEND_HISTORY = 0, FRISAVEB_NEW_FRIEND = 1, FRISAVEB_END = 2;
  static constexpr int32_t FRISAVEL_END = 0, FRISAVEP_END = 0;

  FriendData();
  virtual ~FriendData() = default;

  static std::shared_ptr<FriendData> GetInstance();
  static void SetInstance(std::shared_ptr<FriendData> data);

  // The property of the defaults.
  static stage::util::Property Defaults();

  ByteArray Write();
  // Starts from the defaults, loads `data` over them, unpacks the lists,
  // then takes the total minutes as the previous ones.
  void Load(const ByteArray& data);
  ByteArray WriteGame() const { return ByteArray(0); }
  void LoadGame(const ByteArray& data);
  void NewGame(int32_t take);
  void Init() {}

  // Block 0 from the history, block 1 from the friends first seen.
  void PackFriendBinalyData();
  // Nothing when block 0 is missing or empty; otherwise both lists anew.
  void UnpackFriendBinalyData();

  // ---- requests (each throws when it fails) ----
  virtual std::vector<Friend>& CgiGetFriendList();
  void CgiRegistFriend(const String& name, int32_t minute);
  std::optional<Friend> CgiSearchFriend(const String& friendId);
  void CgiApplyFriend(const String& friendId);
  void CgiApproveFriend(const String& friendId);
  void CgiRefuseFriend(const String& friendId);
  std::optional<Friend> CgiRandomFriend();

  bool CheckRegistFriend() const;
  String GetFriendName() const { return save_.strs[FRISAVES_FRIEND_NAME]; }
  void SetFriendName(const String& name) { save_.strs[FRISAVES_FRIEND_NAME] = name; }
  static String GetFriendID();

  // The list asked again and the friends' new minutes added to the bonus
  // base; saved through the service. Only with a registered name.
  void RefreshFriendList();
  bool UpdateRandomFriend();
  bool ExistRandomFriend() const { return randomFriend_.has_value(); }
  const std::optional<Friend>& GetRandomFriend() const { return randomFriend_; }
  bool IsFriendDataUpdated() const { return friendDataUpdated_; }

  // One point per PLAY_BONUS_INTERVAL_MINUTE friend minutes, at most
  // PLAY_BONUS_MAX.
  int32_t GetPlayBonus() const;
  // Counts the player's own play time; meant for every frame.
  void UpdatePlayTime();
  void InitializeData() { alreadyCheckPlayTimeBonus_ = alreadyCheckNewFriendBonus_ = false; }

  static bool IsEffectiveRegistName(const String& name) { return IsEffectiveRegistName(name, -1); }
  static bool IsEffectiveRegistName(const String& name, int32_t max);
  static void ActionSendMail(const String& subject, const String& text);
  // A vertical gradient in bands of 4 rows (the first band sy mod 4 rows).
  static void DrawGradation(stage::ui::Graphics& g, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                            int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr, int32_t dg, int32_t db);
  // The bands DrawGradation fills: y, height and colour of each.
  struct Band {
    int32_t y, height, r, g, b;
  };
  static std::vector<Band> GradationBands(int32_t dy, int32_t sy, int32_t h, int32_t sr, int32_t sg, int32_t sb,
                                          int32_t dr, int32_t dg, int32_t db);

  stage::util::Property& Save() { return save_; }
  const stage::util::Property& Save() const { return save_; }

  int32_t FRIEND_MAX = 5;
  String INTRODUCTION_SUBJECT, INTRODUCTION_TEXT, INTRODUCTION_APPLY_SUBJECT, INTRODUCTION_APPLY_TEXT;
  int32_t PLAY_BONUS_INTERVAL_MINUTE = 40;
  int32_t PLAY_BONUS_MAX = 20;

  std::vector<Friend> friendList_;
  std::vector<Friend> applyList_;
  std::vector<Friend> newFriendList_;
  std::vector<FriendPlayTimeData> friendHistory_;
  std::optional<Friend> randomFriend_;
  bool friendDataUpdated_ = false;
  bool alreadyCheckPlayTimeBonus_ = false;
  bool alreadyCheckNewFriendBonus_ = false;
  int64_t playTimeBegin_ = -1;
  int64_t playTimeSec_ = 0;

  // The portal's base address of the invitation's link (a setting).
  static inline String PORTAL_URL = u"https://portal.example.invalid";
  // The clock of the play-time counter (ms); tests set it.
  static inline std::function<int64_t()> clock_;
  // Where a refresh saves (the service's save); tests set it.
  static inline std::function<void()> save_hook_;

 protected:
  // The reply's first block of a friend request; none answered throws.
  static String Request(const String& cgi);
  void RequireName() const;

  stage::util::Property save_ = Defaults();
};

class MyFriend : public FriendData {
 public:
  MyFriend();
  std::vector<Friend>& CgiGetFriendList() override { return FriendData::CgiGetFriendList(); }
  // The bonus is not paid in this game.
  void PlayBonus(int32_t value) { (void)value; }
};

}  // namespace ardel::game
