// The layout of SubFormDialogOK.
#include "game/forms/common/DialogLayoutRows.h"
#include "game/forms/common/SubFormDialog.h"

namespace ardel::game::layout {

namespace {
constexpr auto kDialogOkRows = DialogRows(true);
}  // namespace

const Layout kSubFormDialogOK{u"SubFormDialogOK", kDialogOkRows.data(), kDialogOkRows.size(), nullptr, 0, 1, 240, 166};

}  // namespace ardel::game::layout
