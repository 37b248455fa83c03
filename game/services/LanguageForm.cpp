// The language button, the chooser it opens and the actions of a choice.
#include "game/services/LanguageForm.h"

#include "framework/app/Canvas.h"
#include "framework/base/Exceptions.h"
#include "framework/form/library/Ardellib.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/Storage.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/text/LangPack.h"
#include "framework/text/LangPackTemplate.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/FormManager.h"
#include "game/services/HttpForm.h"
#include "game/services/ServiceButton.h"

namespace ardel::game {

namespace {

using R::Library::Ardellib;
using stage::util::Language;

// The 32-bit hash the check and the upload of one file both send.
int32_t TextHash(const String& text) {
  // The sum wraps in unsigned arithmetic, where overflow is defined, and is made signed once at
  // the end. "ab" gives 31 * 97 + 98 = 3105; a null text gives 0.
  uint32_t h = 0;
  for (char16_t c : text.OrEmpty()) h = 31 * h + c;
  return static_cast<int32_t>(h);
}

std::shared_ptr<stage::system::ServiceClient> LanguageClient() {
  return std::dynamic_pointer_cast<stage::system::ServiceClient>(stage::system::ArdelBase::GetInstance());
}

// The file name without its extension.
String Stem(const String& file) {
  const std::u16string& s = file.OrEmpty();
  // Only the last dot counts: "a.b.csv" becomes "a.b", and a name without a dot stays whole.
  const size_t dot = s.rfind(u'.');
  return String(dot == std::u16string::npos ? s : s.substr(0, dot));
}

bool warningShown = false;

}  // namespace

LanguageForm::LanguageForm(int32_t mode) : MyFormBase(FORMID_LANGUAGE), mode_(mode) {}

// Each axis is chosen on its own, and the centre bit wins when the edge bit is set too. An axis
// without a bit is placed 20 from the left or top. ANCHOR_RIGHT | ANCHOR_BOTTOM in a 480 x 800
// view gives (460, 780).
std::pair<int32_t, int32_t> LanguageForm::ButtonPlace(int32_t anchor, int32_t w, int32_t h) {
  int32_t x = 20, y = 20;
  if (anchor & ANCHOR_CENTER)
    x = w / 2;
  else if (anchor & ANCHOR_RIGHT)
    x = w - 20;
  if (anchor & ANCHOR_MIDDLE)
    y = h / 2;
  else if (anchor & ANCHOR_BOTTOM)
    y = h - 20;
  return {x, y};
}

void LanguageForm::DrawButton(Graphics& g, std::function<void()> callback, int32_t anchor) {
  // Cleared before the switch test, so an early return or a failed draw leaves no area from an
  // earlier frame. The overload taking x and y does not clear it.
  buttonArea_.reset();
  if (!Language::IsLanguageSwitch()) return;
  g.PushOrigin(0, 0, false);
  auto view = surface::GameView::GetInstance();
  const auto [x, y] = ButtonPlace(anchor, view->GetGameWidth(), view->GetGameHeight());
  DrawButton(g, x, y, std::move(callback));
  g.PopOrigin();
}

void LanguageForm::DrawButton(Graphics& g, int32_t x, int32_t y, std::function<void()> callback) {
  if (!Language::IsLanguageSwitch()) return;
  // The callback is static and replaced at each draw, so a form opened later runs the one from the
  // latest drawn button once a pack has been switched.
  callback_ = std::move(callback);
  g.PushOrigin(0, 0, false);
  auto view = surface::GameView::GetInstance();
  try {
    stage::ui::Seb& button = Ardellib::ButtonLanguage();
    const bool touched = view->CheckTouch(TOUCH_ID, TOUCH_VALUE);
    DrawServiceButton(g, button, x, y, touched);
    Language::DrawNewLanguage(g, x, y, -1, 8);
    // Offset and size are both halved: a rectangle of (-60, -40, 120, 80) for a button at (460,
    // 780) gives the area (430, 760, 60, 40). buttonArea_ must repeat the numbers given to
    // AddTouch.
    const stage::type::Rect r = button.GetBRect(0, 0);
    surface::GameView::AddTouch(g, TOUCH_ID, x + r.X / 2, y + r.Y / 2, r.Width / 2, r.Height / 2, TOUCH_VALUE);
    buttonArea_ = std::array<int32_t, 4>{x + r.X / 2, y + r.Y / 2, r.Width / 2, r.Height / 2};
  } catch (const Exception& e) {
    if (stage::Config::PRINT) stage::util::Log::Info(String(u"language button: ") + e.Message());
  }
  g.PopOrigin();
  if (stage::Config::DEBUG && !warningShown && !Graphics::IsAutoTextLayout()) {
    warningShown = true;
    stage::native::ArdelPlugin::ShowToast(
        u"自動テキストレイアウトが無効になっています。\nGraphics.SetAutoTextLayout() "
        u"を使って有効にする事を推奨します。");
  }
}

bool LanguageForm::OnButtonTouch(stage::surface::TouchEvent& e) {
  // The id alone is not enough, because LoginForm uses the same TOUCH_ID of 3; the value tells the
  // two buttons apart. Presses and holds are taken as well, though only the release acts.
  if (!e.component || e.component->id != TOUCH_ID || e.component->value != TOUCH_VALUE) return true;
  if (e.type == stage::surface::TouchEvent::TYPE_UP) Open();
  return false;
}

void LanguageForm::Open() { FormManager::GetInstance()->Push(std::make_shared<LanguageForm>()); }

String LanguageForm::CustomEntryName(const String& title, const String& author) {
  String name = title.IsNull() ? String::Empty() : title;
  if (!author.IsNullOrEmpty()) name = name + u"@" + author;
  return name;
}

std::vector<std::pair<String, String>> LanguageForm::BuildList() {
  std::vector<std::pair<String, String>> list;
  for (const auto& row : Language::GetSystemLanguagePackFiles()) list.emplace_back(row[0], row[1]);
  try {
    const String location = Language::GetCustomLanguagePackLocation();
    const String file = stage::util::LanguageStartup::CUSTOM_LANG_FILE;
    // The custom entry needs both a recorded location and the stored file. The file is read for
    // its title and author; the entry itself carries the location.
    if (!location.IsNull() && stage::io::Storage::Exists(stage::io::Storage::MEDIA_DATAFOLDER, file)) {
      const auto info =
          Language::GetLanguagePackInfo(stage::io::Storage::Read(stage::io::Storage::MEDIA_DATAFOLDER, false, file));
      list.emplace_back(CustomEntryName(info.Title, info.Author), location);
    }
  } catch (const Exception&) {
    // An unreadable custom pack is left out of the list.
  }
  return list;
}

String LanguageForm::CurrentPackFile() {
  const String file = Language::GetLanguagePackFile();
  if (!file.IsNull()) return file;
  const String code = Language::GetLanguageCode();
  // Here row[2] is the language code and row[1] the file. Without a match the result is null, and
  // Update then leaves entry 0 preselected.
  for (const auto& row : Language::GetSystemLanguagePackFiles())
    if (row[2] == code) return row[1];
  return file;
}

bool LanguageForm::Init() {
  MyFormBase::Init();
  // Only mode 0 is ever changed here; a nonzero mode given to the constructor, such as the 1 from
  // Apply, stays.
  if (mode_ == 0 && !Language::IsLanguageCreate()) mode_ = 2;
  return true;
}

bool LanguageForm::Update() {
  MyFormBase::Update();
  // The first update opens the panel and later ones poll it. The list is built once and kept, so
  // the index that comes back refers to the entries the player saw.
  if (!start_) {
    start_ = true;
    languages_ = BuildList();
    Array<String> labels(static_cast<int32_t>(languages_.size()));
    int32_t index = 0;
    const String current = CurrentPackFile();
    for (size_t i = 0; i < languages_.size(); ++i) {
      labels[static_cast<int32_t>(i)] = languages_[i].first;
      if (languages_[i].second == current) index = static_cast<int32_t>(i);
    }
    // The address is static and outlives the form, so a retry offers the one chosen before; the
    // custom pack's location fills it only while it is null.
    if (langDownloadUrl_.IsNull()) langDownloadUrl_ = Language::GetCustomLanguagePackLocation();
    stage::native::ArdelPlugin::StartLanguagePanel(labels, index, langDownloadUrl_, mode_);
    return true;
  }
  if (!stage::native::ArdelPlugin::IsLanguagePanelFinish()) return true;
  Act(stage::native::ArdelPlugin::GetLanguagePanelResult());
  return Pop();
}

void LanguageForm::Act(const Array<String>& result) {
  // result[0] is the choice as text and result[1], when present, its argument. A null, empty or
  // non-numeric answer changes nothing.
  if (result.IsNull() || result.Length() < 1 || result[0].IsNull()) return;
  int32_t choice = 0;
  try {
    choice = std::stoi(result[0].ToUtf8());
  } catch (const std::exception&) {
    return;
  }
  const String second = result.Length() > 1 ? result[1] : String();
  // The forms pushed below work on after this one has popped itself, so their callbacks hold a
  // shared pointer to it. The form must therefore be owned by a shared_ptr, as Open and Apply make
  // it.
  auto self = std::static_pointer_cast<LanguageForm>(shared_from_this());
  if (choice == CHOICE_TEMPLATE) {
    langPackJapanese_ = second == u"ja";
    auto form = std::make_shared<HttpForm>([self](HttpForm& f, HttpForm::ResultData&) { self->Upload(f); },
                                           [](HttpForm&, HttpForm::ResultData& data) {
                                             auto client = LanguageClient();
                                             if (!client) return;
                                             const std::any org = data.Get(u"orgFile");
                                             const std::any copy = data.Get(u"copyFile");
                                             client->ConnectLangPackWeb(
                                                 org.has_value() ? std::any_cast<String>(org) : String(),
                                                 copy.has_value() ? std::any_cast<String>(copy) : String());
                                           });
    FormManager::GetInstance()->Push(form);
  } else if (choice == CHOICE_PAGE) {
    stage::ui::Canvas::OpenBrowser(PortalHost + PACK_PAGE);
  } else if (choice == CHOICE_DOWNLOAD) {
    langDownloadUrl_ = second;
    langDownloadData_ = ByteArray();
    auto form = std::make_shared<HttpForm>([self](HttpForm& f, HttpForm::ResultData&) { self->Download(f); },
                                           [self](HttpForm& f, HttpForm::ResultData&) { self->Apply(f); });
    // Apply deals with a failed download itself, by reopening the chooser with a message, so
    // ProcessError is switched off for this form.
    form->ProcessError = false;
    FormManager::GetInstance()->Push(form);
  } else if (choice >= 0 && choice < static_cast<int32_t>(languages_.size())) {
    const String file = languages_[static_cast<size_t>(choice)].second;
    // The tests run from left to right: picking the pack in use neither reloads it nor runs the
    // callback, and the callback needs a successful switch first.
    if (file != CurrentPackFile() && Language::SetLanguagePack(file, ByteArray(), true) && callback_) callback_();
  }
}

void LanguageForm::Upload(HttpForm& form) {
  auto client = LanguageClient();
  if (!client) throw IOException("no online service");
  const auto made = stage::util::LangPackTemplate::MakeLangPackTemplate(langPackJapanese_, 148, true);
  langPackFile_ = made.file;
  auto send = [&](const String& name, const String& text) {
    const int32_t h = TextHash(text);
    if (client->ConnectLangPackCheck(name, 148, h)) client->ConnectLangPackSet(name, 148, h, text);
  };
  // Result() is taken as const; the cast lets the file names be stored there for the step after
  // the upload, which passes them to ConnectLangPackWeb.
  HttpForm::ResultData& data = const_cast<HttpForm::ResultData&>(form.Result());
  // With copy data two files are offered: "x.csv" becomes "x(org).csv" and "x(cpy).csv". Without
  // it the one file keeps its name.
  if (!made.copyData.IsNull()) {
    const String org = Stem(made.file) + u"(org).csv", copy = Stem(made.file) + u"(cpy).csv";
    send(org, made.orgData);
    send(copy, made.copyData);
    data.Add(u"orgFile", org);
    data.Add(u"copyFile", copy);
  } else {
    send(langPackFile_, made.orgData);
    data.Add(u"orgFile", langPackFile_);
  }
}

ByteArray LanguageForm::DownloadPack(const String& url) {
  const auto parts =
      stage::io::Http::Connect(url, ByteArray(), false, false, nullptr, stage::io::HttpObject::TIMEOUT_MILLIS,
                               stage::util::LangPack::MAX_PACK_BYTES);
  // Only the first part of the reply is used; a reply without parts gives an array of length 0.
  return parts.empty() ? ByteArray(0) : parts.front();
}

void LanguageForm::Download(HttpForm& form) {
  (void)form;
  langDownloadData_ = DownloadPack(langDownloadUrl_);
}

void LanguageForm::Apply(HttpForm& form) {
  const HttpForm::ResultData& data = form.Result();
  if (!data.Succeed) {
    // The chooser is pushed before the dialog, so the message lies on top and the chooser waits
    // below it in mode 1. It offers the failed address again through langDownloadUrl_.
    auto manager = FormManager::GetInstance();
    manager->Push(std::make_shared<LanguageForm>(1));
    manager->Push(SubForm::MakeDialog(data.Error.IsNullOrEmpty() ? LT(u"通信に失敗しました") : data.Error));
    return;
  }
  if (Language::SetLanguagePack(langDownloadUrl_, langDownloadData_, true) && callback_) callback_();
}

bool LanguageForm::Finish() {
  MyFormBase::Finish();
  return true;
}

}  // namespace ardel::game
