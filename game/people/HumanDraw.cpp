// The drawing of a person: the layered body with its pictures, the carried
// things, vehicles, heads and the status icon.
#include "game/people/HumanDraw.h"

#include <algorithm>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/data/TownData.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/widgets/ResourceManagerExtension.h"
#include "game/people/Mover.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/state/TownRevitalization.h"

namespace ardel::game {

namespace {

using PACK = LayoutResourceServices::PACK;
using stage::ui::Seb;

std::shared_ptr<stage::ui::ResourcePack> HumanPack() { return LayoutResourceServices::Get()->GetPack(PACK::HUMAN); }

// A vehicle is centred on its point.
constexpr int32_t kVehicleAnchor = 17;

// Gives -1 for a null list, a negative index or one past the end, so a table may be shorter than
// the sheet has layers. Index 4 of a 3-entry list gives -1, which DrawLayer takes as the sheet's
// own picture.
int32_t At(const Array<int32_t>& a, int32_t i) { return a.IsNull() || i < 0 || i >= a.Length() ? -1 : a[i]; }

// The two carrying motions, walking and standing. BodyLayers leaves the carry layer out for
// exactly these motions and DrawStuff draws only for them, so both must keep using this one test.
bool IsBring(const MotionData& m) { return m.id_ == MotionData::ID::WALK_BRING || m.id_ == MotionData::ID::WAIT_BRING; }

// One layer of a sheet: its own picture (-1) or the pack's picture `imgId`.
void DrawLayer(stage::ui::Graphics& g, Seb* seb, int32_t x, int32_t y, int32_t frame, int32_t layer, int32_t imgId) {
  if (seb == nullptr) return;
  if (imgId == -1) {
    // With -1 the sheet's own image goes in; the other branch needs the pack loaded and draws
    // nothing without it.
    seb->DrawFrame(g, static_cast<float>(x), static_cast<float>(y), seb->img(), frame, layer);
  } else if (const auto pack = HumanPack()) {
    AppDraw::DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, pack->GetImage(imgId), frame, layer);
  }
}

}  // namespace

int32_t HumanDraw::SheetFrames(int32_t sebId) {
  Seb* seb = AppDraw::SebOf(HumanPack(), sebId);
  return seb == nullptr ? 0 : seb->GetMaxFrame();
}

// At frame 9 of a 4-frame sheet a looping motion shows 9 % 4 = 1 and a held one min(9, 3) = 3. A
// missing or empty sheet gives count 0 and must leave early, or the modulo would divide by zero.
int32_t HumanDraw::MotionFrame(const MotionData& motion, int32_t frame, int32_t count) {
  if (count <= 0) return 0;
  return motion.isRoop_ ? frame % count : std::min(frame, count - 1);
}

// When several revitalizations run at once, list order decides. The pointer is borrowed from the
// running entry, which keeps owning the data.
const TownRevitalizationData* HumanDraw::RunningDress() {
  for (const auto& r : AppData::GetInstance().townRevitalizationList_) {
    if (r != nullptr && r->IsWorking()) return r->data_.get();
  }
  return nullptr;
}

void HumanDraw::Draw(Graphics& g, const Human& h, int32_t x, int32_t y, int32_t tint) {
  if (h.motionData_ == nullptr) return;
  const MotionData& motion = *h.motionData_;
  const int32_t sebId = Mover::GetMotionSebId(motion, h.age_, h.dir_);
  // The frame is fitted to the body's sheet once, and both the body and the carried things get
  // that same value, so hands and goods stay in step.
  const int32_t frame = MotionFrame(motion, h.frame_, SheetFrames(sebId));
  // Seen from behind, the goods are in front of the person and farther from the viewer, so they
  // are drawn first and the body covers them. Facing the viewer, the order is reversed below.
  if (h.isBack()) {
    DrawStuff(g, motion, h.age_, h.dir_, frame, h.productDataList_, h.salary_, x, y, h.hasBabyCar_, h.hasLetter_);
  }
  int32_t bx = x;
  // The pram stays at x while the person pushing it steps back 5 pixels from it: to the right when
  // facing left, to the left otherwise. DrawStuff therefore gets x and the body gets bx.
  if (h.hasBabyCar_ && IsBring(motion)) bx += h.isLeft() ? 5 : -5;
  // Only citizens wear the dress of a running revitalization; people of other types keep their own
  // pictures.
  const TownRevitalizationData* dress = h.type_ == CitizenData::TYPE::CITIZEN ? RunningDress() : nullptr;
  Draw(g, h.id_, h.dir_, motion, h.age_, frame, h.motionProduct_.get(), h.isNotFound_, bx, y, dress,
       h.isNotFound_ ? 0 : tint);
  if (h.isFront()) {
    DrawStuff(g, motion, h.age_, h.dir_, frame, h.productDataList_, h.salary_, x, y, h.hasBabyCar_, h.hasLetter_);
  }
}

// Builds a new list on each call. The per-person drawing uses the overload with `out`, which keeps
// its storage between calls.
std::vector<HumanDraw::Layer> HumanDraw::BodyLayers(int32_t layers, int32_t citizenDataId, const MotionData& motion,
                                                    int32_t age, const ProductData* product, bool notFound,
                                                    const TownRevitalizationData* dress) {
  std::vector<Layer> out;
  BodyLayers(out, layers, citizenDataId, motion, age, product, notFound, dress);
  return out;
}

// Picks the record's picture for the age first, then lets the dress replace it. Head, body and arm
// are chosen separately, so a dress that covers just the body leaves the person's own head and
// arms.
int32_t HumanDraw::PartPicture(const CitizenData* record, int32_t imgPart, int32_t age,
                               const TownRevitalizationData* dress) {
  int32_t own = -1;
  // A baby shows one shared picture for whichever part is asked, even without a record, and the
  // test further down keeps a dress from replacing it.
  if (age == CitizenData::AGE::BABY) {
    own = CitizenData::BABY_IMG_ID;
  } else if (record != nullptr) {
    own = At(age == CitizenData::AGE::CHILD  ? record->childImgId_
             : age == CitizenData::AGE::AGED ? record->agedImgId_
                                             : record->adultImgId_,
             imgPart);
  }
  if (dress != nullptr && age != CitizenData::AGE::BABY) {
    const bool woman = record != nullptr && record->gender_ == CitizenData::GENDER::WOMAN;
    const Array<int32_t>& list =
        imgPart == CitizenData::IMG_ID_PARTS::BODY  ? (woman ? dress->wBodyImgIdList_ : dress->bodyImgIdList_)
        : imgPart == CitizenData::IMG_ID_PARTS::ARM ? (woman ? dress->wArmImgIdList_ : dress->armImgIdList_)
                                                    : (woman ? dress->wHeadImgIdList_ : dress->headImgIdList_);
    // The dress lists are indexed from the first age after baby: age 1 reads entry 0, age 3 entry
    // 2, and the clamp keeps other ages within 0 to 2. An entry of -1, or a list too short, leaves
    // the own picture in place.
    if (const int32_t r = At(list, std::clamp(age - 1, 0, 2)); r != -1) own = r;
  }
  return own;
}

// Anything other than BODY or ARM counts as the head, the same fallback that PartPicture uses for
// its dress lists.
int32_t HumanDraw::UnidentifiedPicture(int32_t imgPart, bool special) {
  return imgPart == CitizenData::IMG_ID_PARTS::BODY
             ? (special ? RESHUMAN_IMG::NOTFOUND_BODY_01 : RESHUMAN_IMG::NOTFOUND_BODY_00)
         : imgPart == CitizenData::IMG_ID_PARTS::ARM
             ? (special ? RESHUMAN_IMG::NOTFOUND_HAND_01 : RESHUMAN_IMG::NOTFOUND_HAND_00)
             : (special ? RESHUMAN_IMG::NOTFOUND_FACE_01 : RESHUMAN_IMG::NOTFOUND_FACE_00);
}

// Each layer's picture is settled in rising precedence: the motion's table for the gender, then
// the shadow or body part assigned to that layer, then the product on the replace layer. A later
// choice overwrites an earlier one.
void HumanDraw::BodyLayers(std::vector<Layer>& out, int32_t layers, int32_t citizenDataId, const MotionData& motion,
                           int32_t age, const ProductData* product, bool notFound,
                           const TownRevitalizationData* dress) {
  out.clear();
  const CitizenData* record = CitizenData::FindData(citizenDataId);
  // Without a record the person is treated as an ordinary man: the man's layer table and the
  // non-special silhouette.
  const int32_t gender = record != nullptr ? record->gender_ : CitizenData::GENDER::MAN;
  const bool special = record != nullptr && record->isSpecial_;
  const bool woman = gender == CitizenData::GENDER::WOMAN;
  for (int32_t layer = 0; layer < layers; ++layer) {
    int32_t img = At(woman ? motion.womanImgIdList_ : motion.manImgIdList_, layer);
    // In a carrying motion this layer belongs to the goods. DrawStuff draws it before or after the
    // body depending on the direction, so it gets no entry here.
    if (IsBring(motion) && layer == motion.replaceLayer_) continue;
    // The parts in SHADOW, BODY, ARM, HEAD order; a later part wins.
    for (int32_t part = MotionData::MOTION_ID::SHADOW; part <= MotionData::MOTION_ID::HEAD; ++part) {
      // motion.layer_ maps a part to its layer, so the search runs over the parts. A layer that no
      // part claims keeps the picture from the motion's own table.
      if (At(motion.layer_, part) != layer) continue;
      if (part == MotionData::MOTION_ID::SHADOW) {
        img = RESHUMAN_IMG::SHADOW;
        continue;
      }
      // Body, arm and head: the record's picture parts HEAD 0, BODY 1, ARM 2.
      const int32_t imgPart = part == MotionData::MOTION_ID::BODY  ? CitizenData::IMG_ID_PARTS::BODY
                              : part == MotionData::MOTION_ID::ARM ? CitizenData::IMG_ID_PARTS::ARM
                                                                   : CitizenData::IMG_ID_PARTS::HEAD;
      img = notFound ? UnidentifiedPicture(imgPart, special) : PartPicture(record, imgPart, age, dress);
    }
    // Reached only for motions other than the carrying ones, such as one that shows a product in
    // use. A product named by the motion itself wins over the one passed in.
    if (layer == motion.replaceLayer_) {
      const ProductData* p =
          motion.replaceProductDataId_ != -1 ? ProductData::FindData(motion.replaceProductDataId_) : product;
      // Products of other types, or none at all, leave the layer's picture as chosen so far.
      if (p != nullptr && (p->type_ == ProductData::TYPE::PET || p->type_ == ProductData::TYPE::FOOD ||
                           p->type_ == ProductData::TYPE::GOODS)) {
        img = p->imgId_;
      }
    }
    // An entry with picture -1 is still listed, because it means drawing the sheet's own picture,
    // not skipping the layer.
    out.push_back({layer, img});
  }
}

void HumanDraw::Draw(Graphics& g, int32_t citizenDataId, int32_t dir, const MotionData& motion, int32_t age,
                     int32_t frame, const ProductData* product, bool notFound, int32_t x, int32_t y,
                     const TownRevitalizationData* dress, int32_t tint) {
  Seb* seb = AppDraw::SebOf(HumanPack(), Mover::GetMotionSebId(motion, age, dir));
  if (seb == nullptr) return;
  // One list for every person drawn (drawing is on the UI thread), so a
  // steady frame draws its people without allocating.
  thread_local std::vector<Layer> layers;
  BodyLayers(layers, seb->GetLayersNum(), citizenDataId, motion, age, product, notFound, dress);
  // The body and arm sheets show their tint planes in the person's top, the
  // head sheets theirs in its hair.
  const bool tinted = !notFound && Res::SetHumanTint(g, tint);
  // Clears the tint plane however the function is left, so the next thing drawn on this Graphics
  // does not take on this person's colours. It runs only if a tint was really set.
  ScopeExit untint{[&g, tinted] {
    if (tinted) g.ClearTintPlane();
  }};
  for (const Layer& l : layers) DrawLayer(g, seb, x, y, frame, l.layer, l.imgId);
}

void HumanDraw::Draw(Graphics& g, int32_t x, int32_t y, int32_t citizenDataId, int32_t age) {
  const MotionData* wait = Data::GetInstance().motionData().Find(MotionData::ID::WAIT);
  // Passes no product, dress or tint, so screens show the person in its own clothes even while a
  // revitalization runs.
  if (wait != nullptr) Draw(g, citizenDataId, 0, *wait, age, 0, nullptr, false, x, y, nullptr);
}

namespace {
// The parts of a figure, each a picture of its own.
constexpr int32_t kFigureParts[] = {CitizenData::IMG_ID_PARTS::HEAD, CitizenData::IMG_ID_PARTS::BODY,
                                    CitizenData::IMG_ID_PARTS::ARM};
}  // namespace

void HumanDraw::ReadyPicture(int32_t imgId) {
  const auto pack = HumanPack();
  // PartPicture may answer -1 for a part without a picture, so negative ids end here and callers
  // need no check of their own.
  if (pack == nullptr || imgId < 0) return;
  if (const auto picture = pack->GetImage(imgId)) picture->CheckUse();
}

void HumanDraw::ReadyFigurePictures(int32_t citizenDataId, int32_t age, const TownRevitalizationData* dress) {
  const CitizenData* record = CitizenData::FindData(citizenDataId);
  // Asks PartPicture, as BodyLayers does, so the pictures prepared are the ones later drawn. The
  // age and dress must match those of the drawing, or other pictures get loaded.
  for (const int32_t part : kFigureParts) ReadyPicture(PartPicture(record, part, age, dress));
}

void HumanDraw::ReadyCarriedPictures() {
  const auto pack = HumanPack();
  // The coins and the four pram sheets. The pram has one sheet per direction, 0 to 3, following
  // MT_BABYCAR_FRONT, as DrawStuff picks them.
  for (const int32_t sebId :
       {static_cast<int32_t>(RESHUMAN_SEB::MONEY), static_cast<int32_t>(RESHUMAN_SEB::MT_BABYCAR_FRONT),
        RESHUMAN_SEB::MT_BABYCAR_FRONT + 1, RESHUMAN_SEB::MT_BABYCAR_FRONT + 2, RESHUMAN_SEB::MT_BABYCAR_FRONT + 3}) {
    Seb* seb = AppDraw::SebOf(pack, sebId);
    if (seb == nullptr) continue;
    // Looks at frame 0 even when the sheet reports no frames, since DrawStuff draws the pram and
    // the coins at frame 0 in that case.
    for (int32_t frame = 0; frame < std::max(1, seb->GetMaxFrame()); ++frame) {
      for (const int32_t* sprite : seb->GetSpritesLocal(frame)) {
        if (sprite == nullptr) continue;
        // Each sprite names its own texture, so the pictures are found by walking the sprites of
        // the sheet instead of from a fixed list of ids.
        if (const auto picture = seb->GetImage(seb->img(), sprite[Seb::SP_TEX_ID])) picture->CheckUse();
      }
    }
  }
}

void HumanDraw::ReadyUnidentifiedPictures(bool special) {
  for (const int32_t part : kFigureParts) ReadyPicture(UnidentifiedPicture(part, special));
}

void HumanDraw::DrawStuff(Graphics& g, const MotionData& motion, int32_t age, int32_t dir, int32_t frame,
                          const ArenaList<std::shared_ptr<ProductData>>& products, int32_t salary, int32_t x, int32_t y,
                          bool hasBabyCar, bool hasLetter) {
  // Nothing is drawn outside the carrying motions or when the motion has no carry layer, and that
  // includes the pram and the salary.
  if (!IsBring(motion) || motion.replaceLayer_ == -1) return;
  const auto pack = HumanPack();
  Seb* seb = AppDraw::SebOf(pack, Mover::GetMotionSebId(motion, age, dir));
  // The pram does not end the method: salary, letter or products can be drawn as well. Of those
  // three only the first that applies is shown, in that order.
  if (hasBabyCar) {
    Seb* pram = AppDraw::SebOf(pack, RESHUMAN_SEB::MT_BABYCAR_FRONT + std::clamp(dir, 0, 3));
    DrawLayer(g, pram, x, y, 0, -1, -1);
  }
  if (salary > 0) {
    Seb* money = AppDraw::SebOf(pack, RESHUMAN_SEB::MONEY);
    const int32_t count = money == nullptr ? 0 : money->GetMaxFrame();
    const bool left = dir == Creature::DIR_FRONT_LEFT || dir == Creature::DIR_BACK_LEFT;
    // The coins sit 7 pixels to the side the person faces and 10 above its point. The frame was
    // fitted to the body's sheet, so it is wrapped again to the length of the coin sheet.
    DrawLayer(g, money, left ? x - 7 : x + 7, y - 10, count <= 0 ? 0 : frame % count, 0, -1);
    return;
  }
  if (hasLetter) {
    // The letter and the products use the body's own sheet at the same frame, replacing only the
    // picture of the carry layer, so they move with the hands.
    DrawLayer(g, seb, x, y, frame, motion.replaceLayer_, RESHUMAN_IMG::ITEM_24);
    return;
  }
  for (size_t i = 0; i < products.size(); ++i) {
    const ProductData* p = products[i].get();
    if (p == nullptr) continue;
    int32_t img = RESHUMAN_IMG::ITEM_POST_2;
    if (products.size() == 1) img = p->type_ == ProductData::TYPE::PET ? RESHUMAN_IMG::ITEM_32 : p->imgId_;
    // Products stack upwards by 6 pixels: three of them are drawn at y, y - 6 and y - 12.
    DrawLayer(g, seb, x, y - 6 * static_cast<int32_t>(i), frame, motion.replaceLayer_, img);
  }
}

void HumanDraw::DrawVehicle(Graphics& g, int32_t x, int32_t y, const ProductData& product, int32_t citizenDataId,
                            int32_t age, int32_t dir, int32_t frame, float scale) {
  const auto pack = HumanPack();
  // The second sheet is preferred and the first is used when there is none. The sheets of the
  // directions follow one another, so direction 2 uses base + 2.
  const int32_t base = product.sebId2_ != -1 ? product.sebId2_ : product.sebId1_;
  Seb* seb = AppDraw::SebOf(pack, base + dir);
  if (seb == nullptr || pack == nullptr) return;
  const int32_t count = seb->GetMaxFrame();
  const int32_t f = count <= 0 ? 0 : frame % count;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const int32_t sebId = base + dir;
  RuDoviRediro::ResourceManagerExtension::DrawSebImg(*pack, g, fx, fy, sebId, f, product.imgId_, 0, scale,
                                                     kVehicleAnchor);
  const VehicleData* vehicle = Data::GetInstance().vehicleData().Find(product.dataId_);
  const CitizenData* rider = CitizenData::FindData(citizenDataId);
  // Only vehicles marked as showing a head get the second pass. It uses the same sheet, frame,
  // scale and anchor as the vehicle, so the rider's head stays in place on it.
  if (vehicle != nullptr && vehicle->hasHead_ && rider != nullptr) {
    RuDoviRediro::ResourceManagerExtension::DrawSebImg(
        *pack, g, fx, fy, sebId, f, rider->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, age), 1, scale, kVehicleAnchor);
  }
}

void HumanDraw::DrawHead(Graphics& g, int32_t x, int32_t y, int32_t citizenDataId, int32_t age, int32_t tint) {
  if (const CitizenData* r = CitizenData::FindData(citizenDataId)) {
    DrawHeadImage(g, x, y, r->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, age), tint);
  }
}

void HumanDraw::DrawHeadImage(Graphics& g, int32_t x, int32_t y, int32_t headImgId, int32_t tint) {
  const bool tinted = Res::SetHumanTint(g, tint);
  // As with the whole body, the tint must not outlast this head.
  ScopeExit untint{[&g, tinted] {
    if (tinted) g.ClearTintPlane();
  }};
  DrawLayer(g, AppDraw::SebOf(HumanPack(), RESHUMAN_SEB::ICON_HEAD), x, y, 0, 0, headImgId);
}

void HumanDraw::DrawMotion(Graphics& g, const MotionData& motion, int32_t gender, int32_t dir, int32_t x, int32_t y,
                           int32_t frame, int32_t layer, int32_t age) {
  Seb* seb = AppDraw::SebOf(HumanPack(), Mover::GetMotionSebId(motion, age, dir));
  if (seb == nullptr) return;
  for (int32_t l = 0; l < seb->GetLayersNum(); ++l) {
    // A layer of -1 draws all layers; any other value draws just that one. The pictures come
    // straight from the motion's table, with no record, dress or product applied.
    if (layer != -1 && l != layer) continue;
    const auto& list = gender == CitizenData::GENDER::WOMAN ? motion.womanImgIdList_ : motion.manImgIdList_;
    DrawLayer(g, seb, x, y, frame, l, At(list, l));
  }
}

void HumanDraw::DrawIcon(Graphics& g, const Human& h, int32_t offX, int32_t offY) {
  if (h.icon_ == Human::ICON::NONE) return;
  const auto pack = LayoutResourceServices::Get()->GetPack(PACK::GAME);
  if (Seb* seb = AppDraw::SebOf(pack, Res::RESGAME_SEB::ICON)) {
    // The icon value is itself the frame of the icon sheet. The offset turns the person's map
    // position into a screen position, and the icon is then moved 11 pixels left and 51 up.
    seb->DrawFrame(g, static_cast<float>(offX + h.crntX_ - 11), static_cast<float>(offY + h.crntY_ - 51), seb->img(),
                   h.icon_, -1);
  }
}

}  // namespace ardel::game
