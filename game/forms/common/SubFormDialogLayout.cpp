// The layout of SubFormDialog.
#include "game/forms/common/DialogLayoutRows.h"
#include "game/forms/common/SubFormDialog.h"

namespace ardel::game::layout {

namespace {
constexpr auto kRows = DialogRows(false);
}  // namespace

const Layout kSubFormDialog{u"SubFormDialog", kRows.data(), kRows.size(), nullptr, 0, 1, 240, 166};

}  // namespace ardel::game::layout
