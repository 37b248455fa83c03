/*
 * Keeps a ticket balance in the preferences and shows two kinds of form around it. The offer wall
 * form asks Tapjoy to show its offers and then follows the offer state until it can close. The
 * hand-over form reads the balance on Init, plays an animation counted in frame_, and on a select
 * credits the tickets and takes them off the balance. One shared Tapjoy object, guarded by
 * tapjoyLock, serves both.
 */
#include "game/services/TapjoyForm.h"

#include <algorithm>
#include <mutex>

#include "framework/app/Canvas.h"
#include "framework/base/graph/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppRes.h"
#include "game/main/FormManager.h"
#include "game/services/ArdelService.h"

namespace ardel::game {

namespace {
std::mutex tapjoyLock;
std::shared_ptr<Tapjoy> tapjoyInstance;

String Num(int32_t v) { return String::FromUtf8(std::to_string(v)); }

// Whether a form of `type` is on the form stack.
bool OnStack(int32_t type);
}  // namespace

Tapjoy::Tapjoy(const String& key, const String& offerwallName, bool log)
    : key_(key), offerwallName_(offerwallName), log_(log) {
  Print(u"[Tapjoy] Create(" + (offerwallName.IsNull() ? String(u"null") : offerwallName) +
        u",null)    movieOnly_:False");
}

Tapjoy::Tapjoy(const String& key, const String& offerwallName, const String& movieName, const String& freeMovieName,
               bool log)
    : key_(key), offerwallName_(offerwallName), movieName_(movieName), freeMovieName_(freeMovieName), log_(log) {
  // True only when a movie name is given and the offer wall name is null or empty; with both names
  // missing it is false.
  movieOnly_ = offerwallName.IsNullOrEmpty() && !movieName.IsNullOrEmpty();
  Print(u"[Tapjoy] Create(" + (offerwallName.IsNull() ? String(u"null") : offerwallName) + u"," +
        (movieName.IsNull() ? String(u"null") : movieName) + u")    movieOnly_:" + (movieOnly_ ? u"True" : u"False"));
}

// May return null: unlike MyTapjoy::GetInstance, it does not make the object.
std::shared_ptr<Tapjoy> Tapjoy::GetInstance() {
  std::lock_guard<std::mutex> hold(tapjoyLock);
  return tapjoyInstance;
}

void Tapjoy::SetInstance(std::shared_ptr<Tapjoy> tapjoy) {
  std::lock_guard<std::mutex> hold(tapjoyLock);
  tapjoyInstance = std::move(tapjoy);
}

std::shared_ptr<Tapjoy> MyTapjoy::GetInstance() {
  // The lock is held through Init, so that no other thread gets a half-started object. std::mutex
  // is not recursive, so code reached from Init must not call GetInstance or SetInstance.
  std::lock_guard<std::mutex> hold(tapjoyLock);
  if (!tapjoyInstance) {
    tapjoyInstance = std::make_shared<MyTapjoy>();
    tapjoyInstance->Init();
  }
  return tapjoyInstance;
}

void Tapjoy::Print(const String& s) {
  if (log_) stage::util::Log::Info(s);
}

void Tapjoy::Init() {
  // A second call returns here and does not overwrite the balance in memory with the stored one.
  if (initialize_) return;
  Print(u"[Tapjoy] Init");
  initialize_ = true;
  balance_ = stage::io::PreferenceStore::Instance()->GetInt(PREFS_KEY, 0);
  Print(u"[Tapjoy] Init_balance:" + Num(balance_));
}

void Tapjoy::Quit() {
  if (initialize_) Print(u"[Tapjoy] Quit");
}

bool Tapjoy::ShowOffers() {
  // The Failed state, more than the return value, is what counts for the form: its Update reads
  // it, shows the failure message and closes.
  offerState_ = OfferState::Failed;
  return false;
}

// Writes under the key Init reads, and saves at once, so each change of the balance is kept
// without a separate step.
void Tapjoy::Store() {
  auto store = stage::io::PreferenceStore::Instance();
  store->SetInt(PREFS_KEY, balance_);
  store->Save();
}

void Tapjoy::AddBalance(int32_t add) {
  balance_ += add;
  Print(u"[Tapjoy] AddBalance:" + Num(balance_));
  Store();
}

void Tapjoy::SubBalance(int32_t sub) {
  // Never goes below zero: taking 5 from a balance of 3 leaves 0.
  balance_ = std::max(0, balance_ - sub);
  Print(u"[Tapjoy] SubBalance:" + Num(balance_));
  Store();
}

namespace {
bool OnStack(int32_t type) {
  auto manager = FormManager::GetInstance();
  if (!manager) return false;
  for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
    auto form = std::dynamic_pointer_cast<TapjoyForm>(manager->GetForm(i));
    // A form that is closing but still on the stack does not count, so a new one of the same type
    // can be pushed.
    if (form && form->Type() == type && form->IsAlive()) return true;
  }
  return false;
}
}  // namespace

// Returns true only when a hand-over form was pushed. A balance below 1, no ticket receiver, or a
// live hand-over form already on the stack gives false and changes nothing.
bool TapjoyForm::AcquireBalance() {
  if (MyTapjoy::GetInstance()->GetBalance() < 1) return false;
  // Nothing to hand the tickets to yet: the balance stays.
  if (!creditTickets_) return false;
  if (OnStack(TYPE_GET_TAP_JOY)) return false;
  FormManager::GetInstance()->Push(std::make_shared<TapjoyForm>(TYPE_GET_TAP_JOY));
  return true;
}

void TapjoyForm::ShowOfferwall() {
  if (OnStack(TYPE_OFFERWALL)) return;
  FormManager::GetInstance()->Push(std::make_shared<TapjoyForm>(TYPE_OFFERWALL));
}

bool TapjoyForm::Init() {
  MyFormBase::Init();
  tapjoy_ = MyTapjoy::GetInstance();
  if (type_ == TYPE_OFFERWALL) {
    tapjoy_->ShowOffers();
  } else {
    balance_ = tapjoy_->GetBalance();
    // The balance may have been used up since the form was requested, so it is tested again here
    // and an empty one closes the form.
    if (balance_ < 1) {
      Pop();
    } else {
      // The hand-over's pictures; without them the window and its texts
      // show alone.
      try {
        resBilling_ = AppRes::LoadPackFile(BILLING_FILE);
      } catch (const Exception& e) {
        if (stage::Config::PRINT) stage::util::Log::Info(String(u"billing pictures: ") + e.Message());
        resBilling_ = nullptr;
      }
    }
  }
  return true;
}

bool TapjoyForm::Finish() {
  MyFormBase::Finish();
  if (resBilling_) resBilling_->DisposePack();
  resBilling_ = nullptr;
  return true;
}

void TapjoyForm::DrawBilling(Graphics& g, int32_t id, int32_t x, int32_t y, int32_t frame) {
  // A missing pack or an id outside it skips the picture, which lets Draw ask for every picture
  // without testing first.
  if (!resBilling_ || id < 0 || id >= static_cast<int32_t>(resBilling_->seb.size())) return;
  const auto& seb = resBilling_->seb[static_cast<size_t>(id)];
  if (!seb) return;
  const int32_t frames = std::max(1, seb->GetMaxFrame());
  // A negative frame uses the sprite's own current frame; others wrap around, so frame 30 of a
  // 12-frame sprite draws frame 6. The minimum of 1 above prevents a division by zero.
  seb->Draw(g, static_cast<float>(x), static_cast<float>(y), frame < 0 ? seb->GetCurFrame() : frame % frames, -1);
}

void TapjoyForm::Select() {
  // A select during the animation only jumps to its end and credits nothing; it takes another one
  // to hand the tickets over.
  if (frame_ < MAKET_ITEM_GET_END_FRAME2) {
    frame_ = MAKET_ITEM_GET_END_FRAME2;
    return;
  }
  // The tickets first; only tickets credited take the balance away.
  if (creditTickets_ && creditTickets_(balance_)) tapjoy_->SubBalance(balance_);
  Pop();
}

bool TapjoyForm::Update() {
  MyFormBase::Update();
  if (type_ == TYPE_OFFERWALL) {
    // Any state other than None and Failed keeps the form open and waiting.
    const Tapjoy::OfferState state = tapjoy_->GetOfferState();
    if (state == Tapjoy::OfferState::None) {
      Pop();
    } else if (state == Tapjoy::OfferState::Failed) {
      MyFormBase::Push(LT(u"通信に失敗しました"));
      Pop();
    }
    return true;
  }
  // Wraps to 0 at the largest value, since signed overflow is undefined.
  frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1;
  if (canvas_ && canvas_->CheckKeyPulse(stage::ui::Canvas::KEY_SELECT)) Select();
  return true;
}

void TapjoyForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (type_ != TYPE_GET_TAP_JOY) return;
  auto view = surface::GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  // The hand-over stands in the old 240-wide layout, 13 below the middle.
  // The window (and with it its box, which the pictures and the message
  // follow) is centred on the game view by its own drawing, so only the
  // ticket count's fixed places are moved into the layout's square: moving
  // the whole drawing there as well would put the window off the middle by
  // the same amount again.
  const int32_t layoutX = (w - 240) / 2;
  g.SetOrigin(0, 13);
  try {
    const auto& box = DrawWindow(g, 214, 118, ArdelText::LT(u"報告"), 6, 4, 7, WNDFLAG_BOX);
    const int32_t by = box[WNDRET_BOX_TOP], bx = box[WNDRET_BOX_LEFT];
    // The stage, the helper (standing still for the first frames, then
    // hopping), the ticket with its stamp and the sparkle as it arrives.
    DrawBilling(g, RESBILLING_FOUNDATION, bx + 4, by + 6, 0);
    DrawBilling(g, RESBILLING_JUMP_ASSIST01, bx + 46, by + 70, frame_ < 20 ? 0 : frame_);
    DrawBilling(g, RESBILLING_TICKET, bx + 24, by + 15, -1);
    DrawBilling(g, RESBILLING_GET, bx + 44, by + 18, -1);
    // Shows pictures 0 to 3 for four frames each: frame 4 gives 0, frame 8 gives 1, frame 19 gives
    // 3.
    if (frame_ >= 4 && frame_ <= 19) DrawBilling(g, RESBILLING_EFFECT00, bx + 32, by + 23, (frame_ - 4) / 4);
    g.SetColor(0, 128, 255);
    // Offsets the count through the easing during frames 0 to 9; from frame 10 it stands at its
    // place.
    const int32_t s = frame_ < 10 ? stage::graph::Graph::Easing(-80, 0, 10, frame_, -80) : 0;
    // The clip hides the part of the sliding text outside a strip 100 wide, whose middle, 167, is
    // the text's resting place. In a view 480 wide layoutX is 120, so the strip begins at 237.
    g.SetClip(layoutX + 117, by + 16, 100, 16);
    g.DrawString(ArdelText::LT(u"ﾁｹｯﾄ <0>枚", balance_), static_cast<float>(layoutX + 167 + s),
                 static_cast<float>(by + 16), 2);
    g.ClearClip();
    if (frame_ >= MAKET_ITEM_GET_END_FRAME) {
      // Uncovers the message from the top by one unit a frame: 10 frames after the start, 10 are
      // visible. The height is capped at the view's lower edge.
      g.SetClip(0, by + 41, w, std::min(frame_ - MAKET_ITEM_GET_END_FRAME, h - (by + 41)));
      stage::ui::TextLayout::Draw(g, ArdelText::LT(u"アイテムが無事に\n届きました"), static_cast<float>(bx + 98),
                                  static_cast<float>(by + 41), 100, 30, stage::ui::Graphics::GetColorOfRGB(55, 55, 55),
                                  4, 1, false);
      g.ClearClip();
    }
    surface::GameView::AddTouch(2);
  } catch (const Exception&) {
  }
  // Reached after an exception too, because the catch above ends it, so the shift by 13 does not
  // carry over into later drawing.
  g.SetOrigin(0, 0);
}

}  // namespace ardel::game
