// Friends between players through the stand-in, each player with its own
// service user and data folder: a registered player is found by its friend
// id, a request sent is listed for the other as a request, and once approved
// each lists the other as a friend with its play time, which goes into the
// bonus base and, through the friend block written and read back, stays. A
// friend list at its limit refuses one more; a request refused is gone.
#include <gtest/gtest.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/base/Service.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/Storage.h"
#include "game/services/FriendData.h"
#include "tests/support/standin/StandInFixture.h"

using namespace ardel;
using namespace online_test;
using ardel::game::Friend;
using ardel::game::FriendData;
using ardel::game::MyFriend;
namespace fs = std::filesystem;

namespace {

class FriendStandInTest : public StandInFixture {
 protected:
  // One player: a service user, its friend manager and its data folder.
  struct Player {
    std::string folder;
    std::shared_ptr<ServiceClient> client;
    std::shared_ptr<MyFriend> friends = std::make_shared<MyFriend>();
  };
  void SetUp() override {
    StandInFixture::SetUp();
    Config::PID = 169;
    stage::io::Http::SetTransport(CurlTransport::ForLoopbackTests());
    stage::io::Http::SetIsRetryEnable(false);
    FriendData::save_hook_ = [this] { Keep(*current); };
  }
  void TearDown() override {
    FriendData::save_hook_ = nullptr;
    Service<stage::system::ArdelBaseServices>::Install(nullptr);
    stage::io::Http::SetTransport(nullptr);
    stage::io::Http::SetIsRetryEnable(true);
    StandInFixture::TearDown();
  }
  Player NewPlayer(const std::string& folder, const char16_t* name, int32_t minutes) {
    Player p{folder, NewClient()};
    As(p);
    fs::create_directories(folders.Root() / folder);
    p.friends->SetFriendName(name);
    p.friends->CgiRegistFriend(name, minutes);
    return p;
  }
  // Requests go out as this player; its folder is the data folder.
  void As(Player& p) {
    current = &p;
    Service<stage::system::ArdelBaseServices>::Install(p.client);
    stage::io::DataFolder::Set(folders.Root() / p.folder);
  }
  // The friend block as a refresh saves it: a file of the player's folder.
  void Keep(Player& p) {
    stage::io::Storage::Write(stage::io::Storage::MEDIA_DATAFOLDER, false, u"friend.bin", p.friends->Write());
  }
  ByteArray Kept(Player& p) {
    As(p);
    return stage::io::Storage::Read(stage::io::Storage::MEDIA_DATAFOLDER, false, u"friend.bin");
  }
  // Runs `f` while the UI thread's tasks are served (the replies pass
  // through them).
  template <class F>
  void Serve(F f) {
    std::atomic<bool> done{false};
    std::exception_ptr error;
    std::thread worker([&] {
      try {
        f();
      } catch (...) {
        error = std::current_exception();
      }
      done = true;
    });
    EXPECT_TRUE(WaitFor([&] {
      app.DrainUiTasks();
      return done.load();
    }));
    worker.join();
    if (error) std::rethrow_exception(error);
  }
  static std::vector<std::string> Ids(const std::vector<Friend>& list) {
    std::vector<std::string> out;
    for (const Friend& f : list) out.push_back(f.friendId_.ToUtf8());
    return out;
  }
  stage::ui::TestHost app;
  Player* current = nullptr;
};

TEST_F(FriendStandInTest, ARequestAcceptedListsEachInTheOthersListWithPlayTime) {
  Player a, b;
  Serve([&] {
    a = NewPlayer("a", u"潮見 ひまわり", 120);
    b = NewPlayer("b", u"Taro Y", 30);
  });
  As(b);
  const std::string bId = b.client->GetFriendId().ToUtf8();
  As(a);
  const std::string aId = a.client->GetFriendId().ToUtf8();
  ASSERT_FALSE(aId.empty());
  ASSERT_NE(aId, bId);

  std::optional<Friend> found;
  Serve([&] {
    As(a);
    found = a.friends->CgiSearchFriend(String::FromUtf8(" " + bId + " "));
    a.friends->CgiApplyFriend(String::FromUtf8(bId));
    As(b);
    b.friends->RefreshFriendList();
  });
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->name_.ToUtf8(), "Taro Y\b");
  EXPECT_EQ(Ids(b.friends->applyList_), std::vector<std::string>{aId}) << "the request reaches the other";
  EXPECT_TRUE(b.friends->friendList_.empty());
  EXPECT_TRUE(b.friends->IsFriendDataUpdated());
  EXPECT_EQ(b.friends->Save().ints[FriendData::FRISAVEI_MINUTE_DIFF], 0) << "a request adds no play time";

  Serve([&] {
    As(b);
    b.friends->CgiApproveFriend(String::FromUtf8(aId));
    b.friends->RefreshFriendList();
    As(a);
    a.friends->RefreshFriendList();
  });
  ASSERT_EQ(Ids(a.friends->friendList_), std::vector<std::string>{bId});
  ASSERT_EQ(Ids(b.friends->friendList_), std::vector<std::string>{aId});
  EXPECT_EQ(a.friends->friendList_[0].name_.ToUtf8(), "Taro Y\b");
  EXPECT_EQ(a.friends->friendList_[0].minute_, 30);
  EXPECT_EQ(b.friends->friendList_[0].name_.ToUtf8(), "潮見 ひまわり\b");
  EXPECT_EQ(b.friends->friendList_[0].minute_, 120);
  EXPECT_EQ(b.friends->GetPlayBonus(), 3) << "120 friend minutes";
  EXPECT_EQ(a.friends->GetPlayBonus(), 0) << "30 friend minutes";

  // Each player's saved block, read on a fresh start, keeps the friend.
  for (Player* p : {&a, &b}) {
    FriendData again;
    again.Load(Kept(*p));
    ASSERT_EQ(again.friendHistory_.size(), 1u) << p->folder;
    EXPECT_EQ(again.friendHistory_[0].friendId_.ToUtf8(), p == &a ? bId : aId);
    EXPECT_EQ(again.friendHistory_[0].minute_, p == &a ? 30 : 120);
    ASSERT_EQ(again.newFriendList_.size(), 1u);
    EXPECT_EQ(again.Save().ints[FriendData::FRISAVEI_MINUTE_TOTAL], p == &a ? 30 : 120);
  }
}

TEST_F(FriendStandInTest, AListAtItsLimitRefusesOneMoreAndARefusedRequestIsGone) {
  std::vector<Player> players(7);
  Serve([&] {
    for (size_t i = 0; i < players.size(); ++i)
      players[i] = NewPlayer("p" + std::to_string(i), u"player", static_cast<int32_t>(10 * i));
  });
  auto id = [&](size_t i) {
    As(players[i]);
    return players[i].client->GetFriendId();
  };
  Player& host = players[0];
  Serve([&] {
    for (size_t i = 1; i <= 5; ++i) {
      const String other = id(i);
      As(host);
      host.friends->CgiApplyFriend(other);
      const String hostId = id(0);
      As(players[i]);
      players[i].friends->CgiApproveFriend(hostId);
    }
    As(host);
    host.friends->RefreshFriendList();
  });
  EXPECT_EQ(host.friends->friendList_.size(), 5u) << "FRIEND_MAX friends";
  EXPECT_EQ(host.friends->Save().ints[FriendData::FRISAVEI_MINUTE_DIFF], 10 + 20 + 30 + 40 + 50);
  EXPECT_EQ(host.friends->GetPlayBonus(), 3);
  const String sixth = id(6);
  bool refused = false;
  Serve([&] {
    As(host);
    try {
      host.friends->CgiApplyFriend(sixth);
    } catch (const Exception&) {
      refused = true;
    } catch (const std::exception&) {
      refused = true;
    }
  });
  EXPECT_TRUE(refused) << "a sixth friend is refused";

  // The sixth asks the host; the host refuses; nothing is left.
  Serve([&] {
    const String hostId = id(0);
    As(players[6]);
    try {
      players[6].friends->CgiApplyFriend(hostId);
    } catch (const Exception&) {
    } catch (const std::exception&) {
    }
    As(host);
    host.friends->RefreshFriendList();
  });
  EXPECT_TRUE(host.friends->applyList_.empty()) << "a full list takes no request either";
  EXPECT_EQ(host.friends->friendList_.size(), 5u);

  // Below the limit a request can be refused.
  Serve([&] {
    const String otherId = id(2);
    As(players[6]);
    players[6].friends->CgiApplyFriend(otherId);
    const String sixthId = id(6);
    As(players[2]);
    players[2].friends->RefreshFriendList();
    EXPECT_EQ(players[2].friends->applyList_.size(), 1u);
    players[2].friends->CgiRefuseFriend(sixthId);
    players[2].friends->RefreshFriendList();
  });
  EXPECT_TRUE(players[2].friends->applyList_.empty());
  EXPECT_EQ(Ids(players[2].friends->friendList_), std::vector<std::string>{id(0).ToUtf8()});
}

TEST_F(FriendStandInTest, WithoutARegisteredNameNothingIsAsked) {
  Player p{"x", NewClient()};
  As(p);
  EXPECT_FALSE(p.friends->CheckRegistFriend());
  EXPECT_THROW(p.friends->CgiSearchFriend(u"700001"), Exception);
  EXPECT_THROW(p.friends->CgiApplyFriend(u"700001"), Exception);
  EXPECT_FALSE(p.friends->UpdateRandomFriend());
  p.friends->RefreshFriendList();
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM requests WHERE tag = ?1", {tag}), "0");
}

}  // namespace
