// The application's common control, which turns objects into ids and back
// (the shell hands it out; the typed stream forms use it).
// The framework's control knows no objects: ToId answers -1 and FromId none
// (the zero value of T).
#pragma once

#include <cstdint>

namespace ardel::stage::ui {

class CommonControl {
 public:
  template <class T>
  int32_t ToId(const T& obj) const {
    (void)obj;
    return -1;
  }
  template <class T>
  T FromId(int32_t id) const {
    (void)id;
    return T{};
  }
};

}  // namespace ardel::stage::ui
