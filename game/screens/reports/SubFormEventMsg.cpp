// The event message's fields class: its message bound to the layout.
#include "game/screens/reports/SubFormEventMsg.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

SubFormEventMsg::SubFormEventMsg() : LayoutScreen(layout::kSubFormEventMsg) {
  using Self = SubFormEventMsg;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MSG, &Self::msg_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The event message's rules: the message and its mood, the jingle and the
// two-step closing.
SubFormEventMsgSub::SubFormEventMsgSub(int32_t eventMsgDataId, const String& args) : eventMsgDataId_(eventMsgDataId) {
  const EventMsgData* record = Data::GetInstance().eventMsgData().Find(eventMsgDataId);
  if (!record) return;
  const String a = record->GetArgs(args);
  msg_ = a.IsNullOrEmpty() ? record->text_ : MyFormBase::LT(record->text_, a);
  // A mood without its frame leaves the timeline to stop on the first.
  if (GetTimeLineFrame(record->timeline_) >= 0) GotoTimeLineFrame(record->timeline_, false);
}

bool SubFormEventMsgSub::Init() {
  const bool result = SubFormEventMsg::Init();
  IsCloseBySoftKeyModoru = false;
  return result;
}

bool SubFormEventMsgSub::Update() {
  if (UpdateCount() == 1) {
    const int32_t mood = GetCurrentFrameEvent();
    auto sound = GameSoundServices::Get();
    if (sound && mood == happy) sound->PlayJingle(AppData::JingleEventHappy, 0, 20);
    if (sound && mood == sad) sound->PlayJingle(AppData::JingleEventSad, 0, 20);
  }
  SubFormEventMsg::Update();
  return true;
}

bool SubFormEventMsgSub::OnTouch(KeyID keyId) {
  if ((keyId == KeyID::SELECT || keyId == KeyID::SOFT2) && softId2_ == SOFT::MODORU) {
    auto& layout = Elem(kMessage).textLayout;
    if (layout && !layout->IsEnd()) {
      layout->Flush();
    } else if (!closing_) {
      closing_ = true;
      ScreenHost::PlaySe(AppData::SeCloseSubForm);
      Pop(false);
    }
  }
  SubFormEventMsg::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
