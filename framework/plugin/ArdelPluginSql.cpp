// The local SQL store: the rows go to the plugin's class as packed records
// and come back as a select reply.
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

namespace {

// The store is reached on every build with a bridge outside the editor (the
// build's type is not asked).
bool Store() { return !Config::STAGE_EDITOR && PluginBase::HasBridge(); }

}  // namespace

void ArdelPlugin::InsertSQL(const String& table, const SqlRow& records) {
  if (!Store()) return;
  // Packing happens on the caller's thread, so the UI task has only the bridge call to make.
  const ByteArray packed = PackRecords(records);
  PluginBase::OnUi([&] {
    // Store() asks for a bridge and not for Device(), which would have bound the classes, so each
    // SQL task has to bind them itself if that has not happened yet.
    if (!utility_) Bind();
    PluginBase::Bridge()->CallStatic(utility_, u"InsertSQL", {JavaValue(table), JavaValue(packed)});
  });
}

void ArdelPlugin::UpdateSQL(const String& table, const SqlRow& records, const String& where,
                            const Array<String>& whereArgs) {
  if (!Store()) return;
  const ByteArray packed = PackRecords(records);
  PluginBase::OnUi([&] {
    if (!utility_) Bind();
    PluginBase::Bridge()->CallStatic(utility_, u"UpdateSQL",
                                     {JavaValue(table), JavaValue(packed), JavaValue(where), JavaValue(whereArgs)});
  });
}

// The condition and its values travel separately; the values are not worked into the condition's
// text here.
void ArdelPlugin::DeleteSQL(const String& table, const String& where, const Array<String>& whereArgs) {
  if (!Store()) return;
  PluginBase::OnUi([&] {
    if (!utility_) Bind();
    PluginBase::Bridge()->CallStatic(utility_, u"DeleteSQL",
                                     {JavaValue(table), JavaValue(where), JavaValue(whereArgs)});
  });
}

bool ArdelPlugin::ExistsSQL(const String& table, const String& where) {
  String column;
  if (!where.IsNull()) {
    const size_t at = where.OrEmpty().find(u'=');
    // This test comes before Store(), so a condition without '=' throws on builds without a store
    // too. A null condition is allowed and leaves the column unset.
    if (at == std::u16string::npos) throw ArgumentException(u"the condition names no column: " + where);
    // Everything before the first '=' is the column, with nothing trimmed: "id=5" gives "id", but
    // "id = 5" gives "id" with a trailing space.
    column = String(where.OrEmpty().substr(0, at));
  }
  if (!Store()) return false;
  const ByteArray reply = PluginBase::OnUi([&] {
    if (!utility_) Bind();
    return PluginBase::Bridge()
        ->CallStatic(utility_, u"SelectSQL", {JavaValue(table), JavaValue(column), JavaValue(where)})
        .As<ByteArray>();
  });
  // Any reply other than null counts as a match; its contents are not unpacked.
  return !reply.IsNull();
}

std::optional<std::vector<SqlRow>> ArdelPlugin::SelectSQL(const String& table, const String& get, const String& where) {
  if (!Store()) return std::nullopt;
  const ByteArray reply = PluginBase::OnUi([&] {
    if (!utility_) Bind();
    return PluginBase::Bridge()
        ->CallStatic(utility_, u"SelectSQL", {JavaValue(table), JavaValue(get), JavaValue(where)})
        .As<ByteArray>();
  });
  // No store and a null reply both come back as nullopt, so a caller cannot tell them apart. Other
  // replies are unpacked on the calling thread.
  if (reply.IsNull()) return std::nullopt;
  return SqlRecords::UnpackReply(reply);
}

}  // namespace ardel::stage::native
