// How the game state object comes into being for the program: the storage
// set-up (record stores, packaged file names, save folder, record key, the
// archive reader's security), the touch surfaces, the three long-lived forms
// and the game's answers to the services the screen runtime and the game
// data wait for (sounds, pictures by pack, system-save values).
#pragma once

#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/io/archive/CheckTable.h"

namespace ardel::game {

class AppData;
class BootForm;
class GameForm;
class TitleForm;

class AppSetup {
 public:
  // The set-up of the game state object (once, from Main::OnCreate).
  static void Init(AppData& app);
  // Installs the game's answers to the lower areas' services (also tests).
  static void InstallServices();
  static void RemoveServices();
  // Forgets the forms (tests that start again from the program's start).
  static void Reset();

  // The save records' key: MyConfig::RECORD_KEY's four integers, each low
  // byte first.
  static ByteArray RecordKey();
  // The packaged files' check table the build wrote under the asset root;
  // an empty table when it is missing or malformed (every data file is then
  // refused by name, with the table named as well).
  static stage::io::CheckTable PackagedCheckTable();
  // The boot's first step in the player's configuration: when the set-up
  // found the check table missing or malformed, that table's data error
  // (DataFileError).
  static void RequireCheckTable();

  // Tells the town screen that a sub-form came on top of it (nothing until
  // the town screen is built).
  static void NotifyTownTopFormChangedToSubForm();

  static inline std::shared_ptr<BootForm> frmBoot_;
  static inline std::shared_ptr<TitleForm> frmTitle_;
  // The town form, current once a game is continued or started.
  static inline std::shared_ptr<GameForm> frmGame_;

  // The set-up's probe of blended rectangles: a 4 x 4 picture filled black,
  // then white at half strength, then released. Its outcome is not used:
  // blended rectangles count as unavailable (alphaRectPossible_ stays
  // false). A failure propagates, so the set-up ends before the forms.
  static void AlphaTest();
  static inline bool alphaRectPossible_ = false;

  // Run once the record storage is open and its key set, before anything
  // reads a record (the online features finish a received transfer a stop
  // cut short).
  static inline std::function<void()> recordsOpened_;
  // Run once the configuration's addresses are set (the online features
  // put the maker's site of the configured service in their place).
  static inline std::function<void()> configured_;
  // Run by the boot once the system save is read (the online service starts
  // from its stored record).
  static inline std::function<void()> systemLoaded_;

 private:
  // What the set-up found of the check table: 0 read, 1 missing, 2 malformed.
  static inline int32_t checkTableState_ = 0;
};

}  // namespace ardel::game
