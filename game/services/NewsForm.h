// The maker's service news for the current language, one banner picture per
// item, kept on the device ("news/news.bin" and the pictures under "news/")
// so that the news can be shown when the server cannot be reached. A data
// holder: the form is never pushed or drawn; a screen reads its lists.
//
// Picture names come from the server: a name with "/", "\\" or ".." would
// leave the cache folder, so such an item is left out of the news; names are
// encoded in the picture request's query.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"

namespace ardel::stage::ui {
class Image;
}

namespace ardel::game {

class NewsForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_NEWS = 913;
  static constexpr const char16_t* PRE_DIR = u"news/";
  static constexpr const char16_t* FILE_NAME = u"news.bin";
  static constexpr int32_t IMG_NAME = 0, INTRO = 1, BNR_INTRO = 2, URL = 3;
  static constexpr char16_t DELIMITER = u'#';
  // The maker's app server (its host and product folder are settings).
  static inline String domein_ = u"https://app.example.invalid/";
  static inline String productFolder_ = u"brindle";
  static String ImgPath() { return domein_ + u"com/" + productFolder_ + u"/news/res/"; }

  NewsForm() : MyFormBase(FORMID_NEWS) {}
  static std::shared_ptr<NewsForm> GetInstance();
  static void SetInstance(std::shared_ptr<NewsForm> news);

  // The whole fetch: the server's list (else the cached one) and every
  // picture (cached, else fetched); the news is active once all are there.
  void GetNewsData();

  const std::vector<std::shared_ptr<stage::ui::Image>>& GetBnrImgList() const { return bnrImgList_; }
  const std::vector<String>& GetImgNameList() const { return imgNameList_; }
  const std::vector<String>& GetIntroList() const { return introList_; }
  const std::vector<String>& GetBnrIntroList() const { return bnrIntroList_; }
  const std::vector<String>& GetUrlList() const { return urlList_; }
  bool isNewsActive() const { return active_; }

  static String GetLangCodeByNews();
  // Whether a picture name stays inside the cache folder.
  static bool SafeImageName(const String& name);
  // The items of a list text (split at "|", trimmed, empty pieces kept).
  static std::vector<String> Items(const String& list);
  // Field `type` of every item (a short item raises).
  static std::vector<String> GetDataFromList(const std::vector<String>& items, int32_t type);

  std::vector<String> GetNewsDataListFrmSrv();
  ByteArray GetImgDataFrmSrv(const String& imgName);
  bool GetNewsDataFrmSrv();
  bool GetNewsDataFrmDevice();
  void SetNewsDataToDevice();
  static void PutPreferences(const String& key, const ByteArray& data);
  static ByteArray GetPreferences(const String& key);
  static bool ExistPreferences(const String& key);

  String ToString() override { return u"NewsForm"; }

 private:
  void Fill(const std::vector<String>& items);

  ByteArray byteDataList_;
  std::vector<String> imgNameList_, introList_, bnrIntroList_, urlList_;
  std::vector<ByteArray> byteImgList_;
  std::vector<std::shared_ptr<stage::ui::Image>> bnrImgList_;
  bool active_ = false;
};

}  // namespace ardel::game
