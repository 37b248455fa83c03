// The legacy save upload loop and its chunks.
#include "game/main/LegacyUpload.h"

#include <chrono>
#include <string>
#include <thread>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/ScratchPad.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/Http.h"
#include "framework/text/Language.h"
#include "game/state/AppData.h"

namespace ardel::game {
namespace {

using stage::ui::Canvas;
using LegacyDialog = stage::ui::Dialog;

String LegacyNum(int64_t v) { return String::FromUtf8(std::to_string(v)); }

String Lt(const char16_t* text) { return stage::util::Language::TranslateText(String(text), false); }

ByteArray Utf8(const String& s) {
  const std::string u = s.ToUtf8();
  return ByteArray::FromRange(u.begin(), u.end());
}

// Answers whether the player wants to retry (anything but "no").
bool AskRetry() {
  LegacyDialog dialog(LegacyDialog::DIALOG_YESNO, Lt(u"ｴﾗｰ"));
  dialog.SetText(Lt(u"エラーが発生しました。リトライしますか？"));
  // A dialog that ends with any result other than the "no" button therefore counts as a wish to
  // retry.
  return dialog.Show() != LegacyDialog::BUTTON_NO;
}

}  // namespace

// Builds one "dev=" line, one "ver=" line and the caller's text, with a last line "AllSp" when the
// whole scratch pad is sent. Null strings become empty, so the line order holds.
String LegacyUpload::HeaderText(const String& device, const String& text, bool allSp) {
  String header = String(u"dev=") + device.OrEmpty() + u"\nver=" + LegacyNum(APPLI_VERSION) + u"\n" + text.OrEmpty();
  if (allSp) header = header + u"\nAllSp";
  return header;
}

// The town name goes in front of the header as its first line; a null name leaves that line empty.
std::vector<SupportItem> LegacyUpload::Chunks(const String& townName, const String& header, const ByteArray& data) {
  std::vector<SupportItem> chunks = SupportPackage::Items(Utf8(townName.OrEmpty() + u"\n" + header), data, CHUNK_SIZE);
  return chunks;
}

String LegacyUpload::Address(const String& file, const String& index, const String& date) {
  return baseUrl_.OrEmpty() + u"save.php?uid=" + uploaderId_ + u"&gm=13&ver=" + LegacyNum(APPLI_VERSION) + u"&file=" +
         file + u"&index=" + index + u"&date=(" + date + u")";
}

void LegacyUpload::Post(const String& file, const String& index, const String& date, const ByteArray& data) {
  // The transport is created on the first post unless one is already set, and later posts reuse
  // it, while the Http object is new for each post.
  if (!transport_) transport_ = std::make_shared<stage::system::CurlTransport>();
  stage::system::Http http(transport_);
  try {
    http.Connect(Address(file, index, date), data, true);
  } catch (...) {
    // The text has to be fetched here, before the local Http object is gone. The rethrow lets
    // SendSaveData ask about a retry.
    lastErrorText_ = http.GetErrorText();
    throw;
  }
  // A success clears the text, so an old failure is not shown for a later one.
  lastErrorText_ = String();
}

String LegacyUpload::GetHttpErrorText() {
  if (!lastErrorText_.IsNullOrEmpty()) return lastErrorText_;
  // The general hint stands in when the last post succeeded, none was made, or the failure left no
  // text.
  return Lt(u"通信を許可し電波状況\nを確認して下さい");
}

void LegacyUpload::Draw() {
  auto canvas = Canvas::GetInstance();
  if (!canvas) return;
  auto g = canvas->BeginPaint();
  if (!g) return;
  g->SetColor(0x000040);
  g->FillRect(0, 0, 240, 240);
  g->SetColor(0xFFFFFF);
  auto centred = [&g](const String& text, int32_t y) {
    // Centres on the 240 wide area: a text 100 wide starts at 120 - 50 = 70.
    g->DrawString(text, static_cast<float>(120 - g->StringWidth(text) / 2), static_cast<float>(y), 20);
  };
  if (sendState_ == SENDSTATE_CONNECTING) {
    centred(Lt(u"セーブデータの送信中..."), 100);
    centred(Lt(u"電源キーを押さないでください。"), 116);
  } else {
    centred(Lt(u"決定キーを押すと送信を開始します。"), 100);
  }
  canvas->EndPaint();
}

// Runs a blocking loop with two states: it waits for the select key, then gathers the data and
// posts it chunk by chunk. It returns when all is sent, when the player declines a retry, or when
// a pass starts while the application is terminating.
void LegacyUpload::SendSaveData(const String& text, bool allSp) {
  AppData& app = AppData::GetInstance();
  String header = HeaderText(java::lang::JSystem::GetProperty(u"microedition.platform"), text, allSp);
  // Taken once before the loop, so all chunks and their retries carry the same date.
  const String date = SupportPackage::DateStamp();
  auto canvas = Canvas::GetInstance();
  if (canvas) {
    canvas->SetSoftLabel(String(), String(), String(), String());
    canvas->ClearKeyBuffer();
  }
  sendState_ = SENDSTATE_WAIT;
  for (;;) {
    const auto* application = stage::ui::IApplication::GetCurrentApp();
    if (application && application->IsTermination()) return;
    if (onPass_) onPass_();
    try {
      if (canvas) canvas->DecideKeyState();
      if (sendState_ == SENDSTATE_WAIT) {
        Draw();
        // The key only changes the state; the sending starts on the next pass, about 100 ms later.
        if (canvas && canvas->CheckKeyPulse(Canvas::KEY_SELECT)) sendState_ = SENDSTATE_CONNECTING;
      } else {
        Draw();
        ByteArray data;
        if (allSp) {
          data = stage::io::ScratchPad::ReadByteArray(0, 0, stage::io::ScratchPad::GetSPSize(0));
        } else {
          try {
            // Records lie one above the slot number: slot 2 is read from record 3.
            data = stage::io::RecordStore::ReadRecord(0, app.currentSaveSlot_ + 1);
          } catch (const Exception& e) {
            // An unreadable record does not stop the upload. The reason goes into the header and
            // the whole scratch pad is sent in place of the slot.
            header = header + u"\nRecordStore[" + e.Message() + u"]";
            data = stage::io::ScratchPad::ReadByteArray(0, 0, stage::io::ScratchPad::GetSPSize(0));
          }
        }
        // Lands in the outer handler below, so empty data also leads to the retry question.
        if (data.IsNull() || data.Length() == 0) throw IOException("There is no data to send.");
        const String town = app.save_.strs.IsNull() ? String::Empty() : app.save_.strs[AppData::SAVES_NAME];
        for (const SupportItem& chunk : Chunks(town, header, data)) {
          // Repeats just this chunk until it is through, so chunks already posted are not sent
          // again. Declining ends the whole upload, with the earlier chunks already delivered.
          for (;;) {
            Draw();
            try {
              Post(chunk.file, chunk.index, date, chunk.bytes);
              break;
            } catch (const Exception&) {
              if (!AskRetry()) return;
            }
          }
        }
        // Reached only after the last chunk was posted; an upload given up earlier keeps the
        // stored error text.
        if (!app.sysSave_.strs.IsNull()) app.sysSave_.strs[AppData::SYSSAVES_ERROR] = String::Empty();
        try {
          app.SaveSystem();
        } catch (const Exception&) {
          // The completion shows all the same.
        }
        LegacyDialog done(LegacyDialog::DIALOG_INFO, Lt(u"完了"));
        done.SetText(
            Lt(u"送信を完了しました。\nご協力ありがとうございます。\n今後もアーデルプラザを宜しくお願い致します。"));
        done.Show();
        return;
      }
    } catch (const Exception&) {
      // Failures outside the chunk posts, such as reading the data, arrive here. The state stays
      // as it was, so after a yes the next pass gathers the data again without another key press.
      if (!AskRetry()) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace ardel::game
