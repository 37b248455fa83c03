// The platform's message dialog, one-line text entry and text-input panel.
#include "framework/app/GuiOverlay.h"
#include "framework/app/IApplication.h"
#include "framework/base/JInteger.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/util/Dialog.h"
#include "framework/plugin/util/StringUtil.h"

namespace ardel::stage::native {

namespace {

using java::util::Object;

void Deactivate() {
  if (ui::IApplication* app = ui::IApplication::GetCurrentApp()) app->Deactivate();
}

// The editor's dialog tool's first answer as a code; none when it gave none.
std::optional<int32_t> FirstCode(const Array<String>& answer) {
  if (answer.IsNull() || answer.Length() == 0 || answer[0].IsNull()) return std::nullopt;
  try {
    return java::lang::JInteger::ParseInt(answer[0]);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

Array<String> TwoItems(const Array<String>& answer, const String& text) {
  if (answer.IsNull() || answer.Length() < 2) return Array<String>{String(), text};
  return answer;
}

bool Iphone() { return Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && !Config::STAGE_EDITOR; }

}  // namespace

int32_t ArdelPlugin::ShowDialog(int32_t type, const String& title, const String& msg, const String& buttons) {
  Deactivate();
  return PluginBase::OnUi([&]() -> int32_t {
    if (Config::GUI_DIALOG) return -1;
    if (Device()) {
      return PluginBase::Bridge()
          ->CallStatic(utility_, u"showDialog", {JavaValue(type), JavaValue(title), JavaValue(msg), JavaValue(buttons)})
          .As<int32_t>();
    }
    auto code = FirstCode(
        util::Dialog::ShowStageDialog({Object(u"dialog"), Object(type), Object(title), Object(msg), Object(buttons)}));
    if (code) return *code;
    // Nothing answered: the answer that leaves everything as it is.
    return type == 3 || type == 4 ? 8 : 1;
  });
}

String ArdelPlugin::ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) {
  Deactivate();
  return PluginBase::OnUi([&]() -> String {
    if (Device()) {
      return PluginBase::Bridge()
          ->CallStatic(utility_, u"imeOnBlock", {JavaValue(text), JavaValue(displayMode), JavaValue(inputMode)})
          .As<String>();
    }
    if (Iphone()) return text;
    const Array<String> answer = util::Dialog::ShowStageDialog({Object(u"ime"), Object(text)});
    if (answer.IsNull() || answer.Length() == 0) return text;
    return answer[0];
  });
}

Array<String> ArdelPlugin::ShowFepPanel(const String& title, const String& text, int32_t mode, const String& positive,
                                        const String& negative, int32_t maxLength) {
  Deactivate();
  return PluginBase::OnUi([&]() -> Array<String> {
    if (Config::GUI_INPUTPANEL)
      throw InvalidOperationException(u"\t\t<<< DA ME DEATH >>>\tCustom Keyboard Change! [A]\t\t");
    if (Device()) {
      const String list = PluginBase::Bridge()
                              ->CallStatic(utility_, u"showInputPanel",
                                           {JavaValue(title), JavaValue(text), JavaValue(mode), JavaValue(positive),
                                            JavaValue(negative), JavaValue(maxLength)})
                              .As<String>();
      return util::StringUtil::GetStrArray(list);
    }
    if (Iphone()) return Array<String>{text, text};
    return TwoItems(util::Dialog::ShowStageDialog(
                        {Object(u"input"), Object(title), Object(text), Object(positive), Object(negative)}),
                    text);
  });
}

void ArdelPlugin::StartFepPanel(const String& title, const String& text, int32_t mode, const String& positive,
                                const String& negative, int32_t maxLength) {
  {
    std::lock_guard<std::mutex> g(stringLock_);
    fepTitle_ = title, fepText_ = text, fepMode_ = mode, fepPositive_ = positive, fepNegative_ = negative,
    fepMaxLength_ = maxLength;
  }
  PluginBase::OnUi([&] {
    if (Config::GUI_INPUTPANEL) {
      ui::GuiOverlay::Instance().StartGUI_Input(title, text, mode, positive, negative);
    } else if (Device()) {
      PluginBase::Bridge()->CallStatic(utility_, u"startInputPanel",
                                       {JavaValue(title), JavaValue(text), JavaValue(mode), JavaValue(positive),
                                        JavaValue(negative), JavaValue(maxLength)});
    }
  });
}

bool ArdelPlugin::IsFepPanelFinish() {
  return PluginBase::OnUi([]() -> bool {
    if (Config::GUI_INPUTPANEL) return ui::GuiOverlay::Instance().IsEndGUI();
    if (!Device()) return true;
    return PluginBase::Bridge()->CallStatic(utility_, u"isInputPanelFinish", {}).As<bool>();
  });
}

Array<String> ArdelPlugin::GetFepPanelResult() {
  return PluginBase::OnUi([]() -> Array<String> {
    if (Config::GUI_INPUTPANEL) {
      ui::GuiOverlay& gui = ui::GuiOverlay::Instance();
      if (gui.GetGUI_Result() == 1) return Array<String>{gui.GetGUI_InputText(), gui.GetGUI_InputText()};
      return Array<String>{String(), String()};
    }
    if (Device()) {
      return util::StringUtil::GetStrArray(
          PluginBase::Bridge()->CallStatic(utility_, u"getInputPanelResult", {}).As<String>());
    }
    String title, text, positive, negative;
    {
      std::lock_guard<std::mutex> g(stringLock_);
      title = fepTitle_, text = fepText_, positive = fepPositive_, negative = fepNegative_;
    }
    return TwoItems(util::Dialog::ShowStageDialog(
                        {Object(u"input"), Object(title), Object(text), Object(positive), Object(negative)}),
                    text);
  });
}

}  // namespace ardel::stage::native
