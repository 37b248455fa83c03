/*
 * Saves and loads values through one family of Set overloads, where the stream's direction decides
 * whether a value is written or replaced. One sequence of calls can thus serve both ways, and the
 * order of those calls is the order of the data, so reordering them breaks the reading of existing
 * data. Overloads taking a plain reference work in place, while those taking a const reference
 * return the result. Arrays are preceded by a count, which is checked against the remaining input
 * before elements are read.
 */
#include "game/forms/templates/SaveOrLoad.h"

#include <string>

namespace ardel::RuDoviRediro {

using stage::util::StreamUtil;

namespace {

// One scalar in the stream's direction.
template <class T, class Write, class Read>
void Scalar(SerialStream stream, T& value, Write write, Read read) {
  // Only the end that matches the direction is touched, and writing leaves the value as it was.
  if (stream.IsReading())
    value = read(stream.In());
  else
    write(stream.Out(), value);
}

}  // namespace

// The count is widened before multiplying: 1,000,000,000 elements of 4 bytes exceed a 32-bit
// integer. Zero and negative counts pass, so callers must deal with them. It asks the input end,
// so it belongs to reading.
void SaveOrLoad::CheckCount(SerialStream stream, int32_t count, int64_t bytesEach) {
  if (count > 0) StreamUtil::CheckRemaining(stream.In(), static_cast<int64_t>(count) * bytesEach);
}

// Elements that take up no bytes cannot be checked against the remaining input, so a fixed limit
// stands in. A count equal to the limit still passes.
void SaveOrLoad::CheckBareCount(int32_t count) {
  if (count > MAX_BARE_ELEMENTS) {
    throw EOFException(u"SaveOrLoad: " + String::FromUtf8(std::to_string(count)) +
                       u" elements without data is more than a stream can mean");
  }
}

// Always throws, so control never comes back to the caller.
void SaveOrLoad::Missing(const char* what) {
  throw NullReferenceException(std::string("SaveOrLoad: the ") + what + " is missing");
}

// The argument's type alone picks the stored width, here and in the overloads below. Changing a
// field's type therefore changes the data format.
void SaveOrLoad::Set(SerialStream stream, int32_t& value) {
  Scalar(
      stream, value, [](auto& os, int32_t v) { StreamUtil::WriteInt(os, v); },
      [](auto& in) { return StreamUtil::ReadInt(in); });
}
void SaveOrLoad::Set(SerialStream stream, int64_t& value) {
  Scalar(
      stream, value, [](auto& os, int64_t v) { StreamUtil::WriteLong(os, v); },
      [](auto& in) { return StreamUtil::ReadLong(in); });
}
void SaveOrLoad::Set(SerialStream stream, int16_t& value) {
  Scalar(
      stream, value, [](auto& os, int16_t v) { StreamUtil::WriteShort(os, v); },
      [](auto& in) { return StreamUtil::ReadShort(in); });
}
void SaveOrLoad::Set(SerialStream stream, float& value) {
  Scalar(
      stream, value, [](auto& os, float v) { StreamUtil::WriteFloat(os, v); },
      [](auto& in) { return StreamUtil::ReadFloat(in); });
}
void SaveOrLoad::Set(SerialStream stream, bool& value) {
  Scalar(
      stream, value, [](auto& os, bool v) { StreamUtil::WriteBoolean(os, v); },
      [](auto& in) { return StreamUtil::ReadBoolean(in); });
}
void SaveOrLoad::Set(SerialStream stream, String& value) {
  Scalar(
      stream, value, [](auto& os, const String& v) { StreamUtil::WriteString(os, v); },
      [](auto& in) { return StreamUtil::ReadString(in); });
}
void SaveOrLoad::Set(SerialStream stream, stage::m3d4::util3d::Vector3D& value) {
  // Reading goes through a copy, so a read that fails partway leaves the caller's vector
  // unchanged.
  stage::m3d4::util3d::Vector3D v = value;
  Set(stream, v.x_);
  Set(stream, v.y_);
  Set(stream, v.z_);
  if (stream.IsReading()) value = v;
}
// Components are exchanged directly, so if reading y fails, x already holds its new value.
void SaveOrLoad::Set(SerialStream stream, Vec2Int& vec) {
  Set(stream, vec.x);
  Set(stream, vec.y);
}
void SaveOrLoad::Set(SerialStream stream, Vec2Float& vec) {
  Set(stream, vec.x);
  Set(stream, vec.y);
}

// The argument is never modified, so a loading caller must keep the returned value. The local copy
// is not const, which makes the inner call pick the in-place overload instead of this one again.
int64_t SaveOrLoad::Set(SerialStream stream, const int64_t& value) {
  int64_t v = value;
  Set(stream, v);
  return v;
}
float SaveOrLoad::Set(SerialStream stream, const float& value) {
  float v = value;
  Set(stream, v);
  return v;
}
bool SaveOrLoad::Set(SerialStream stream, const bool& flag) {
  bool v = flag;
  Set(stream, v);
  return v;
}
String SaveOrLoad::Set(SerialStream stream, const String& value) {
  String v = value;
  Set(stream, v);
  return v;
}

void SaveOrLoad::Set(SerialStream stream, Array<int32_t>& array) {
  ArrayForm(stream, array, true, false, 4, [](SerialStream s, int32_t& e) { Set(s, e); });
}
Array<int32_t> SaveOrLoad::Set(SerialStream stream, const Array<int32_t>& array) {
  Array<int32_t> a = array;
  Set(stream, a);
  return a;
}

void SaveOrLoad::Set(SerialStream stream, Array<int64_t>& array) {
  if (stream.IsReading()) {
    int32_t count = ExchangeCount(stream, 0);
    // A zero or negative count gives a default array here, whereas the nested array overload
    // throws on a negative one.
    if (count <= 0) {
      array = Array<int64_t>();
      return;
    }
    CheckCount(stream, count, 8);
    // A null or shorter array is replaced by one of exactly the stored count, and only after all
    // elements have been read.
    if (array == nullptr || array.Length() < count) {
      std::vector<int64_t> read;
      AppendRead(stream, count, read, [](SerialStream s, int64_t& e) { Set(s, e); });
      array = Array<int64_t>::FromVector(read);
      return;
    }
    // A long enough array is filled in place and keeps its length: with 10 elements and a count of
    // 3, indexes 3 to 9 keep their old values.
    for (int32_t i = 0; i < count; ++i) array[i] = StreamUtil::ReadLong(stream.In());
    return;
  }
  ArrayForm(stream, array, true, false, 8, [](SerialStream s, int64_t& e) { Set(s, e); });
}

void SaveOrLoad::Set(SerialStream stream, Array<bool>& array) {
  ArrayForm(stream, array, false, false, 1, [](SerialStream s, bool& e) { Set(s, e); });
}

void SaveOrLoad::Set(SerialStream stream, Array<String>& array) {
  ArrayForm(stream, array, false, true, 4, [](SerialStream s, String& e) { Set(s, e); });
}

void SaveOrLoad::Set(SerialStream stream, Array<Array<int32_t>>& array) {
  // Each row is written as its length followed by its elements, so {{1, 2}, null, {3}} becomes 3,
  // 2, 1, 2, 0, 1, 3. A null row and an empty one look the same in the data, as do a null and an
  // empty outer array.
  if (!stream.IsReading()) {
    int32_t count = array == nullptr ? 0 : array.Length();
    ExchangeCount(stream, count);
    for (int32_t i = 0; i < count; ++i) {
      Array<int32_t> row = array[i];
      ExchangeCount(stream, row == nullptr ? 0 : row.Length());
      if (row == nullptr) continue;
      for (int32_t& e : row) Set(stream, e);
    }
    return;
  }
  int32_t count = ExchangeCount(stream, 0);
  // Every row has at least its own length in the stream, hence 4 bytes for each. CheckCount lets
  // negative values through, so the sign needs its own test.
  CheckCount(stream, count, 4);
  if (count < 0) throw OverflowException("SaveOrLoad: negative array length");
  std::vector<Array<int32_t>> rows;
  for (int32_t i = 0; i < count; ++i) {
    int32_t length = ExchangeCount(stream, 0);
    CheckCount(stream, length, 4);
    if (length < 0) throw OverflowException("SaveOrLoad: negative array length");
    // Grow with the data rather than trust the length: a stream that cannot
    // tell what is left would otherwise make a row of any stored length.
    std::vector<int32_t> row;
    AppendRead(stream, length, row, [](SerialStream s, int32_t& e) { Set(s, e); });
    rows.push_back(Array<int32_t>::FromVector(row));
  }
  // The caller's array is replaced only once every row has been read, so a failure before this
  // leaves it as it was.
  array = Array<Array<int32_t>>::FromVector(rows);
}
Array<Array<int32_t>> SaveOrLoad::Set(SerialStream stream, const Array<Array<int32_t>>& array) {
  Array<Array<int32_t>> a = array;
  Set(stream, a);
  return a;
}

std::vector<int32_t>* SaveOrLoad::Set(SerialStream stream, std::vector<int32_t>* list) {
  return ListForm(stream, list, 4, [](SerialStream s, int32_t& e) { Set(s, e); });
}
std::vector<String>* SaveOrLoad::Set(SerialStream stream, std::vector<String>* list) {
  return ListForm(stream, list, 4, [](SerialStream s, String& e) { Set(s, e); });
}
std::vector<int64_t>* SaveOrLoad::Set(SerialStream stream, std::vector<int64_t>* list) {
  return ListForm(stream, list, 8, [](SerialStream s, int64_t& e) { Set(s, e); });
}

}  // namespace ardel::RuDoviRediro
