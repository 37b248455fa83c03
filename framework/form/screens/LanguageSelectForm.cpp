// The language picker: construction, states, keys and the dialogs it pushes.
#include "framework/form/screens/LanguageSelectForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/StringUtil.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/screens/DialogForm.h"
#include "framework/form/screens/GameoverForm.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/Language.h"

namespace ardel::stage::form {

using ui::Canvas;

namespace {

// Runs the language picker as a small state machine: choosing a language, choosing a sheet, and
// waiting for a download. Update passes control to the handler of the current state, unless a
// dialog was pushed, in which case that dialog's tag decides what follows. ChangeState sets the
// soft labels of each state, and the handlers recognise a press by the same text, so labels and
// checks must share these constants. Close stores the answer, drops the download and pops the
// form.
constexpr const char16_t* BACK = u"戻る";
constexpr const char16_t* CANCEL = u"ｷｬﾝｾﾙ";
constexpr const char16_t* CSV_OUT = u"CSV出力";
constexpr const char16_t* CSV_IN = u"CSV入力";

// Adding n after the first remainder brings negative values back into range: Wrap(-1, 5) is 4. An
// empty list gives 0 and avoids a division by zero.
int32_t Wrap(int32_t v, int32_t n) { return n <= 0 ? 0 : ((v % n) + n) % n; }

}  // namespace

LanguageSelectForm::LanguageSelectForm(const Array<String>& languages, int32_t index, const String& customPackLocation)
    : LibraryFormBase(FORMID_LANGUAGESELECT), langs_(languages), index_(index), location_(customPackLocation) {
  const int32_t count = langs_.IsNull() ? 0 : langs_.Length();
  for (int32_t i = 0; i < count; ++i) {
    if (!langs_[i].IsNull() && langs_[i] == u"हिंदी") langs_[i] = u"हिन्दी";
  }
  // Above six languages, up and down move by two entries and left and right by one.
  draw2rows_ = count > 6;
  select_ = index_ = index;
  if (Config::PRINT) {
    util::Log::Print(String(u"langs_.Length = ") + String::FromUtf8(std::to_string(count)) + u"    draw2rows_[" +
                     (draw2rows_ ? u"True" : u"False") + u"]");
  }
}

LanguageSelectForm::~LanguageSelectForm() { StopDownload(); }

bool LanguageSelectForm::ToolsEnabled() { return Config::STAGE_EDITOR; }

bool LanguageSelectForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  StopDownload();
  dialogForm_ = nullptr;
  failureShown_ = false;
  accessID_ = Config::CSV_ID;
  // Names are separated by slashes, so "a/b" offers two sheets; a null setting is split as empty
  // text.
  sheets_ = util::StringUtil::Split(Config::CSV_NAMES.IsNull() ? String::Empty() : Config::CSV_NAMES, u"/", true);
  sheetSelect_ = 0;
  ChangeState(STATE_SELECT);
  return true;
}

bool LanguageSelectForm::Finish() {
  StopDownload();
  return LibraryFormBase::Finish();
}

// A running download is left to end on its own: it holds only its shared
// result, and is told not to report anything any more.
void LanguageSelectForm::StopDownload() {
  // The flag must be set before the pointer is dropped, because download_ is this form's only way
  // to reach the shared result.
  if (download_) download_->cancelled.store(true);
  download_ = nullptr;
  th_ = nullptr;
}

void LanguageSelectForm::ChangeState(int32_t state) {
  state_ = state;
  const String right = state == STATE_LOADING ? String(CANCEL) : String(BACK);
  // With the tools on, back moves from the second label's sole place to stand between export and
  // import; the other states never show those two.
  if (state == STATE_SELECT && ToolsEnabled()) {
    SetSoftLabel(CSV_OUT, BACK, CSV_IN, String::Empty());
  } else {
    SetSoftLabel(String::Empty(), right, String::Empty(), String::Empty());
  }
  frame_ = 0;
}

int32_t LanguageSelectForm::GetTouchValue(int32_t type, int32_t index) {
  (void)index;
  // A touch type carries an index in its low 16 bits, so a whole range of values belongs to one
  // list. The answer is that list's current highlight, whichever entry was asked for.
  if (type >= VALUE_SELECT && type <= VALUE_SELECT + 0xFFFF) return select_;
  if (type >= VALUE_SELMENU && type <= VALUE_SELMENU + 0xFFFF) return sheetSelect_;
  return 0;
}

void LanguageSelectForm::SetTouchValue(int32_t type, int32_t value) {
  if (type >= VALUE_SELMENU && type <= VALUE_SELMENU + 0xFFFF) {
    sheetSelect_ = value;
    return;
  }
  LibraryFormBase::SetTouchValue(type, value);
}

bool LanguageSelectForm::CheckSpreadsheetSetting() const {
  return !accessID_.IsNullOrEmpty() && !sheets_.IsNull() && sheets_.Length() > 0;
}

void LanguageSelectForm::Close(bool confirmed) {
  results_ = Array<String>(2);
  // Confirming entry 3 stores "3" in the first result; backing out leaves it unset. The results
  // are filled before the form is popped.
  if (confirmed) results_[0] = String::FromUtf8(std::to_string(select_));
  StopDownload();
  if (FormManagerBase* manager = GetFormManager()) manager->Pop(shared_from_this());
}

void LanguageSelectForm::PushDialog(const String& title, const String& message, int32_t tag) {
  auto dialog = std::make_shared<DialogForm>(ui::Dialog::DIALOG_INFO, title, message, String(), false);
  dialog->number_ = tag;
  dialog->SetDrawBG(false);
  // Keeping the pointer marks a dialog as pending; the next Update of this form takes it as closed
  // and acts on its tag.
  dialogForm_ = dialog;
  if (FormManagerBase* manager = GetFormManager()) manager->Push(shared_from_this(), dialog, false);
}

// Installing a pack ends the game: the shell ends the application, or shows
// the restart notice where it cannot end itself (consoles).
void LanguageSelectForm::EndGame() {
  if (ui::IApplication* app = ui::IApplication::GetCurrentApp()) app->Gameover();
}

bool LanguageSelectForm::Update() {
  LibraryFormBase::Update();
  if (dialogForm_) {
    // The tag is read before the pointer is released. TAG_SETTINGS matches neither branch, so the
    // picker carries on in its current state, and no keys are handled in this pass.
    const int32_t tag = dialogForm_->number_;
    dialogForm_ = nullptr;
    if (tag == TAG_INSTALLED) {
      EndGame();
    } else if (tag == TAG_FAILED) {
      ChangeState(STATE_SELECT);
    }
    return true;
  }
  frame_ = (frame_ + 1) % FRAME_MAX;
  switch (state_) {
    case STATE_SELECT:
      UpdateSelect();
      break;
    case STATE_SHEET_SELECT:
      UpdateSheetSelect();
      break;
    case STATE_LOADING:
      UpdateLoading();
      break;
    default:
      break;
  }
  return true;
}

void LanguageSelectForm::UpdateSelect() {
  const int32_t n = langs_.IsNull() ? 0 : langs_.Length();
  if (draw2rows_) {
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
      // With seven languages, up from 1 gives -1 and wraps to 6, and down from 6 gives 8 and wraps
      // to 1. With an odd count a wrap can change the column.
      select_ = Wrap(select_ - 2, n);
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
      select_ = Wrap(select_ + 2, n);
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT)) {
      select_ = Wrap(select_ - 1, n);
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
      select_ = Wrap(select_ + 1, n);
    }
  } else {
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) select_ = Wrap(select_ - 1, n);
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) select_ = Wrap(select_ + 1, n);
  }
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    Close(true);
    // The form has been popped, so the label checks below must not run.
    return;
  }
  if (ToolsEnabled()) {
    if (IsPushSoftLabel(CSV_OUT, 0)) {
      CreateLangPack();
      return;
    }
    if (IsPushSoftLabel(CSV_IN, 0)) {
      // Without an id and at least one sheet the state does not change, and the dialog shows both
      // settings as they are.
      if (CheckSpreadsheetSetting()) {
        ChangeState(STATE_SHEET_SELECT);
      } else {
        PushDialog(u"CSV ERROR",
                   LT(u"下記の設定を見直してください。") + u"<br>Config.CSV_ID = \"" + Config::CSV_ID +
                       u"\"<br>Config.CSV_NAMES = \"" + Config::CSV_NAMES + u"\"",
                   TAG_SETTINGS);
      }
      return;
    }
  }
  if (IsPushSoftLabel(BACK, 0)) Close(false);
}

void LanguageSelectForm::UpdateSheetSelect() {
  const int32_t n = sheets_.IsNull() ? 0 : sheets_.Length();
  if (n > 1) {
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
      sheetSelect_ = Wrap(sheetSelect_ - 1, n);
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
      sheetSelect_ = Wrap(sheetSelect_ + 1, n);
    }
  }
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The state is changed first; if loading leaves no download behind, UpdateLoading returns to
    // the language list.
    ChangeState(STATE_LOADING);
    LoadLangPack();
  } else if (IsPushSoftLabel(BACK, 0)) {
    ChangeState(STATE_SELECT);
  }
}

void LanguageSelectForm::UpdateLoading() {
  if (!download_) {
    ChangeState(STATE_SELECT);
    return;
  }
  // The success flag and the blocks are read only after done is set. Until then cancel is the only
  // key, and it closes the whole picker, not just the download.
  if (!download_->done.load()) {
    if (IsPushSoftLabel(CANCEL, 0)) Close(false);
    return;
  }
  // This runs once per thread, since th_ is cleared, and swaps the cancel label for back.
  if (th_) {
    // The thread has done its work and only returns now.
    th_->Join();
    th_ = nullptr;
    SetSoftLabel(String::Empty(), BACK, String::Empty(), String::Empty());
  }
  if (download_->success.load()) {
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
      // The pack is installed only on a press of select. If installing fails, the state stays as
      // it is and another press tries again.
      if (util::Language::SetLanguagePack(u"CustomCsv", download_->blocks[0], true)) {
        PushDialog(u"CSV OK", LT(u"CSV読込が完了しました。"), TAG_INSTALLED);
      }
    } else if (IsPushSoftLabel(BACK, 0)) {
      ChangeState(STATE_SELECT);
    }
    return;
  }
  if (!failureShown_) {
    // Setting the flag before the push keeps later passes from stacking a second error dialog;
    // closing it leads back to the language list through its tag.
    failureShown_ = true;
    PushDialog(u"CSV ERROR", LT(u"CSV読込に失敗しました。"), TAG_FAILED);
  }
}

}  // namespace ardel::stage::form
