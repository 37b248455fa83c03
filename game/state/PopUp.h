// Pop-up notices over the town: a queue of short notices of which the first
// three slide out below the top bar, stay for a while and slide back while
// fading. The queue is game state, saved with the game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/EventTables.h"
#include "game/state/BaseGame.h"

namespace ardel::stage::ui {
class Graphics;
}  // namespace ardel::stage::ui

namespace ardel::game {

#define ARDEL_POP_UP_SAVED_FIELDS(X)                                   \
  X(public, std::shared_ptr<PopUpData>, data_, nullptr)                \
  X(public, Array<std::shared_ptr<CitizenData>>, citizenDataList_, {}) \
  X(public, Array<int32_t>, citizenAgeList_, {})                       \
  X(public, bool, isHideCitizen_, false)                               \
  X(public, bool, viewLockIcon_, false)                                \
  X(public, std::shared_ptr<HobbyData>, hobbyData_, nullptr)           \
  X(public, int32_t, x_, 0)                                            \
  X(public, int32_t, y_, 0)                                            \
  X(public, int32_t, startY_, 0)                                       \
  X(public, int32_t, wait_, 0)                                         \
  X(public, String, arg_, {})                                          \
  X(public, bool, delete_, false)                                      \
  X(public, int32_t, render_, 0)

class PopUp : public BaseGame {
  ARDEL_FIELDS(PopUp, ARDEL_POP_UP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PopUp)

  static constexpr int32_t SHOW_NUM = 3;
  static constexpr int32_t ADD_Y_SPEED = 4;
  static constexpr int32_t WAIT = 90;
  // The sound as a notice has slid 12 pixels out.
  static constexpr int32_t SE_Y = 12;

  // A resident a notice shows: its record, age stage and hobby.
  struct CitizenRef {
    std::shared_ptr<CitizenData> data;
    int32_t age = 0;
    std::shared_ptr<HobbyData> hobby;
  };

  // Queues a notice of record popUpDataId behind the others.
  static void Add(int32_t popUpDataId, const String& arg, const std::vector<CitizenRef>& citizenList,
                  bool isHideCitizen, bool viewLockIcon);
  void Init(std::shared_ptr<PopUpData> data, int32_t startY, const String& arg,
            const std::vector<CitizenRef>& citizenList, bool isHideCitizen, bool viewLockIcon);
  // The animation step of the first three notices (once per displayed frame).
  static void UpdatePopUp();
  // The frame's size (the pop-up sprite's of the game pack).
  static int32_t GetWidth();
  static int32_t GetHeight();
  // The queue: the third, second and first notices (where they exist), so
  // the first is drawn last; (x, y) is where a notice that has not slid out
  // stands, behind the top bar. The words of a notice beside `cover` (the
  // top bar's found-items button over the notices' right end, while it
  // shows) end left of it.
  struct Cover {
    int32_t left = 0, top = 0, bottom = 0;  // its left edge, and its rows [top, bottom)
  };
  static void DrawPopUp(stage::ui::Graphics& g, int32_t x, int32_t y, const std::optional<Cover>& cover = {});
  // One notice: its frame slid out by y_ below the notices ahead of it,
  // faded by render_, with the heads, icons and text of its kind. Its words
  // stand on one line, made smaller to fit their box while a player still
  // reads them at a glance; longer words wrap over the notice's lines, made
  // smaller only where those do not hold them.
  void Draw(stage::ui::Graphics& g, int32_t x, int32_t y, const std::optional<Cover>& cover = {}) const;

 private:
  // Not saved: notices gone from the queue, made over into the next ones.
  static std::vector<std::shared_ptr<PopUp>>& SparePopUps();
  static constexpr size_t SPARE_MAX = 4;
};

}  // namespace ardel::game
