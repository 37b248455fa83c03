// The data input stream's readers over stored bytes, in the order the input's
// first byte chooses, until the data ends.
#include <algorithm>

#include "framework/io/stream/DataInputStream.h"
#include "framework/io/stream/DataOutputStream.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_data_stream {

using ardel::ByteArray;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::ByteArrayOutputStream;
using ardel::java::io::DataInputStream;
using ardel::java::io::DataOutputStream;

ardel::fuzz::Seeds Seeds() {
  ByteArrayOutputStream out;
  DataOutputStream os(out);
  // The fields up to WriteShort follow the order of cases 0 to 6 in One, so plan 0 reads those
  // seven back as they were written.
  os.WriteUTF(u"島の町 \U0001F3DD");
  os.WriteInt(-5);
  os.WriteLong(int64_t{1} << 40);
  os.WriteDouble(0.1);
  os.WriteFloat(-2.5f);
  os.WriteChar(0x3042);
  os.WriteShort(-3);
  os.WriteBoolean(true);
  const ByteArray body = out.ToByteArray();
  ardel::fuzz::Seeds seeds;
  for (uint8_t plan : {0, 1, 2, 3}) {
    // One extra byte in front carries the plan; the same body then gets read in four different
    // orders.
    ByteArray seed(body.Length() + 1);
    seed[0] = plan;
    std::copy(body.begin(), body.end(), seed.begin() + 1);
    seeds.push_back(seed);
  }
  return seeds;
}

void One(const ByteArray& input) {
  if (input.Length() == 0) return;
  const uint8_t plan = input[0];
  // The stream starts after the plan byte, so an input of one byte gives an empty stream.
  ByteArrayInputStream in(input, 1, input.Length() - 1);
  DataInputStream d(in);
  for (int step = 0; step < 64; ++step) {
    // The stride plan | 1 is odd and so never zero. Plan 0 walks the cases 0, 1, 2, 3 and on; plan
    // 2 has stride 3 and repeats 2, 5, 8, 11.
    switch ((plan + step * (plan | 1)) % 12) {
      case 0:
        d.ReadUTF();
        break;
      case 1:
        d.ReadInt();
        break;
      case 2:
        d.ReadLong();
        break;
      case 3:
        d.ReadDouble();
        break;
      case 4:
        d.ReadFloat();
        break;
      case 5:
        d.ReadChar();
        break;
      case 6:
        d.ReadShort();
        break;
      case 7:
        d.ReadUnsignedShort();
        break;
      case 8:
        d.ReadBoolean();
        break;
      case 9:
        d.ReadIntLE();
        break;
      case 10:
        d.SkipBytes(plan % 7);
        break;
      default: {
        // Case 11 lands here. The length runs from 0 to 16, and a plan divisible by 17, such as 0,
        // asks for a read of no bytes.
        ByteArray buf(plan % 17);
        d.ReadFully(buf, 0, buf.Length());
      }
    }
  }
}

}  // namespace fuzz_data_stream

ARDEL_FUZZ_TARGET(data_stream, fuzz_data_stream::Seeds, fuzz_data_stream::One);
