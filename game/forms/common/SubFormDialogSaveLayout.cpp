// The layout of SubFormDialogSave.
#include "game/forms/common/DialogLayoutRows.h"
#include "game/forms/common/SubFormDialog.h"

namespace ardel::game::layout {

namespace {
// The layout below points into this array instead of copying it, so the rows must keep static
// storage, as namespace scope gives them.
constexpr auto kDialogSaveRows = DialogRows(true);
}  // namespace

const Layout kSubFormDialogSave{
    u"SubFormDialogSave", kDialogSaveRows.data(), kDialogSaveRows.size(), nullptr, 0, 1, 240, 166};

}  // namespace ardel::game::layout
