#include "game/forms/widgets/FormEditorInitialize.h"

#include <string>

#include "framework/io/runtime/Log.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/templates/ScriptEx.h"
#include "game/forms/widgets/EffectSelect.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/NumImage.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/forms/widgets/Shape.h"

namespace ardel::RuDoviRediro {

using game::SubFormEx;

void FormEditorInitialize::Init() {
  if (isInitialized_.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> hold(initLock_);
  if (isInitialized_.load(std::memory_order_relaxed)) return;
  InitConfig();
  for (const auto& [state, params] : Key::TOUCHPARAMS()) {
    (void)params;
    SubFormEx::KeyIds[state] = static_cast<int32_t>(state);
  }
  SubFormEx::StageId = SubFormEx::STAGE_ID::ANDROID;
  isInitialized_.store(true, std::memory_order_release);
}

void FormEditorInitialize::InitConfig() {
  Shape::SetExpandNineSlice(0.945f);
  SubFormEx::IsEnableBackKeyByAnySoftLabel = true;
  SubFormEx::IsShowKeyForcusAtFirst = true;
  SubFormEx::IsShowKeyFocusRectInScrollList = true;
  SubFormEx::IsWindowPageButtonAutoMove = false;
  SubFormEx::PageButtonAutoMoveFrame = 12.0f;
  SubFormEx::PageButtonAutoMoveWidth = 2.0f;
  SubFormEx::IsReleaseKeyFocusOnTouchOther = false;
  SubFormEx::SubFormNameYForDebug = 64;
  EffectSelect::MaxFrame = 20;
  ScrollList::SetTouchPadding(0, 0, 0, 0);
  ScriptEx::SebOriginKind = ScriptEx::SEB_ORIGIN_KIND::CENTER;
  SubFormEx::IsShowKeyFocusFinger = true;
  SubFormEx::IsShowKeyFocusRect = true;
  NumImage::SetDictUnitId({});
  SubFormEx::IsInputPageByFormEditor = true;
  SubFormEx::IsForceDisableMouseOver = false;
}

void FormEditorInitialize::InitPictograms() {
  if (isAddedPictograms_) return;
  // The boot form runs before the game's resources are loaded.
  const auto current = surface::ScreenHostServices::Get()->CurrentForm();
  if (current && current->GetTypeName() == u"BootForm") return;
  AddPictograms();
  isAddedPictograms_ = true;
}

namespace {

// The inline pictures: their keys in texts and where each comes from in the
// game's sprites.
struct InlinePicture {
  const char16_t* key;
  int32_t seb, frame, x, y;
};
constexpr InlinePicture kPictures[] = {
    {u"money", game::Res::RESGAME_SEB::ICON_MONEY, 0, 0, -2},
    {u"pts1", game::Res::RESGAME_SEB::ICON_PTS, 0, 0, -5},
    {u"pts2", game::Res::RESGAME_SEB::ICON_PTS, 1, 0, -5},
    {u"pts3", game::Res::RESGAME_SEB::ICON_PTS, 2, 0, -5},
    {u"pts4", game::Res::RESGAME_SEB::ICON_PTS, 3, 0, -5},
    {u"rebuilding", game::Res::RESGAME_SEB::REBUILDING, 0, 8, 6},
};

}  // namespace

void FormEditorInitialize::ForgetPictograms() {
  for (const InlinePicture& p : kPictures) stage::ui::TextLayout::RemovePictograph(p.key);
  isAddedPictograms_ = false;
}

void FormEditorInitialize::AddPictograms() {
  auto data = game::GameDataServices::Get();
  int32_t lastMissing = -1;
  for (const InlinePicture& p : kPictures) {
    auto seb = data->GetGameSeb(p.seb);
    if (!seb) {
      // A missing sprite leaves its pictures out; one notice per sprite.
      if (p.seb != lastMissing)
        stage::util::Log::Info(String::FromUtf8("inline picture sprite " + std::to_string(p.seb) + " missing"));
      lastMissing = p.seb;
      continue;
    }
    // The offsets place the picture's top-left corner; our icon sprites
    // are centred on their point (as the screens draw them), so the corner
    // of the frame's box is moved onto that point first. Otherwise a
    // points icon stood half its size above and left of its place, over
    // the line above it and the text before it.
    const auto box = seb->GetBRect(p.frame);
    stage::ui::TextLayout::AddPictograph(p.key, std::move(seb), p.frame, 0, p.x - box.X, p.y - box.Y, 0, 100, false);
  }
}

}  // namespace ardel::RuDoviRediro
