#include "framework/io/Compressor.h"

#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/base/NumberText.h"
#include "framework/io/Config.h"
#include "framework/io/Log.h"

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

// The growing bit buffer. It starts at 1024 zero bytes and doubles when full.
class BitWriter {
 public:
  BitWriter() : buf_(1024, 0) {}

  void WriteBit(int32_t bit) {
    if (bitPoint_ >= static_cast<int64_t>(buf_.size()) * 8) buf_.resize(buf_.size() * 2, 0);
    buf_[static_cast<std::size_t>(bitPoint_ >> 3)] |= static_cast<uint8_t>((bit & 1) << (bitPoint_ & 7));
    ++bitPoint_;
  }
  // The 8 bits of `v`, least significant first.
  void WriteByte(int32_t v) {
    for (int32_t i = 0; i < 8; ++i) WriteBit(v >> i);
  }

  int64_t BitPoint() const { return bitPoint_; }
  const std::vector<uint8_t>& Buffer() const { return buf_; }

 private:
  std::vector<uint8_t> buf_;
  int64_t bitPoint_ = 0;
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
int32_t BuildTree(const std::array<int32_t, 256>& weights, std::vector<Node>& nodes, std::array<int32_t, 256>& nodeTbl) {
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
// both and counts as left), then reversed.
std::vector<uint8_t> CodeOf(const std::vector<Node>& nodes, int32_t leaf) {
  std::vector<uint8_t> bits;
  for (int32_t node = leaf; nodes[node].parent_ != kNone; node = nodes[node].parent_) {
    bits.push_back(nodes[nodes[node].parent_].left_ == node ? 0 : 1);
  }
  return std::vector<uint8_t>(bits.rbegin(), bits.rend());
}

// ---- Expand ----

// Reading bits from the compressed form; the tree's nodes are collected in a
// list of their own.
class TreeReader {
 public:
  explicit TreeReader(const ByteArray& data) : data_(data.data()), bits_(static_cast<int64_t>(data.Length()) * 8) {}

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

  // Reads the tree; answers its root.
  int32_t ReadTree() {
    const int32_t root = ReadNode(0);
    if (nodes_[root].left_ == kNone) throw Undecodable();  // a leaf root never advances
    return root;
  }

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
      for (int32_t i = 0; i < 8; ++i) value |= ReadTreeBit() << i;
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
  std::array<std::vector<uint8_t>, 256> codes;
  for (int32_t v = 0; v < 256; ++v) {
    if (nodeTbl[v] != kNone) codes[v] = CodeOf(nodes, nodeTbl[v]);
  }
  int64_t totalBits = 0;
  for (int32_t v = 0; v < 256; ++v) totalBits += static_cast<int64_t>(weights[v]) * static_cast<int64_t>(codes[v].size());
  if (totalBits > std::numeric_limits<int32_t>::max()) {
    throw ArgumentOutOfRangeException("data too large for one compressed block");
  }

  BitWriter out;
  WriteNode(out, nodes, root);
  for (uint8_t b : data) {
    for (uint8_t bit : codes[b]) out.WriteBit(bit);
  }
  if (out.BitPoint() > std::numeric_limits<int32_t>::max()) {
    throw ArgumentOutOfRangeException("data too large for one compressed block");
  }
  const int32_t bitCount = static_cast<int32_t>(out.BitPoint());
  const int32_t streamBytes = static_cast<int32_t>((out.BitPoint() + 7) / 8);

  ByteArray result(kCountBytes + streamBytes);
  const uint32_t b = static_cast<uint32_t>(bitCount);
  result[0] = static_cast<uint8_t>(b >> 24);
  result[1] = static_cast<uint8_t>(b >> 16);
  result[2] = static_cast<uint8_t>(b >> 8);
  result[3] = static_cast<uint8_t>(b);
  if (streamBytes > 0) std::memcpy(result.data() + kCountBytes, out.Buffer().data(), static_cast<std::size_t>(streamBytes));

  if (LogTimes()) LogTime(u"圧縮時間=", java::lang::JSystem::CurrentTimeMillis() - treeDone);
  return result;
}

ByteArray Compressor::Expand(const ByteArray& data) {
  if (data.IsNull() || data.Length() == 0) return data;
  const int64_t start = java::lang::JSystem::CurrentTimeMillis();
  if (data.Length() < kCountBytes) throw ArgumentException("compressed data shorter than its bit count");
  const int32_t bitCount = static_cast<int32_t>((static_cast<uint32_t>(data[0]) << 24) | (static_cast<uint32_t>(data[1]) << 16) |
                                                (static_cast<uint32_t>(data[2]) << 8) | static_cast<uint32_t>(data[3]));

  TreeReader in(data);
  in.SetBitPoint(kCountBytes * 8);
  ByteArray result;
  try {
    const int32_t root = in.ReadTree();
    const std::vector<Node>& nodes = in.Nodes();
    const int64_t end = static_cast<int64_t>(bitCount) + kCountBytes * 8;
    std::vector<uint8_t> out;
    while (in.BitPoint() < end) {
      int32_t node = root;
      while (nodes[node].left_ != kNone) {
        node = in.ReadCodeBit() == 0 ? nodes[node].left_ : nodes[node].right_;
        if (node == kNone) throw TreeReader::Undecodable();
      }
      out.push_back(static_cast<uint8_t>(nodes[node].value_));
    }
    result = ByteArray::FromVector(out);
  } catch (const TreeReader::Undecodable&) {
    result = ByteArray();
  }

  if (LogTimes()) LogTime(u"解凍時間=", java::lang::JSystem::CurrentTimeMillis() - start);
  return result;
}

}  // namespace ardel::stage::util
