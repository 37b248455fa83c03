// The local SQL store in SQLite, with every value bound as a parameter.
#include "platform/plugin/DesktopSqlStore.h"

#include <sqlite3.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "framework/base/TrimBlanks.h"
#include "framework/plugin/SqlRecords.h"
#include "framework/plugin/services/JavaBridgeServices.h"

namespace ardel::platform {

using stage::native::JavaException;
using stage::native::SqlRecords;
using stage::native::SqlRow;
using stage::native::SqlValue;

namespace {

// Turns a call into SQL text made of quoted names, fixed words and "?" marks, with the values in a
// separate list of Bound. Insert, Update, Delete and Select check the table name, the record and
// the condition first, so a refusal is thrown before lock_ is taken; under lock_ they then look
// for the table, prepare, bind and step. Prepare binds by position, so the list must follow the
// order of the "?" in the text. Insert and Update let Provide fit the table to the row, while
// Delete and Select leave its columns alone.
[[noreturn]] void Refuse(const std::string& why) { throw JavaException("java.lang.IllegalArgumentException: " + why); }

// A null string becomes an empty one, so a null table name ends in Name's refusal and a null
// condition counts as none.
std::string Text(const String& s) { return s.OrEmpty().empty() ? std::string() : s.ToUtf8(); }

bool PlainName(const std::string& n) {
  if (n.empty() || std::isdigit(static_cast<unsigned char>(n[0]))) return false;
  for (char c : n) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

// The quotes let a plain name that is also an SQL keyword serve as a name: order becomes "order".
// No quote inside needs doubling, since PlainName admits none.
std::string Name(const std::string& n) {
  if (!PlainName(n)) Refuse("not a plain name: " + n);
  return "\"" + n + "\"";
}

// A parameter bound to a statement.
using Bound = std::variant<std::monostate, int64_t, std::string, std::vector<uint8_t>>;

// The condition language read into SQL text with its bound values.
class Condition {
 public:
  Condition(const std::string& text, const Array<String>& args) : s_(text), args_(args) {}

  // Reads by recursive descent: Expr joins Terms, and a Term ends in a Column with its Operand.
  // Values are appended to `bound`, which may already hold earlier parameters. Text left over is
  // refused, so a = 1 b = 2 stops at "b = 2" and is not cut short silently.
  std::string Read(std::vector<Bound>& bound) {
    bound_ = &bound;
    std::string out = Expr();
    Space();
    if (at_ != s_.size()) Refuse("the condition cannot be read at: " + s_.substr(at_));
    if (!args_.IsNull() && next_ != args_.Length()) Refuse("the condition's arguments outnumber its \"?\"");
    return out;
  }

 private:
  void Space() {
    while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
  }
  // A keyword (any case) standing as a word of its own.
  bool Word(const char* w) {
    Space();
    const size_t n = std::char_traits<char>::length(w);
    // at_ never passes the end of s_, so this unsigned subtraction cannot wrap.
    if (s_.size() - at_ < n) return false;
    for (size_t i = 0; i < n; ++i) {
      if (std::toupper(static_cast<unsigned char>(s_[at_ + i])) != w[i]) return false;
    }
    // Without this check a column called notes would be read as NOT followed by es, and one called
    // order as OR.
    if (at_ + n < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_ + n])) || s_[at_ + n] == '_')) {
      return false;
    }
    at_ += n;
    return true;
  }
  bool Sign(char c) {
    Space();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // The chain is written out flat in its given order, so SQLite's own precedence decides: in a = 1
  // OR b = 2 AND c = 3 the AND binds first.
  std::string Expr() {
    std::string out = Term();
    for (;;) {
      if (Word("AND")) {
        out += " AND " + Term();
      } else if (Word("OR")) {
        out += " OR " + Term();
      } else {
        return out;
      }
    }
  }
  std::string Term() {
    // Each NOT and each bracket is one level of nesting, bounded alike.
    if (Word("NOT")) {
      if (++depth_ > MAX_DEPTH) Refuse("the condition nests too deep");
      std::string inner = Term();
      // Lowered again on the way out, so depth_ measures nesting and not the number of terms: (a =
      // 1) AND (b = 2) never goes past 1. A refusal leaves it raised, which does not matter as the
      // Condition is dropped with it.
      --depth_;
      return "NOT " + inner;
    }
    if (Sign('(')) {
      if (++depth_ > MAX_DEPTH) Refuse("the condition nests too deep");
      std::string inner = Expr();
      if (!Sign(')')) Refuse("a bracket of the condition is not closed");
      --depth_;
      return "(" + inner + ")";
    }
    const std::string column = Column();
    if (Word("IS")) {
      const bool negated = Word("NOT");
      if (!Word("NULL")) Refuse("IS must be followed by NULL");
      return column + (negated ? " IS NOT NULL" : " IS NULL");
    }
    if (Word("LIKE")) return column + " LIKE " + Operand();
    Space();
    // The two-character signs stand before their one-character beginnings. Were "<" tried first, a
    // <= 5 would be taken as "<" and Operand would then refuse the "= 5" that is left.
    static const char* const ops[] = {"==", "!=", "<>", "<=", ">=", "=", "<", ">"};
    for (const char* op : ops) {
      const std::string o(op);
      if (s_.compare(at_, o.size(), o) == 0) {
        at_ += o.size();
        return column + " " + o + " " + Operand();
      }
    }
    Refuse("a comparison is missing after " + column);
  }
  std::string Column() {
    Space();
    const size_t from = at_;
    while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '_')) ++at_;
    return Name(s_.substr(from, at_ - from));
  }
  // Whatever form the value has, it goes into the bound list and "?" into the text, so the two
  // stay in step.
  std::string Operand() {
    Space();
    if (Sign('?')) {
      if (args_.IsNull() || next_ >= args_.Length()) Refuse("the condition has more \"?\" than arguments");
      const String& a = args_[next_++];
      // A null argument is bound as SQL NULL, and a comparison with NULL holds for no row; finding
      // nulls takes IS NULL.
      bound_->push_back(a.IsNull() ? Bound() : Bound(Text(a)));
      return "?";
    }
    if (at_ < s_.size() && s_[at_] == '\'') {
      std::string text;
      for (++at_;; ++at_) {
        if (at_ >= s_.size()) Refuse("a quoted text of the condition is not closed");
        if (s_[at_] == '\'') {
          // Two quotes in a row stand for one inside the text, so 'it''s' binds it's; a single one
          // ends the text.
          if (at_ + 1 < s_.size() && s_[at_ + 1] == '\'') {
            text += '\'';
            ++at_;
            continue;
          }
          ++at_;
          break;
        }
        text += s_[at_];
      }
      bound_->push_back(text);
      return "?";
    }
    // Only an optional minus and digits are taken. With 1.5 the reading stops after the 1, and
    // Read then refuses the ".5" left over.
    const size_t from = at_;
    if (at_ < s_.size() && s_[at_] == '-') ++at_;
    while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) ++at_;
    const std::string digits = s_.substr(from, at_ - from);
    if (digits.empty() || digits == "-" || digits.size() > 19)
      Refuse("a value of the condition is not \"?\", a quoted text or a whole number");
    bound_->push_back(static_cast<int64_t>(std::stoll(digits)));
    return "?";
  }

  // Term and Expr call each other once per level, so this limit also bounds the stack a long run
  // of brackets can use; the 33rd open level is refused.
  static constexpr int32_t MAX_DEPTH = 32;
  const std::string s_;
  // Held by reference: the array must outlive the Condition, which Where ensures by making and
  // reading it in one expression.
  const Array<String>& args_;
  size_t at_ = 0;
  int32_t next_ = 0;
  int32_t depth_ = 0;
  std::vector<Bound>* bound_ = nullptr;
};

// " WHERE ..." for a condition, nothing for none.
std::string Where(const String& where, const Array<String>& args, std::vector<Bound>& bound) {
  // A condition of blanks alone counts as none. The result is then empty and the statement covers
  // the whole table, so an Update or Delete without a condition touches every row.
  const std::string text = TrimBlanks(Text(where));
  if (text.empty()) {
    if (!args.IsNull() && args.Length() > 0) Refuse("arguments given without a condition");
    return std::string();
  }
  return " WHERE " + Condition(text, args).Read(bound);
}

// Finalizes the statement on every way out, thrown exceptions included. A null s is fine, as
// sqlite3_finalize does nothing with it.
struct Statement {
  sqlite3_stmt* s = nullptr;
  ~Statement() { sqlite3_finalize(s); }
};

// The message is copied into the exception before the stack unwinds, so finalizing a Statement
// afterwards cannot change it.
[[noreturn]] void Fail(sqlite3* db) {
  throw JavaException(std::string("android.database.sqlite.SQLiteException: ") + sqlite3_errmsg(db));
}

void Prepare(sqlite3* db, const std::string& sql, const std::vector<Bound>& bound, Statement& st) {
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st.s, nullptr) != SQLITE_OK) Fail(db);
  for (size_t i = 0; i < bound.size(); ++i) {
    // SQLite numbers its parameters from 1, the vector from 0.
    const int at = static_cast<int>(i) + 1;
    int rc = SQLITE_OK;
    if (auto* n = std::get_if<int64_t>(&bound[i])) {
      rc = sqlite3_bind_int64(st.s, at, *n);
    } else if (auto* t = std::get_if<std::string>(&bound[i])) {
      // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement does not depend on how
      // long `bound` lives.
      rc = sqlite3_bind_text(st.s, at, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
    } else if (auto* b = std::get_if<std::vector<uint8_t>>(&bound[i])) {
      rc = sqlite3_bind_blob(st.s, at, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    } else {
      rc = sqlite3_bind_null(st.s, at);
    }
    if (rc != SQLITE_OK) Fail(db);
  }
}

void Run(sqlite3* db, const std::string& sql, const std::vector<Bound>& bound) {
  Statement st;
  Prepare(db, sql, bound, st);
  const int rc = sqlite3_step(st.s);
  // One step carries out a whole CREATE, ALTER, INSERT, UPDATE or DELETE; a row, should one come
  // back, is not read and is no failure.
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) Fail(db);
}

bool TableExists(sqlite3* db, const std::string& table) {
  Statement st;
  Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {Bound(table)}, st);
  return sqlite3_step(st.s) == SQLITE_ROW;
}

std::set<std::string> Columns(sqlite3* db, const std::string& table) {
  Statement st;
  Prepare(db, "SELECT name FROM pragma_table_info(?)", {Bound(table)}, st);
  std::set<std::string> names;
  while (sqlite3_step(st.s) == SQLITE_ROW) {
    names.insert(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0)));
  }
  return names;
}

// The record's columns (checked names) and values.
struct Row {
  std::vector<std::string> names;
  std::vector<Bound> values;
};

// names[i] and values[i] belong together, and the callers build both the column list and the "?"
// order from that. Integers are widened to 64 bits, the one integer form Bound has.
Row ReadRow(const ByteArray& record) {
  const SqlRow row = SqlRecords::Unpack(record);
  Row r;
  for (const SqlRow::Entry& e : row.Entries()) {
    if (e.first.IsNull()) Refuse("a column without a name");
    const std::string name = Text(e.first);
    // Called for its refusal only. The bare name is what is kept, because Provide compares it with
    // the names SQLite reports; quotes are added when SQL is built.
    Name(name);
    r.names.push_back(name);
    const SqlValue& v = e.second;
    if (stage::native::IsSqlNull(v)) {
      r.values.emplace_back();
    } else if (auto* i = std::get_if<int32_t>(&v)) {
      r.values.emplace_back(static_cast<int64_t>(*i));
    } else if (auto* s = std::get_if<String>(&v)) {
      r.values.emplace_back(Text(*s));
    } else if (auto* b = std::get_if<ByteArray>(&v)) {
      r.values.emplace_back(std::vector<uint8_t>(b->begin(), b->end()));
    }
  }
  if (r.names.empty()) Refuse("a row without columns");
  return r;
}

// A column typed by the first value put in it, so that a condition's
// argument (always a text) compares as a number with a number column.
std::string Column(const std::string& name, const Bound& first) {
  // With an INTEGER column, level = ? and the argument "5" finds the stored 5, as SQLite turns the
  // text into a number first; without a type, 5 and '5' differ. A column whose first value is null
  // gets no type.
  if (std::holds_alternative<int64_t>(first)) return Name(name) + " INTEGER";
  if (std::holds_alternative<std::string>(first)) return Name(name) + " TEXT";
  if (std::holds_alternative<std::vector<uint8_t>>(first)) return Name(name) + " BLOB";
  return Name(name);
}

// Makes the table, or adds the columns it lacks.
void Provide(sqlite3* db, const std::string& table, const Row& row) {
  // The caller must hold lock_, so that the table cannot change between the look and the statement
  // that follows. A row of id 7 and name "x" makes ("id" INTEGER, "name" TEXT).
  const std::string quoted = Name(table);
  if (!TableExists(db, table)) {
    std::string sql = "CREATE TABLE " + quoted + " (";
    for (size_t i = 0; i < row.names.size(); ++i) sql += (i ? ", " : "") + Column(row.names[i], row.values[i]);
    Run(db, sql + ")", {});
    return;
  }
  const std::set<std::string> have = Columns(db, table);
  for (size_t i = 0; i < row.names.size(); ++i) {
    // SQLite adds one column per ALTER TABLE, hence a statement for each missing one. Rows already
    // there read as NULL in it.
    if (!have.count(row.names[i]))
      Run(db, "ALTER TABLE " + quoted + " ADD COLUMN " + Column(row.names[i], row.values[i]), {});
  }
}

}  // namespace

DesktopSqlStore::DesktopSqlStore(const std::filesystem::path& file) {
  std::error_code error;
  // The error code only keeps this from throwing; if the folder could not be made, opening the
  // file fails below and reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle, which holds the message, so it is read before the
    // close. The close has to happen here, since the destructor does not run when the constructor
    // throws.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw JavaException("android.database.sqlite.SQLiteCantOpenDatabaseException: " + why);
  }
}

// By now no statement is open, because each one is local to a call and finalized there.
DesktopSqlStore::~DesktopSqlStore() { sqlite3_close(db_); }

void DesktopSqlStore::Insert(const String& table, const ByteArray& record) {
  const std::string t = Text(table);
  Name(t);
  Row row = ReadRow(record);
  std::lock_guard<std::mutex> g(lock_);
  Provide(db_, t, row);
  std::string names, marks;
  for (size_t i = 0; i < row.names.size(); ++i) {
    names += (i ? ", " : "") + Name(row.names[i]);
    marks += i ? ", ?" : "?";
  }
  Run(db_, "INSERT INTO " + Name(t) + " (" + names + ") VALUES (" + marks + ")", row.values);
}

void DesktopSqlStore::Update(const String& table, const ByteArray& record, const String& where,
                             const Array<String>& whereArgs) {
  const std::string t = Text(table);
  Name(t);
  Row row = ReadRow(record);
  // The row's values come first and Where appends the condition's, matching SET before WHERE. For
  // SET "a" = ? WHERE "b" = ? the list is a's value, then b's.
  std::vector<Bound> bound = row.values;
  std::string sets;
  for (size_t i = 0; i < row.names.size(); ++i) sets += (i ? ", " : "") + Name(row.names[i]) + " = ?";
  const std::string condition = Where(where, whereArgs, bound);
  std::lock_guard<std::mutex> g(lock_);
  if (!TableExists(db_, t)) return;  // nothing to update
  // An update may also name columns the table lacks; they are added first, or the UPDATE would
  // fail on them.
  Provide(db_, t, row);
  Run(db_, "UPDATE " + Name(t) + " SET " + sets + condition, bound);
}

void DesktopSqlStore::Delete(const String& table, const String& where, const Array<String>& whereArgs) {
  const std::string t = Text(table);
  Name(t);
  std::vector<Bound> bound;
  const std::string condition = Where(where, whereArgs, bound);
  std::lock_guard<std::mutex> g(lock_);
  if (!TableExists(db_, t)) return;
  Run(db_, "DELETE FROM " + Name(t) + condition, bound);
}

ByteArray DesktopSqlStore::Select(const String& table, const String& get, const String& where) {
  const std::string t = Text(table);
  Name(t);
  std::string columns;
  const std::string list = Text(get);
  if (TrimBlanks(list).empty()) {
    columns = "*";
  } else {
    size_t from = 0;
    for (;;) {
      const size_t comma = list.find(',', from);
      const std::string one =
          TrimBlanks(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
      // Each piece must be a plain name, so "id, name" becomes "id", "name", while a trailing
      // comma leaves an empty piece that is refused.
      columns += (columns.empty() ? "" : ", ") + Name(one);
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
  }
  std::vector<Bound> bound;
  // No arguments can be given here, so a "?" in the condition is refused; values have to be
  // written in it as quoted texts or whole numbers.
  const std::string condition = Where(where, Array<String>(0), bound);
  std::lock_guard<std::mutex> g(lock_);
  if (!TableExists(db_, t)) return ByteArray();
  // Declared after the lock guard and so finalized before lock_ is released.
  Statement st;
  Prepare(db_, "SELECT " + columns + " FROM " + Name(t) + condition, bound, st);
  std::vector<SqlRow> rows;
  for (;;) {
    const int rc = sqlite3_step(st.s);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) Fail(db_);
    SqlRow row;
    for (int c = 0; c < sqlite3_column_count(st.s); ++c) {
      const String name = String::FromUtf8(sqlite3_column_name(st.s, c));
      switch (sqlite3_column_type(st.s, c)) {
        case SQLITE_NULL:
          row.Set(name, std::monostate{});
          break;
        case SQLITE_INTEGER: {
          const int64_t n = sqlite3_column_int64(st.s, c);
          // 2147483647 still goes out as an integer; 2147483648 goes out as the text "2147483648".
          if (n >= INT32_MIN && n <= INT32_MAX) {
            row.Set(name, static_cast<int32_t>(n));
          } else {
            row.Set(name, String::FromUtf8(std::to_string(n)));  // wider than the format's integers
          }
          break;
        }
        case SQLITE_BLOB: {
          const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(st.s, c));
          const int n = sqlite3_column_bytes(st.s, c);
          // SQLite may give a null pointer for an empty blob, so the length decides and the value
          // stays an empty array.
          row.Set(name, n > 0 ? ByteArray::FromRange(p, p + n) : ByteArray(0));
          break;
        }
        default: {
          // Texts and floating-point numbers both come here. The text is fetched before its
          // length, because the fetch converts a number and the length must be that of the result.
          const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st.s, c));
          const int n = sqlite3_column_bytes(st.s, c);
          row.Set(name, String::FromUtf8(std::string(p ? p : "", static_cast<size_t>(n))));
          break;
        }
      }
    }
    rows.push_back(std::move(row));
  }
  if (rows.empty()) return ByteArray();
  return SqlRecords::PackReply(rows);
}

}  // namespace ardel::platform
