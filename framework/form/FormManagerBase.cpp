// The form manager singleton, installed as the lower areas' form manager
// services.
#include "framework/form/FormManagerBase.h"

namespace ardel::stage::form {

std::shared_ptr<FormManagerBase> FormManagerBase::GetInstance() {
  if (auto m = std::dynamic_pointer_cast<FormManagerBase>(Service<FormManagerServices>::Get())) return m;
  static const std::shared_ptr<FormManagerBase> none = std::make_shared<FormManagerBase>();
  return none;
}

void FormManagerBase::Install(std::shared_ptr<FormManagerBase> manager) {
  Service<FormManagerServices>::Install(std::move(manager));
}

}  // namespace ardel::stage::form
