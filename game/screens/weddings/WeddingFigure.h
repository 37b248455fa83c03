// A resident as the wedding screens draw it: its name, the waiting motion
// of its age and the pictures on the motion's body, arm and head layers,
// either its everyday look or the wedding clothes of its gender.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::game {

class Citizen;
class ChipModelData;

struct WeddingFigure {
  String name;
  int32_t sebId = -1, headImgId = -1, armImgId = -1, bodyImgId = -1;
  // Its own top in its everyday clothes and its own hair
  // (CitizenData::FigureTint; dressed, its hair only).
  int32_t topTint = 0;

  // The resident in its own clothes.
  static WeddingFigure Everyday(const Citizen& c);
  // The resident's own head over the wedding clothes of its gender.
  static WeddingFigure Dressed(const Citizen& c);
};

// The wedding hall's own picture as the wedding screens draw it: the
// first layer of its type's sprite with its picture of the season.
struct WeddingHallPicture {
  int32_t sebId = -1, imgId = -1;

  static WeddingHallPicture Of(const ChipModelData* model);
  // The first wedding-hall type of the town's building types.
  static WeddingHallPicture AnyHall();
};

}  // namespace ardel::game
