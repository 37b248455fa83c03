// The language chooser: the program's own form, the plugin's panel or the
// editor's dialog tool.
#include "framework/app/IApplication.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/screens/LanguageSelectForm.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/util/Dialog.h"
#include "framework/plugin/util/StringUtil.h"
#include "framework/text/Language.h"

namespace ardel::stage::native {

// Opens the language chooser in one of three ways, then lets the caller poll for its end and
// collect the answer. The start does its work in a UI task and leaves what the collector needs:
// the form in languageDialog_ or the dialog's answer in langPanelResult_, both under stringLock_.
// On a device the panel's state is asked of the utility class instead. The three methods test
// Config::FORM_LANGUAGESELECT before the device, so the answer is looked for where the start put
// it; keep that order the same in all three.
void ArdelPlugin::StartLanguagePanel(const Array<String>& languages, int32_t index, const String& customPackLocation,
                                     int32_t mode) {
  PluginBase::OnUi([&] {
    if (ui::IApplication* app = ui::IApplication::GetCurrentApp()) app->Deactivate();
    if (Config::FORM_LANGUAGESELECT) {
      auto form = std::make_shared<form::LanguageSelectForm>(languages, index, customPackLocation);
      {
        std::lock_guard<std::mutex> g(stringLock_);
        languageDialog_ = form;
        languageResults_ = Array<String>();
      }
      // The lock is released before the push, so form code that runs during it can take
      // stringLock_, which is not recursive.
      if (auto manager = form::FormManagerBase::GetInstance()) manager->Push(form);
    } else if (Device()) {
      PluginBase::Bridge()->CallStatic(
          utility_, u"startLanguagePanel",
          {JavaValue(languages), JavaValue(index), JavaValue(customPackLocation), JavaValue(mode)});
    } else {
      // The tool takes the titles as one comma-joined text: "en" and "ja" become "en,ja". A null
      // item leaves an empty piece and a null array an empty text.
      std::u16string titles;
      for (int32_t i = 0; !languages.IsNull() && i < languages.Length(); ++i) {
        if (i) titles += u',';
        titles += languages[i].OrEmpty();
      }
      const Array<String> answer = util::Dialog::ShowStageDialog(
          {java::util::Object(u"lang"), java::util::Object(String(titles)), java::util::Object(index),
           java::util::Object(customPackLocation), java::util::Object(mode)});
      std::lock_guard<std::mutex> g(stringLock_);
      langPanelResult_ = answer;
    }
  });
  stage::util::Language::SaveNewLanguage();
}

bool ArdelPlugin::IsLanguagePanelFinish() {
  return PluginBase::OnUi([]() -> bool {
    if (Config::FORM_LANGUAGESELECT) return true;
    if (Config::BUILD_TYPE == Config::BUILDTYPE_HATCH) return true;
    // Only the plugin's panel has to be polled here; the dialog tool's answer is already stored
    // when the start returns.
    if (Device()) return PluginBase::Bridge()->CallStatic(utility_, u"isLanguagePanelFinish", {}).As<bool>();
    return true;
  });
}

Array<String> ArdelPlugin::GetLanguagePanelResult() {
  return PluginBase::OnUi([]() -> Array<String> {
    if (Config::FORM_LANGUAGESELECT) {
      std::lock_guard<std::mutex> g(stringLock_);
      if (!languageDialog_) return Array<String>{String(), String()};
      languageResults_ = languageDialog_->GetResults();
      // Dropping the form makes this a one-time read: a second call finds no form and returns the
      // pair of default strings.
      languageDialog_ = nullptr;
      return languageResults_;
    }
    if (!Device()) {
      std::lock_guard<std::mutex> g(stringLock_);
      // Where the tool gave no answer: cancelled.
      return langPanelResult_.IsNull() ? Array<String>{String(), String()} : langPanelResult_;
    }
    return util::StringUtil::GetStrArray(
        PluginBase::Bridge()->CallStatic(utility_, u"getLanguagePanelResult", {}).As<String>());
  });
}

}  // namespace ardel::stage::native
