// The pictures and sprite sets the table-driven screens name by pack and
// id, as the screens' descriptions write them (RESWINDOW_IMG.NINE_SLICE_20:
// picture 33 of the window pack). The engine accepts any id; what a pack
// holds is the game data's. Until the game data installs its own, the
// window pack's pictures are the common screens' window pictures, the
// form-editor pack's those of the game data, and every other pack is empty.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameDataServices.h"

namespace ardel::game {

class LayoutResourceServices {
 public:
  using ImageRef = std::shared_ptr<stage::ui::Image>;
  using PackRef = std::shared_ptr<stage::ui::ResourcePack>;

  // The resource managers of the application data, by kind.
  enum class PACK : int8_t {
    DEFAULT = -1,  // the element's older naming (window pictures, sprite sets)
    WINDOW = 0,    // resWindow: window parts
    EVENT,         // resEvent: event pictures
    GAME,          // resGame: game pictures and sprites
    HUMAN,         // resHuman: people
    EFFECT,        // resEffect: effects
    CHIPS,         // resChips: building models
    NUM,           // resNum: digits
    COM,           // resCom: common pictures and sprites
    FORM_EDITOR,   // the form editor's pictures
    LOAD,          // resLoad: the boot screen's pictures
    TITLE,         // resTitle: the title screen's pictures
    GAUGE,         // resGauge: gauges
  };

  virtual ~LayoutResourceServices() = default;
  // Picture `id` of `pack` (none when the pack or the picture is missing).
  virtual ImageRef GetImage(PACK pack, int32_t id) {
    ARDEL_DEFAULT_SERVED();
    if (pack == PACK::WINDOW) return CommonScreenServices::Get()->GetWindowImage(id);
    if (pack == PACK::FORM_EDITOR) return GameDataServices::Get()->GetFormEditorImage(id);
    return nullptr;
  }
  // The pack itself, for its sprite animations and number sprites.
  virtual PackRef GetPack(PACK pack) {
    ARDEL_DEFAULT_SERVED();
    return (void)pack, nullptr;
  }
  // Frames of sprite animation `sebId` of `pack` (0 when not loaded).
  virtual int32_t SpriteFrameCount(PACK pack, int32_t sebId) {
    ARDEL_DEFAULT_SERVED();
    return (void)pack, (void)sebId, 0;
  }

  static std::shared_ptr<LayoutResourceServices> Get() { return Service<LayoutResourceServices>::Get(); }
};

}  // namespace ardel::game
