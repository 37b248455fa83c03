// The framework's own screens as the other screens and the shell reach them:
// the dialog form behind LibraryDialogServices (the account deletion, social
// and splash screens ask their questions through it) and the achievement
// management screen behind the shell's LibraryScreenServices (the desktop
// buttons open it). FormManagerBase::Install installs both with the form
// stack and takes them out with it.
#pragma once

#include <functional>
#include <memory>

#include "framework/app/services/LibraryScreenServices.h"
#include "framework/form/screens/LibraryDialogs.h"

namespace ardel::stage::form {

class DialogFormLibraryDialogs : public LibraryDialogServices {
 public:
  // A dialog form with the request's captions (joined by commas, as the
  // form splits them: they rename the buttons of types 0 to 4 and are the
  // buttons of other types; none: the type's own), pushed above the opener
  // on its manager, or on the application's manager.
  std::shared_ptr<FormBase> ShowDialog(FormBase* opener, const LibraryDialogRequest& request) override;
  // The pressed button's result (the type's BUTTON_ values, or the index of
  // a caption of an untyped dialog); back answers -1; 0 while it is open.
  int32_t GetResult(const FormBase& dialog) override;
};

class TrophyScreenOpener : public ui::LibraryScreenServices {
 public:
  void PushAchievementScreen() override;
  // A new game-over screen on the application's manager.
  bool PushGameoverScreen() override;
  // The game's support screen, which the game sets when it is linked in
  // (answers whether one was pushed; unset: none).
  static inline std::function<bool()> pushSupportScreen_;
  bool PushSupportScreen() override { return pushSupportScreen_ && pushSupportScreen_(); }
};

// Installs both (on) or puts the built-in ones back (off).
void InstallLibraryScreenOpeners(bool on);

}  // namespace ardel::stage::form
