// The game's store inside the service layer: the one store object and what
// it reaches through the service in force (the purchase log's report and the
// server's purchase list, the paid-currency ledger, the saves, the access
// counts, the restore request kept in the host's preferences, the error
// dialog), and the purchase restore form's flow.
#pragma once

#include <string>

#include "framework/base/String.h"
#include "game/services/store/Store.h"

namespace ardel::game {

// The store object, made and connected on the first call.
store::MyBilling& GameStore();

// Hooks the store into the service layer: its catalogue built by the
// service's start, its blocks in the service record and in each game save,
// its new game, and its purchase log reported after each request.
void InstallGameStore();

// The purchase log shown by the plugin's dialog; an answer of 1 clears the
// log and saves.
class PurchaseLogView {
 public:
  explicit PurchaseLogView(const String& title) : title_(title) {}
  // "<br>" in `text` becomes a line break.
  void SetLog(int32_t num, const String& text, bool log);
  void Show();
  const String& Text() const { return text_; }

 private:
  String title_;
  int32_t num_ = 0;
  String text_;
  bool log_ = false;
};

}  // namespace ardel::game
