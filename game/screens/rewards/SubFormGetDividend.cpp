// The dividend report: its fields class (the figures bound to the
// layout), its rules (the figures when made, the jingle, the counting-up
// amounts, the notice step's tap, the close) and the stacked bars and the
// legend's season colours; and the maker the owners' payment opens it by.
#include "game/screens/rewards/SubFormGetDividend.h"

#include "framework/graphics/Graphics.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

// Turns one set of dividend figures into what the layout draws: the base constructor binds member
// arrays to field ids, and the Sub class fills them from figures_. Nothing counts until the
// timeline reports P2; from then on Update advances barGraphFrame_ and recomputes the amounts,
// while OnDrawHook draws the bars from the same counter. The arrays and figures_.rows share one
// row index, so their length and order must stay matched after Fill.
SubFormGetDividend::SubFormGetDividend() : LayoutScreen(layout::kSubFormGetDividend, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormGetDividend;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {OWNER_NAME_LIST, &Self::ownerNameList_},
      {OWNER_IMG_ID_LIST, &Self::ownerImgIdList_},
      {HAVE_STOCK_NUM_LIST, &Self::haveStockNumList_},
      {DIVIDEND_TEXT_LIST, &Self::dividendTextList_},
      {HAS_STOCK_PRICE_LIST, &Self::hasStockPriceList_},
      {SEASON_NAMES, &Self::seasonNames_},
      {IS_LIST_EMPTY, &Self::isListEmpty_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

SubFormGetDividendSub::SubFormGetDividendSub()
    : SubFormGetDividendSub(DividendReport::Of(AppData::GetInstance().ownerList_, AppData::GetInstance().GetMonth())) {}

// figures_ must be set before Fill runs, since Fill reads the rows and the first season from it.
SubFormGetDividendSub::SubFormGetDividendSub(const DividendFigures& figures) : figures_(figures) { Fill(); }

void SubFormGetDividendSub::Fill() {
  const auto& months = AppData::MONTH_TEXT();
  for (int32_t i = 0; i < 4; ++i) {
    // Rotates the four seasons so that seasonTop comes first: with seasonTop 2 the legend reads 2,
    // 3, 0, 1. seasonTop must not be negative, as % would keep the sign.
    const int32_t s = (figures_.seasonTop + i) % 4;
    seasonNames_[i] = s < months.Length() ? months[s] : String();
    seasonColors_[i] = static_cast<int32_t>(DividendReport::SEASON_COLORS[static_cast<size_t>(s)]);
  }
  const int32_t n = static_cast<int32_t>(figures_.rows.size());
  ownerNameList_ = Array<String>(n);
  ownerImgIdList_ = Array<int32_t>(n);
  haveStockNumList_ = Array<int32_t>(n);
  dividendList_ = Array<int32_t>(n);
  dividendTextList_ = Array<String>(n);
  hasStockPriceList_ = Array<bool>(n);
  for (int32_t r = 0; r < n; ++r) {
    const DividendRow& row = figures_.rows[static_cast<size_t>(r)];
    ownerNameList_[r] = row.name;
    ownerImgIdList_[r] = row.imgId;
    haveStockNumList_[r] = row.haveStockNum;
    hasStockPriceList_[r] = row.hasStockPrice;
    // Update rewrites a text only when its amount changes, so an amount that stays 0 needs its
    // text from here.
    dividendTextList_[r] = MyFormBase::Comma(0);
  }
  isListEmpty_ = n == 0;
}

bool SubFormGetDividendSub::Update() {
  if (UpdateCount() == 1) GameSoundServices::Get()->PlayJingle(AppData::JingleGetDividend, 0, 20);
  // The counter stands still during the notice, so the growth starts from its first step when the
  // report opens, however long the notice stayed up.
  if (GetTimeLineEventId() == P2) {
    ++barGraphFrame_;
    for (int32_t r = 0; r < dividendList_.Length(); ++r) {
      const int32_t v = DividendReport::Shown(figures_.rows[static_cast<size_t>(r)].total, barGraphFrame_);
      if (v != dividendList_[r]) {
        dividendList_[r] = v;
        dividendTextList_[r] = MyFormBase::Comma(v);
      }
    }
  }
  SubFormGetDividend::Update();
  return true;
}

void SubFormGetDividendSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == P2) ScreenHost::PlaySe(AppData::SeGetDividend);
}

bool SubFormGetDividendSub::OnTouch(KeyID keyId) {
  // A tap anywhere: on the notice it opens the report, on the report it
  // closes it.
  if (keyId == KeyID::_0) {
    if (GetTimeLineEventId() == P2) {
      ScreenHost::PlaySe(AppData::SeCloseSubForm);
      Pop(false);
    } else {
      // P2 is 1, and the layout puts the P2 event on frame 1, so event id and frame number agree
      // here. Moving either one alone breaks this jump.
      GotoTimeLineFrame(P2, false);
    }
  }
  SubFormGetDividend::OnTouch(keyId);
  return false;
}

void SubFormGetDividendSub::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  const int32_t row = CurrentRow();
  if (hook == BAR) {
    if (row < 0 || row >= static_cast<int32_t>(figures_.rows.size())) return;
    // Uses the counter that Update passes to Shown, which keeps the bar and its amount in step.
    // Segments carry a season index, not a legend position, so the colour comes straight from
    // SEASON_COLORS.
    for (const BarSegment& s : DividendReport::Bar(figures_, figures_.rows[static_cast<size_t>(row)], barGraphFrame_)) {
      g.SetColor(static_cast<int32_t>(DividendReport::SEASON_COLORS[static_cast<size_t>(s.season)]));
      g.FillRect(static_cast<float>(e.x + s.x), static_cast<float>(e.y), static_cast<float>(s.width),
                 static_cast<float>(DividendReport::BAR_HEIGHT));
    }
  } else if (hook == LEGEND && row >= 0 && row < 4) {
    g.SetColor(seasonColors_[row]);
    g.FillRect(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.drawn.width),
               static_cast<float>(e.drawn.height));
  }
}

namespace {

ScreenRegistry::FormRef MakeDividend(const ScreenRequest&) { return SubForm::Create<SubFormGetDividendSub>(); }

}  // namespace

void RegisterDividendScreen() { ScreenRegistry::Register(String(u"SubFormGetDividendSub"), MakeDividend); }

}  // namespace ardel::game
