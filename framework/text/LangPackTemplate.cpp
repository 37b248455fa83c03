// A translator's pack written from the template.
#include "framework/text/LangPackTemplate.h"

#include <unordered_set>
#include <vector>

#include "framework/base/StringUtil.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/codec/Regex16.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/Storage.h"
#include "framework/text/LangPack.h"
#include "framework/text/LangPackRewrite.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::util {

namespace {

// Double quotes doubled, a pair that is already doubled kept.
std::u16string Quoted(const std::u16string& s) {
  // A lone quote becomes two and an existing pair stays two, so a"b gives a""b, and three quotes
  // in a row give four: the pair is copied, then the third is doubled.
  std::u16string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'"' && i + 1 < s.size() && s[i + 1] == u'"') {
      out += u"\"\"";
      ++i;
    } else if (s[i] == u'"') {
      out += u"\"\"";
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

String TitleOf(const std::u16string& code) {
  struct T {
    const char16_t* code;
    const char16_t* title;
  } titles[] = {{u"zh-CN", u"简体字"},        {u"zh-TW", u"繁體字"},       {u"ko-KR", u"한국어"},
                {u"th-TH", u"ไทย"},           {u"fr-FR", u"フランス語"},   {u"de-DE", u"ドイツ語"},
                {u"it-IT", u"イタリア語"},    {u"es-ES", u"スペイント語"}, {u"pt-BR", u"ポルトガル語"},
                {u"ru-RU", u"ロシア語"},      {u"tr-TR", u"トルコ語"},     {u"hi-IN", u"ヒンディ語"},
                {u"id-ID", u"インドネシア語"}};
  for (const T& t : titles)
    if (text::EqualsIgnoreCase(code, t.code)) return t.title;
  return String();
}

}  // namespace

// A record is written from the loaded pack in pack mode when the pack has lines for it. Otherwise
// the template's own text is used, and rows of lib.language are first exchanged for a built-in
// translation.
LangPackTemplate::Result LangPackTemplate::MakeLangPackTemplate(bool japanese, int32_t version, bool separate) {
  static const Regex16 leadingTag(u"^<po=[^>]+>", Regex16::UNICODE);
  auto pack = Language::Pack();
  // wroteFromPack can become true only in this mode, so pack is known to exist wherever that flag
  // has passed.
  const bool packMode = stage::Config::DEBUG && pack && pack->loaded;
  String editorCode;
  if (stage::Config::STAGE_EDITOR) {
    editorCode = io::PreferenceStore::Instance()->GetString(u"LANGUAGE_EMULATION", String::Empty());
    // An empty preference becomes an absent string, because the later tests for an editor language
    // ask IsNull.
    if (editorCode.IsNullOrEmpty()) editorCode = String();
  }
  std::vector<std::pair<String, String>> builtIn;
  if (!editorCode.IsNull() || (!packMode && !japanese)) {
    const Language::Dictionary d = (packMode || japanese)
                                       ? Language::GetBuiltInLanguagePack(editorCode, japanese)
                                       : Language::GetBuiltInLanguagePack(Language::GetLanguageCode(), false);
    for (const auto& [k, v] : d) builtIn.emplace_back(k, v);
  }
  const String templateName = japanese ? u"language_pack_template_ja.txt" : u"language_pack_template_en.txt";
  const ByteArray tmplBytes = io::AssetReader::GetData(templateName);
  if (tmplBytes == nullptr) throw FileNotFoundException(templateName);
  // With CRLF reduced to LF, no carriage return is left at the end of a source cell, where it
  // would spoil the exact lookups in multi and builtIn.
  const std::u16string tmpl = text::ReplaceAll(StringUtil::GetString(tmplBytes).OrEmpty(), u"\r\n", u"\n");

  String code, title;
  if (packMode) {
    code = pack->code, title = pack->title;
  } else {
    title = japanese ? u"日本語" : u"English";
    code = japanese ? u"ja-JP" : u"en-US";
    if (!editorCode.IsNull()) {
      code = editorCode;
      if (const String t = TitleOf(editorCode.str()); !t.IsNull()) title = t;
    }
  }
  const std::u16string versionText =
      text::Decimal(version / 100) + u"." + text::Padded(version % 100, 2) + u" - Do not change";
  // clang-format off
  const std::pair<const char16_t*, std::u16string> header[] = {
      {u"@title", title.OrEmpty()},
      {u"@language", code.OrEmpty()},
      {u"@scale", u"auto"},
      {u"@appli", text::Decimal(stage::Config::PID) + u" - Do not change"},
      {u"@version", versionText},
      {u"@author", u"ardelworks"}};
  // clang-format on
  std::u16string out;
  for (const auto& [label, value] : header) {
    if (!out.empty()) out.push_back(u'\n');
    out += u"\"" + std::u16string(label) + u"\",\"" + value + u"\"";
  }

  std::unordered_set<String> multi;
  for (const TextRow& r : BuiltInTables::MultiLangTable()) {
    multi.insert(r[0]);
    // A template line cannot hold a real line break, so a source is also entered with the break
    // spelled as backslash and n.
    multi.insert(String(text::ReplaceAll(r[0].str(), u"\n", u"\\n")));
  }
  bool afterPackRecord = false, wroteFromPack = false;
  for (const std::u16string& line : text::SplitAt(tmpl, u'\n')) {
    // Only the first three commas split a line, so the source may hold commas itself:
    // 12,lib.language,x,Yes, no gives the source "Yes, no". A failed search is carried on to c3,
    // and the line is left out.
    const size_t c1 = line.find(u','), c2 = c1 == std::u16string::npos ? c1 : line.find(u',', c1 + 1),
                 c3 = c2 == std::u16string::npos ? c2 : line.find(u',', c2 + 1);
    if (c3 == std::u16string::npos) continue;
    const std::u16string number = text::Trim(line.substr(0, c1));
    const std::u16string resource = text::Lower(line.substr(c1 + 1, c2 - c1 - 1));
    std::u16string source = line.substr(c3 + 1);
    // Rows without a number continue the record above. After a pack record they are dropped, since
    // the pack's own further lines were already written.
    if (number.empty() && afterPackRecord) continue;
    afterPackRecord = false;
    int32_t id = -1;
    if (!number.empty()) {
      if (!text::ParseInt(number, id) || id < 0) throw FormatException(u"template record number does not parse");
      if (multi.count(String(source))) continue;
      if (packMode && static_cast<size_t>(id) < pack->records.size() && pack->records[id] &&
          !pack->records[id]->To->empty()) {
        const auto& to = *pack->records[id]->To;
        out += u"\n\"#" + text::Padded(id, 5) + u"\",\"" + Quoted(to[0].OrEmpty()) + u"\"";
        for (size_t i = 1; i < to.size(); ++i) out += u"\n,\"" + Quoted(to[i].OrEmpty()) + u"\"";
        afterPackRecord = wroteFromPack = true;
        continue;
      }
    }
    // A used entry is erased, so a second row with the same source keeps the source text. The loop
    // has to end right after the erase, which invalidates the iterator.
    if (resource == u"lib.language")
      for (auto it = builtIn.begin(); it != builtIn.end(); ++it)
        if (it->first == source) {
          source = it->second.OrEmpty();
          builtIn.erase(it);
          break;
        }
    // Each pass takes at most one leading and one closing po tag, until a pass finds neither. Text
    // wrapped in two pairs needs two passes and a third that changes nothing.
    for (bool changed = true; changed;) {
      changed = false;
      if (auto m = leadingTag.Match(String(source))) source.erase(0, (*m)[0].str().size()), changed = true;
      if (text::EndsWith(source, u"</po>")) source.resize(source.size() - 5), changed = true;
    }
    if (source.empty()) continue;
    // An id of -1 marks a row without a number, written as a further line of the record above; id
    // 12 is written as #00012.
    out += id >= 0 ? u"\n\"#" + text::Padded(id, 5) + u"\",\"" + Quoted(source) + u"\""
                   : u"\n,\"" + Quoted(source) + u"\"";
  }

  Result result;
  // The full text is stored and put into orgData before the optimiser runs, so a failure there
  // outside debug still returns the unshortened text.
  io::Storage::Write(io::Storage::MEDIA_DATAFOLDER, true, u"text.txt", text::EncodeUtf8(out));
  result.orgData = String(out);
  String footer;
  try {
    const ByteArray dat = io::AssetReader::GetData(u"language.dat");
    std::unique_ptr<JarInflater> shipped;
    if (dat != nullptr) shipped = std::make_unique<JarInflater>(dat);
    const auto o = LangPackRewrite::OptimizeLanguagePack(
        String(out), String(tmpl), japanese && separate && !packMode, shipped.get(),
        Service<LanguageHostServices>::Get()->DefaultLocale().ToString());
    result.orgData = o.main;
    if (!o.copy.OrEmpty().empty()) result.copyData = o.copy;
    footer = o.footer;
  } catch (const Exception&) {
    if (stage::Config::DEBUG) throw;
  }

  // The name's ending comes from the optimiser's footer, else from the editor language, else it is
  // _ja for the Japanese template. Editor code zh-CN gives sc, and pt-BR gives pt.
  std::u16string suffix = footer.OrEmpty();
  if (suffix.empty() && !editorCode.IsNull()) {
    const std::u16string& c = editorCode.str();
    suffix = c == u"zh-CN" ? u"sc" : c == u"zh-TW" ? u"tc" : text::Lower(c.substr(0, c.find(u'-')));
  }
  if (suffix.empty() && japanese) suffix = u"_ja";
  std::u16string name = stage::Config::OUTPUT_CSV_NAME.OrEmpty();
  if (!suffix.empty()) {
    name += (suffix[0] == u'_' ? u"" : u"_") + suffix;
  } else if (wroteFromPack && pack->code != u"en-US") {
    name += u"_" + text::ReplaceAll(pack->code.OrEmpty(), u"-", u"_");
  }
  std::u16string clean;
  // Characters other than ASCII letters, digits and underscore are dropped, so a hyphen or path
  // separator from the footer or the configured name cannot reach the file name.
  for (char16_t c : name)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_')
      clean.push_back(c);
  result.file = String(clean + u".csv");
  if (stage::Config::PRINT) Log::Print(u"OUTPUT_NAME    file[" + result.file + u"]");
  return result;
}

}  // namespace ardel::stage::util
