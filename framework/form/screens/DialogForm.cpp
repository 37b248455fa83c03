// The framework-drawn message box: buttons by type, layout, keys, drawing
// and reporting to the message dialog.
#include "framework/form/screens/DialogForm.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/StringUtil.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/screens/DialogFrame.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::form {

using ui::Canvas;

namespace {

// Builds, runs and reports a message box. The constructor turns the type and captions into two
// parallel lists, button texts and button results, and derives the window size from them;
// ResizeWindow then lays the message out. Update moves select_ through those lists, and Decide or
// Back stores the result both on the form and in the shared static before setting end_. The
// following Update pops the form, and Finish tells the attached message dialog. Draw registers the
// touch areas again on each pass until end_ is set.
struct Row {
  std::vector<const char16_t*> texts;
  std::vector<int32_t> results;
};

// Texts and results run in parallel, so entry i of one belongs to entry i of the other. Types
// other than 3 and 4 get the single button with result 1, so a row is never empty.
Row StandardRow(int32_t type) {
  switch (type) {
    case 3:
      return {{u"はい", u"いいえ"}, {4, 8}};
    case 4:
      return {{u"はい", u"いいえ", u"中止"}, {4, 8, 2}};
    default:
      return {{u"了解"}, {1}};
  }
}

// The search resumes behind each match, so matches do not overlap; the piece must not be empty, or
// the position would never advance.
int32_t Count(const String& text, const char16_t* piece) {
  if (text.IsNull()) return 0;
  const std::u16string& s = text.str();
  const std::u16string p(piece);
  int32_t n = 0;
  for (size_t at = s.find(p); at != std::u16string::npos; at = s.find(p, at + p.size())) ++n;
  return n;
}

}  // namespace

// Both break forms add up: "a<br>b" followed by a line feed and "c" gives 1 + 1 + 1 = 3 lines. A
// null message counts as one line.
int32_t DialogForm::CountLines(const String& message) {
  return std::max(1, 1 + Count(message, u"<br>") + Count(message, u"\n"));
}

// One to four lines get the full 6, six lines get 24 / 6 = 4, and from 24 lines on it stays at 1.
int32_t DialogForm::LineSpaceFor(int32_t lines) { return std::clamp(24 / std::max(1, lines), 1, 6); }

DialogForm::DialogForm(int32_t type, const String& title, const String& message, const String& cmds, bool cmdsVertical)
    : LibraryFormBase(FORMID_DIALOG), cmdsVertical_(cmdsVertical), title_(title), message_(message) {
  // Building a dialog is enough to set the shared result back to open, even before it is pushed.
  dialogResult_.store(RESULT_OPEN);
  const Array<String> pieces = cmds.IsNullOrEmpty() ? Array<String>() : util::StringUtil::Split(cmds, u",");
  const bool custom = !pieces.IsNull() && pieces.Length() > 0;
  // For types outside 0 to 4 the result is the caption's position: "A,B,C" gives 0, 1 and 2.
  if (custom && (type < 0 || type > 4)) {
    for (int32_t i = 0; i < pieces.Length(); ++i) {
      buttonTexts_.push_back(pieces[i]);
      buttonResults_.push_back(i);
    }
  } else {
    // Types 0 to 4 show as many buttons as they have results; a caption
    // that is not given is the standard one.
    const Row row = StandardRow(type);
    // Captions replace the standard ones from the left and surplus ones are ignored. Type 3 with
    // the single caption "OK" shows "OK" and いいえ, still with results 4 and 8.
    for (size_t i = 0; i < row.results.size(); ++i) {
      const bool given = custom && static_cast<int32_t>(i) < pieces.Length();
      buttonTexts_.push_back(given ? pieces[static_cast<int32_t>(i)] : LT(row.texts[i]));
      buttonResults_.push_back(row.results[i]);
    }
  }
  const int32_t n = static_cast<int32_t>(buttonResults_.size());
  int32_t height = 0;
  if (cmdsVertical_) {
    buttonWidth_ = 192;
    height = n * BUTTON_H + 37;
  } else {
    buttonWidth_ = 100;
    // The buttons and their padding share 198 pixels: two are (198 - 12) / 2 = 93 wide, three are
    // (198 - 18) / 3 = 60.
    if (n >= 2) buttonWidth_ = std::min(100, (198 - BUTTON_PADING * n) / n);
    height = 58;
  }
  const int32_t lines = CountLines(message_);
  const int32_t lineSpace = LineSpaceFor(lines);
  // Each line takes 12 pixels plus the line space, so three lines over a button row need 58 + 3 *
  // 18 = 112.
  height += lines * (lineSpace + 12);
  if (ui::IApplication* app = ui::IApplication::GetCurrentApp()) {
    const float ratio = ui::IApplication::GetScaleRatio(false);
    if (ratio > 0) {
      const auto gh = static_cast<int32_t>(static_cast<float>(app->GetHeight()) * 100.0f / ratio);
      const auto gw = static_cast<int32_t>(static_cast<float>(app->GetWidth()) * 100.0f / ratio);
      // The window is capped to the screen height in game pixels, less a margin of 20 in landscape
      // and 60 otherwise. A long message therefore gets a smaller box, not a window taller than
      // the screen.
      height = std::min(height, gh < gw ? gh - 20 : gh - 60);
    }
  }
  ResizeWindow(DEFAULT_WINDOW_W, height, lineSpace);
}

DialogForm::~DialogForm() = default;

// These amounts must stay equal to the ones the constructor adds for the buttons, because
// ResizeWindow subtracts them to find the message's height: 112 - 58 leaves 54 for three lines of
// 18.
int32_t DialogForm::ButtonSpace() const {
  return cmdsVertical_ ? static_cast<int32_t>(buttonResults_.size()) * BUTTON_H + 37 : 58;
}

void DialogForm::ResizeWindow(int32_t windowW, int32_t windowH, int32_t lineSpace) {
  // With -1 the line space is derived again from the current message, so message_ has to be
  // changed before this call.
  if (lineSpace == -1) lineSpace = LineSpaceFor(CountLines(message_));
  lineSpace_ = lineSpace;
  windowSize_ = {windowW, windowH};
  messageSize_ = {windowW - 16, windowH - ButtonSpace()};
  textLay_ = std::make_unique<ui::TextLayout>(true, true);
  textLay_->SetSize(static_cast<float>(messageSize_[0]), static_cast<float>(messageSize_[1]));
  textLay_->SetLineSpace(lineSpace);
  textLay_->SetColor(DialogFrame::TEXT_COLOR);
  textLay_->SetText(message_);
  textLay_->Flush();
}

std::shared_ptr<DialogForm> DialogForm::Start(int32_t type, const String& title, const String& message,
                                              const String& cmds) {
  auto form = std::make_shared<DialogForm>(type, title, message, cmds, false);
  FormManagerBase::GetInstance()->Push(form);
  return form;
}

// Only the form id is compared, so any dialog form on top counts, not a particular one. An empty
// stack counts as ended.
bool DialogForm::IsEnd() {
  const std::shared_ptr<FormBase> top = FormManagerBase::GetInstance()->GetTopForm();
  return !top || top->GetId() != FORMID_DIALOG;
}

bool DialogForm::Init() {
  LibraryFormBase::Init();
  // A highlight set with SetSelect before Init is lost here.
  select_ = 0;
  SetSoftLabel(String::Empty(), LT(u"戻る"), String::Empty(), String::Empty());
  return true;
}

void DialogForm::Decide() {
  // SetSelect accepts any number, so an index without a button is ignored and the dialog stays
  // open.
  if (select_ < 0 || select_ >= static_cast<int32_t>(buttonResults_.size())) return;
  result_ = buttonResults_[static_cast<size_t>(select_)];
  dialogResult_.store(result_);
  end_ = true;
}

void DialogForm::Back() {
  result_ = RESULT_BACK;
  dialogResult_.store(result_);
  end_ = true;
}

bool DialogForm::Update() {
  LibraryFormBase::Update();
  // The form closes one Update after the decision; Draw shows no window in between.
  if (end_) {
    Pop();
    return true;
  }
  const int32_t n = static_cast<int32_t>(buttonResults_.size());
  if (n > 1) {
    const int32_t back = cmdsVertical_ ? Canvas::KEY_UP : Canvas::KEY_LEFT;
    const int32_t next = cmdsVertical_ ? Canvas::KEY_DOWN : Canvas::KEY_RIGHT;
    if (canvas_->CheckKeyRepeat(back)) {
      // Adding n keeps the remainder from going negative: from 0 with three buttons, (0 - 1 + 3) %
      // 3 = 2.
      select_ = (select_ - 1 + n) % n;
    } else if (canvas_->CheckKeyRepeat(next)) {
      select_ = (select_ + 1 + n) % n;
    }
  }
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    Decide();
    // Returning here keeps a back press in the same pass from overwriting the chosen result.
    return true;
  }
  UpdateSaveReset();
  if (IsPushSoftLabel(LT(u"戻る"), 0)) Back();
  return true;
}

// The desktop build's developer reset of every save: ten presses of the 0
// key count down in the message, and the last one asks once more before it
// deletes anything. Only in debug builds.
void DialogForm::UpdateSaveReset() {
  if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM || !Config::DEBUG) return;
  if (confirm_) {
    // The question was on top of this form; it has closed now.
    const bool yes = confirm_->Result() == ui::Dialog::BUTTON_YES;
    confirm_ = nullptr;
    if (!yes) return;
    std::shared_ptr<io::RecordStore> store = io::RecordStore::OpenRecordStore(0);
    if (store) {
      store->RemoveAllRecord();
      store->CloseRecordStore();
    }
    message_ = LT(u"セーブデータを削除しました");
    ResizeWindow(windowSize_[0], windowSize_[1], -1);
    return;
  }
  // The count stays at 10 after the question, so one form asks only once.
  if (removeCount_ >= 10 || !canvas_->CheckKeyPulse(Canvas::KEY_0)) return;
  ++removeCount_;
  if (removeCount_ >= 5 && removeCount_ <= 9) {
    message_ = LT(u"セーブデータ削除まで") + u"<br>" + LT(u"あと ") +
               String::FromUtf8(std::to_string(10 - removeCount_)) + LT(u"回");
    ResizeWindow(windowSize_[0], windowSize_[1], -1);
  } else if (removeCount_ == 10) {
    // The question writes to the same static result as this form, so its answer is read from the
    // kept pointer.
    confirm_ = std::make_shared<DialogForm>(ui::Dialog::DIALOG_YESNO, LT(u"確認"), LT(u"セーブデータを削除しますか？"),
                                            String(), false);
    if (FormManagerBase* manager = GetFormManager()) manager->Push(shared_from_this(), confirm_, false);
  }
}

void DialogForm::Draw(ui::Graphics& g) {
  LibraryFormBase::Draw(g);
  if (end_) return;
  int32_t w = 0, h = 0;
  // The guard has to live to the end of Draw, since the origin is popped when it goes.
  auto origin = DialogFrame::OpenGameArea(g, w, h);
  if (bgDraw_) DialogFrame::Dim(g, w, h, 192);
  const int32_t ww = windowSize_[0], wh = windowSize_[1];
  const int32_t x = w / 2 - ww / 2, y = h / 2 - wh / 2;
  DialogFrame::DrawWindow(g, x, y, ww, wh);
  DialogFrame::DrawTitle(g, title_, w / 2, y + 5);
  if (textLay_) textLay_->Draw(g, static_cast<float>(x + 8), static_cast<float>(y + 31));
  const int32_t n = static_cast<int32_t>(buttonResults_.size());
  const int32_t bw = buttonWidth_;
  for (int32_t i = 0; i < n; ++i) {
    int32_t bx = 0, by = 0;
    if (cmdsVertical_) {
      bx = x + (ww - bw) / 2;
      by = y + wh + 1 - BUTTON_H * n + BUTTON_H * i;
      if (n > 1) {
        // The areas of a column join without gaps. With three buttons and the first at by, they
        // cover by - 14 to by + 19, then to by + 40, then to by + 73.
        const int32_t top = i == 0 ? by - 14 : by - 2;
        const int32_t height = (i == 0 || i == n - 1) ? 33 : BUTTON_H;
        AddTouch(ID_DLGCMD, bx, top, bw, height, VALUE_SELECT | i, nullptr);
      }
    } else {
      // The row is centred as a whole: two buttons of 93 in a window of 200 start at x + 53 - 49 =
      // x + 4 and at x + 103.
      bx = x + (ww - bw) / 2 - (n - 1) * (bw + BUTTON_PADING) / 2 + (bw + BUTTON_PADING) * i;
      by = y + wh + 1 - BUTTON_H;
      if (n > 1) AddTouch(ID_DLGCMD, bx, by - 12, bw, 40, VALUE_SELECT | i, nullptr);
    }
    const bool lit = i == select_;
    DialogFrame::DrawBar(g, bx, by, bw, lit ? 2 : 1);
    DialogFrame::DrawCentred(g, buttonTexts_[static_cast<size_t>(i)], bx, by, bw, 16,
                             lit ? DialogFrame::SELECT_COLOR : DialogFrame::TEXT_COLOR);
  }
  if (n <= 1) AddTouch(ID_DLGCMD, nullptr);
}

bool DialogForm::Finish() {
  LibraryFormBase::Finish();
  textLay_ = nullptr;
  // The message dialog this form was opened for hears of the end; it reads
  // the result from the static above.
  std::shared_ptr<ui::Dialog> facade = facade_.lock();
  // The link is dropped before the call, so a repeated Finish reports nothing. A dialog that is no
  // longer the current one is not ended.
  facade_.reset();
  if (facade && ui::Dialog::Current() == facade) facade->Finish();
  return true;
}

}  // namespace ardel::stage::form
