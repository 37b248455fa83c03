/*
 * Walks the player through the pages with Update as the driver: it reads the keys and the back
 * label, and ChangePage sets up the text, locks and selection of the page it enters. Entering the
 * delete page starts a thread that runs Run, which reports only through thState_; Update polls
 * that value and then shows the closing page or a retry dialog. Draw registers the touch
 * rectangles anew on each call, and their values come back through OnTouchEvent and SetTouchValue.
 * The constructor with arguments builds the text layout before the first ChangePage, since SetText
 * does nothing without one.
 */
#include "framework/form/screens/AccountDeleteForm.h"

#include <algorithm>
#include <string>

#include "framework/app/Canvas.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Utf.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/screens/LibraryDialogs.h"
#include "framework/form/screens/LibraryScreenArea.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/codec/ShaDigest.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ArdelBaseServices.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::form {
namespace {

using R::Library::Ardellib;
using surface::TouchEvent;
using ui::Canvas;
using ui::Graphics;

// BUTTON_YES is also the answer Update expects from the retry dialog; any other answer leaves the
// screen.
constexpr int32_t BUTTON_YES = 4, BUTTON_NO = 8, BUTTON_OK = 1;
// Init sets this label and Update asks for it by the same text, so both must use this one
// constant.
const char16_t* const BACK_LABEL = u"戻る";

}  // namespace

// Creates no text layout and no buttons: SetText then returns at once and Draw leaves the message
// out.
AccountDeleteForm::AccountDeleteForm() : LibraryFormBase(FORMID_ACCOUNT_DELETE) {}

AccountDeleteForm::AccountDeleteForm(int32_t /*type*/, const String& operationMode, const String& other,
                                     int32_t touchDlgCmd, int32_t touchSwitch)
    : LibraryFormBase(FORMID_ACCOUNT_DELETE),
      sendInfoOperationMode_(operationMode),
      sendInfoOther_(other),
      TOUCH_ID_DLGCMD(touchDlgCmd),
      TOUCH_ID_SWITCH(touchSwitch) {
  select_ = SELECT_NO;
  // The order matters: a button's index is its touch value and is compared with select_, so index
  // 0 must be SELECT_YES and index 1 SELECT_NO.
  buttonTexts_ = {LT(u"はい"), LT(u"いいえ")};
  buttonResults_ = {BUTTON_YES, BUTTON_NO};
  const int32_t n = static_cast<int32_t>(buttonTexts_.size());
  // Shares 210 pixels among the buttons with 6 for each one's gap, at most 100 wide: two buttons
  // give (210 - 12) / 2 = 99. The width is not computed again when the closing page drops to one
  // button.
  buttonWidth_ = std::min(100, (210 - 6 * n) / n);
  ResizeWindow(212, 200);
  ChangePage(PAGE_0_SELECT);
}

// The thread's lambda holds a bare this, so the thread must end before the members it writes are
// destroyed. This can block until the request returns.
AccountDeleteForm::~AccountDeleteForm() { JoinThread(); }

void AccountDeleteForm::JoinThread() {
  if (thread_) thread_->Join();
}

// Builds a new layout for the message area, which is the window less 8 in width and 62 in height:
// 212 x 200 gives 204 x 138. It ends with the untranslated page 0 text, which the constructor's
// ChangePage then replaces with the translated one.
void AccountDeleteForm::ResizeWindow(int32_t windowW, int32_t windowH) {
  windowSize_ = {windowW, windowH};
  messageSize_ = {windowW - 8, windowH - 62};
  textLay_ = std::make_unique<ui::TextLayout>(true, true);
  textLay_->SetSize(static_cast<float>(messageSize_[0]), static_cast<float>(messageSize_[1]));
  textLay_->SetLineSpace(4);
  textLay_->SetColor(Graphics::GetColorOfRGB(44, 21, 10));
  textLay_->SetText(PAGE_0_MESSAGE);
}

// Translates the message itself, so callers pass the text as written in the header, not the result
// of LT.
void AccountDeleteForm::SetText(const String& message) {
  if (!textLay_) return;
  textLay_->SetText(LT(message));
}

void AccountDeleteForm::ChangePage(int32_t page) {
  switch (page) {
    case PAGE_0_SELECT:
      SetText(PAGE_0_MESSAGE);
      break;
    case PAGE_1_FOURCORNERS:
      // Every entry closes all four locks again, also when the player comes back from the final
      // question.
      lock_ = {true, true, true, true};
      SetText(PAGE_1_MESSAGE);
      break;
    case PAGE_2_FINALANSWER:
      SetText(PAGE_2_MESSAGE);
      break;
    case PAGE_3_DELETE:
      SetText(PAGE_3_MESSAGE);
      StartThread(THMODE_DELETE);
      break;
    case PAGE_4_EXIT:
      // With a single button left, DrawButtons makes the whole screen the touch area instead of
      // one rectangle per button.
      buttonTexts_ = {LT(u"了解")};
      buttonResults_ = {BUTTON_OK};
      SetSoftLabel(String(), String(), String(), String());
      SetText(PAGE_4_MESSAGE);
      break;
    default:
      break;
  }
  // Each page starts on "no", so a press of the select key without a choice goes back a page
  // rather than on towards the deletion.
  select_ = SELECT_NO;
  page_ = page;
}

// The order of steps keeps the two threads apart: an earlier thread is joined before the fields it
// writes are reset, and THSTATE_RUN is stored before Start, as a later store could overwrite the
// result of a quick Run.
void AccountDeleteForm::StartThread(int32_t thMode) {
  SetSoftLabel(String(), String(), String(), String());
  JoinThread();
  thMode_ = thMode;
  thException_ = nullptr;
  thError_ = String();
  thState_.store(THSTATE_RUN);
  thread_ = std::make_shared<java::lang::JThread>([this] { Run(); });
  thread_->Start();
}

// Runs on the request thread. It writes thException_ and thError_ before it stores
// THSTATE_FAILURE, so a reader that sees the failure also sees its details.
void AccountDeleteForm::Run() {
  if (thMode_ != THMODE_DELETE) {
    thState_.store(THSTATE_SUCCEED);
    return;
  }
  try {
    // The online request comes first: if it throws, the local records stay and the callback is not
    // called. A retry runs the whole sequence from here again.
    Service<system::ArdelBaseServices>::Get()->ConnectUser(sendInfoOperationMode_, sendInfoOther_);
    std::shared_ptr<io::RecordStore> rs = io::RecordStore::OpenRecordStore(0);
    rs->RemoveAllRecord();
    rs->CloseRecordStore();
    // The callback runs on this thread, not on the one that calls Update, and an exception derived
    // from std::exception in it counts as a failed deletion.
    if (deleteFunc_) deleteFunc_();
    thState_.store(THSTATE_SUCCEED);
  } catch (const std::exception& e) {
    thException_ = std::current_exception();
    thError_ = util::Log::ExceptionText(e);
    util::Log::Info(String(u"AccountDeleteForm.Run"), &e);
    thState_.store(THSTATE_FAILURE);
  }
}

// The service compares this text with its own, so it stays exactly as the
// service computes it: a digest of public identifiers. Anyone who knows the
// two ids can compute it; it confirms which account is meant, it does not
// prove that the player owns it.
String AccountDeleteForm::MakePassword() {
  // Friend id then user id, joined without a separator and hashed as UTF-8; swapping them changes
  // the text.
  std::shared_ptr<system::ArdelBaseServices> kb = Service<system::ArdelBaseServices>::Get();
  const String id = kb->GetFriendId() + kb->GetUserId();
  const std::string utf8 = id.ToUtf8();
  ByteArray bytes(static_cast<int32_t>(utf8.size()));
  std::copy(utf8.begin(), utf8.end(), bytes.data());
  const String hex = Config::DEBUG ? util::ShaDigest::Sha1Hex(bytes) : util::ShaDigest::Sha256Hex(bytes);
  // Takes hex digits 22 to 37. Both digests are long enough: SHA-1 gives 40 digits, SHA-256 gives
  // 64.
  return String(hex.str().substr(22, 16));
}

bool AccountDeleteForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  SetSoftLabel(u"", BACK_LABEL, String(), String());
  return true;
}

bool AccountDeleteForm::Finish() {
  LibraryFormBase::Finish();
  // Draw and SetText both check for a missing layout, so they can still be called after this.
  textLay_ = nullptr;
  return true;
}

bool AccountDeleteForm::AllUnlocked() const {
  return std::none_of(lock_.begin(), lock_.end(), [](bool l) { return l; });
}

bool AccountDeleteForm::Update() {
  LibraryFormBase::Update();
  // While the retry dialog is open, nothing below runs, neither keys nor thread state. "Yes"
  // enters the delete page again, which starts a new request; other answers close this screen.
  if (dialogForm_) {
    if (!LibraryDialogServices::IsClosed(*dialogForm_)) return true;
    const int32_t answer = Service<LibraryDialogServices>::Get()->GetResult(*dialogForm_);
    dialogForm_ = nullptr;
    if (page_ == PAGE_3_DELETE && answer == BUTTON_YES) {
      ChangePage(PAGE_3_DELETE);
    } else {
      Pop();
      return true;
    }
  }
  frame_ = (frame_ + 1) % FRAME_MAX;
  Canvas& canvas = *Canvas::GetInstance();
  if (canvas.CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (page_ == PAGE_4_EXIT) {
      result_ = RESLUT_DELETE;
      if (FormManagerBase* m = GetFormManager()) m->RemoveAllForms();
      return true;
    }
    // Without "yes" the walk goes one page back, and from page 0 it leaves the screen, so page_
    // does not drop below 0.
    if (select_ != SELECT_YES) {
      if (page_ == PAGE_0_SELECT) {
        Pop();
        return true;
      }
      ChangePage(page_ - 1);
    } else {
      ChangePage(page_ + 1);
    }
  } else if (IsPushSoftLabel(BACK_LABEL, 0)) {
    if (page_ == PAGE_0_SELECT) {
      Pop();
      return true;
    }
    ChangePage(page_ - 1);
  }
  const int32_t state = thState_.load();
  if (state == THSTATE_FAILURE || state == THSTATE_SUCCEED) {
    if (thMode_ == THMODE_DELETE) {
      if (state == THSTATE_FAILURE) {
        LibraryDialogRequest request;
        request.type = 3;
        request.title = LT(u"メッセージ");
        request.message = LT(u"エラーが発生しました<br>リトライしますか？");
        dialogForm_ = Service<LibraryDialogServices>::Get()->ShowDialog(this, request);
      } else {
        ChangePage(PAGE_4_EXIT);
      }
    }
    // Clearing the state makes each result count once; otherwise the next Update would handle the
    // same result again. The closing page starts no thread, so no new THSTATE_RUN is lost here.
    thState_.store(THSTATE_NONE);
    thException_ = nullptr;
  }
  return true;
}

// For VALUE_BOOL the index is the corner, 1 means locked, and an index outside 0 to 3 reads as 0.
int32_t AccountDeleteForm::GetTouchValue(int32_t type, int32_t index) {
  if (type == VALUE_BOOL) return index >= 0 && index < 4 && lock_[static_cast<size_t>(index)] ? 1 : 0;
  return LibraryFormBase::GetTouchValue(type, index);
}

void AccountDeleteForm::SetTouchValue(int32_t type, int32_t value) {
  if (type == VALUE_BOOL) {
    // The value names the corner to flip, not a state to store: 2 flips the lower left lock, and a
    // second touch closes it again. Values outside 0 to 3 are ignored.
    if (value >= 0 && value < 4) lock_[static_cast<size_t>(value)] = !lock_[static_cast<size_t>(value)];
    return;
  }
  LibraryFormBase::SetTouchValue(type, value);
}

// Compares with the ids given to the constructor, which may differ from the base's defaults.
// Events of these two ids are consumed whatever their type; an event without a component passes
// on.
bool AccountDeleteForm::OnTouchEvent(TouchEvent& e) {
  if (!e.component) return true;
  if (e.component->id == TOUCH_ID_DLGCMD) {
    OnTouchDlgCmd(e.type, e.component->value, e);
    return false;
  }
  if (e.component->id == TOUCH_ID_SWITCH) {
    OnTouchLock(e);
    return false;
  }
  return LibraryFormBase::OnTouchEvent(e);
}

void AccountDeleteForm::OnTouchLock(TouchEvent& e) {
  // Acts on the release only; reacting to the press as well would flip the lock twice in one tap.
  if (e.type == TouchEvent::TYPE_UP) Set(e.component->value, e.component.get());
}

void AccountDeleteForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  const float ox = static_cast<float>(g.GetOriginX()), oy = static_cast<float>(g.GetOriginY());
  // Positions below count from the screen's corner, so the caller's origin is set aside and put
  // back on every way out.
  g.SetOrigin(0, 0);
  ScopeExit restore{[&g, ox, oy] { g.SetOrigin(ox, oy); }};
  const auto [W, H] = LibraryGameArea();
  g.FillRect(0, 0, static_cast<float>(W), static_cast<float>(H), static_cast<int32_t>(0xff000000));
  // Centres the 212 x 200 window: an area of 480 x 272 gives x = 134, y = 36.
  const int32_t x = W / 2 - 106, y = H / 2 - 100;
  // Without the library pack the frames and icons are left out, while texts and touch rectangles
  // stay, so the screen still works.
  const bool pack = Ardellib::resource() != nullptr;
  if (pack) {
    Ardellib::Window().DrawRectLayer(g, static_cast<float>(x - 8), static_cast<float>(y - 8), 228, 216, 0, 0);
    Ardellib::Window().DrawHorizontalLayer(g, static_cast<float>(x), static_cast<float>(y), 212, 0, 9);
  }
  ui::TextLayout::Draw(g, LT(TITLE_MESSAGE), static_cast<float>(W / 2), static_cast<float>(y + 5),
                       Graphics::GetColorOfRGB(250, 250, 225), 2, false);
  if (textLay_) textLay_->Draw(g, static_cast<float>(x + 4), static_cast<float>(y + 28));
  const int32_t textH = textLay_ ? textLay_->GetHeight() : 0;
  if (page_ == PAGE_0_SELECT) {
    String line = PAGE_0_MESSAGE_PASSWORD + u"<co=0000ff>" + MakePassword() + u"</co>";
    if (std::find(RequestIdProducts.begin(), RequestIdProducts.end(), Config::PID) != RequestIdProducts.end()) {
      line = line + u"<br>" + PAGE_0_MESSAGE_DELETE_ID + u"<co=0000ff>" +
             Service<system::ArdelBaseServices>::Get()->GetUserId() + u"</co>";
    }
    g.DrawString2(line, static_cast<float>(x + 4), static_cast<float>(y + 4 + textH));
  } else if (page_ == PAGE_3_DELETE) {
    if (pack) Ardellib::DrawConnectingAnim(g, false);
  } else if (page_ == PAGE_1_FOURCORNERS) {
    for (int32_t i = 0; i < 4; ++i) {
      // Bit 0 of i picks the column and i / 2 the row: i = 3 gives x + 197, y + 180. The 64 x 64
      // touch area is centred on that point.
      const int32_t px = x + 16 + ((i & 1) ? 181 : 0);
      const int32_t py = y + 100 + 80 * (i / 2);
      if (pack) {
        ui::Seb& s = lock_[static_cast<size_t>(i)] ? Ardellib::Linked() : Ardellib::Unlinked();
        const ui::Matrix half = ui::Matrix::Scale(0.5f, 0.5f, static_cast<float>(px), static_cast<float>(py));
        g.PushMatrix(&half);
        s.Draw(g, static_cast<float>(px), static_cast<float>(py), 0, -1);
        g.PopMatrix();
      }
      AddTouch(g, TOUCH_ID_SWITCH, px - 32, py - 32, 64, 64, VALUE_BOOL | i, nullptr);
    }
    const bool enabled = AllUnlocked();
    const int32_t bw = buttonWidth_;
    const int32_t bx = x + (212 - bw) / 2, by = y + 128;
    if (pack) {
      Ardellib::Window().DrawHorizontalLayer(g, static_cast<float>(bx), static_cast<float>(by), static_cast<float>(bw),
                                             enabled ? 2 : 1, 0);
    }
    ui::TextLayout::Draw(g, LT(TITLE_MESSAGE), static_cast<float>(bx), static_cast<float>(by), static_cast<float>(bw),
                         16, enabled ? Graphics::GetColorOfRGB(48, 181, 236) : Graphics::GetColorOfRGB(44, 21, 10), 6,
                         34, false);
    // The rectangle exists only while all locks are open. Its value is index 0, SELECT_YES, so
    // choosing it leads on to the final question.
    if (enabled) AddTouch(g, TOUCH_ID_DLGCMD, bx, by - 12, bw, 40, VALUE_SELECT | 0, nullptr);
  }
  if (page_ == PAGE_0_SELECT || page_ == PAGE_2_FINALANSWER || page_ == PAGE_4_EXIT) DrawButtons(g, x, y);
}

void AccountDeleteForm::DrawButtons(Graphics& g, int32_t x, int32_t y) {
  const int32_t n = static_cast<int32_t>(buttonTexts_.size());
  const int32_t bw = buttonWidth_;
  const bool pack = Ardellib::resource() != nullptr;
  for (int32_t i = 0; i < n; ++i) {
    // Centres the row with gaps of 6: two buttons of 99 start at x + 4 and x + 109, a single one
    // at x + 56.
    const int32_t bx = x + (212 - bw) / 2 - (n - 1) * (bw + 6) / 2 + (bw + 6) * i;
    const int32_t by = y + 200 + 6 - 28;
    if (pack) {
      Ardellib::Window().DrawHorizontalLayer(g, static_cast<float>(bx), static_cast<float>(by), static_cast<float>(bw),
                                             select_ == i ? 2 : 1, 0);
    }
    ui::TextLayout::Draw(g, buttonTexts_[static_cast<size_t>(i)], static_cast<float>(bx), static_cast<float>(by),
                         static_cast<float>(bw), 16, Graphics::GetColorOfRGB(44, 21, 10), 6, 34, false);
    // The touch area starts 12 above the button and is 40 high, so it is easier to hit than the 16
    // high text.
    if (n > 1) AddTouch(g, TOUCH_ID_DLGCMD, bx, by - 12, bw, 40, VALUE_SELECT | i, nullptr);
  }
  if (n <= 1) AddTouch(TOUCH_ID_DLGCMD, nullptr);
}

}  // namespace ardel::stage::form
