// The common event ids and the delivery of events to the application.
#include "framework/io/serial/CommonControl.h"

#include "framework/base/Exceptions.h"
#include "framework/io/services/ApplicationServices.h"

namespace ardel::stage::ui {

// The static inside the function is built on the first call, so the type is ready when RegistId
// needs it while the EVT_ constants are still being initialised.
const IdType& CommonControl::Type() {
  static const IdType type(u"ardel.stage.ui.CommonControl", [] {
    return IdType::FieldList{{u"EVT_HIDDEN", &EVT_HIDDEN},
                             {u"EVT_SLEEP", &EVT_SLEEP},
                             {u"EVT_BROWSER", &EVT_BROWSER},
                             {u"EVT_EXIT", &EVT_EXIT},
                             {u"EVT_RESUME", &EVT_RESUME}};
  });
  return type;
}

Id CommonControl::RegistId() {
  // Counting up before use makes 1 the first value: EVT_HIDDEN is 1 and EVT_RESUME 5, so
  // reordering the constants in the header renumbers them.
  makeId_ += 1;
  return Id(makeId_, &Type());
}

void CommonControl::DoEvent(const Id& evtId, int32_t value, const String& key1, const java::util::Object& value1,
                            const String& key2, const java::util::Object& value2, const String& key3,
                            const java::util::Object& value3) {
  ParamMap param;
  const std::pair<const String*, const java::util::Object*> entries[] = {
      {&key1, &value1}, {&key2, &value2}, {&key3, &value3}};
  for (const auto& [key, v] : entries) {
    if (key->IsNull()) continue;
    // emplace keeps the first value of a repeated key and reports false; the throw comes before
    // delivery, so no event goes out with part of its parameters.
    if (!param.emplace(key->str(), *v).second) throw ArgumentException(String(u"an event parameter twice: ") + *key);
  }
  DoEvent(evtId, value, param);
}

void CommonControl::DoEvent(const Id& evtId, int32_t value, const ParamMap& param) {
  ApplicationCalls::GetCommonControl().OnEvent(evtId, value, param);
}

}  // namespace ardel::stage::ui
