// Opening the review request window.
#include "framework/form/screens/ReviewFormServices.h"

#include <memory>

#include "framework/form/FormManagerBase.h"
#include "framework/form/screens/ReviewForm.h"
#include "framework/form/surface/SurfaceManagerBase.h"

namespace ardel::stage::form {

// Takes the size from the first surface as it is at this moment. With no surface manager, an empty
// list or a null first entry, both values stay 0 and the form is built and pushed all the same.
void ReviewFormServices::PushReviewScreen(bool fadeIn) {
  int32_t w = 0, h = 0;
  if (auto surfaces = surface::SurfaceManagerBase::GetInstance()) {
    const auto& list = surfaces->GetSurfaceList();
    if (!list.empty() && list.front()) w = list.front()->GetGameWidth(), h = list.front()->GetGameHeight();
  }
  auto form = std::make_shared<ReviewForm>(w, h, LibraryFormBase::ID_DLGCMD);
  if (fadeIn) form->StartFade();
  FormManagerBase::GetInstance()->Push(form);
}

}  // namespace ardel::stage::form
