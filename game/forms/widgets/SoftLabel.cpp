/*
 * Supplies the fixed caption for each soft label id and decides whether a labelled command was
 * triggered. The check compares that caption with the ones the host currently shows, so a soft key
 * counts only while its slot carries the requested label.
 */
#include "game/forms/widgets/SoftLabel.h"

#include "game/forms/services/ScreenHostServices.h"

namespace ardel::RuDoviRediro {

namespace {

// Entries are found by the numeric value of SOFT, so their order must follow the enum. The table
// is built on the first call and kept, which lets Text return a reference.
const std::array<String, SoftLabel::COUNT>& Table() {
  static const std::array<String, SoftLabel::COUNT> texts{
      String(u""),       String(u"決定"),  String(u"終了"),     String(u"戻る"),     String(u"はい"),
      String(u"いいえ"), String(u"確認"),  String(u"セーブ"),   String(u"メニュー"), String(u"ﾊﾟｽﾜｰﾄﾞ"),
      String(u"改名"),   String(u"設定"),  String(u"ｻｲﾄ"),      String(u"出発"),     String(u"次へ"),
      String(u"OK"),     String(u"ｱｲﾃﾑ"),  String(u"あける"),   String(u"編成"),     String(u"ﾎﾞｰﾅｽ"),
      String(u"後で"),   String(u"ｻﾎﾟｰﾄ"), String(u"復元"),     String(u"おまかせ"), String(u"全部"),
      String(u"撤去"),   String(u"解雇"),  String(u"利用規約"), String(u"切替"),     String(u"ｽｷｯﾌﾟ"),
      String(u"削除"),   String(u"ﾘｽﾄ"),   String(u"ソート"),   String(u"控室"),     String(u"予想"),
      String(u"詳細"),   String(u"履歴"),  String(u"追跡"),     String(u"建替"),     String(u"諦める"),
      String(u"影響"),   String(u"ｺﾏﾝﾄﾞ"), String(u"解除"),     String(u"")};
  return texts;
}

}  // namespace

const String& SoftLabel::Text(SOFT id) {
  const auto i = static_cast<int32_t>(id);
  // Ids outside the table fall back to its last entry.
  return Table()[static_cast<size_t>(i >= 0 && i < COUNT ? i : COUNT - 1)];
}

bool SoftLabelControll::IsPushSoftLabel(SoftLabel::SOFT softlabel, int32_t key) {
  auto host = surface::ScreenHostServices::Get();
  const String& text = SoftLabel::Text(softlabel);
  // Key 0 stands for no direct key and does not reach the host.
  auto pulse = [&](int32_t k) { return k != 0 && host->IsKeyPulse(k); };
  const String left = host->ShownSoftLabel(0);
  // Slot 0 answers to KEY_SOFT1 and slot 1 to KEY_SOFT2; a null caption matches no label.
  if (!left.IsNull() && left == text && host->IsKeyPulse(KEY_SOFT1)) return true;
  if (pulse(key)) return true;
  const String right = host->ShownSoftLabel(1);
  if (!right.IsNull() && right == text && host->IsKeyPulse(KEY_SOFT2)) return true;
  return pulse(key);
}

}  // namespace ardel::RuDoviRediro
