// The blocks of a downloaded data transfer and the transfer state block of
// the service record: the blocks a download yields are either none or the
// system save and the first slot, both present, and at most three.
#include <string>
#include <vector>

#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/OutputStream.h"
#include "game/services/Migration.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_transfer_blocks {

using ardel::ByteArray;
using ardel::game::Migration;
using ardel::game::MigrationForm;

ByteArray Upload(const std::vector<std::string>& parts) {
  ardel::java::io::ByteArrayOutputStream out;
  for (const std::string& p : parts) ardel::stage::util::StreamUtil::Write(out, ardel::fuzz::Bytes(p), true);
  return out.ToByteArray();
}

ardel::fuzz::Seeds Seeds() {
  ardel::stage::util::Property pending = Migration::Defaults();
  pending.ints[Migration::MIGSAVEI_MIGRATION_STATE] = 0;
  pending.strs[Migration::MIGSAVES_MIGRATION_CODE] = u"M123456";
  return {Upload({"system save", "slot one"}), Upload({"system save", "slot one", "slot two"}), Upload({"system save"}),
          Migration::Defaults().ToByteArray(), pending.ToByteArray()};
}

void One(const ByteArray& input) {
  const std::vector<ByteArray> blocks = MigrationForm::ReadBlocks(input);
  ardel::fuzz::Check(blocks.empty() || (blocks.size() >= 2 && blocks.size() <= MigrationForm::SENT_RECORDS),
                     "a download gives no blocks or two to three");
  for (size_t k = 0; k < blocks.size() && k < 2; ++k)
    ardel::fuzz::Check(!blocks[k].IsNull() && blocks[k].Length() > 0, "the system save and the first slot are there");
  Migration state;
  state.Load(input);
  ardel::fuzz::Check(
      state.Save().ints.Length() >= Migration::MIGSAVEI_END && state.Save().strs.Length() >= Migration::MIGSAVES_END,
      "the state block keeps its entries");
}

}  // namespace fuzz_transfer_blocks

ARDEL_FUZZ_TARGET(transfer_blocks, fuzz_transfer_blocks::Seeds, fuzz_transfer_blocks::One);
