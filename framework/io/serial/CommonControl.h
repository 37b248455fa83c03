// The application's common control: it hands out consecutive ids for the
// framework's common events, receives events with a value and named
// parameters, and turns objects into ids and back (the shell hands it out;
// the typed stream forms use it). The framework's control knows no objects
// (ToId answers -1 and FromId none, the zero value of T) and does nothing
// with events.
#pragma once

#include <cstdint>
#include <map>

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/io/serial/Id.h"

namespace ardel::stage::ui {

class CommonControl {
 public:
  using ParamMap = std::map<std::u16string, java::util::Object>;

  virtual ~CommonControl() = default;

  // The class that declares the common ids.
  static const IdType& Type();
  // A new id with the next value, declared by CommonControl.
  static Id RegistId();

  static inline int32_t makeId_ = 0;
  static inline const Id EVT_HIDDEN = RegistId();
  static inline const Id EVT_SLEEP = RegistId();
  static inline const Id EVT_BROWSER = RegistId();
  static inline const Id EVT_EXIT = RegistId();
  static inline const Id EVT_RESUME = RegistId();

  // Delivers an event to the running application's common control. Each
  // key that is not absent adds its value; a repeated key raises
  // ArgumentException.
  static void DoEvent(const Id& evtId, int32_t value, const String& key1, const java::util::Object& value1,
                      const String& key2, const java::util::Object& value2, const String& key3,
                      const java::util::Object& value3);
  static void DoEvent(const Id& evtId, int32_t value, const ParamMap& param);

  virtual void OnEvent(const Id& evtId, int32_t value, const ParamMap& param) { (void)evtId, (void)value, (void)param; }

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
