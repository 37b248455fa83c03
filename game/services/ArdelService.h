// The game's online service: the service core with the game's managers
// hooked into its life cycle. Its part of the service record holds four
// blocks (transfer, store, friends, lineup counts), and a fifth, the install
// bonus's, once the install bonus manager exists (the record's flag
// FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA says it is there), and its part of a game
// block two (store, an empty friend block), each as a 32-bit length and its
// bytes. Each manager's block is reached through a `Block`: the store's are
// the store's once `InstallGameStore` has run; the transfer manager is not
// part of the game yet, so its block is kept in its place (empty) and a
// record keeps its framing when it arrives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/online/ServiceClient.h"

namespace ardel::game {

class FriendData;

class ArdelService : public stage::system::ServiceClient {
 public:
  static constexpr int32_t FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 0x1;
  static constexpr int32_t FLAG_MIGRATION_SYSTEM_SAVE_DATA = ServiceClient::FLAG_MIGRATION_SYSTEM_SAVE_DATA;
  static constexpr int32_t FLAG_BILLING_LIST_ERR = 0x10000, FLAG_BILLING_IN = 0x20000, FLAG_BILLING_OUT = 0x40000,
                           FLAG_BILLING_NOTES = 0x80000, FLAG_BILLING_CONFIRM = 0x100000,
                           FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 0x200000;

  // One manager's block: what it writes and how it takes it back.
  // Absent functions: an empty block, and a block that is skipped.
  struct Block {
    std::function<ByteArray()> write;
    std::function<void(const ByteArray&)> load;
    ByteArray Write() const { return write ? write() : ByteArray(0); }
    void Load(const ByteArray& data) const {
      if (load) load(data);
    }
    // The manager's start (the service's init), its new game (absent: an
    // empty block is loaded) and its step after each request of a logged-in
    // service.
    std::function<void()> init;
    std::function<void(bool take)> newGame;
    std::function<void()> connected;
  };
  // Blocks written and read in place of the managers' own (the transfer
  // block is `MyMigration`'s unless one is set; the store's are set when the
  // store is installed).
  static inline Block migration_;
  static inline Block billing_;
  static inline Block billingGame_;

  ArdelService();
  // Over another transport and host (tests).
  ArdelService(std::shared_ptr<stage::system::HttpTransport> transport, const String& host);

  bool autoProvision_ = true;
  int32_t lastFormId_ = -1;

  // The service record is kept beside the system save, in a record store of
  // its own (record 0), so a transfer of the saves never carries one
  // device's ids and transfer state to another.
  static constexpr int32_t RECORD_STORE = 5, RECORD = 0;

  // Update stays the core's: its once-a-frame backup due check.
  // The system save is the application's; the service record is written
  // after it.
  void Save() override;
  // Everything: the system save and the service record, as Save, and, while
  // a town is loaded, the game being played. The install bonus's and the
  // store's saves (and a reserved save of everything) reach the disk at once
  // instead of waiting for the next ordinary save. The game is saved only on
  // the frame loop's thread: asked from another thread while a town is
  // loaded, the whole save is reserved for the end of the frame loop's pass.
  // With no town loaded (the title) no game is saved, so no slot is written.
  void SaveAll() override;
  // Whether a town is loaded (its form is on the form stack and not ending);
  // asked from any thread, answered on the frame loop's.
  static bool TownLoaded();
  // The program's start, once the system save is read: the service is
  // started (offline, nothing is sent) from its stored record; a record
  // that does not read leaves the service at its defaults.
  static void StartFromStoredRecord();

 protected:
  void OnInit() override;
  void OnLoad(java::io::InputStream& stream) override;
  void OnWrite(java::io::OutputStream& stream) override;
  void OnPrepareWrite() override;
  void OnNewGame(bool take) override;
  void OnLoadGame(java::io::InputStream& stream) override;
  void OnWriteGame(java::io::OutputStream& stream) override;
  void Connected(const String& cgi, const ByteArray& send, bool split) override;

 private:
  std::shared_ptr<FriendData> friend_;
};

// The online screens' translation: the language tables first, then (in a
// language other than Japanese) the class's own table, whose rows give
// line breaks as "<br>".
class ArdelText {
 public:
  ArdelText() = delete;
  static inline std::vector<std::vector<String>> TRANSLATE_TABLE;
  static String LT(const String& text);
  // "<0>", "<1>" ... filled from the tab-separated `args`, each translated.
  static String LT(const String& text, const String& args);
  static String LT(const String& text, int32_t arg);
  // Puts the table back as not converted (tests).
  static void ResetTable() { converted_ = false; }

 private:
  static inline bool converted_ = false;
};

}  // namespace ardel::game
