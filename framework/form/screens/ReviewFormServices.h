// The review prompt's screen: builds the review request window at the first
// surface's game size and pushes it on the form stack.
#pragma once

#include "framework/app/services/ReviewScreenServices.h"

namespace ardel::stage::form {

class ReviewFormServices : public ui::ReviewScreenServices {
 public:
  void PushReviewScreen(bool fadeIn) override;
};

}  // namespace ardel::stage::form
