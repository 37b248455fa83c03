/*
 * Keeps the player's friends, asks the friend server about them and turns the minutes they have
 * played into a bonus. The Cgi... methods build a query, send it through Request() and parse the
 * reply into Friend records. RefreshFriendList() compares the fresh list with the stored history,
 * adds the minutes gained to save_ and has the service saved; GetPlayBonus() reads the result.
 * Write() and Load() move the history and the new-friend list in and out of save_ as packed bytes.
 * The gradient drawing at the end uses none of this state.
 */
#include "game/services/FriendData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

#include "framework/base/Exceptions.h"
#include "framework/base/StringUtil.h"
#include "framework/base/URLDecoder.h"
#include "framework/base/URLEncoder.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "game/main/AppPlugin.h"
#include "game/services/ArdelService.h"

namespace ardel::game {

using stage::util::StreamUtil;

namespace {
std::mutex friendLock;
std::shared_ptr<FriendData> friendInstance;

// Text that does not begin with a number gives 0 instead of throwing, so one bad field does not
// lose the whole friend list. Reading stops at the first other character: "12x" gives 12.
int32_t FriendInt(const std::u16string& s) {
  try {
    return std::stoi(String(s).ToUtf8());
  } catch (const std::exception&) {
    return 0;
  }
}

String FriendText(const ByteArray& b) {
  return b.IsNull() ? String::Empty() : String::FromUtf8(std::string(b.begin(), b.end()));
}

String FriendNum(int32_t v) { return String::FromUtf8(std::to_string(v)); }
}  // namespace

// ---- records ----

Friend::Friend(const String& text) {
  // The text is id|name|state|minute|updated. The name arrives URL-encoded, which keeps a '|' or
  // ',' inside it from being taken as a separator. Missing fields at the end keep their defaults,
  // so "ab12|Mio" sets just the id and the name.
  const std::vector<std::u16string> parts = stage::util::text::SplitAt(text.OrEmpty(), u'|');
  if (parts.size() > 0) friendId_ = String(parts[0]);
  if (parts.size() > 1) name_ = java::net::URLDecoder::Decode(String(parts[1]));
  if (parts.size() > 2) state_ = FriendInt(parts[2]);
  if (parts.size() > 3) minute_ = FriendInt(parts[3]);
  if (parts.size() > 4) updated_ = FriendInt(parts[4]);
  EndName();
}

Friend::Friend(const ByteArray& bytes) : Friend(FriendText(bytes)) {}

Friend::Friend(const String& friendId, const String& name, int32_t state, int32_t minute, int32_t updated)
    : friendId_(friendId),
      name_(name.IsNull() ? String::Empty() : name),
      state_(state),
      minute_(minute),
      updated_(updated) {
  EndName();
}

// Puts NAME_END after the name unless it is there already, so running it twice adds a single mark.
// An empty name becomes the mark alone.
void Friend::EndName() {
  const std::u16string n = name_.OrEmpty();
  if (n.empty() || n.back() != NAME_END) name_ = String(n + NAME_END);
}

// The binary order is id, state, minute, updated, name, which differs from the text form. Nothing
// in the bytes names a field, so a change here needs the same change in Deserialize() and makes
// stored lists unreadable.
void Friend::Serialize(java::io::OutputStream& os) const {
  StreamUtil::WriteString(os, friendId_);
  StreamUtil::WriteInt(os, state_);
  StreamUtil::WriteInt(os, minute_);
  StreamUtil::WriteInt(os, updated_);
  StreamUtil::WriteString(os, name_);
}

void Friend::Deserialize(java::io::InputStream& stream) {
  friendId_ = StreamUtil::ReadString(stream);
  state_ = StreamUtil::ReadInt(stream);
  minute_ = StreamUtil::ReadInt(stream);
  updated_ = StreamUtil::ReadInt(stream);
  name_ = StreamUtil::ReadString(stream);
}

// Minute comes before state here, the reverse of Friend's order; the two formats cannot be
// exchanged.
void FriendPlayTimeData::Serialize(java::io::OutputStream& os) const {
  StreamUtil::WriteString(os, friendId_);
  StreamUtil::WriteInt(os, minute_);
  StreamUtil::WriteInt(os, state_);
}

void FriendPlayTimeData::Deserialize(java::io::InputStream& stream) {
  friendId_ = StreamUtil::ReadString(stream);
  minute_ = StreamUtil::ReadInt(stream);
  state_ = StreamUtil::ReadInt(stream);
}

// ---- the manager ----

FriendData::FriendData() {
  // These fixed Japanese texts are what a plain FriendData keeps; MyFriend's constructor runs
  // after this one and replaces them with translated texts.
  INTRODUCTION_SUBJECT = INTRODUCTION_APPLY_SUBJECT = u"フレンド申請 メープル通りの日々";
  INTRODUCTION_APPLY_TEXT = u"メープル通りの日々for Androidで\nフレンド申請したよ!\n承認してね。";
  const String link = PORTAL_URL + u"/friend/?gm=" + FriendNum(stage::Config::PID) + u"&dl=store";
  INTRODUCTION_TEXT = String(
                          u"メープル通りの日々for "
                          u"Androidをインストールして\nフレンドで\nID：「<0>」\nを探してね。\n\nDLはこっちだよ\n") +
                      link;
}

MyFriend::MyFriend() {
  const String link = PORTAL_URL + u"/friend/?gm=" + FriendNum(stage::Config::PID) + u"&dl=store";
  if (stage::util::Language::Japanese()) {
    INTRODUCTION_SUBJECT = INTRODUCTION_APPLY_SUBJECT = ArdelText::LT(u"フレンド申請 メープル通りの日々");
    INTRODUCTION_APPLY_TEXT = ArdelText::LT(u"メープル通りの日々for Androidで\nフレンド申請したよ!\n承認してね。");
    // The link is added after the translation, because the lookup needs the exact text and the
    // link changes with PORTAL_URL and PID. The "<0>" for the ID is left unfilled.
    INTRODUCTION_TEXT =
        ArdelText::LT(String(u"メープル通りの日々for "
                             u"Androidをインストールして\nフレンドで\nID：「<0>」\nを探してね。\n\nDLはこっちだよ\n")) +
        link;
  } else {
    INTRODUCTION_SUBJECT = INTRODUCTION_APPLY_SUBJECT = ArdelText::LT(u"Friend Request (Maple Lane Life)");
    INTRODUCTION_APPLY_TEXT =
        ArdelText::LT(u"I'd like to be friends in Maple Lane Life for Android. Please approve my request!");
    INTRODUCTION_TEXT = ArdelText::LT(String(u"Try Maple Lane Life for Android and search for the ID \"<0>\" to find "
                                             u"me.<br><br>You can download the app "
                                             u"here:<br>")) +
                        link;
  }
}

std::shared_ptr<FriendData> FriendData::GetInstance() {
  std::lock_guard<std::mutex> hold(friendLock);
  // The instance is built with friendLock held, and std::mutex is not recursive, so MyFriend's
  // constructor must not call GetInstance().
  if (!friendInstance) friendInstance = std::make_shared<MyFriend>();
  return friendInstance;
}

void FriendData::SetInstance(std::shared_ptr<FriendData> data) {
  std::lock_guard<std::mutex> hold(friendLock);
  friendInstance = std::move(data);
}

// The layout of a fresh save. Load() reads stored data over it, and the binary entries start out
// empty, not null, so the unpacking sees a length of 0 for a list that was never packed.
stage::util::Property FriendData::Defaults() {
  Array<int32_t> ints(FRISAVEI_END);
  for (int32_t i = 0; i < FRISAVEI_END; ++i) ints[i] = 0;
  Array<String> strs(FRISAVES_END);
  strs[FRISAVES_FRIEND_NAME] = String::Empty();
  Array<ByteArray> bins(FRISAVEB_END);
  for (int32_t i = 0; i < FRISAVEB_END; ++i) bins[i] = ByteArray(0);
  return stage::util::Property(Array<std::shared_ptr<stage::util::Property>>(0), ints, Array<int64_t>(0), strs, bins);
}

// Each list is stored as its count followed by its records. An empty list still writes a count of
// 0, so a block of no bytes means that nothing was ever packed.
void FriendData::PackFriendBinalyData() {
  java::io::ByteArrayOutputStream history;
  StreamUtil::WriteInt(history, static_cast<int32_t>(friendHistory_.size()));
  for (const auto& h : friendHistory_) h.Serialize(history);
  save_.bins[FRISAVEB_FRIEND_HISTORY] = history.ToByteArray();
  java::io::ByteArrayOutputStream fresh;
  StreamUtil::WriteInt(fresh, static_cast<int32_t>(newFriendList_.size()));
  for (const auto& f : newFriendList_) f.Serialize(fresh);
  save_.bins[FRISAVEB_NEW_FRIEND] = fresh.ToByteArray();
}

void FriendData::UnpackFriendBinalyData() {
  const ByteArray& history = save_.bins[FRISAVEB_FRIEND_HISTORY];
  if (history.IsNull() || history.Length() == 0) return;
  friendHistory_.clear();
  {
    java::io::ByteArrayInputStream in(history);
    if (in.Available() > 0) {
      const int32_t n = StreamUtil::ReadInt(in);
      for (int32_t i = 0; i < n; ++i) {
        FriendPlayTimeData h;
        h.Deserialize(in);
        friendHistory_.push_back(std::move(h));
      }
    }
  }
  newFriendList_.clear();
  const ByteArray& fresh = save_.bins[FRISAVEB_NEW_FRIEND];
  if (fresh.IsNull()) return;
  java::io::ByteArrayInputStream in(fresh);
  if (in.Available() > 0) {
    const int32_t n = StreamUtil::ReadInt(in);
    for (int32_t i = 0; i < n; ++i) {
      Friend f;
      f.Deserialize(in);
      newFriendList_.push_back(std::move(f));
    }
  }
}

ByteArray FriendData::Write() {
  // The lists live outside save_, so they have to be packed before it is turned into bytes, or
  // changes since the last packing would be lost.
  PackFriendBinalyData();
  return save_.ToByteArray();
}

void FriendData::Load(const ByteArray& data) {
  // Read into a separate copy first: if the data does not parse and throws, save_ keeps its old
  // contents. Null or empty data gives the defaults.
  stage::util::Property fresh = Defaults();
  if (!data.IsNull() && data.Length() > 0) fresh.Load(data);
  save_ = std::move(fresh);
  UnpackFriendBinalyData();
  // Sets the starting point for this run: minutes added by later refreshes show as the total minus
  // this value.
  save_.ints[FRISAVEI_MINUTE_PREVIOUS] = save_.ints[FRISAVEI_MINUTE_TOTAL];
}

// The game's friend block is not used; loading a game and starting a new one both end in the same
// initialisation.
void FriendData::LoadGame(const ByteArray& data) {
  (void)data;
  InitializeData();
}

void FriendData::NewGame(int32_t take) {
  (void)take;
  InitializeData();
}

// ---- requests ----

String FriendData::Request(const String& cgi) {
  const ByteArray reply = stage::system::ServiceClient::Connect(cgi);
  // Null means no answer and is an error. An empty answer is passed on as empty text, which the
  // callers take as no result.
  if (reply.IsNull()) throw IOException("the friend request was not answered");
  return FriendText(reply);
}

// Stops search, apply, approve and refuse before anything is sent when no name is registered. The
// random friend and the list refresh return quietly in that case.
void FriendData::RequireName() const {
  if (!CheckRegistFriend()) throw Exception("");
}

bool FriendData::CheckRegistFriend() const { return !save_.strs[FRISAVES_FRIEND_NAME].IsNullOrEmpty(); }

String FriendData::GetFriendID() { return stage::system::ArdelBase::GetInstance()->GetFriendId(); }

// Replaces both lists from a comma-separated reply. Requests go to applyList_, friends to
// friendList_, and a record in another state is dropped. The returned reference is to the member
// list itself, so the next call empties it for the caller too.
std::vector<Friend>& FriendData::CgiGetFriendList() {
  friendList_.clear();
  applyList_.clear();
  try {
    const String reply = Request(u"friend/friend_get.php");
    if (!reply.IsNullOrEmpty()) {
      for (const std::u16string& part : stage::util::text::SplitAt(reply.OrEmpty(), u',')) {
        Friend f{String(part)};
        if (f.state_ == Friend::STATE_APPLY)
          applyList_.push_back(f);
        else if (f.state_ == Friend::STATE_FRIEND)
          friendList_.push_back(f);
      }
    }
  } catch (...) {
    // A reply that fails part of the way leaves both lists empty, not half filled, before the
    // error goes on to the caller.
    friendList_.clear();
    applyList_.clear();
    throw;
  }
  return friendList_;
}

// This is the registration itself, so it asks for no stored name first, and it does not put the
// name into save_. A minute of -1 is left out of the query.
void FriendData::CgiRegistFriend(const String& name, int32_t minute) {
  String cgi = String(u"friend/regist_friend.php") + stage::system::ServiceClient::MakeQuery(u"name", name);
  if (minute != -1) cgi = cgi + stage::system::ServiceClient::MakeQuery(u"m", minute);
  Request(cgi);
}

std::optional<Friend> FriendData::CgiSearchFriend(const String& friendId) {
  RequireName();
  // Blanks around a typed or pasted ID are removed before it is sent.
  const String id = String(stage::util::text::Trim(friendId.OrEmpty()));
  const String reply =
      Request(String(u"friend/friend_search.php") + stage::system::ServiceClient::MakeQuery(u"friendid", id));
  if (reply.IsNullOrEmpty()) return std::nullopt;
  return Friend(reply);
}

// The friend limit goes with the request; the reply's text is ignored, and only a missing answer
// throws.
void FriendData::CgiApplyFriend(const String& friendId) {
  RequireName();
  Request(String(u"friend/friend_apply.php") + stage::system::ServiceClient::MakeQuery(u"friendid", friendId) +
          stage::system::ServiceClient::MakeQuery(u"max", FRIEND_MAX));
}

void FriendData::CgiApproveFriend(const String& friendId) {
  RequireName();
  Request(String(u"friend/friend_approve.php") + stage::system::ServiceClient::MakeQuery(u"friendid", friendId) +
          stage::system::ServiceClient::MakeQuery(u"max", FRIEND_MAX));
}

void FriendData::CgiRefuseFriend(const String& friendId) {
  RequireName();
  Request(String(u"friend/friend_refuse.php") + stage::system::ServiceClient::MakeQuery(u"friendid", friendId));
}

std::optional<Friend> FriendData::CgiRandomFriend() {
  if (!CheckRegistFriend()) return std::nullopt;
  const String reply = Request(u"friend/friend_random.php");
  if (reply.IsNullOrEmpty()) return std::nullopt;
  return Friend(reply);
}

// Counts the minutes friends have played since the last refresh. A friend stored at 100 and now at
// 130 adds 30; a new friend at 45 adds all 45. An error is passed on after the updated flag is
// cleared.
void FriendData::RefreshFriendList() {
  if (!CheckRegistFriend()) return;
  friendDataUpdated_ = false;
  try {
    CgiGetFriendList();
    std::vector<Friend> all = friendList_;
    all.insert(all.end(), applyList_.begin(), applyList_.end());
    int32_t sum = 0;
    for (const Friend& f : all) {
      auto h = std::find_if(friendHistory_.begin(), friendHistory_.end(),
                            [&f](const FriendPlayTimeData& d) { return d.friendId_ == f.friendId_; });
      if (h != friendHistory_.end()) {
        if (f.state_ == Friend::STATE_FRIEND) {
          // A count that went down adds 0, and the lower value is still stored: after 130 and then
          // 120, a later 125 adds 5.
          sum += std::max(0, f.minute_ - h->minute_);
          h->minute_ = f.minute_;
        }
        // A friend marked -1 who comes back is found here, so only the minutes above the stored
        // value count and the friend is not listed as new again.
        h->state_ = f.state_;
      } else {
        if (f.state_ == Friend::STATE_FRIEND) {
          friendHistory_.emplace_back(f.friendId_, f.minute_, f.state_);
          newFriendList_.push_back(f);
          sum += f.minute_;
        }
        // A pending request from someone not in the history also raises this flag. It is not added
        // to the history, so it does so at each refresh while it is pending.
        friendDataUpdated_ = true;
      }
    }
    save_.ints[FRISAVEI_MINUTE_DIFF] += sum;
    save_.ints[FRISAVEI_MINUTE_TOTAL] += sum;
    // Friends missing from the new list are marked -1 but not removed; without the kept minutes, a
    // returning friend's whole play time would be counted again.
    for (FriendPlayTimeData& h : friendHistory_) {
      if (h.state_ != Friend::STATE_FRIEND) continue;
      const bool listed = std::any_of(friendList_.begin(), friendList_.end(),
                                      [&h](const Friend& f) { return f.friendId_ == h.friendId_; });
      if (!listed) h.state_ = -1;
    }
    // A hook, when set, takes the place of the service's save. With no hook and no ArdelService
    // nothing is written here.
    if (save_hook_) {
      save_hook_();
    } else if (auto service = std::dynamic_pointer_cast<ArdelService>(stage::system::ArdelBase::GetInstance())) {
      service->Save();
    }
  } catch (...) {
    if (stage::Config::PRINT) stage::util::Log::Info(u"friend list refresh failed");
    friendDataUpdated_ = false;
    throw;
  }
}

// Unlike the list refresh, a failed request is not passed on: the earlier friend is cleared and
// the answer is false, the same as for no registered name or an empty reply.
bool FriendData::UpdateRandomFriend() {
  try {
    randomFriend_ = CgiRandomFriend();
  } catch (const std::exception&) {
    if (stage::Config::PRINT) stage::util::Log::Info(u"random friend request failed");
    randomFriend_.reset();
  }
  return randomFriend_.has_value();
}

int32_t FriendData::GetPlayBonus() const {
  // Also keeps the division below from dividing by zero. With an interval of 30 and a maximum of
  // 10, 95 minutes give 3 and 400 give 10.
  if (PLAY_BONUS_MAX == 0 || PLAY_BONUS_INTERVAL_MINUTE == 0) return 0;
  return std::min(PLAY_BONUS_MAX, save_.ints[FRISAVEI_MINUTE_DIFF] / PLAY_BONUS_INTERVAL_MINUTE);
}

// Counts the player's own play time and is meant to be called repeatedly, since each call adds at
// most one second. Seconds short of a full minute are not part of save_ and are not stored.
void FriendData::UpdatePlayTime() {
  const int64_t now =
      clock_
          ? clock_()
          : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
  if (playTimeBegin_ == -1) {
    playTimeBegin_ = now;
    playTimeSec_ = 0;
  }
  // The start moves to now however long the gap was, so an hour without calls counts as one
  // second, not as an hour of play.
  if (now - playTimeBegin_ > 1000) {
    playTimeBegin_ = now;
    ++playTimeSec_;
  }
  if (playTimeSec_ >= 60) {
    save_.ints[FRISAVEI_MINUTE_MY] += 1;
    playTimeSec_ = 0;
  }
}

bool FriendData::IsEffectiveRegistName(const String& name, int32_t max) {
  if (name.IsNullOrEmpty()) return false;
  if (stage::util::text::Trim(name.OrEmpty()).empty()) return false;
  // The length is in UTF-16 units and is taken before trimming: blanks at the ends count, and a
  // character outside the basic plane counts as two. A max of -1 means no limit.
  if (max != -1 && static_cast<int32_t>(name.OrEmpty().size()) > max) return false;
  try {
    // The name has to survive URL encoding, since it travels in a query; an Exception from the
    // encoder makes it invalid.
    const std::u16string encoded = java::net::URLEncoder::Encode(name).OrEmpty();
    return !encoded.empty() && !stage::util::text::Trim(encoded).empty();
  } catch (const Exception&) {
    return false;
  }
}

void FriendData::ActionSendMail(const String& subject, const String& text) { AppPlugin::LaunchMailer(subject, text); }

// Splits a vertical gradient into bands of up to four rows, each in one colour. With h 10, sy 0
// and red going from 0 to 30 there are 3 steps of 10, so the bands are 4, 4 and 2 rows high with
// red 0, 10 and 20.
std::vector<FriendData::Band> FriendData::GradationBands(int32_t dy, int32_t sy, int32_t h, int32_t sr, int32_t sg,
                                                         int32_t sb, int32_t dr, int32_t dg, int32_t db) {
  std::vector<Band> bands;
  if (h < 1) return bands;
  // A negative start row is taken as row 0 (its first band would have no
  // height otherwise).
  if (sy < 0) sy = 0;
  const int32_t steps = h / 4 + 1;
  const double step[3] = {static_cast<double>(dr - sr) / steps, static_cast<double>(dg - sg) / steps,
                          static_cast<double>(db - sb) / steps};
  // Starts the colour sy / 4 whole steps in, so a start row of 8 begins two steps along. Doubles
  // carry the fractions from band to band: a step of 2.5 from 0 shows as 0, 2, 5, 7.
  double value[3] = {sr + step[0] * (sy / 4), sg + step[1] * (sy / 4), sb + step[2] * (sy / 4)};
  const auto clamp = [](double v) { return std::clamp(v, 0.0, 255.0); };
  int32_t y = dy;
  int32_t first = sy % 4;
  while (y < dy + h) {
    int32_t height = first != 0 ? first : 4;
    first = 0;
    // Cuts the last band at the bottom edge. The height stays at least 1 while the loop runs, so
    // the loop ends.
    height = std::min(height, dy + h - y);
    bands.push_back({y, height, static_cast<int32_t>(clamp(value[0])), static_cast<int32_t>(clamp(value[1])),
                     static_cast<int32_t>(clamp(value[2]))});
    // Clamped before the step is added, so a channel that has reached 0 or 255 does not drift
    // further out of range.
    for (int32_t i = 0; i < 3; ++i) value[i] = clamp(value[i]) + step[i];
    y += height;
  }
  return bands;
}

// Colour changes only from row to row, so the horizontal start sx has no effect. The graphics
// object is left with the last band's colour set.
void FriendData::DrawGradation(stage::ui::Graphics& g, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                               int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr, int32_t dg, int32_t db) {
  (void)sx;
  if (w < 1) return;
  for (const Band& b : GradationBands(dy, sy, h, sr, sg, sb, dr, dg, db)) {
    g.SetColor(stage::ui::Graphics::GetColorOfRGB(b.r, b.g, b.b));
    g.FillRect(static_cast<float>(dx), static_cast<float>(b.y), static_cast<float>(w), static_cast<float>(b.height));
  }
}

}  // namespace ardel::game
