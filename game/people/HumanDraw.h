// How a person is drawn: the layered sprite of its motion with the pictures
// of its record, gender, age, a dressing revitalization or the unidentified
// silhouettes; the things it carries (pram, salary, letter, products), its
// vehicle, its head and its status icon. Screens use the same operations to
// show residents.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/forms/layout/Res.h"
#include "game/map/services/Creature.h"

namespace ardel::stage::ui {
class Graphics;
}  // namespace ardel::stage::ui

namespace ardel::game {

class CitizenData;
class MotionData;
class ProductData;
class TownRevitalizationData;

class HumanDraw {
 public:
  using Graphics = stage::ui::Graphics;
  HumanDraw() = delete;

  // Sheets and pictures of the person pack the drawing names.
  using RESHUMAN_SEB = Res::RESHUMAN_SEB;
  using RESHUMAN_IMG = Res::RESHUMAN_IMG;

  // One layer of a person's figure: the sheet's layer and its picture (-1:
  // the sheet's own).
  struct Layer {
    int32_t layer;
    int32_t imgId;
  };

  // The person with its current motion, frame, carried things and dress,
  // in its own top and hair (`tint`, CitizenData::FigureTint; 0 the kind's
  // own).
  static void Draw(Graphics& g, const Human& h, int32_t x, int32_t y, int32_t tint = 0);
  // The layered body, in the top and hair `tint` (0: the pictures' own).
  static void Draw(Graphics& g, int32_t citizenDataId, int32_t dir, const MotionData& motion, int32_t age,
                   int32_t frame, const ProductData* product, bool notFound, int32_t x, int32_t y,
                   const TownRevitalizationData* dress, int32_t tint = 0);
  // A person of the record and age standing (facing front, frame 0).
  static void Draw(Graphics& g, int32_t x, int32_t y, int32_t citizenDataId, int32_t age);
  // The layers the body draws of a sheet of `layers` layers, in layer
  // order (what Draw puts on each).
  static std::vector<Layer> BodyLayers(int32_t layers, int32_t citizenDataId, const MotionData& motion, int32_t age,
                                       const ProductData* product, bool notFound, const TownRevitalizationData* dress);
  // The same layers written into `out` (emptied first), reusing its storage.
  static void BodyLayers(std::vector<Layer>& out, int32_t layers, int32_t citizenDataId, const MotionData& motion,
                         int32_t age, const ProductData* product, bool notFound, const TownRevitalizationData* dress);
  // The picture a part of the figure (CitizenData::IMG_ID_PARTS) of the
  // record (none) shows at the age: the record's own or the baby's, or the
  // dress's where it has one for the part (-1: none).
  static int32_t PartPicture(const CitizenData* record, int32_t imgPart, int32_t age,
                             const TownRevitalizationData* dress);
  // The picture of a part of the unidentified silhouette, of the special
  // people or not.
  static int32_t UnidentifiedPicture(int32_t imgPart, bool special);
  // Reads and decodes the head, body and arm pictures of the record's figure
  // at the age in the dress (none), so that the first person of that kind
  // drawn reads no pack and decodes nothing. A picture already there is
  // left as it is; failures are logged, never raised.
  static void ReadyFigurePictures(int32_t citizenDataId, int32_t age, const TownRevitalizationData* dress);
  // The same for the unidentified silhouette, of the special people or not.
  static void ReadyUnidentifiedPictures(bool special);
  // Reads and decodes the pictures of what walkers carry beside their
  // goods (the salary's coins, the pram), so that the first walker to carry
  // one reads nothing from the pack.
  static void ReadyCarriedPictures();
  static void DrawStuff(Graphics& g, const MotionData& motion, int32_t age, int32_t dir, int32_t frame,
                        const ArenaList<std::shared_ptr<ProductData>>& products, int32_t salary, int32_t x, int32_t y,
                        bool hasBabyCar, bool hasLetter);
  static void DrawVehicle(Graphics& g, int32_t x, int32_t y, const ProductData& product, int32_t citizenDataId,
                          int32_t age, int32_t dir, int32_t frame, float scale);
  static void DrawHead(Graphics& g, int32_t x, int32_t y, int32_t citizenDataId, int32_t age, int32_t tint = 0);
  static void DrawHeadImage(Graphics& g, int32_t x, int32_t y, int32_t headImgId, int32_t tint = 0);
  static void DrawMotion(Graphics& g, const MotionData& motion, int32_t gender, int32_t dir, int32_t x, int32_t y,
                         int32_t frame, int32_t layer, int32_t age);
  // The status icon over the person.
  static void DrawIcon(Graphics& g, const Human& h, int32_t offX, int32_t offY);

  // The frame of a motion's animation of `count` frames: looping, or held
  // at the last frame.
  static int32_t MotionFrame(const MotionData& motion, int32_t frame, int32_t count);
  // The frame count of a sheet of the person pack (0 without one).
  static int32_t SheetFrames(int32_t sebId);
  // The first running revitalization's dress (none).
  static const TownRevitalizationData* RunningDress();

 private:
  // Reads and decodes the person pack's picture (none for -1).
  static void ReadyPicture(int32_t imgId);
};

}  // namespace ardel::game
