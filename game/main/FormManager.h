// The game's form stack: the framework's frame driver at the game's 20
// frames a second, which watches the top form (a talk window that follows
// the town or another talk window), counts its passes, plays the sound
// effects requested during a pass at the pass's end and asks before the
// back key ends the application.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/form/FormManagerBase.h"

namespace ardel::game {

class SubFormDialogSub;

class FormManager : public stage::form::FormManagerBase {
 public:
  FormManager();

  // The game's manager, built and installed as the framework's singleton on
  // first use.
  static std::shared_ptr<FormManager> GetInstance();
  // Forgets the instance (tests that start again from the program's start).
  static void Reset();

  bool DoTerminationDialog() override;
  // The back key's quit question once the game's pictures are loaded: the
  // game's own yes/no dialog over the top form (the framework's dialog
  // only before that), asked once while it is open.
  bool ShowOwnTerminationDialog() override;
  // The game's one quit question: "ゲームを終了します" (translated) in the
  // game's yes/no dialog, its keys starting on "いいえ"; YES removes every
  // form, which ends the game, NO leaves everything as it was.
  static std::shared_ptr<SubFormDialogSub> MakeQuitDialog();
  void PreUpdate() override;
  void Updated() override;

  int32_t lastTopFormId_ = -1;
  int32_t lastTopFormType_ = -1;
  int32_t loopCounter_ = 0;

 private:
  std::weak_ptr<SubFormDialogSub> quitDialog_;
};

}  // namespace ardel::game
