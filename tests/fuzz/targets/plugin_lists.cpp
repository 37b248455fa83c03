// The plugin's answers: its list texts of one, two and three levels, one
// item unescaped, the install referrer's query read by key, and the
// companion app's answer to the install bonus flow (a list of the code,
// the message and the bonus's intent text) taken as the game takes it.
#include <memory>

#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/util/StringUtil.h"
#include "game/services/InstallManager.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_plugin_lists {

using ardel::Array;
using ardel::ByteArray;
using ardel::String;
using ardel::stage::native::util::StringUtil;

bool Same(const Array<String>& a, const Array<String>& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
  if (a.Length() != b.Length()) return false;
  for (int32_t i = 0; i < a.Length(); ++i)
    if (a[i].IsNull() != b[i].IsNull() || a[i].OrEmpty() != b[i].OrEmpty()) return false;
  return true;
}

ardel::fuzz::Seeds Seeds() {
  using ardel::fuzz::UnitBytes;
  const Array<String> one({u"0", u"ボーナス, 受け取り", String(), u"a\\b&c@d"});
  const Array<Array<String>> two({one, Array<String>({u"x"})});
  const Array<Array<Array<String>>> three({two, two});
  return {UnitBytes(StringUtil::GetString(one)), UnitBytes(StringUtil::GetString(two)),
          UnitBytes(StringUtil::GetString(three)), UnitBytes(u"utm_source=appli&utm_medium=house_ad&code= 25"),
          UnitBytes(StringUtil::GetString(Array<String>({u"3", u"already", String()})))};
}

void One(const ByteArray& input) {
  const String text = ardel::fuzz::Units(input);
  const Array<String> one = StringUtil::GetStrArray(text);
  // A list written from what was read reads back the same.
  ardel::fuzz::Check(Same(StringUtil::GetStrArray(StringUtil::GetString(one)), one), "a written list reads back");
  (void)StringUtil::GetStrArray2(text);
  (void)StringUtil::GetStrArray3(text);
  const String item = StringUtil::Unescape(text);
  ardel::fuzz::Check(item.IsNull() || StringUtil::Unescape(StringUtil::Escape(item)) == item,
                     "an escaped item unescapes to itself");
  for (const char16_t* key : {u"utm_source", u"code", u""})
    (void)ardel::stage::native::ArdelPlugin::ParseInstallReferrer(text, key);
  // The bonus flow's answer, as the plugin hands it over.
  ardel::game::IbHelper helper;
  ardel::game::IbHelper::plugin_ = [&one](const String&, int32_t) {
    if (one.IsNull() || one.Length() < 3)
      throw ardel::FormatException(u"the bonus flow answered fewer than three items");
    return one;
  };
  try {
    helper.LaunchBonusFlow(u"request", ardel::game::InstallManager::REQUEST_CODE,
                           [](const ardel::game::IbResult& result, std::shared_ptr<ardel::game::BonusItem> bonus) {
                             const bool bad = result.GetResponse() == ardel::game::IbHelper::IBHELPER_BAD_RESPONSE;
                             ardel::fuzz::Check(!bonus || !bad, "a bonus comes only with a readable answer");
                           });
  } catch (const ardel::Exception&) {
  }
  ardel::game::IbHelper::plugin_ = nullptr;
}

}  // namespace fuzz_plugin_lists

ARDEL_FUZZ_TARGET(plugin_lists, fuzz_plugin_lists::Seeds, fuzz_plugin_lists::One);
