// Snapshots of fields, to put changed fields back later: the instance fields
// of an object, the static fields of a class, or the static fields of every
// class of the game's module. The fields are those the class registry lists
// (public or not), less read-only and constant ones. A snapshot keeps fields
// of the 24 listed types (TypeDesc::IsListed) and fields of other types that
// hold null at that moment; others are left out. Restoring puts back each
// field whose value differs from its snapshot and logs what it changed.
//
// Objects with a snapshot are kept alive by it. The snapshots are guarded by
// a lock, but taking and restoring touch the fields themselves, which belong
// to the caller's thread.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "framework/base/String.h"
#include "framework/io/reflect/ClassRegistry.h"

namespace ardel::stage::util {

class FieldInitializer {
 public:
  FieldInitializer() = delete;

  // One saved field; arrays are copies.
  struct Data {
    String name_;
    const TypeDesc* type_ = nullptr;
    Object value_;
  };

  // Nothing for null; restores the object's snapshot when it has one, else
  // takes one.
  static void Execute(const ObjectRef& obj);
  static bool IsBackupFields(const ObjectRef& obj);
  // Takes a snapshot (replacing an older one of the same object).
  static void BackupFields(const ObjectRef& obj);
  // Puts changed fields back; nothing without a snapshot.
  static void RestoreFields(const ObjectRef& obj);

  // The same for the static fields of a class.
  static void Execute(const ReflectedType& type);
  static bool IsBackupFields(const ReflectedType& type);
  static void BackupFields(const ReflectedType& type);
  static void RestoreFields(const ReflectedType& type);

  // Restores all when the whole game module has been saved, else saves it.
  static void ExecuteAll();
  // Takes the static snapshot of every class of the game's module
  // (ApplicationCalls::GetEntryAssembly), then marks the module saved.
  static void BackupAllFields();
  // Restores every class of the game's module that has a snapshot.
  static void RestoreAllFields();
  static bool IsBackupAllFields() { return backupAssembly_.load(); }

 private:
  struct Saved {
    ObjectRef object;  // keeps the object alive while its snapshot exists
    std::vector<Data> fields;
  };

  static std::vector<Data> Take(const ReflectedType& type, const ObjectRef& target, bool isStatic);
  static void Restore(const ReflectedType& type, const ObjectRef& target, bool isStatic,
                      const std::vector<Data>& saved);

  static inline std::mutex lock_;
  static inline std::map<const ReflectedType*, std::vector<Data>> staticFields_;
  static inline std::map<const void*, Saved> instanceFields_;
  static inline std::atomic<bool> backupAssembly_{false};
};

}  // namespace ardel::stage::util
