// The town screen's composition: the town picture at the zoom, the sky, the
// placement controls and the cursor, the followed-walker badge, the panels,
// the notices at the bottom left, the bottom and top bars, and the debug
// listing; the panels' life with the states and the selected cell.
#include <algorithm>
#include <optional>

#include "framework/base/NumberText.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "framework/text/Language.h"
#include "game/forms/DebugView.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/BlurControl.h"
#include "game/forms/widgets/Utility.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/state/PopUp.h"
#include "game/state/Tutorial.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

using PACK = LayoutResourceServices::PACK;
using stage::ui::Seb;

// The least room between the lowest notice and the bottom panel's body.
constexpr int32_t kNoticeGap = 2;
constexpr int32_t kDrawBlack = static_cast<int32_t>(0xFF000000u), kDrawWhite = static_cast<int32_t>(0xFFFFFFFFu),
                  kDrawRed = static_cast<int32_t>(0xFFFF0000u);
bool DrawFullScreenPad() {
  // Only looks at the pad as it is; without one the layout counts as not full-screen.
  const auto pad = surface::GamePad::PeekInstance();
  return pad != nullptr && pad->IsFullScreen();
}

void DrawGameSebAt(stage::ui::Graphics& g, int32_t sebId, int32_t frame, float x, float y) {
  const auto pack = LayoutResourceServices::Get()->GetPack(PACK::GAME);
  // A picture that is not found is left out, and the rest of the screen is drawn as usual.
  if (Seb* seb = AppDraw::SebOf(pack, sebId)) seb->DrawFrame(g, x, y, seb->img(), frame, -1);
}

// The names of the map's orientations (MapChipBase::DIRECT).
const char16_t* DrawDirectName(int32_t direct) {
  switch (direct) {
    case MapChipBase::DIRECT::BACK_RIGHT:
      return u"BACK_RIGHT";
    case MapChipBase::DIRECT::FRONT_RIGHT:
      return u"FRONT_RIGHT";
    case MapChipBase::DIRECT::FRONT_LEFT:
      return u"FRONT_LEFT";
    case MapChipBase::DIRECT::BACK_LEFT:
      return u"BACK_LEFT";
    default:
      return u"";
  }
}

}  // namespace

void GameForm::DrawTextLayout(Graphics& g, const String& text, float x, float y, float w, float h, int32_t size,
                              int32_t color, int32_t anchor, bool isTextLayout, int32_t linespace) {
  // In the debug view the text's box is filled in red before the text, so the text stays readable
  // on top. The render mode is pushed and popped around it, so later drawing is not affected.
  if (isTextLayout && viewDbg_) {
    g.PushRenderMode(1, 159, 96);
    g.SetColor(kDrawRed);
    g.FillRect(x, y, w, h);
    g.PopRenderMode();
  }
  AppDraw::DrawTextLayout(g, text, x, y, w, h, size, color, anchor, isTextLayout, linespace,
                          current_ != nullptr && current_->IsTop());
}

// Draws the whole screen in layers: the base form, then DrawMain with the town and its panels,
// then the debug listing over everything else.
void GameForm::Draw(Graphics& g) {
  // The screen pass draws the HUD's pictures from the town's pages too, so
  // that its buttons and bars join between their captions.
  UsePicturePages(g);
  const bool top = IsTop();
  // When another form covers the town, the cursor's remaining hiding time is dropped, so the
  // cursor is not still held back on return.
  if (!top && cursorHideWait_ > 0) cursorHideWait_ = 0;
  // On top, the blur is brought to its end. Under another form it runs only with the quality
  // setting at zero; any other value switches it off.
  if (const auto blur = RuDoviRediro::BlurControl::GetInstance()) {
    if (top) {
      blur->FinishMainBlur();
    } else if (AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_QUALITY) != 0) {
      blur->SetEnableBlur(false);
    } else {
      blur->SetEnableBlur(true);
      blur->UpdateMainBlur();
    }
  }
  MyFormBase::Draw(g);
  // The notices are the longest lines the town's screen writes: their
  // labels, first drawn when a count comes, find room kept.
  g.ReadyLabelText(notices_.texts[0].OrEmpty().capacity());
  // The view size is passed on and the depth-sorted objects are cleared before DrawMain, so that
  // entries of the last frame do not pile up in this one.
  VIEW_W = viewW_, VIEW_H = viewH_;
  GameObjects().ClearZSortObjects();
  DrawMain(g);
  if (top && viewDbg_) {
    const std::vector<String> lines = DebugLines();
    g.PushFont(10);
    g.SetColor(kDrawWhite);
    for (size_t i = 0; i < lines.size(); ++i) {
      // The lines stand 12 apart, counted from the debug view's own start height.
      g.DrawStringBold(lines[i], 10, static_cast<float>(DebugView::GetDbgY() + 12 * static_cast<int32_t>(i)), kDrawRed,
                       17);
    }
    g.PopFont();
  }
}

// Builds the listing from one pass over the buildings. Without a map the counts taken here stay
// zero, and entries without a model are skipped. The tests are independent of one another, so one
// building may add to more than one count.
std::vector<String> GameForm::DebugLines() const {
  const AppData& app = AppData::GetInstance();
  int32_t facilities = 0, houses = 0, transports = 0, walkers = 0, calls = 0;
  if (map_ != nullptr) {
    walkers = static_cast<int32_t>(map_->psnger_.size());
    calls = static_cast<int32_t>(map_->phoneList_.size());
    for (const auto& b : map_->buildingList_) {
      if (b == nullptr || b->modelData_ == nullptr) continue;
      facilities += b->modelData_->IsBuilding() ? 1 : 0;
      houses += b->modelData_->isHouse() ? 1 : 0;
      transports += b->modelData_->type_ == ChipModelData::TYPE::PUBLIC_TRANSPORT ? 1 : 0;
    }
  }
  const int32_t studying = map_ == nullptr ? 0 : static_cast<int32_t>(map_->nextPreCitizenList_.size());
  return {
      u"[DBG]スケール: " + FormatInt(scale_) + u"%",
      u"[DBG]APP_VER: " + FormatInt(app.SaveI(AppData::SAVEI_APP_VER)),
      u"[DBG]周回: " + FormatInt(app.SaveI(AppData::SAVEI_GAME_LOOP_NUM)),
      String(u"[DBG]ｵｰﾄｾｰﾌﾞ: ") + (app.SysSaveI(AppData::SYSSAVEI_AUTO_SAVE) == 1 ? u"有効" : u"無効"),
      u"[DBG]歩行者の数: " + FormatInt(walkers),
      u"[DBG]施設の数: " + FormatInt(facilities),
      u"[DBG]空き地/家の数: " + FormatInt(houses),
      u"[DBG]交通機関の数: " + FormatInt(transports),
      String(u"[DBG]マップ向き: ") + DrawDirectName(app.SaveI(AppData::SAVEI_ROTATE_IDX)),
      u"[DBG]通話数: " + FormatInt(calls),
      u"[DBG]友達数: " + FormatInt(Map::GetFriendNum()),
      u"[DBG]住民数: " + FormatInt(Map::GetAllCitizenNum()),
      u"[DBG]留学中: " + FormatInt(studying),
  };
}

// Gives the notices to show as a view into notices_.texts, so the result holds only until a later
// call rewrites them. Waiting people are counted only when there is no empty house, and applicants
// only at empty houses, so no more than one of the two notices appears at a time.
std::span<const String> GameForm::NoticeTexts() const {
  int32_t waiting = 0, applied = 0;
  if (map_ != nullptr) {
    // The houses of GetAllEmptyHouse, read in place: how many there are, and
    // how many have applicants.
    int32_t emptyHouses = 0;
    for (const auto& h : map_->buildingList_) {
      // A house still under construction does not count as empty, so it neither adds applicants
      // nor keeps the waiting count from being made.
      if (!h->IsHouse() || !h->IsEmpty() || map_->IsConstructing(*h)) continue;
      ++emptyHouses;
      applied += h->preCitizenList_.empty() ? 0 : 1;
    }
    // Those on the map's list count only if they can return; the service's own count is added.
    // With 2 of 3 able to return and 4 from the service, the notice says 6.
    if (emptyHouses == 0) {
      for (const auto& c : map_->nextPreCitizenList_) waiting += c != nullptr && c->isPossibleReturn_ ? 1 : 0;
      waiting += Service<MapServices>::Get()->CountWaitingPreCitizens();
    }
  }
  const auto language = static_cast<int32_t>(stage::util::Language::GetLanguage());
  // This runs for each frame drawn in the main state, so the texts are made anew only when a count
  // or the language has changed. The language belongs to the test because the same count reads
  // differently in another one.
  if (waiting == notices_.waiting && applied == notices_.applied && language == notices_.language) {
    return std::span<const String>(notices_.texts).first(notices_.shown);
  }
  notices_.waiting = waiting, notices_.applied = applied, notices_.language = language;
  notices_.shown = 0;
  const auto show = [this](NumberedText& text, int32_t count) {
    // A count of zero takes no place, so the texts stay packed from the front: with nobody waiting
    // and 2 houses applied for, the applicants' text is texts[0].
    if (count <= 0) return;
    // Copied into the room the last text had.
    notices_.texts[notices_.shown++] = text.With(RuDoviRediro::Utility::Unit(count, false));
  };
  show(notices_.waitingText, waiting);
  show(notices_.appliedText, applied);
  return std::span<const String>(notices_.texts).first(notices_.shown);
}

// Gives the height of the lowest notice. With a view height of 400 it is 370 on the full-screen
// pad, 301 above a bottom bar of height 60, and 360 without a bar.
int32_t GameForm::NoticeBaseY() const {
  const int32_t base = DrawFullScreenPad()         ? viewH_ - 30
                       : mainBtmBarSub_ != nullptr ? viewH_ - (mainBtmBarSub_->GetBarHeight() + 39)
                                                   : viewH_ - 40;
  // The lowest notice stays clear of the bottom panel's body as it is drawn:
  // the lifts above count only the panel's lower half, and none at all on
  // the full-screen pad.
  if (mainBtmBarSub_ == nullptr) return base;
  // Smaller values lie higher, so the minimum takes the higher of the two lines. With a base of
  // 301 and a panel drawn from 290, the notice moves up to 288.
  return std::min(base, mainBtmBarSub_->DrawnTop() - kNoticeGap);
}

// Draws from back to front: the town picture, the sky, the controls and panels, then the bars. All
// between the sky and the top bar appears only while this form is on top; the top bar is drawn in
// either case.
void GameForm::DrawMain(Graphics& g) {
  // Comes first because the visible size and the cursor's place on the screen below depend on the
  // zoom.
  ClampScale();
  const bool top = IsTop();
  AppData& app = AppData::GetInstance();
  // While the camera glides to a target it has no touch area, so a drag cannot pull against the
  // glide.
  if (!isFocus_) {
    using surface::GameView;
    using surface::TouchOption;
    const auto view = GameView::PeekInstance();
    // Once the camera's area holds the first touch, it grows from the view's size to a square from
    // -1000 to 1000, so a drag that runs past the view's edge is still followed.
    if (view != nullptr && view->CheckFirstTouch(GameView::ID_CAMERA)) {
      auto opt = TouchOption::Drag(1, 1);
      opt->flag |= 40;
      GameView::AddTouch(g, GameView::ID_CAMERA, -1000, -1000, 2000, 2000, 0, opt);
    } else {
      GameView::AddTouch(g, GameView::ID_CAMERA, 0, 0, viewW_, viewH_, 0, TouchOption::Drag(1, 1));
    }
  }
  if (offGameScreen_ != nullptr) {
    if (const auto& image = offGameScreen_->GetImage()) {
      // The zoom takes place here: the part of the town picture that is visible at the current
      // scale is stretched over the whole view.
      g.DrawScaledImage(image, 0, 0, static_cast<float>(viewW_), static_cast<float>(viewH_), 0, 0,
                        static_cast<float>(GetGameWidth()), static_cast<float>(GetGameHeight()));
    }
  }
  // The sky gets the time zone and weather again at each frame, right before it is drawn. Without
  // a map the weather is null.
  if (backGroundSub_ != nullptr) {
    backGroundSub_->InitTimeLine(app.GetTimeZone(), map_ != nullptr ? map_->weatherData_.get() : nullptr);
    backGroundSub_->Draw(g);
  }
  if (top) {
    DrawBuildBtn(g);
    DrawCursorMain(g);
    DrawPlacingLabel(g);
    if (state_ == STATE_MAIN && !outrange_) {
      const int32_t n = CursorBuildingCount();
      // The count stands beside the cursor only when it has at least two buildings to choose from;
      // for one it would say nothing new.
      if (n >= 2) {
        // Turns a place in the town into one on the screen: the distance from the camera times the
        // zoom. With the cursor at 300, the camera at 100 and a scale of 50, it is 200 * 50 / 100
        // = 100, and 10 more keep the number clear of the cursor.
        const int32_t cx = (app.SaveI(AppData::SAVEI_CURSOR_X) - camX_) * scale_ / 100 + 10;
        const int32_t cy = (app.SaveI(AppData::SAVEI_CURSOR_Y) - camY_) * scale_ / 100;
        AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_6X8, u"x" + FormatInt(n), static_cast<float>(cx),
                              static_cast<float>(cy), 0, AppDraw::ANCHOR_LEFT | AppDraw::ANCHOR_TOP);
      }
    }
    DrawBuildAssistBtn(g);
    // The badge for the followed walker waits until the camera's glide to a target is over, as
    // both would claim the middle of the view.
    if (isFocusPsnger_ && !isFocus_) {
      const int32_t cx = viewW_ / 2, cy = viewH_ / 2;
      DrawGameSebAt(g, Res::RESGAME_SEB::TRACKING, 0, static_cast<float>(cx - 20), static_cast<float>(cy + 23));
      DrawTextLayout(g, MyFormBase::LT(u"解除"), static_cast<float>(cx - 20), static_cast<float>(cy + 39), 40, 10, 8,
                     kDrawBlack, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE, false, 0);
      if (focusWait_ > 0) {
        // The wait is shown in tens, rounded down: 45 left reads as 4.
        AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_6X8, FormatInt(focusWait_ / 10), static_cast<float>(cx),
                              static_cast<float>(cy + 23), 0, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE);
      }
      // One touch area covers both the picture and its caption, which ends at cy + 49, well within
      // the area's end at cy + 57.
      surface::GameView::AddTouch(g, surface::GameView::ID_FOCUS_RESET, cx - 20, cy + 23, 40, 34);
    }
    if (uiBuildInfoSub_ != nullptr) uiBuildInfoSub_->Draw(g);
    if (uiTownRankUpReportSub_ != nullptr) uiTownRankUpReportSub_->Draw(g);
    if (uiInviteSub_ != nullptr) uiInviteSub_->Draw(g);
    {
      // The pop-up notices hang from the top bar's bottom at the view's right
      // edge, lower by the favourite-medal line when the full-screen pad
      // layout shows it.
      int32_t bottom = mainTopBarSub_ != nullptr ? mainTopBarSub_->GetHeight3() : 0;
      // The favourite line lies below the height that GetHeight3 gives, so its 17 are added by
      // hand under the same conditions that show it.
      if (state_ == STATE_MAIN && DrawFullScreenPad() && mainTopBarSub_ != nullptr &&
          mainTopBarSub_->IsFavoriteLineShown()) {
        bottom += 17;
      }
      // Their words keep left of the bar's found-items button over their
      // right end.
      std::optional<PopUp::Cover> found;
      if (const auto b = mainTopBarSub_ != nullptr ? mainTopBarSub_->FoundItemsBox() : std::nullopt)
        found = PopUp::Cover{b->left, b->top, b->bottom};
      PopUp::DrawPopUp(g, viewW_ - PopUp::GetWidth(), bottom - PopUp::GetHeight(), found);
    }
    if (state_ == STATE_MAIN) {
      // The notices, stacked upward from the lowest line.
      int32_t y = NoticeBaseY();
      // A running tutorial takes the lowest line and moves the notices up by 20: with a base of
      // 301 the first notice goes to 281.
      if (Tutorial::GetRunningTutorial() != nullptr) {
        Tutorial::Draw(g, 0, y, AppDraw::ANCHOR_BOTTOM);
        y -= 20;
      }
      for (const String& text : NoticeTexts()) {
        DrawGameSebAt(g, Res::RESGAME_SEB::TUTORIAL, 0, 0, static_cast<float>(y - 30));
        DrawTextLayout(g, text, 17, static_cast<float>(y - 18), 160, 18, 8, kDrawBlack,
                       AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE, false, 0);
        y -= 20;
      }
    }
    // Drawn after the notices and pop-ups, so the bottom bar and the season's report lie over them
    // where they meet.
    if (mainBtmBarSub_ != nullptr) mainBtmBarSub_->Draw(g);
    if (uiReportSub_ != nullptr) uiReportSub_->Draw(g);
  }
  if (mainTopBarSub_ != nullptr) mainTopBarSub_->Draw(g);
}

void GameForm::DrawPinchScaleForDebug(Graphics& g, int32_t x, int32_t y) {
  if (!stage::Config::DEBUG) return;
  // TypePinch sets isPinch_ and puts the frame count back to 0. The flag is used up by the first
  // draw; after that the label stays only while the count is below PINCH_SCALE_HIDE_FRAME.
  if (!isPinch_ && pinchScaleFrame_ >= PINCH_SCALE_HIDE_FRAME) return;
  isPinch_ = false;
  g.SetColor(static_cast<int32_t>(0x80000000u));
  g.FillRect(static_cast<float>(x), static_cast<float>(y), 25, 14);
  g.DrawString(FormatInt(scale_) + u"%", static_cast<float>(x + 25), static_cast<float>(y + 1), AppDraw::ANCHOR_RIGHT,
               kDrawWhite);
}

// ---- Panels ----

void GameForm::InitPanels() {
  // Makes the panels that do not depend on the selected cell. The invitation and analytics panels
  // must be made here, since UpdatePanels does not create them; it makes the bottom bar and the
  // other kinds of info panel as they are needed.
  AppData& app = AppData::GetInstance();
  const auto hud = TownHudServices::Get();
  mainTopBarSub_ = hud->MakeTopBar(*this);
  GatherTopBarPictures();
  backGroundSub_ = hud->MakeSky(*this, app.GetTimeZone(), map_ != nullptr ? map_->weatherData_.get() : nullptr);
  if (state_ == STATE_INVITE) uiInviteSub_ = hud->MakeInvite(*this);
  if (state_ == STATE_ANALYTICS) {
    TownBuildInfoArgs args;
    args.page = TownBuildInfoPanel::PAGE::ANALYTICS;
    args.map = map_.get();
    // The remainder keeps the index inside the table of names when the type has counted past the
    // last one.
    args.analyticsName = MyFormBase::LT(ANALITICS_NAME[static_cast<size_t>(analyticsType_ % ANALYTICS_TYPE::MAX)]);
    uiBuildInfoSub_ = hud->MakeBuildInfo(*this, args);
  }
}

// First updates the panels that exist, then fits them to the state and the cell under the cursor.
// A panel made in the second half therefore gets its first Update on the next call.
void GameForm::UpdatePanels() {
  const auto hud = TownHudServices::Get();
  if (mainTopBarSub_ != nullptr) mainTopBarSub_->Update();
  if (backGroundSub_ != nullptr) backGroundSub_->Update();
  if (mainBtmBarSub_ != nullptr) mainBtmBarSub_->Update();
  if (uiBuildInfoSub_ != nullptr) uiBuildInfoSub_->Update();
  if (uiInviteSub_ != nullptr) uiInviteSub_->Update();
  // The season's report runs to the end of its timeline in the main state.
  if (state_ == STATE_MAIN && uiReportSub_ != nullptr) {
    uiReportSub_->Update();
    if (uiReportSub_->IsEnd()) uiReportSub_ = nullptr;
  }
  if (map_ == nullptr) return;
  // Compares the info panel's cell with the cursor's. It is false when there is no panel or the
  // panel is tied to no cell, and then a new one is made.
  const bool sameCell = [&] {
    const auto pos = uiBuildInfoSub_ != nullptr ? uiBuildInfoSub_->GetPos() : std::nullopt;
    return pos.has_value() && pos->Equals(curCelPos_);
  }();
  // Has to return before the chip is fetched, as the cell may lie off the map. The analytics panel
  // belongs to no cell and so stays.
  if (outrange_) {
    if (state_ != STATE_ANALYTICS) uiBuildInfoSub_ = nullptr;
    mainBtmBarSub_ = nullptr;
    return;
  }
  const MapChip& chip = map_->GetChip(curCelPos_.X, curCelPos_.Y);
  // Each cell of a footprint points to the building's base cell, so the cursor need not be on the
  // base itself.
  const bool onBuilding = map_->IsArea(curCelPos_.X, curCelPos_.Y) && chip.basePos_ != nullptr;
  const bool solid = buildChipModel_ != nullptr && buildChipModel_->shape_ == ChipModelData::SHAPE::SOLID;
  // The panel of the building under the cursor (removal, and moving before
  // a building is picked up).
  const auto showBuilding = [&] {
    if (!onBuilding) {
      uiBuildInfoSub_ = nullptr;
      return;
    }
    const auto pos = uiBuildInfoSub_ != nullptr ? uiBuildInfoSub_->GetPos() : std::nullopt;
    // The comparison is with the base cell, so the panel is kept while the cursor moves about
    // within the same building and is made anew only on another one.
    if (pos.has_value() && pos->Equals(*chip.basePos_)) return;
    TownBuildInfoArgs args;
    args.page = TownBuildInfoPanel::PAGE::MODEL;
    args.map = map_.get();
    args.chipModel = map_->GetChip(chip.basePos_->X, chip.basePos_->Y).GetTopModel();
    args.pos = *chip.basePos_;
    uiBuildInfoSub_ = hud->MakeBuildInfo(*this, args);
  };
  if (state_ == STATE_MAIN) {
    if (!onBuilding) {
      mainBtmBarSub_ = nullptr;
    } else if (mainBtmBarSub_ == nullptr || !mainBtmBarSub_->GetPos().Equals(*chip.basePos_)) {
      mainBtmBarSub_ = hud->MakeBottomBar(*this, *map_, *chip.basePos_);
    }
  } else if ((state_ == STATE_BUILD && solid) || (state_ == STATE_REPLACE && buildStartPos_ != nullptr)) {
    // Here the panel is tied to the exact cell, as the bonuses after building are worked out for
    // that place. Each move of the cursor to another cell makes a new panel.
    if (!sameCell) {
      TownBuildInfoArgs args;
      args.page = TownBuildInfoPanel::PAGE::MODEL;
      args.map = map_.get();
      args.chipModel = buildChipModel_;
      args.pos = curCelPos_;
      // The moved building still stands at its old place, so that place is passed along to be left
      // out of the reckoning.
      if (state_ == STATE_REPLACE) args.excludePos = *buildStartPos_;
      args.preMatchingNum = matchingNum_;
      args.calcPostBuildBonuses = true;
      uiBuildInfoSub_ = hud->MakeBuildInfo(*this, args);
    }
  } else if (state_ == STATE_BUILD && buildChipModel_ != nullptr) {
    // Chips that are not solid share one panel for the whole placement. It is given no cell, so
    // moving the cursor does not replace it.
    if (uiBuildInfoSub_ == nullptr) {
      TownBuildInfoArgs args;
      args.page = TownBuildInfoPanel::PAGE::ROAD;
      args.map = map_.get();
      args.chipModel = buildChipModel_;
      uiBuildInfoSub_ = hud->MakeBuildInfo(*this, args);
    }
    // The step follows the range: P2 while a start cell is still to be chosen, P3 once there is
    // one. The change is asked for only when the panel is not at that step yet.
    const int32_t step =
        buildStartPos_ != nullptr ? TownBuildInfoPanel::TIMELINE::P3 : TownBuildInfoPanel::TIMELINE::P2;
    if (uiBuildInfoSub_ != nullptr && uiBuildInfoSub_->GetTimeLine() != step) uiBuildInfoSub_->ChangeTimeLine(step);
  } else if (state_ == STATE_DESTROY || state_ == STATE_REPLACE) {
    showBuilding();
  } else if (state_ == STATE_CHANGE_LAYER) {
    // The land-height bar, its cost text read again at every update.
    if (uiBuildInfoSub_ == nullptr) {
      TownBuildInfoArgs args;
      args.page = TownBuildInfoPanel::PAGE::CHANGE_LAYER;
      args.map = map_.get();
      args.getOverrideIntro = [this] { return ChangeLayerCostText(); };
      uiBuildInfoSub_ = hud->MakeBuildInfo(*this, args);
    }
    if (uiBuildInfoSub_ != nullptr) {
      // The step is set from the mode at every update, so the bar follows a change of mode at
      // once. With no mode chosen, as InitBuild leaves it, the default P4 applies.
      switch (changeLayerMode_) {
        case CHANGE_LAYER_MODE::UP:
          uiBuildInfoSub_->ChangeTimeLine(TownBuildInfoPanel::TIMELINE::P5);
          break;
        case CHANGE_LAYER_MODE::DOWN:
          uiBuildInfoSub_->ChangeTimeLine(TownBuildInfoPanel::TIMELINE::P6);
          break;
        case CHANGE_LAYER_MODE::FLAT:
          uiBuildInfoSub_->ChangeTimeLine(TownBuildInfoPanel::TIMELINE::P8);
          break;
        default:
          uiBuildInfoSub_->ChangeTimeLine(TownBuildInfoPanel::TIMELINE::P4);
          break;
      }
    }
  }
}

}  // namespace ardel::game
