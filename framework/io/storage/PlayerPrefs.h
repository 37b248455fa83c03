// The host preference store (PreferenceStore) with every key mapped for the
// configured root folder, so that each hosted game keeps its own entries:
// with a non-empty ROOT_FOLDER the key gets that folder in front, each "/"
// written "_"; otherwise, with MULTIPLE_PACKAGE set, "root_"; otherwise the
// key stands as it is.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::stage::io {

class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  static String GetKey(const String& key);

  static void DeleteKey(const String& key);
  static bool HasKey(const String& key);
  static int32_t GetInt(const String& key);
  static int32_t GetInt(const String& key, int32_t defaultValue);
  static float GetFloat(const String& key);
  static float GetFloat(const String& key, float defaultValue);
  static String GetString(const String& key);
  static String GetString(const String& key, const String& defaultValue);
  static void SetInt(const String& key, int32_t value);
  static void SetFloat(const String& key, float value);
  static void SetString(const String& key, const String& value);
  // Writes the store to disk.
  static void Save();
  // Always false: the entries are not files of the storage layer.
  static bool IsFileSystem() { return false; }
  // Clears the whole store; with MULTIPLE_PACKAGE set, where the store holds
  // other games' entries too, it fails with "DeleteAll は使えません。".
  static void DeleteAll();
};

}  // namespace ardel::stage::io
