#include "game/services/TapjoyForm.h"

#include <algorithm>
#include <mutex>

#include "framework/app/Canvas.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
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
  Print(u"[Tapjoy] Create(" + (offerwallName.IsNull() ? String(u"null") : offerwallName) + u",null)    movieOnly_:False");
}

Tapjoy::Tapjoy(const String& key, const String& offerwallName, const String& movieName, const String& freeMovieName,
               bool log)
    : key_(key), offerwallName_(offerwallName), movieName_(movieName), freeMovieName_(freeMovieName), log_(log) {
  movieOnly_ = offerwallName.IsNullOrEmpty() && !movieName.IsNullOrEmpty();
  Print(u"[Tapjoy] Create(" + (offerwallName.IsNull() ? String(u"null") : offerwallName) + u"," +
        (movieName.IsNull() ? String(u"null") : movieName) + u")    movieOnly_:" + (movieOnly_ ? u"True" : u"False"));
}

std::shared_ptr<Tapjoy> Tapjoy::GetInstance() {
  std::lock_guard<std::mutex> hold(tapjoyLock);
  return tapjoyInstance;
}

void Tapjoy::SetInstance(std::shared_ptr<Tapjoy> tapjoy) {
  std::lock_guard<std::mutex> hold(tapjoyLock);
  tapjoyInstance = std::move(tapjoy);
}

std::shared_ptr<Tapjoy> MyTapjoy::GetInstance() {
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
  offerState_ = OfferState::Failed;
  return false;
}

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
    if (form && form->Type() == type && form->IsAlive()) return true;
  }
  return false;
}
}  // namespace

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
    if (balance_ < 1) Pop();
  }
  return true;
}

void TapjoyForm::Select() {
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
    const Tapjoy::OfferState state = tapjoy_->GetOfferState();
    if (state == Tapjoy::OfferState::None) {
      Pop();
    } else if (state == Tapjoy::OfferState::Failed) {
      MyFormBase::Push(LT(u"通信に失敗しました"));
      Pop();
    }
    return true;
  }
  frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1;
  if (canvas_ && canvas_->CheckKeyPulse(stage::ui::Canvas::KEY_SELECT)) Select();
  return true;
}

void TapjoyForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (type_ != TYPE_GET_TAP_JOY) return;
  auto view = surface::GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  g.SetOrigin(static_cast<float>((w - 240) / 2), static_cast<float>((h - 240) / 2 + 13));
  try {
    const auto& box = DrawWindow(g, 214, 118, ArdelText::LT(u"報告"), 6, 4, 7, WNDFLAG_BOX);
    const int32_t by = box[WNDRET_BOX_TOP], bx = box[WNDRET_BOX_LEFT];
    g.SetColor(0, 128, 255);
    const int32_t s = frame_ < 10 ? -80 + 8 * frame_ : 0;
    g.SetClip(117, by + 16, 100, 16);
    g.DrawString(ArdelText::LT(u"ﾁｹｯﾄ <0>枚", balance_), static_cast<float>(167 + s), static_cast<float>(by + 16), 2);
    g.ClearClip();
    if (frame_ >= MAKET_ITEM_GET_END_FRAME) {
      g.SetClip(0, by + 41, w, std::min(frame_ - MAKET_ITEM_GET_END_FRAME, h - (by + 41)));
      g.SetColor(55, 55, 55);
      g.DrawString(ArdelText::LT(u"アイテムが無事に\n届きました"), static_cast<float>(bx + 98), static_cast<float>(by + 41), 1);
      g.ClearClip();
    }
    surface::GameView::AddTouch(2);
  } catch (const Exception&) {
  }
  g.SetOrigin(0, 0);
}

}  // namespace ardel::game
