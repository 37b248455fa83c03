// Integer ids for texts. Ids below USERHEAD address the system table, read
// from the "strtbl.txt" entry of a resource archive; ids from USERHEAD on
// address the user table, which code fills at run time by registering texts
// under a tag and which is saved and restored through a stream (task lists
// keep the type names of their payloads there).
//
// Each entry sits in the slot equal to its id. Clearing a tag empties the
// slots of its entries, so the entries behind them keep their ids; an empty
// slot is free for the next registration.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::stage::util {
class JarInflater;
}

namespace ardel::stage::ui {

class TextTable {
 public:
  TextTable() = delete;

  static constexpr int32_t USERHEAD = 1000000;
  // The name of the system table's archive entry.
  static constexpr const char16_t* FILE = u"strtbl.txt";

  // The tag that Regist and Clear use from now on.
  static void SetTag(const String& tag);
  // The user id of `text` under the current tag: the id of an equal text
  // already registered under it, else a new entry in the first free slot
  // (or a new slot at the end).
  static int32_t Regist(const String& text);
  // The text of `id`, or absent for a negative id, a slot beyond the table
  // or an empty slot.
  static String Get(int32_t id);
  // Empties the user slots of the current tag; the other entries keep their
  // slots and ids.
  static void Clear();

  // Empties the system table and reads "strtbl.txt" from `jar` when it has
  // one. Lines (separated by LF) are id TAB tag TAB text, "\n" written as a
  // backslash and "n"; a later line replaces an earlier one of the same id.
  // A line without two tabs, with an id that is no decimal number, negative,
  // or at or above USERHEAD (where no system id can be reached) is skipped.
  static void Load(const util::JarInflater& jar);
  // The same from the file's bytes (UTF-8).
  static void LoadText(const ByteArray& data);

  // The user table: int32 count of entries, then for each in slot order
  // int32 id, tag and text (strings as StreamUtil writes them).
  static void Serialize(java::io::OutputStream& stream);
  // Replaces the user table with the one read; a stream with no bytes left
  // gives an empty table. A negative count or id, or an id that no user id
  // can address (USERHEAD + id beyond int32), is damaged data (IOException),
  // as is data that ends early (EOFException); the user table is then left
  // empty. The table holds only the entries read, however high their ids.
  static void Deserialize(java::io::InputStream& stream);

  // Forgets both tables and the tag (start-up state, for tests).
  static void Reset();
};

}  // namespace ardel::stage::ui
