// Versioned data blocks: a block is its data version as a big-endian int32,
// then its bytes. VersionCode keeps the version this program writes and
// understands (Latest) and a stack of the versions of the blocks being read:
// while a block is read, Version is that block's version.
//
// OpenWrite gives a VersionOutputStream whose first four bytes are the current
// Version. OpenRead gives a VersionInputStream that reads the block's version,
// refuses data newer than Latest and pushes the data's version until the
// stream is disposed; blocks opened inside one another push and pop in nested
// order, and a block written while another is read begins with the inner read
// version.
//
// A VersionCode is used by one thread at a time and outlives the streams it
// opens.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::stage::util {
class JarInflater;
}  // namespace ardel::stage::util

namespace ardel::common::ver {

class VersionCode {
 public:
  explicit VersionCode(int32_t version) : latest_(version) {}
  // A copy: the same Latest and a new stack with the same entries.
  VersionCode(const VersionCode& version) = default;
  VersionCode& operator=(const VersionCode& version) = default;

  // The newest data version: the one written when no block is being read.
  int32_t Latest() const { return latest_; }
  void SetLatest(int32_t value) { latest_ = value; }
  // The innermost block's version, or Latest when none is being read.
  int32_t Version() const { return queue_.empty() ? latest_ : queue_.back(); }
  operator int32_t() const { return Version(); }

  // Enters a block of `version`; answers this VersionCode.
  VersionCode& Push(int32_t version);
  // Leaves the innermost block; with none, nothing.
  void Pop();

  // A new output stream that has written the current Version.
  std::unique_ptr<java::io::ByteArrayOutputStream> OpenWrite();
  // A new input stream over `data` (see VersionInputStream).
  std::unique_ptr<java::io::ByteArrayInputStream> OpenRead(const ByteArray& data);
  // The same over an archive entry; absent (nothing pushed) when the archive
  // has no entry of that name.
  std::unique_ptr<java::io::ByteArrayInputStream> OpenRead(const stage::util::JarInflater& jar, const String& file);

 private:
  int32_t latest_;
  std::vector<int32_t> queue_;
};

// An in-memory output stream that begins with a version.
class VersionOutputStream : public java::io::ByteArrayOutputStream {
 public:
  // Writes the current Version of `version` as int32.
  explicit VersionOutputStream(VersionCode& version);
  // Flushes and leaves the stream open: ToByteArray still answers every byte.
  void Dispose() override;

 private:
  VersionCode* version_;
};

// An in-memory input stream over a versioned block.
class VersionInputStream : public java::io::ByteArrayInputStream {
 public:
  // Reads the data's version d from the first four bytes (fewer:
  // EOFException "request[4] read[n]"). d above Latest: IOException
  // TooNewMessage(d, Latest), nothing pushed. Otherwise pushes d.
  VersionInputStream(const ByteArray& data, VersionCode& version);
  // Pops once when the stream was never disposed.
  ~VersionInputStream() override;
  // Pops one version, then closes; every call pops again (a second one
  // leaves an outer block, or does nothing when none is open).
  void Dispose() override;

  static String TooNewMessage(int32_t dataVersion, int32_t latest);

 private:
  VersionCode* version_;
  bool disposed_ = false;
};

}  // namespace ardel::common::ver
