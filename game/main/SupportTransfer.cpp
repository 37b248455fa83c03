// The support transfer's thread: uploading the package in items and
// downloading one by its inquiry code.
#include "game/main/SupportTransfer.h"

#include <chrono>
#include <string>
#include <string_view>

#include "framework/base/Exceptions.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/ScratchPad.h"
#include "framework/online/ServiceClient.h"
#include "game/state/AppData.h"

namespace ardel::game {
namespace {

// Runs one upload or download of support data on a worker thread and reports its progress. Start
// launches Run, which picks Download or Upload by the mode; both build a work list if there is
// none, then send one request per entry and remove the entry once its request has succeeded. The
// lists are shared with ItemsLeft and Percent, so they are touched under taskLock_, while the
// network requests run outside it. Failures travel as exceptions up to Run, which turns them into
// an error code and the final flags.
String DecimalText(int64_t v) { return String::FromUtf8(std::to_string(v)); }

// The view borrows the array's bytes, so the array must outlive it. Null and empty replies both
// give an empty view.
std::string_view ReplyView(const ByteArray& b) {
  if (b.IsNull() || b.Length() == 0) return {};
  return {reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length())};
}

// A reply shorter than two bytes is fine here: substr takes what there is and the comparison
// fails.
bool StartsWithNg(const ByteArray& reply) { return ReplyView(reply).substr(0, 2) == "NG"; }

// The longest error reply a chunk request takes beside its data.
constexpr int32_t kReplySlack = 4096;

}  // namespace

String SupportTransfer::SupportUrl() { return stage::system::ServiceClient::URL_SP(); }

SupportTransfer::SupportTransfer(std::shared_ptr<stage::system::HttpTransport> transport)
    : baseUrl_(SupportUrl()), http_(std::move(transport)) {}

// Destroying a std::thread that is still joinable would end the program, so the destructor waits
// for it.
SupportTransfer::~SupportTransfer() { Join(); }

// Dropping the lists, rather than emptying them, is what makes the next thread build new ones: an
// existing empty list means finished work. Call it between threads, since a running transfer
// dereferences its list without checking again that it exists.
void SupportTransfer::Reset() {
  std::lock_guard<std::mutex> hold(taskLock_);
  sendTask_.reset();
  recvTask_.reset();
  taskMax_ = 0;
}

void SupportTransfer::Start() {
  // Assigning to a std::thread that is still joinable terminates the program, so the previous one
  // is joined first.
  Join();
  // Set before the thread exists, so that Running() is true as soon as Start returns and the
  // caller does not take the previous outcome for the new one.
  running_ = true;
  thread_ = std::thread([this] { Run(); });
}

void SupportTransfer::Join() {
  if (thread_.joinable()) thread_.join();
}

int32_t SupportTransfer::ItemsLeft() const {
  std::lock_guard<std::mutex> hold(taskLock_);
  if (sendTask_) return static_cast<int32_t>(sendTask_->size());
  if (recvTask_) return static_cast<int32_t>(recvTask_->size());
  return -1;
}

int32_t SupportTransfer::Percent() const {
  // Read once, so the zero test and the division use the same value even if the worker sets it
  // meanwhile.
  const int32_t max = taskMax_.load();
  if (max == 0) return 0;
  const int32_t left = ItemsLeft();
  // With 4 items and 3 left this is (4 - 3) * 100 / 4 = 25. An unbuilt list, -1, counts as nothing
  // done and gives 0.
  return (max - (left < 0 ? max : left)) * 100 / max;
}

// The parameters are appended with '&', so baseUrl_ must already contain its '?' and a first
// parameter.
String SupportTransfer::CommonUrl() const { return baseUrl_ + u"&ver=" + DecimalText(APPLI_VERSION); }

String SupportTransfer::LoadPart() const {
  if (recvDataId_.IsNullOrEmpty()) return u"&load=save.bin";
  return String(u"&load=") + java::net::URLEncoder::Encode(recvDataId_ + u".bin");
}

// The code is taken from the second line of the reply: "NG\n-200\n" sets errorCode_ to -200. This
// function does not return; its exception ends the transfer in Run.
void SupportTransfer::FailWithReply(const ByteArray& reply) {
  const std::string_view text = ReplyView(reply);
  const size_t lf = text.find('\n');
  if (lf != std::string_view::npos) {
    std::string_view line = text.substr(lf + 1);
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    try {
      size_t used = 0;
      const int v = std::stoi(std::string(line), &used);
      // stoi stops quietly at the first character that is not a digit, so "12abc" would pass as 12
      // without this test.
      if (used == line.size()) {
        errorCode_ = v;
        codedFailure_ = true;
      }
    } catch (const std::exception&) {
      // No code: it stays ERROR_WORKING.
    }
  }
  codedFailure_ = true;  // an "NG" reply keeps its code, or -2 without one
  throw IOException("The support server answered NG.");
}

void SupportTransfer::Run() {
  // Repeated for callers that use Run directly on their own thread, without Start.
  running_ = true;
  if (startDelayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(startDelayMs_));
  errorCode_ = ERROR_WORKING;
  codedFailure_ = false;
  bool ok = false;
  try {
    if (mode_ == Mode::RECV) Download();
    if (mode_ == Mode::SEND) Upload();
    // Reached when no step threw, which includes Mode::NONE, where nothing is requested.
    // errorCode_ then still holds ERROR_WORKING, so it has meaning only after a failure.
    ok = true;
  } catch (const std::exception& e) {
    // A code set by FailWithReply must survive; other failures take the code the HTTP client
    // holds.
    if (!codedFailure_) errorCode_ = http_.GetErrorCode();
    if (stage::Config::PRINT) stage::util::Log::Info(String(u"support transfer failed: ") + String::FromUtf8(e.what()));
  }
  succeed_ = ok;
  running_ = false;
}

void SupportTransfer::Download() {
  const String url = CommonUrl() + LoadPart();
  bool build;
  {
    std::lock_guard<std::mutex> hold(taskLock_);
    // A list left by an earlier thread means a retry: the size is not asked again, and recv_ keeps
    // the chunks that have already arrived.
    build = !recvTask_.has_value();
  }
  if (build) {
    const ByteArray reply = http_.Connect(url + u"&size=1", ByteArray(), false, 64);
    if (reply.Length() >= 2 && StartsWithNg(reply)) FailWithReply(reply);
    std::string_view text = ReplyView(reply);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    int64_t size = -1;
    // Digits alone are accepted, which refuses a sign or inner spaces, and ten of them cannot
    // overflow stoll.
    if (!text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string_view::npos) {
      size = std::stoll(std::string(text));
    }
    if (size < 0) throw IOException("The size reply is not a number.");
    // Checked before the buffer is allocated. The limit also keeps the size and positions within
    // int32_t for the casts below.
    if (size > SupportPackage::MAX_PACKAGE_SIZE) throw IOException("The announced package is too large.");
    std::vector<Chunk> chunks;
    // A size of 12000000 gives chunks at 0, 5120000 and 10240000, the last one 1760000 bytes long.
    // A size of 0 gives an empty list, and the loop below ends at once.
    for (int64_t pos = 0; pos < size; pos += SupportPackage::CHUNK_SIZE) {
      chunks.push_back(
          {static_cast<int32_t>(pos), static_cast<int32_t>(std::min<int64_t>(SupportPackage::CHUNK_SIZE, size - pos))});
    }
    recv_ = ByteArray(static_cast<int32_t>(size));
    std::lock_guard<std::mutex> hold(taskLock_);
    taskMax_ = static_cast<int32_t>(chunks.size());
    recvTask_ = std::move(chunks);
  }
  for (;;) {
    Chunk chunk{};
    {
      std::lock_guard<std::mutex> hold(taskLock_);
      if (recvTask_->empty()) break;
      chunk = recvTask_->front();
    }
    const ByteArray reply =
        http_.Connect(url + u"&pos=" + DecimalText(chunk.position) + u"&len=" + DecimalText(chunk.length), ByteArray(),
                      false, chunk.length + kReplySlack);
    // Tested before the length, so that an error reply yields its own code instead of a length
    // mismatch.
    if (StartsWithNg(reply)) FailWithReply(reply);
    // Throwing here leaves the chunk at the front of the list, so a retry asks for it again.
    if (reply.Length() != chunk.length) {
      throw IOException("A chunk of " + std::to_string(reply.Length()) + " bytes came for " +
                        std::to_string(chunk.length) + ".");
    }
    for (int32_t i = 0; i < chunk.length; ++i) recv_[chunk.position + i] = reply[i];
    std::lock_guard<std::mutex> hold(taskLock_);
    recvTask_->erase(recvTask_->begin());
  }
  // The stored package is deleted on the server after the last chunk has been received, as earlier
  // deletion would make a retry impossible. If this request throws, a retry finds the list empty
  // and repeats just the deletion.
  if (!stage::Config::DEBUG && !recvDataId_.IsNullOrEmpty()) {
    http_.Connect(CommonUrl() + u"&delete=" + java::net::URLEncoder::Encode(recvDataId_ + u".bin"), ByteArray(), true);
  }
}

std::vector<SupportItem> SupportTransfer::MakeSendDataTask() {
  using stage::io::RecordStore;
  const int32_t id = commandId_;
  String info = SupportPackage::InfoText(device_, APPLI_VERSION, errorLog_, SupportPackage::PackageName(id));
  const int32_t appliType = stage::Config::APPLI_TYPE;
  std::vector<ByteArray> blocks;
  int32_t kind = id;
  if (id >= 0) {
    try {
      // The game of the slot the command names (save2 and auto2 are slot 2).
      blocks.push_back(RecordStore::ReadRecord(0, SupportPackage::GameRecordOf(id)));
    } catch (const Exception& e) {
      // An unreadable game does not stop the upload: the reason is added to the information text
      // and the kind changes to the whole store, which the block below then collects. The package
      // name in the text stays that of the command.
      info = info + u"\nfailed-read[" + e.Message() + u"]";
      kind = SupportPackage::KIND_ALL;
    }
  } else if (id == SupportPackage::KIND_SCRATCH) {
    blocks.push_back(stage::io::ScratchPad::ReadByteArray(0, 0, stage::io::ScratchPad::GetSPSize(0)));
    blocks.push_back(stage::io::ScratchPad::ReadByteArray(1, 0, stage::io::ScratchPad::GetSPSize(1)));
  }
  // This tests kind and not id, so that the fallback from a failed game read arrives here as well.
  if (kind == SupportPackage::KIND_ALL) {
    blocks.clear();
    // With application type 0 the whole store is scratch pad 0 in a single block, the form
    // SupportWriteBack::Check expects for that type.
    if (appliType != 0) {
      auto store = RecordStore::OpenRecordStore(0);
      const int32_t n = store->GetNumRecords();
      for (int32_t r = 0; r < n; ++r) blocks.push_back(store->ReadRecord(r));  // a bad check value throws
      store->CloseRecordStore();
    } else {
      blocks.push_back(stage::io::ScratchPad::ReadByteArray(0, 0, stage::io::ScratchPad::GetSPSize(0)));
    }
  }
  const std::string utf8 = info.ToUtf8();
  const ByteArray infoBytes = ByteArray::FromRange(utf8.begin(), utf8.end());
  return SupportPackage::Items(infoBytes, SupportPackage::Pack(appliType, kind, blocks));
}

void SupportTransfer::Upload() {
  const String url = CommonUrl() + (crashReport_ ? u"&err=-1" : u"");
  bool build;
  {
    std::lock_guard<std::mutex> hold(taskLock_);
    build = !sendTask_.has_value();
  }
  if (build) {
    // Built without the lock, because reading the store would otherwise hold up ItemsLeft. A retry
    // skips this and sends the remaining items of the first snapshot, even if the store has
    // changed since.
    std::vector<SupportItem> items = MakeSendDataTask();
    std::lock_guard<std::mutex> hold(taskLock_);
    taskMax_ = static_cast<int32_t>(items.size());
    sendTask_ = std::move(items);
  }
  for (;;) {
    SupportItem item;
    {
      std::lock_guard<std::mutex> hold(taskLock_);
      if (sendTask_->empty()) break;
      item = sendTask_->front();
    }
    http_.Connect(url + u"&file=" + item.file + u"&index=" + item.index + u"&date=(" + date_ + u")", item.bytes, true);
    std::lock_guard<std::mutex> hold(taskLock_);
    sendTask_->erase(sendTask_->begin());
  }
}

}  // namespace ardel::game
