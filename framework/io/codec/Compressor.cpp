#include "framework/io/codec/Compressor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/base/NumberText.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::util {

namespace {

constexpr int32_t kNone = -1;
// Bytes of the leading bit count.
constexpr int32_t kCountBytes = 4;

// One node of a code tree; children and parent are indices into the tree's
// node list (kNone for none). A node is a leaf when it has no left child.
struct Node {
  int32_t parent_ = kNone;
  int32_t left_ = kNone;
  int32_t right_ = kNone;
  int32_t weight_ = 0;
  int32_t value_ = 0;
};

bool LogTimes() { return Config::PRINT && Config::LOG_COMPRESS; }

void LogTime(const char16_t* label, int64_t millis) { Log::Print(String(label) + FormatInt(millis)); }

// ---- Compress ----

// The bit stream being written: bits are gathered in a 64-bit word, least
// significant first, and leave it four bytes at a time.
class BitWriter {
 public:
  explicit BitWriter(std::size_t expectedBytes) { buf_.reserve(expectedBytes + 8); }

  // The low `len` bits of `v` (len <= 32), least significant first.
  void Put(uint32_t v, int32_t len) {
    const uint64_t bits = len == 32 ? v : (v & ((uint32_t{1} << len) - 1));
    acc_ |= bits << pending_;
    pending_ += len;
    bitPoint_ += len;
    if (pending_ >= 32) {
      const uint32_t out = static_cast<uint32_t>(acc_);
      buf_.insert(buf_.end(), {static_cast<uint8_t>(out), static_cast<uint8_t>(out >> 8),
                               static_cast<uint8_t>(out >> 16), static_cast<uint8_t>(out >> 24)});
      acc_ >>= 32;
      pending_ -= 32;
    }
  }
  void WriteBit(int32_t bit) { Put(static_cast<uint32_t>(bit & 1), 1); }
  // The 8 bits of `v`, least significant first.
  void WriteByte(int32_t v) { Put(static_cast<uint32_t>(v & 0xFF), 8); }

  int64_t BitPoint() const { return bitPoint_; }
  // The stream's bytes; the high bits of the last one beyond the end are 0.
  const std::vector<uint8_t>& Finish() {
    for (; pending_ > 0; pending_ -= 8) {
      buf_.push_back(static_cast<uint8_t>(acc_));
      acc_ >>= 8;
    }
    pending_ = 0;
    return buf_;
  }

 private:
  std::vector<uint8_t> buf_;
  uint64_t acc_ = 0;
  int32_t pending_ = 0;
  int64_t bitPoint_ = 0;
};

// A code as the bits to emit in order (bit k of word k / 32 is the k-th bit);
// no code is longer than the deepest tree.
struct Code {
  std::array<uint32_t, (Compressor::MAX_DEPTH + 32) / 32> words{};
  int32_t length = 0;
};

// Picks the pair to join: first the node of least weight, then the node of
// least weight among the others; ties go to the highest list position.
std::array<int32_t, 2> GetLowestNode(const std::vector<int32_t>& list, const std::vector<Node>& nodes) {
  int32_t first = kNone;
  for (int32_t i = 0; i < static_cast<int32_t>(list.size()); ++i) {
    if (first == kNone || nodes[list[i]].weight_ <= nodes[list[first]].weight_) first = i;
  }
  int32_t second = kNone;
  for (int32_t i = 0; i < static_cast<int32_t>(list.size()); ++i) {
    if (i == first) continue;
    if (second == kNone || nodes[list[i]].weight_ <= nodes[list[second]].weight_) second = i;
  }
  return {list[first], list[second]};
}

void RemoveNode(std::vector<int32_t>& list, int32_t node) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == node) {
      list.erase(it);
      return;
    }
  }
}

// Builds the code tree of the counted bytes; answers the root.
int32_t BuildTree(const std::array<int32_t, 256>& weights, std::vector<Node>& nodes,
                  std::array<int32_t, 256>& nodeTbl) {
  std::vector<int32_t> list;
  for (int32_t v = 0; v < 256; ++v) {
    if (weights[v] <= 0) continue;
    Node leaf;
    leaf.weight_ = weights[v];
    leaf.value_ = v;
    nodes.push_back(leaf);
    nodeTbl[v] = static_cast<int32_t>(nodes.size()) - 1;
    list.push_back(nodeTbl[v]);
  }
  if (list.size() == 1) {
    // One byte value: a root whose two children are that one leaf.
    const int32_t leaf = list[0];
    Node root;
    root.left_ = leaf;
    root.right_ = leaf;
    root.weight_ = nodes[leaf].weight_ * 2;
    nodes.push_back(root);
    nodes[leaf].parent_ = static_cast<int32_t>(nodes.size()) - 1;
    return nodes[leaf].parent_;
  }
  while (list.size() > 1) {
    const std::array<int32_t, 2> pick = GetLowestNode(list, nodes);
    Node inner;
    inner.left_ = pick[1];
    inner.right_ = pick[0];
    inner.weight_ = nodes[pick[0]].weight_ + nodes[pick[1]].weight_;
    nodes.push_back(inner);
    const int32_t joined = static_cast<int32_t>(nodes.size()) - 1;
    nodes[pick[0]].parent_ = joined;
    nodes[pick[1]].parent_ = joined;
    list.push_back(joined);
    RemoveNode(list, pick[1]);
    RemoveNode(list, pick[0]);
  }
  return list.back();
}

void WriteNode(BitWriter& out, const std::vector<Node>& nodes, int32_t node) {
  const Node& n = nodes[node];
  if (n.left_ == kNone) {
    out.WriteBit(1);
    out.WriteByte(n.value_);
    return;
  }
  out.WriteBit(0);
  WriteNode(out, nodes, n.left_);
  out.WriteBit(0);
  WriteNode(out, nodes, n.right_);
}

// The code of a leaf, root side first: collected from the leaf up to the root
// (0 for a left child, 1 for a right child; the leaf of a one-leaf tree is
// both and counts as left), then emitted in reverse.
Code CodeOf(const std::vector<Node>& nodes, int32_t leaf) {
  std::vector<uint8_t> bits;
  for (int32_t node = leaf; nodes[node].parent_ != kNone; node = nodes[node].parent_) {
    bits.push_back(nodes[nodes[node].parent_].left_ == node ? 0 : 1);
  }
  Code code;
  code.length = static_cast<int32_t>(bits.size());
  for (int32_t k = 0; k < code.length; ++k) {
    code.words[k / 32] |= static_cast<uint32_t>(bits[bits.size() - 1 - k]) << (k % 32);
  }
  return code;
}

void WriteCode(BitWriter& out, const Code& code) {
  if (code.length <= 32) {
    out.Put(code.words[0], code.length);
    return;
  }
  int32_t left = code.length;
  for (std::size_t w = 0; left > 0; ++w) {
    const int32_t len = left < 32 ? left : 32;
    out.Put(code.words[w], len);
    left -= len;
  }
}

// ---- Expand ----

// Reading bits from the compressed form; the tree's nodes are collected in a
// list of their own.
class TreeReader {
 public:
  explicit TreeReader(const ByteArray& data) : data_(data.data()), bits_(static_cast<int64_t>(data.Length()) * 8) {
    // Room for a full tree (MAX_LEAVES leaves and their inner nodes), so a
    // well-formed tree is read without the list growing.
    nodes_.reserve(2 * Compressor::MAX_LEAVES);
  }

  // Why the data cannot be decoded (the caller answers absent).
  struct Undecodable {};

  int64_t BitPoint() const { return bitPoint_; }
  void SetBitPoint(int64_t value) { bitPoint_ = value; }
  bool AtEnd() const { return bitPoint_ >= bits_; }

  // A bit of the tree: past the input, an index error.
  int32_t ReadTreeBit() {
    if (AtEnd()) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    return ReadBit();
  }
  // A bit of the codes: past the input, the data cannot be decoded.
  int32_t ReadCodeBit() {
    if (AtEnd()) throw Undecodable();
    return ReadBit();
  }

  // Whether 8 more bits are there.
  bool Has8() const { return bitPoint_ + 8 <= bits_; }
  // The next 8 bits (Has8 must hold), the first in the lowest place.
  uint32_t Peek8() const {
    const int64_t i = bitPoint_ >> 3;
    const int32_t shift = static_cast<int32_t>(bitPoint_ & 7);
    uint32_t v = static_cast<uint32_t>(data_[i]) >> shift;
    if (shift != 0) v |= static_cast<uint32_t>(data_[i + 1]) << (8 - shift);
    return v & 0xFF;
  }
  void Skip(int32_t n) { bitPoint_ += n; }

  // Reads the tree; answers its root (the first node).
  int32_t ReadTree() { return ReadNode(0); }

  const std::vector<Node>& Nodes() const { return nodes_; }

 private:
  int32_t ReadBit() {
    const int32_t bit = (data_[bitPoint_ >> 3] >> (bitPoint_ & 7)) & 1;
    ++bitPoint_;
    return bit;
  }

  // A node at `depth`: 1 and 8 value bits for a leaf; 0, the left subtree,
  // then 1 (no right child) or 0 and the right subtree for an inner node.
  int32_t ReadNode(int32_t depth) {
    if (depth > Compressor::MAX_DEPTH) throw Undecodable();
    const int32_t self = static_cast<int32_t>(nodes_.size());
    nodes_.emplace_back();
    if (ReadTreeBit() == 1) {
      if (++leaves_ > Compressor::MAX_LEAVES) throw Undecodable();
      int32_t value = 0;
      if (Has8()) {
        value = static_cast<int32_t>(Peek8());
        Skip(8);
      } else {
        for (int32_t i = 0; i < 8; ++i) value |= ReadTreeBit() << i;
      }
      nodes_[self].value_ = value;
      return self;
    }
    const int32_t left = ReadNode(depth + 1);
    nodes_[self].left_ = left;
    nodes_[left].parent_ = self;
    if (ReadTreeBit() == 0) {
      const int32_t right = ReadNode(depth + 1);
      nodes_[self].right_ = right;
      nodes_[right].parent_ = self;
    }
    return self;
  }

  const uint8_t* data_;
  int64_t bits_;
  int64_t bitPoint_ = 0;
  int32_t leaves_ = 0;
  std::vector<Node> nodes_;
};

// The decode table: entry p tells what the code bits p (the first in the
// lowest place) do from the root. An entry with a count of 1 to 3 holds the
// bits its codes take (low 6 bits, so that the word of bits in hand shifts by
// the entry itself), the count, and that many whole codes' bytes (lowest byte
// first, from bit 8); an entry with count 0 holds a node: the inner node
// reached after all the table's bits, or, with kMissingFlag, a step to a
// missing child.
constexpr int32_t kTableBits = 11;
constexpr uint32_t kMissingFlag = 1u;

constexpr uint32_t Entry(uint32_t bytes, uint32_t steps, uint32_t count) { return steps | count << 6 | bytes << 8; }
constexpr uint32_t NodeEntry(int32_t node) { return static_cast<uint32_t>(node) << 8; }
constexpr uint32_t StepsOf(uint32_t e) { return e & 0x3F; }
constexpr uint32_t CountOf(uint32_t e) { return (e >> 6) & 0x03; }
constexpr uint32_t BytesOf(uint32_t e) { return e >> 8; }
constexpr int32_t NodeOf(uint32_t e) { return static_cast<int32_t>(e >> 8); }

using DecodeTable = std::array<uint32_t, std::size_t{1} << kTableBits>;

// One code per entry first: every leaf within `bits` fills the entries that
// begin with its code.
void FillOne(const std::vector<Node>& nodes, int32_t node, uint32_t code, int32_t depth, int32_t bits,
             DecodeTable& table) {
  const uint32_t size = uint32_t{1} << bits;
  if (node == kNone) {
    for (uint32_t p = code; p < size; p += uint32_t{1} << depth) table[p] = kMissingFlag;
    return;
  }
  const Node& n = nodes[static_cast<std::size_t>(node)];
  if (n.left_ == kNone) {
    const uint32_t e = Entry(static_cast<uint32_t>(n.value_ & 0xFF), static_cast<uint32_t>(depth), 1);
    for (uint32_t p = code; p < size; p += uint32_t{1} << depth) table[p] = e;
    return;
  }
  if (depth == bits) {
    table[code] = NodeEntry(node);
    return;
  }
  FillOne(nodes, n.left_, code, depth + 1, bits, table);
  FillOne(nodes, n.right_, code | uint32_t{1} << depth, depth + 1, bits, table);
}

// Then up to three codes per entry, where the following ones fit the bits.
void FillDecodeTable(const std::vector<Node>& nodes, int32_t root, DecodeTable& table, int32_t bits) {
  FillOne(nodes, root, 0, 0, bits, table);
  const std::size_t size = std::size_t{1} << bits;
  DecodeTable one;
  std::copy(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(size), one.begin());
  for (uint32_t p = 0; p < size; ++p) {
    uint32_t e = one[p];
    if (CountOf(e) == 0) continue;
    uint32_t bytes = BytesOf(e);
    uint32_t steps = StepsOf(e);
    uint32_t count = 1;
    while (count < 3) {
      const uint32_t next = one[p >> steps];
      if (CountOf(next) == 0 || steps + StepsOf(next) > static_cast<uint32_t>(bits)) break;
      bytes |= BytesOf(next) << (8 * count);
      steps += StepsOf(next);
      ++count;
    }
    table[p] = Entry(bytes, steps, count);
  }
}

// The depth of the shallowest leaf: no code is shorter. The nodes are listed
// in pre-order, so a parent comes before its children.
int32_t ShortestCode(const std::vector<Node>& nodes, int32_t root) {
  std::vector<int32_t> depth(nodes.size(), 0);
  int32_t shortest = std::numeric_limits<int32_t>::max();
  for (std::size_t i = static_cast<std::size_t>(root); i < nodes.size(); ++i) {
    if (nodes[i].parent_ != kNone) depth[i] = depth[static_cast<std::size_t>(nodes[i].parent_)] + 1;
    if (nodes[i].left_ == kNone && depth[i] < shortest) shortest = depth[i];
  }
  return shortest < 1 ? 1 : shortest;
}

uint64_t Load64(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

// One code, bit by bit from `node` on; answers its leaf.
int32_t WalkCode(TreeReader& in, const std::vector<Node>& nodes, int32_t node) {
  while (nodes[static_cast<std::size_t>(node)].left_ != kNone) {
    node = in.ReadCodeBit() == 0 ? nodes[static_cast<std::size_t>(node)].left_
                                 : nodes[static_cast<std::size_t>(node)].right_;
    if (node == kNone) throw TreeReader::Undecodable();
  }
  return node;
}

// Decodes the codes from the reader's position while it is below `end`;
// each code must lie within the input.
ByteArray DecodeCodes(TreeReader& in, const std::vector<Node>& nodes, int32_t root, int64_t end,
                      const ByteArray& data) {
  const uint8_t* bytes = data.data();
  const int64_t length = data.Length();
  int64_t p = in.BitPoint();
  if (p >= end) return ByteArray(0);
  // Every code starts before the end and lies within the input, and none is
  // shorter than the shallowest leaf: that bounds the output. Four bytes of
  // slack take the table's whole-entry stores.
  const int64_t reach = std::min(end, length * 8);
  const int64_t bound = (reach > p ? (reach - p) / ShortestCode(nodes, root) : 0) + 1;
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[static_cast<std::size_t>(bound) + 4]);
  uint8_t* out = buffer.get();
  int64_t o = 0;

  // Large inputs look 11 bits ahead at once, smaller ones 10 or 8: a smaller
  // table costs less to fill than it saves on few codes.
  DecodeTable table;
  const int32_t tableBits = length > 65536 ? kTableBits : length > 4096 ? 10 : 8;
  const uint64_t mask = (uint64_t{1} << tableBits) - 1;
  FillDecodeTable(nodes, root, table, tableBits);

  // Far from the end, with 8 whole bytes to load: at least 57 bits in hand,
  // and every code begun within them begins before the end. No entry takes
  // more bits than the table looks at, so that many lookups always fit.
  const int32_t lookups = 57 / tableBits;
  while (p + 64 <= end && (p >> 3) + 8 <= length) {
    uint64_t w = Load64(bytes + (p >> 3)) >> (p & 7);
    uint32_t used = 0;
    uint32_t e = 0;
    int32_t k = 0;
    for (; k < lookups; ++k) {
      e = table[w & mask];
      if (CountOf(e) == 0) break;
      const uint32_t codes = BytesOf(e);
      std::memcpy(out + o, &codes, 4);  // the bytes, lowest first; the rest is overwritten later
      o += CountOf(e);
      w >>= StepsOf(e);
      used += StepsOf(e);
    }
    p += used;
    if (k == lookups) continue;
    if ((e & kMissingFlag) != 0) throw TreeReader::Undecodable();
    // A code longer than the table goes on bit by bit: from the bits in
    // hand, then from the input.
    int32_t node = NodeOf(e);
    uint64_t rest = w >> tableBits;
    int32_t have = 57 - static_cast<int32_t>(used) - tableBits;
    int64_t at = p + tableBits;
    for (; have > 0 && nodes[static_cast<std::size_t>(node)].left_ != kNone; --have, ++at, rest >>= 1) {
      const Node& n = nodes[static_cast<std::size_t>(node)];
      node = (rest & 1) == 0 ? n.left_ : n.right_;
      if (node == kNone) throw TreeReader::Undecodable();
    }
    if (nodes[static_cast<std::size_t>(node)].left_ != kNone) {
      in.SetBitPoint(at);
      node = WalkCode(in, nodes, node);
      at = in.BitPoint();
    }
    out[o++] = static_cast<uint8_t>(nodes[static_cast<std::size_t>(node)].value_);
    p = at;
  }
  // The last codes, bit by bit.
  in.SetBitPoint(p);
  while (in.BitPoint() < end) {
    const int32_t leaf = WalkCode(in, nodes, root);
    if (o >= bound) throw TreeReader::Undecodable();  // cannot be reached: see the bound
    out[o++] = static_cast<uint8_t>(nodes[static_cast<std::size_t>(leaf)].value_);
  }
  return ByteArray::FromRange(out, out + o);
}

}  // namespace

ByteArray Compressor::Compress(const ByteArray& data) {
  if (data.IsNull() || data.Length() == 0) return data;
  const int64_t start = java::lang::JSystem::CurrentTimeMillis();

  std::array<int32_t, 256> weights{};
  std::array<int32_t, 256> nodeTbl;
  nodeTbl.fill(kNone);
  for (uint8_t b : data) ++weights[b];
  std::vector<Node> nodes;
  nodes.reserve(2 * MAX_LEAVES);
  const int32_t root = BuildTree(weights, nodes, nodeTbl);

  const int64_t treeDone = java::lang::JSystem::CurrentTimeMillis();
  if (LogTimes()) LogTime(u"符号化時間=", treeDone - start);

  // Each value's code is the same for every occurrence; collect it once.
  std::array<Code, 256> codes;
  for (int32_t v = 0; v < 256; ++v) {
    if (nodeTbl[v] != kNone) codes[v] = CodeOf(nodes, nodeTbl[v]);
  }
  // The tree takes at most 10 bits per leaf and 2 per inner node.
  int64_t totalBits = 2 * static_cast<int64_t>(nodes.size()) + 8 * MAX_LEAVES;
  for (int32_t v = 0; v < 256; ++v) totalBits += static_cast<int64_t>(weights[v]) * codes[v].length;
  if (totalBits > std::numeric_limits<int32_t>::max()) {
    throw ArgumentOutOfRangeException("data too large for one compressed block");
  }

  BitWriter out(static_cast<std::size_t>(totalBits / 8 + 1));
  WriteNode(out, nodes, root);
  for (uint8_t b : data) WriteCode(out, codes[b]);
  const int32_t bitCount = static_cast<int32_t>(out.BitPoint());
  const std::vector<uint8_t>& stream = out.Finish();
  const int32_t streamBytes = static_cast<int32_t>(stream.size());

  ByteArray result(kCountBytes + streamBytes);
  const uint32_t b = static_cast<uint32_t>(bitCount);
  result[0] = static_cast<uint8_t>(b >> 24);
  result[1] = static_cast<uint8_t>(b >> 16);
  result[2] = static_cast<uint8_t>(b >> 8);
  result[3] = static_cast<uint8_t>(b);
  if (streamBytes > 0) std::memcpy(result.data() + kCountBytes, stream.data(), static_cast<std::size_t>(streamBytes));

  if (LogTimes()) LogTime(u"圧縮時間=", java::lang::JSystem::CurrentTimeMillis() - treeDone);
  return result;
}

ByteArray Compressor::Expand(const ByteArray& data) {
  if (data.IsNull() || data.Length() == 0) return data;
  const int64_t start = java::lang::JSystem::CurrentTimeMillis();
  if (data.Length() < kCountBytes) throw ArgumentException("compressed data shorter than its bit count");
  const int32_t bitCount =
      static_cast<int32_t>((static_cast<uint32_t>(data[0]) << 24) | (static_cast<uint32_t>(data[1]) << 16) |
                           (static_cast<uint32_t>(data[2]) << 8) | static_cast<uint32_t>(data[3]));

  TreeReader in(data);
  in.SetBitPoint(kCountBytes * 8);
  ByteArray result;
  try {
    const int32_t root = in.ReadTree();
    const std::vector<Node>& nodes = in.Nodes();
    const int64_t end = static_cast<int64_t>(bitCount) + kCountBytes * 8;
    if (nodes[root].left_ == kNone) {
      // A lone leaf has no code to read: the form holds nothing when the bit
      // count ends with the tree, and never ends otherwise.
      if (in.BitPoint() < end) throw TreeReader::Undecodable();
      result = ByteArray(0);
    } else {
      result = DecodeCodes(in, nodes, root, end, data);
    }
  } catch (const TreeReader::Undecodable&) {
    result = ByteArray();
  }

  if (LogTimes()) LogTime(u"解凍時間=", java::lang::JSystem::CurrentTimeMillis() - start);
  return result;
}

}  // namespace ardel::stage::util
