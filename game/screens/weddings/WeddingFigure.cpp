// The wedding screens' figures of a resident.
#include "game/screens/weddings/WeddingFigure.h"

#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/MotionTables.h"
#include "game/forms/layout/Res.h"
#include "game/map/ChipModel.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {
using H = Res::RESHUMAN_IMG;
}  // namespace

WeddingFigure WeddingFigure::Everyday(const Citizen& c) {
  WeddingFigure f;
  f.name = Resident::GetName(c);
  f.sebId = MotionData::GetData(MotionData::ID::WAIT).GetSebId(c.age_);
  // Without data the three picture ids stay -1.
  if (c.data_) c.data_->GetFigureImgIds(c.age_, f.headImgId, f.bodyImgId, f.armImgId);
  f.topTint = CitizenData::FigureTint(c.id_, c.age_);
  return f;
}

WeddingFigure WeddingFigure::Dressed(const Citizen& c) {
  // Starting from the everyday figure keeps the name, motion and head; just the arm, body and tint
  // are replaced below.
  WeddingFigure f = Everyday(c);
  // Anyone not known to be a man, a resident without data included, gets the W pictures.
  const bool man = c.data_ && c.data_->IsGender(CitizenData::GENDER::MAN);
  f.armImgId = man ? H::WEDDING_M_HAND_00 : H::WEDDING_W_HAND_00;
  f.bodyImgId = man ? H::WEDDING_M_BODY_00 : H::WEDDING_W_BODY_00;
  // The top's part is 0, so the colour of the everyday top is not carried onto the wedding
  // clothes.
  f.topTint = Res::HumanTint::Of(0, CitizenData::HairTint(c.id_, c.age_));
  return f;
}

WeddingHallPicture WeddingHallPicture::Of(const ChipModelData* model) {
  if (!model) return {};
  return {model->GetPrevSebId(), model->GetImageId()};
}

WeddingHallPicture WeddingHallPicture::AnyHall() {
  // The first match in list order wins; empty entries and models without data are passed over, and
  // no match gives ids of -1.
  for (const auto& m : AppData::GetInstance().chipModelList_)
    if (m && m->data_ && m->data_->IsModelCategory(ChipModelData::CATEGORY::WEDDING_HALL)) return Of(m->data_.get());
  return {};
}

}  // namespace ardel::game
