/*
 * Gets the news list from the server or, failing that, from the device, cuts it into parallel
 * lists and loads one picture per item. GetNewsData drives the whole: the list comes first, Fill
 * derives the names, texts and links from it, and the pictures follow in the order of the names.
 * Index i therefore means the same item in each list. A list from the server is written to the
 * device only after all its pictures have been loaded, and a screen should ask isNewsActive before
 * it reads the lists.
 */
#include "game/services/NewsForm.h"

#include <mutex>

#include "framework/base/Exceptions.h"
#include "framework/base/StringUtil.h"
#include "framework/base/URLEncoder.h"
#include "framework/graphics/Image.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/Storage.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"

namespace ardel::game {

namespace {

// Guards the pointer below and its creation, not the lists inside the form.
std::mutex newsLock;
std::shared_ptr<NewsForm> newsInstance;

void NewsPrint(const String& line) {
  if (stage::Config::PRINT) stage::util::Log::Info(line);
}

std::vector<String> Split(const std::u16string& s, char16_t sep, bool trim) {
  std::vector<String> out;
  for (const std::u16string& piece : stage::util::text::SplitAt(s, sep))
    out.emplace_back(trim ? stage::util::text::Trim(piece) : piece);
  return out;
}

}  // namespace

std::shared_ptr<NewsForm> NewsForm::GetInstance() {
  std::lock_guard<std::mutex> hold(newsLock);
  if (!newsInstance) {
    newsInstance = std::make_shared<NewsForm>();
    newsInstance->MyFormBase::Init();
  }
  return newsInstance;
}

// Setting null makes the next GetInstance create a fresh form.
void NewsForm::SetInstance(std::shared_ptr<NewsForm> news) {
  std::lock_guard<std::mutex> hold(newsLock);
  newsInstance = std::move(news);
}

// The request wants the code without hyphens: "pt-BR" is sent as "ptBR".
String NewsForm::GetLangCodeByNews() {
  return String(stage::util::text::ReplaceAll(stage::util::Language::GetLanguageCode().OrEmpty(), u"-", u""));
}

// An empty name is refused too, as it would stand for the folder itself. The test for ".." is
// plain text, so "a..b.png" is also refused.
bool NewsForm::SafeImageName(const String& name) {
  const std::u16string& s = name.OrEmpty();
  return !s.empty() && s.find(u'/') == std::u16string::npos && s.find(u'\\') == std::u16string::npos &&
         s.find(u"..") == std::u16string::npos;
}

std::vector<String> NewsForm::Items(const String& list) { return Split(list.OrEmpty(), u'|', true); }

std::vector<String> NewsForm::GetDataFromList(const std::vector<String>& items, int32_t type) {
  std::vector<String> out;
  for (const String& item : items) {
    const std::vector<String> fields = Split(item.OrEmpty(), DELIMITER, false);
    // The item "a.png#Hello" has fields 0 and 1, so asking it for URL (3) throws.
    if (type < 0 || static_cast<size_t>(type) >= fields.size())
      throw IndexOutOfRangeException("a news item has too few fields");
    out.push_back(fields[static_cast<size_t>(type)]);
  }
  return out;
}

std::vector<String> NewsForm::GetNewsDataListFrmSrv() {
  try {
    const ByteArray reply = stage::system::ServiceClient::Connect(
        domein_ + u"com/cgi/getNews.php?lang=" + GetLangCodeByNews(), ByteArray());
    // The raw bytes are kept because SetNewsDataToDevice stores the list as received, not as
    // parsed.
    byteDataList_ = reply;
    if (reply.IsNull() || reply.Length() == 0) return {};
    return Items(stage::util::StringUtil::GetString(reply));
  } catch (const std::exception&) {
    // A failed request looks like an empty list to the caller, which then turns to the device.
    NewsPrint(u"サーバ取得に失敗したため、端末からお知らせ情報を復帰します。");
    return {};
  }
}

ByteArray NewsForm::GetImgDataFrmSrv(const String& imgName) {
  // The name later becomes a file name, so it is tested before anything is requested.
  if (!SafeImageName(imgName)) return ByteArray();
  try {
    const ByteArray reply = stage::io::Http::Connect(
        ImgPath() + u"getImgData.php?img=" + java::net::URLEncoder::Encode(imgName), ByteArray(), false);
    if (reply.IsNull() || reply.Length() == 0) return ByteArray();
    return reply;
  } catch (const std::exception&) {
    NewsPrint(u"バナー画像の取得に失敗しました。");
    return ByteArray();
  }
}

void NewsForm::Fill(const std::vector<String>& all) {
  // Items whose picture name would leave the cache folder are left out.
  std::vector<String> items;
  // Names are read from all items first, the other fields only from the items kept, so a refused
  // item may lack them without raising.
  const std::vector<String> names = GetDataFromList(all, IMG_NAME);
  for (size_t i = 0; i < all.size(); ++i)
    if (SafeImageName(names[i])) items.push_back(all[i]);
  imgNameList_ = GetDataFromList(items, IMG_NAME);
  introList_ = GetDataFromList(items, INTRO);
  bnrIntroList_ = GetDataFromList(items, BNR_INTRO);
  urlList_ = GetDataFromList(items, URL);
}

bool NewsForm::GetNewsDataFrmSrv() {
  const std::vector<String> items = GetNewsDataListFrmSrv();
  if (items.empty()) return false;
  Fill(items);
  return true;
}

bool NewsForm::GetNewsDataFrmDevice() {
  if (!ExistPreferences(FILE_NAME)) return false;
  const ByteArray list = GetPreferences(FILE_NAME);
  if (list.IsNull() || list.Length() == 0) return false;
  // The stored list is unfiltered, so it has to pass through Fill and its name test again.
  Fill(Items(stage::util::StringUtil::GetString(list)));
  return true;
}

void NewsForm::SetNewsDataToDevice() {
  // Pictures go before the list, so a stop in between leaves the old list in place, not a new one
  // whose pictures were not yet written.
  for (size_t i = 0; i < imgNameList_.size() && i < byteImgList_.size(); ++i)
    PutPreferences(imgNameList_[i], byteImgList_[i]);
  PutPreferences(FILE_NAME, byteDataList_.IsNull() ? ByteArray(0) : byteDataList_);
}

void NewsForm::PutPreferences(const String& key, const ByteArray& data) {
  stage::io::Storage::Write(stage::io::Storage::MEDIA_DATAFOLDER, true, String(PRE_DIR) + key,
                            data.IsNull() ? ByteArray(0) : data);
}

ByteArray NewsForm::GetPreferences(const String& key) {
  if (!ExistPreferences(key)) return ByteArray();
  return stage::io::Storage::Read(stage::io::Storage::MEDIA_DATAFOLDER, true, String(PRE_DIR) + key);
}

bool NewsForm::ExistPreferences(const String& key) {
  return stage::io::Storage::Exists(stage::io::Storage::MEDIA_DATAFOLDER, String(PRE_DIR) + key);
}

void NewsForm::GetNewsData() {
  bool fromServer = GetNewsDataFrmSrv();
  // The device is asked only when the server gave nothing. When both fail, the lists and the
  // active flag stay as they were.
  if (!fromServer && !GetNewsDataFrmDevice()) {
    NewsPrint(u"表示できるお知らせ情報がありません。");
    return;
  }
  byteImgList_.clear();
  bnrImgList_.clear();
  for (const String& name : imgNameList_) {
    // A stored picture is taken by its name alone, with no request to the server; a stored file of
    // zero length counts as missing and is fetched.
    ByteArray bytes = ExistPreferences(name) ? GetPreferences(name) : ByteArray();
    if (bytes.IsNull() || bytes.Length() == 0) bytes = GetImgDataFrmSrv(name);
    if (bytes.IsNull() || bytes.Length() == 0) {
      // One missing picture switches off the whole news, since the picture lists would no longer
      // match the other lists by index. Nothing is saved in that case.
      active_ = false;
      return;
    }
    byteImgList_.push_back(bytes);
    bnrImgList_.push_back(
        stage::ui::Image::Load(bytes, stage::ui::Image::Format::Default, stage::ui::Image::Filter::Default));
  }
  // After a fallback to the device, byteDataList_ may hold an empty reply, and saving it would
  // wipe the stored list that was just used.
  if (fromServer) SetNewsDataToDevice();
  active_ = true;
}

}  // namespace ardel::game
