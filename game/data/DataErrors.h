// The failures of the master data: a lookup of a record that the tables do
// not hold, and a table that cannot be read (which names the file, the line
// and the field).
#pragma once

#include "framework/base/Exceptions.h"

namespace ardel::game {

// A record asked for that the tables do not hold (an id outside a table, an
// empty slot, a per-type list without that entry), or a value a rule cannot
// use. Every lookup of the master data raises this instead of reading past
// a table.
ARDEL_EXCEPTION_KIND(MasterDataException, Exception)

// A field of a table line that cannot be read: not a number, missing, a
// negative inner count. The loader turns it into a DataLoadException that
// names the file and the line.
ARDEL_EXCEPTION_KIND(DataFieldException, MasterDataException)

// A table that could not be loaded; the message reads
// "<file> line <n>, field <name>: <what>" (or "<file>: <what>" when the
// whole table is missing).
ARDEL_EXCEPTION_KIND(DataLoadException, MasterDataException)

}  // namespace ardel::game
