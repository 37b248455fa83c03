// The support screen: its menu, confirmations, messages, drawing and the
// reaction to the transfer's outcome.
#include "game/main/SpForm.h"

#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/ScratchPad.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/Http.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/SubForm.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppRes.h"
#include "game/main/AppUtil.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SupportPackage.h"
#include "game/main/SupportWriteBack.h"
#include "game/state/AppData.h"

namespace ardel::game {
namespace {

using stage::ui::Canvas;
using FrameworkDialog = stage::ui::Dialog;

// The framework dialog's answer as the pending dialog's result.
class Answered : public SubForm {
 public:
  // Carries an answer given at once in the shape of a closed dialog, so Update reads both kinds
  // through Result().
  explicit Answered(int32_t answer) : SubForm(SubForm::TYPE_DIALOG, 0, 0) { result_ = answer; }
};

// Sets the alpha byte to full: 0xC8C8FF becomes 0xFFC8C8FF.
constexpr int32_t Opaque(int32_t rgb) { return static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(rgb)); }

String Num(int64_t v) { return String::FromUtf8(std::to_string(v)); }

// Text that is no number, or one too large for an int, gives 0 instead of an exception.
int32_t ParseId(const String& s) {
  try {
    return std::stoi(s.ToUtf8());
  } catch (const std::exception&) {
    return 0;
  }
}

// The stored size of store 0's records, 0 when reading them fails.
int32_t StoreSize() {
  try {
    if (stage::Config::APPLI_TYPE == 0) return stage::io::ScratchPad::GetSPSize(0);
    auto store = stage::io::RecordStore::OpenRecordStore(0);
    int32_t total = 0;
    const int32_t n = store->GetNumRecords();
    // A negative record size counts as 0, so it cannot lower the total.
    for (int32_t r = 0; r < n; ++r) total += std::max(store->GetRecordSize(r), 0);
    return total;
  } catch (const Exception&) {
    return 0;
  }
}

}  // namespace

std::shared_ptr<stage::system::HttpTransport> SpForm::Transport() {
  // Made on the first call only, so a transport set beforehand is kept and later screens share the
  // same one.
  if (!transport_) transport_ = std::make_shared<stage::system::CurlTransport>();
  return transport_;
}

void SpForm::Install() {
  // This is the hook Main::OnFrameException calls after it has emptied the form stack. An empty
  // error text opens the plain screen, whose menu then has no entry for showing the error.
  Main::supportForm_ = [](const String& error) -> Main::FormRef {
    if (error.IsNullOrEmpty()) return std::make_shared<SpForm>();
    return std::make_shared<SpForm>(error);
  };
}

SpForm::SpForm() : MyFormBase(FORM_ID), transfer_(std::make_unique<SupportTransfer>(Transport())) {}

SpForm::SpForm(const String& exceptionText) : SpForm() {
  text_ = ErrorText(exceptionText);
  // Only the screen built from an exception marks its transfers as crash reports.
  transfer_->crashReport_ = true;
}

// Waits for a running transfer, since the member object it works on is destroyed right after this
// body.
SpForm::~SpForm() { transfer_->Join(); }

String SpForm::ErrorText(const String& exceptionText) {
  String text = String::Empty();
  const String url = stage::system::Http::LastErrorUrl();
  if (!url.IsNull()) {
    std::u16string script = url.OrEmpty();
    const size_t query = script.find(u'?');
    // The query goes first, because it may itself contain a slash or a dot that would mislead the
    // searches below. With "dir/save.php?f=a/b.c" and code 404 the steps leave "save", and the
    // text starts with "save,404" on its own line.
    if (query != std::u16string::npos) script.erase(query);
    const size_t slash = script.rfind(u'/');
    if (slash != std::u16string::npos) script.erase(0, slash + 1);
    const size_t dot = script.rfind(u'.');
    if (dot != std::u16string::npos) script.erase(dot);
    text = String(script) + u"," + Num(stage::system::Http::LastErrorCode()) + u"\n";
  }
  return text + exceptionText.OrEmpty();
}

// An entry is three strings: id, label and size in bytes. A size of "-1" means that Draw shows
// none.
void SpForm::AddCommand(int32_t id, const String& label) {
  if (id == CMD_SEND_ALL) {
    commands_.push_back({Num(id), label, Num(StoreSize())});
  } else if (id == CMD_SEND_SCRATCH) {
    commands_.push_back(
        {Num(id), label, Num(stage::io::ScratchPad::GetSPSize(0) + stage::io::ScratchPad::GetSPSize(1))});
  } else {
    commands_.push_back({Num(id), label, u"-1"});
  }
}

bool SpForm::Init() {
  MyFormBase::Init();
  ChangeState(STATE_MAIN);
  // Init can run again on the same form, and without this the entries would appear twice.
  commands_.clear();
  AddCommand(CMD_SEND_ALL, LT(u"全てのﾃﾞｰﾀを送信"));
  if (!text_.IsNull()) AddCommand(CMD_ERROR_TEXT, LT(u"エラー内容を表示する"));
  AddCommand(CMD_INQUIRY, LT(u"お問合せコードを入力"));
  select_ = 0;
  // Stamped once here and not in StartTransfer, so a retry carries the same stamp as the attempt
  // that failed.
  transfer_->date_ = SupportPackage::DateStamp();
  return true;
}

bool SpForm::Finish() {
  MyFormBase::Finish();
  return true;
}

void SpForm::ChangeState(int32_t state) {
  state_ = state;
  // The captions depend on the state, so state changes go through this method instead of writing
  // state_ directly.
  SetSoftLabel();
}

void SpForm::SetSoftLabel() {
  const auto& texts = SubForm::SoftLabelTexts();
  // The state is the index of the row, so a new state needs a row in softLabels_ too. A caption
  // index past the end of the text table gives a null caption.
  const auto& row = softLabels_[static_cast<size_t>(state_)];
  auto label = [&texts](int32_t i) { return i < texts.Length() ? texts[i] : String(); };
  FormBase::SetSoftLabel(label(row[0]), label(row[1]), String(), String());
}

void SpForm::ShowDialog(const String& text, const String& buttons) {
  // With the common resources loaded, the question is a form on the stack. Without them, as after
  // an early crash, the framework's own dialog is shown, and its answer is stored in dialog_ for
  // the next Update. A message without buttons leaves no answer behind there.
  if (AppRes::resCom_) {
    Push(text, buttons);
    return;
  }
  FrameworkDialog dialog(buttons.IsNullOrEmpty() ? FrameworkDialog::DIALOG_INFO : FrameworkDialog::DIALOG_YESNO,
                         LT(u"メッセージ"));
  dialog.SetText(text);
  const int32_t answer = dialog.Show();
  if (buttons.IsNullOrEmpty()) return;
  // Yes becomes 0 and everything else 1, matching the order of the two button captions.
  dialog_ = std::make_shared<Answered>(answer == FrameworkDialog::BUTTON_YES ? 0 : 1);
}

void SpForm::Message(const String& title, const String& text) {
  FrameworkDialog dialog(FrameworkDialog::DIALOG_INFO, title);
  dialog.SetText(text);
  dialog.Show();
}

int32_t SpForm::SelectedId() const {
  if (select_ < 0 || select_ >= static_cast<int32_t>(commands_.size())) return 0;
  return ParseId(commands_[static_cast<size_t>(select_)][0]);
}

// Takes the direction from state_, so the caller changes the state first. All inputs are filled in
// before Start, since the transfer works on them from then on. A retry comes through here too and
// collects the error log afresh.
void SpForm::StartTransfer() {
  SupportTransfer& t = *transfer_;
  t.mode_ = state_ == STATE_RECV ? SupportTransfer::Mode::RECV : SupportTransfer::Mode::SEND;
  t.commandId_ = SelectedId();
  const AppData& app = AppData::GetInstance();
  t.device_ = app.platform_.OrEmpty();
  const String log = app.sysSave_.strs.IsNull() ? String::Empty() : app.sysSave_.strs[AppData::SYSSAVES_ERROR];
  // The log passes through CleanErrorLog together with the user names before it is handed to the
  // transfer.
  t.errorLog_ = SupportPackage::CleanErrorLog(log, SupportPackage::UserNames());
  t.Start();
  started_ = true;
}

void SpForm::DecideInquiryCode(const String& code) {
  transfer_->recvDataId_ = code.IsNull() ? String::Empty() : code;
  // Clears the result of an earlier transfer before the new one begins.
  transfer_->Reset();
  ChangeState(STATE_RECV);
  StartTransfer();
}

void SpForm::OpenInquiryEntry() {
  if (stage::Config::DEBUG) transfer_->recvDataId_ = u"save";
  auto panel = std::make_shared<afw::panel::MainPanel>(LT(u"サポート専用\nお問合せｺｰﾄﾞを入力して下さい"),
                                                       transfer_->recvDataId_, 12, 0, LT(u"お問合せｺｰﾄﾞ"));
  // The callback holds the form weakly: if the screen has gone by the time the text arrives, the
  // answer is dropped. A null text also changes nothing.
  std::weak_ptr<SpForm> weak = std::static_pointer_cast<SpForm>(shared_from_this());
  panel->Show(Canvas::GetInstance(), [weak, panel](const String& text) {
    auto self = weak.lock();
    if (self && !text.IsNull()) self->DecideInquiryCode(text);
  });
}

bool SpForm::Update() {
  frame_ = NextCount(frame_);
  if (dialog_) {
    // Taken out of the member before it is handled, so one answer is not read twice and the
    // branches below may open a new dialog.
    const std::shared_ptr<SubForm> dialog = std::move(dialog_);
    dialog_ = nullptr;
    const int32_t answer = dialog->Result();
    // A waiting plan has to be tested before the state. The overwrite question is asked in
    // STATE_RECV as well, and its yes would otherwise be taken for a retry.
    if (pendingPlan_) {
      const SupportWriteBack::Plan plan = std::move(*pendingPlan_);
      pendingPlan_.reset();
      if (answer == 0) {
        WriteBack(plan);
      } else {
        transfer_->Reset();
        ChangeState(STATE_MAIN);
      }
    } else if (state_ == STATE_SEND || state_ == STATE_RECV) {
      // Here the question was whether to retry. Yes starts again without Reset; no clears the
      // transfer and returns to the menu.
      if (answer == 0) {
        StartTransfer();
      } else {
        transfer_->Reset();
        ChangeState(STATE_MAIN);
      }
    } else if (answer == 0) {
      transfer_->Reset();
      ChangeState(SelectedId() == CMD_INQUIRY ? STATE_RECV : STATE_SEND);
      StartTransfer();
    }
    return true;
  }
  if (state_ == STATE_MAIN) UpdateMain();
  // started_ tells a finished transfer from one not begun. The handlers clear it first, so an
  // outcome is processed once and the screen then rests until the retry question is answered.
  if (state_ == STATE_SEND && started_ && !transfer_->Running()) UpdateSend();
  if (state_ == STATE_RECV && started_ && !transfer_->Running()) UpdateRecv();
  return true;
}

void SpForm::UpdateMain() {
  auto canvas = canvas_ ? canvas_ : Canvas::GetInstance();
  const int32_t n = static_cast<int32_t>(commands_.size());
  if (n == 0) return;
  if (canvas->CheckKeyRepeat(Canvas::KEY_UP)) {
    // Adding n before subtracting keeps the remainder from going negative: with 3 entries, row 0
    // moves to (0 + 3 - 1) % 3 = 2.
    select_ = (select_ + n - 1) % n;
    return;
  }
  if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    select_ = (select_ + 1) % n;
    return;
  }
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    const auto& entry = commands_[static_cast<size_t>(select_)];
    // An entry without its size field is disabled; Draw shows it in grey.
    if (entry.size() < 3) return;
    const int32_t id = ParseId(entry[0]);
    const String yesNo = LT(u"はい\tいいえ");
    if (id == CMD_SEND_ALL) {
      // What goes out is said before it is sent.
      ShowDialog(LT(u"全てのデータを送信します") + u"\n" + LT(u"（セーブデータとエラー記録）"), yesNo);
    } else if (id == CMD_SEND_SCRATCH) {
      ShowDialog(LT(u"まるごと送信します"), yesNo);
    } else if (id >= 0) {
      // The last digit is the slot counted from zero: id 2 names save 3, and id 12 names suspended
      // save 3, because 10 to 19 are the suspended ones.
      const String slot = Num(id % 10 + 1);
      ShowDialog(
          id >= 10 && id <= 19 ? LT(u"中断データ<0> を送信します", slot) : LT(u"セーブデータ<0> を送信します", slot),
          yesNo);
    } else if (id == CMD_ERROR_TEXT) {
      (void)canvas->ImeOnBlock(text_, 0, 1);
    } else if (id == CMD_INQUIRY) {
      OpenInquiryEntry();
    }
    return;
  }
  if (AppUtil::IsPushSoftLabel(2)) Pop();
}

void SpForm::UpdateSend() {
  started_ = false;
  if (transfer_->Succeeded()) {
    AppData& app = AppData::GetInstance();
    // The log has been delivered, so it is emptied and the next report does not send it again. On
    // a failed upload it stays.
    if (!app.sysSave_.strs.IsNull()) app.sysSave_.strs[AppData::SYSSAVES_ERROR] = String::Empty();
    try {
      app.SaveSystem();
    } catch (const Exception&) {
      // The upload got through all the same.
    }
    Message(LT(u"完了"),
            LT(u"送信を完了しました。\nご協力ありがとうございます。\n今後もアーデルプラザを宜しくお願い致します。"));
    Pop();
    return;
  }
  ShowDialog(LT(u"エラーが発生しました\nリトライしますか？"), LT(u"はい\tいいえ"));
}

void SpForm::UpdateRecv() {
  started_ = false;
  if (!transfer_->Succeeded()) {
    // A code with no data behind it would fail again in the same way, so this case goes back to
    // the menu without a retry question.
    if (transfer_->ErrorCode() == SupportTransfer::ERROR_NO_DATA) {
      Message(LT(u"失敗"), LT(u"該当するデータが存在しません。"));
      transfer_->Reset();
      ChangeState(STATE_MAIN);
      return;
    }
    ShowDialog(LT(u"エラーが発生しました\nリトライしますか？"), LT(u"はい\tいいえ"));
    return;
  }
  const ByteArray& recv = transfer_->Received();
  if (recv.IsNull() || recv.Length() == 0) {
    Message(LT(u"失敗"), LT(u"ファイルが見つかりません。"));
    transfer_->Reset();
    ChangeState(STATE_MAIN);
    return;
  }
  try {
    // Outside bytes: checked whole before the player is asked.
    const int32_t count = stage::io::RecordStore::OpenRecordStore(0)->GetNumRecords();
    // Only checks and keeps the plan; the records are untouched until the player answers yes and
    // Update calls WriteBack. If the check throws, no plan is left waiting.
    pendingPlan_ = SupportWriteBack::Check(recv, count, stage::Config::APPLI_TYPE);
  } catch (const std::exception& e) {
    // A damaged package: nothing of it is written.
    if (stage::Config::PRINT)
      stage::util::Log::Info(String(u"support download refused: ") + String::FromUtf8(e.what()));
    Message(LT(u"失敗"), LT(u"受信したデータが壊れています。"));
    transfer_->Reset();
    ChangeState(STATE_MAIN);
    return;
  }
  ShowDialog(LT(u"受信したデータでセーブデータを上書きします\nよろしいですか？"), LT(u"はい\tいいえ"));
}

void SpForm::WriteBack(const SupportWriteBack::Plan& plan) {
  try {
    SupportWriteBack::Apply(plan);
  } catch (const std::exception& e) {
    // What was replaced is back in place; the restart follows all the same.
    if (stage::Config::PRINT)
      stage::util::Log::Info(String(u"support write-back failed: ") + String::FromUtf8(e.what()));
  }
  Message(LT(u"完了"), LT(u"受信完了しました。"));
  auto restart = std::make_shared<SubFormDialogOKSub>(LT(u"再起動してください"),
                                                      [] { FormManager::GetInstance()->RemoveAllForms(); });
  restart->Init();
  Push(restart);
  Pop();
}

int32_t SpForm::WindowHeight() const {
  int32_t h = 48;
  // These are the row steps of Draw: 16 + 3 for one line, and 16 + 16 + 3 for an id of 0 or more.
  // Three one-line entries need 48 + 57 = 105 before the minimum is applied. Change both places
  // together.
  for (const auto& c : commands_) h += ParseId(c[0]) < 0 ? 19 : 35;
  return std::max(WINDOW_MIN_HEIGHT, h);
}

void SpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // Beneath another form the window is not drawn, and its touch areas are not registered either.
  if (!AppUtil::IsTopForm(this)) return;
  auto view = view_ ? view_ : surface::GameView::GetInstance();
  // Left edge of a column 240 wide, centred in the game view: a width of 320 gives 40.
  const int32_t b = (view->GetGameWidth() - 240) / 2;
  const String title = LT(u"セーブデータの送信");
  const auto& w = DrawWindow(g, WINDOW_WIDTH, WindowHeight(), title, 6, 6, 21, WNDFLAG_BOX);
  DrawPlainWindow(g, w, title);
  const int32_t boxLeft = w[WNDRET_BOX_LEFT], boxRight = w[WNDRET_BOX_RIGHT], boxTop = w[WNDRET_BOX_TOP],
                boxBottom = w[WNDRET_BOX_BOTTOM], boxWidth = w[WNDRET_BOX_WIDTH], boxHeight = w[WNDRET_BOX_HEIGHT];
  if (state_ == STATE_MAIN) {
    int32_t y = boxTop + 6;
    const int32_t n = static_cast<int32_t>(commands_.size());
    for (int32_t i = 0; i < n; ++i) {
      const auto& entry = commands_[static_cast<size_t>(i)];
      const int32_t id = ParseId(entry[0]);
      // Entries with a negative id take one line; the others get 16 more.
      const int32_t h = id < 0 ? 0 : 16;
      const int32_t rowWidth = boxWidth - 8;
      if (i == select_) {
        g.SetColor(Opaque(0xC8C8FF));
        g.FillRect(static_cast<float>(boxLeft + 4), static_cast<float>(y - 2), static_cast<float>(rowWidth),
                   static_cast<float>(h + 16));
      }
      // The touch area reaches 10 beyond the highlighted bar above and below. Its code carries the
      // row in the low 16 bits, so row 2 is 0x20002, which SetTouchValue takes apart again.
      surface::GameView::AddTouch(g, surface::GameView::ID_DLGSEL, boxLeft + 4, y - 2 - 10, rowWidth, 16 + 10 + h + 10,
                                  i | 0x20000);
      g.SetColor(entry.size() < 3 ? Opaque(0x808080) : Opaque(0x1E1E1E));
      g.DrawString(entry[1], static_cast<float>(boxLeft + 10), static_cast<float>(y), 17);
      if (entry.size() >= 3 && entry[2] != u"-1") {
        const int32_t size = ParseId(entry[2]);
        // Rounded up to whole units of 1024 bytes: 1025 shows as 2k, and only an empty store shows
        // 0k.
        g.DrawString(Num((size + 1023) / 1024) + u"k", static_cast<float>(boxRight - 10), static_cast<float>(y), 20);
      }
      if (i < n - 1) {
        g.DrawLine(static_cast<float>(boxLeft + 2), static_cast<float>(y + 15), static_cast<float>(boxRight - 3),
                   static_cast<float>(y + 15), 1.0f, Opaque(0xCEBB99));
        y += 3;
      }
      y += 16 + h;
    }
    g.SetColor(Opaque(0x3C64C8));
    g.DrawString(LT(u"送る内容を選んでください"), static_cast<float>(b + 120), static_cast<float>(boxBottom + 4), 18);
    return;
  }
  const String label = state_ == STATE_SEND ? LT(u"データの送信中") : LT(u"データの受信中");
  const int32_t y = boxTop + (boxHeight - 28) / 2;
  const int32_t half = g.StringWidth(label) / 2;
  String dots = String::Empty();
  for (int32_t threshold : {4, 8, 12}) {
    // The dots run in a cycle of 16 frames: none for 0 to 4, one for 5 to 8, two for 9 to 12 and
    // three for 13 to 15.
    if (frame_ % 16 > threshold) dots = dots + u".";
  }
  g.SetColor(Opaque(0x1E1E1E));
  // Only the label is centred. The dots are left out of the measured width, so the text does not
  // shift as they come and go.
  g.DrawString(label + dots, static_cast<float>(b + 105 - half), static_cast<float>(y), 17);
  g.DrawString(Num(transfer_->Percent()) + u"%", static_cast<float>(b + 105 + half + 19), static_cast<float>(y), 17);
  g.DrawString(LT(u"電源キーを押さないでください。"), static_cast<float>(b + 120), static_cast<float>(y + 16), 18);
}

void SpForm::DrawPlainWindow(Graphics& g, const std::array<int32_t, 12>& w, const String& title) {
  // The old-style window in plain shapes: a title band above the panel, the
  // panel with its frame, and the framed inner box.
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  const int32_t left = w[WNDRET_LEFT], right = w[WNDRET_RIGHT], top = w[WNDRET_TOP], bottom = w[WNDRET_BOTTOM];
  g.SetColor(Opaque(0x5A4632));
  // Painted from back to front: this dark area is 2 larger on each side, and what the title band
  // and the panel leave uncovered becomes the frame. With left 10 and right 210 it starts at 8 and
  // is 204 wide.
  g.FillRect(f(left - 2), f(top - TITLE_HEIGHT - 2), f(right - left + 4), f(bottom - top + TITLE_HEIGHT + 4));
  g.SetColor(Opaque(0x8C6E4B));
  g.FillRect(f(left), f(top - TITLE_HEIGHT), f(right - left), f(TITLE_HEIGHT));
  g.SetColor(Opaque(0xF5EBD7));
  g.FillRect(f(left), f(top), f(right - left), f(bottom - top));
  g.SetColor(Opaque(0xFFFFFF));
  g.DrawString(title, f((left + right) / 2), f(top - TITLE_HEIGHT + 2), 18);
  const int32_t bl = w[WNDRET_BOX_LEFT], br = w[WNDRET_BOX_RIGHT], bt = w[WNDRET_BOX_TOP], bb = w[WNDRET_BOX_BOTTOM];
  g.SetColor(Opaque(0xCEBB99));
  // The same method for the inner box, with a border of 1.
  g.FillRect(f(bl - 1), f(bt - 1), f(br - bl + 2), f(bb - bt + 2));
  g.SetColor(Opaque(0xFFFDF6));
  g.FillRect(f(bl), f(bt), f(br - bl), f(bb - bt));
}

int32_t SpForm::GetTouchValue(int32_t type, int32_t index) {
  // Whichever row was touched, the value is the current selection; types outside this range belong
  // to the base class.
  if (type >= 0x20000 && type <= 0x2FFFF) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void SpForm::SetTouchValue(int32_t type, int32_t value) {
  if ((type & 0xFFFF0000) == 0x20000) {
    const int32_t row = type & 0xFFFF;
    // A row past the end of the list changes nothing, but the touch still counts as handled and is
    // not passed to the base class.
    if (row >= 0 && row < static_cast<int32_t>(commands_.size())) select_ = row;
    return;
  }
  MyFormBase::SetTouchValue(type, value);
}

// Main::OpenFormsText writes this into the error log, so the number shows which state the screen
// was in.
String SpForm::ToString() { return String(u"SpForm:") + Num(state_); }

}  // namespace ardel::game
