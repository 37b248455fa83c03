/*
 * Forwards preference calls to the shared PreferenceStore, passing the caller's key through GetKey
 * on the way. Reads, writes, HasKey and DeleteKey therefore meet at the same entry, provided the
 * two Config settings GetKey looks at stay unchanged in between. Save and DeleteAll take no key
 * and act on the store as a whole.
 */
#include "framework/io/storage/PlayerPrefs.h"

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/StorageText.h"

namespace ardel::stage::io {

String PlayerPrefs::GetKey(const String& key) {
  if (key.IsNull()) throw ArgumentNullException("key");
  // Tested before MULTIPLE_PACKAGE, so a root folder wins when both are set. No separator is added
  // between folder and key: folder "games/a/" and key "hp" give "games_a_hp".
  if (!Config::ROOT_FOLDER.IsNullOrEmpty()) return text::ReplaceUnit(Config::ROOT_FOLDER, u'/', u'_') + key;
  if (Config::MULTIPLE_PACKAGE) return u"root_" + key;
  return key;
}

void PlayerPrefs::DeleteKey(const String& key) { PreferenceStore::Instance()->DeleteKey(GetKey(key)); }
bool PlayerPrefs::HasKey(const String& key) { return PreferenceStore::Instance()->HasKey(GetKey(key)); }
int32_t PlayerPrefs::GetInt(const String& key) { return PreferenceStore::Instance()->GetInt(GetKey(key)); }
int32_t PlayerPrefs::GetInt(const String& key, int32_t defaultValue) {
  return PreferenceStore::Instance()->GetInt(GetKey(key), defaultValue);
}
float PlayerPrefs::GetFloat(const String& key) { return PreferenceStore::Instance()->GetFloat(GetKey(key)); }
float PlayerPrefs::GetFloat(const String& key, float defaultValue) {
  return PreferenceStore::Instance()->GetFloat(GetKey(key), defaultValue);
}
String PlayerPrefs::GetString(const String& key) { return PreferenceStore::Instance()->GetString(GetKey(key)); }
String PlayerPrefs::GetString(const String& key, const String& defaultValue) {
  return PreferenceStore::Instance()->GetString(GetKey(key), defaultValue);
}
void PlayerPrefs::SetInt(const String& key, int32_t value) { PreferenceStore::Instance()->SetInt(GetKey(key), value); }
void PlayerPrefs::SetFloat(const String& key, float value) {
  PreferenceStore::Instance()->SetFloat(GetKey(key), value);
}
void PlayerPrefs::SetString(const String& key, const String& value) {
  PreferenceStore::Instance()->SetString(GetKey(key), value);
}
void PlayerPrefs::Save() { PreferenceStore::Instance()->Save(); }

void PlayerPrefs::DeleteAll() {
  // Thrown before the store is touched, so a refused call leaves the entries as they were.
  if (Config::MULTIPLE_PACKAGE) throw Exception(String(u"DeleteAll は使えません。"));
  PreferenceStore::Instance()->DeleteAll();
}

}  // namespace ardel::stage::io
