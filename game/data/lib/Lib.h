// The game's helper library: one face, Lib, over the families kept in files
// of their own (arrays and stream forms, numbers, geometry, drawing
// shortcuts, texts and diagnostics, the blocked-word filter and the
// frame-skip meter, building previews and count-up labels), and the random
// picks of the shared generator (LibRandom, beside the master data). Every
// member is static; Lib::X reaches each family's X.
#pragma once

#include "game/data/LibRandom.h"
#include "game/data/lib/LibArrays.h"
#include "game/data/lib/LibDraw.h"
#include "game/data/lib/LibFilter.h"
#include "game/data/lib/LibGeometry.h"
#include "game/data/lib/LibNumbers.h"
#include "game/data/lib/LibPreview.h"
#include "game/data/lib/LibText.h"

namespace ardel::RuDoviRediro {

class Lib : public LibArrays,
            public LibNumbers,
            public LibGeometry,
            public LibText,
            public LibFilter,
            public LibDraw,
            public LibPreview,
            public game::LibRandom {
 public:
  Lib() = delete;
};

}  // namespace ardel::RuDoviRediro
