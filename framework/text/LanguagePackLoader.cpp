// Loading a language pack into the translator, and the table reload.
#include "framework/base/StringUtil.h"
#include "framework/graphics/Font.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/LangPack.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "framework/text/TextOps.h"

namespace ardel::stage::util {

namespace {

// Decodes a whole pack file. The limit counts bytes before decoding, so an oversized file is
// refused early. Carriage returns are dropped, so files with CRLF and LF line ends give the same
// rows.
std::u16string PackText(const ByteArray& bytes) {
  if (bytes.Length() > LangPack::MAX_PACK_BYTES) throw FormatException(u"the language pack is too large");
  return text::RemoveAll(text::DecodeUtf8(bytes), u'\r');
}

std::vector<std::u16string> Lines(const ByteArray& bytes) {
  return text::SplitAt(StringUtil::GetString(bytes).OrEmpty(), u'\n');
}

// One row per line, with cells cut at tabs. A row's index equals its line's index, which
// ReadTables needs to pair two versions of one table.
TextRows Rows(const std::vector<std::u16string>& lines) {
  TextRows rows;
  for (const std::u16string& l : lines) {
    const Array<String> cells = StringUtil::Split(String(l), u"\t");
    rows.emplace_back(cells.begin(), cells.end());
  }
  return rows;
}

// The translator's soft-key and text tables from "xls.dat", rewritten by the
// pack; the sources whose translation the pack changed go to `defines`.
void ReadTables(std::unordered_set<String>& defines) {
  const ByteArray bytes = io::AssetReader::GetData(u"xls.dat");
  if (bytes == nullptr) throw FileNotFoundException(u"xls.dat");
  JarInflater archive(bytes);
  auto read = [&](const String& name, bool lineBreaks, auto set) {
    if (!archive.Exist(name)) return;
    std::vector<std::u16string> converted = Lines(archive.GetData(name));
    // The entry is read a second time with the pack switched off to get its plain text. The switch
    // goes back on so that the next entry is again read through the pack.
    archive.SetUseLanguagePack(false);
    const std::vector<std::u16string> plain = Lines(archive.GetData(name));
    archive.SetUseLanguagePack(true);
    // Runs after the cut into lines, so a written-out \n becomes a break inside a cell and does
    // not start a new row.
    if (lineBreaks)
      for (std::u16string& l : converted) l = text::ReplaceAll(l, u"\\n", u"\n");
    TextRows rows = Rows(converted);
    const TextRows plainRows = Rows(plain);
    for (size_t i = 0; i < rows.size() && i < plainRows.size(); ++i) {
      const String a = rows[i].size() > 1 ? rows[i][1] : String();
      const String b = plainRows[i].size() > 1 ? plainRows[i][1] : String();
      // The plain text needs the same replacement; otherwise a row holding a written-out break
      // would differ and be taken for one the pack changed.
      const String bb = lineBreaks && !b.IsNull() ? String(text::ReplaceAll(b.str(), u"\\n", u"\n")) : b;
      // If a row reads A, B with the pack and A, C without it, A goes into defines.
      if (a != bb && !rows[i].empty()) defines.insert(rows[i][0]);
    }
    set(std::move(rows));
  };
  read(u"softkey.txt", false, [](TextRows r) { Language::SetSoftLabelTable(std::move(r)); });
  read(u"text.txt", true, [](TextRows r) { Language::SetTextTable(std::move(r)); });
  archive.Close();
}

}  // namespace

// Builds the new state in `next` beside the current one and publishes it only once its records are
// read, resolved and checked. Without data no template or pack row is read.
void LanguageStartup::LoadLanguagePack(const ByteArray& data, const ByteArray& partialData, bool custom) {
  const std::shared_ptr<const Language::PackState> previous = Language::Pack();
  auto next = std::make_shared<Language::PackState>();
  PackHeader header;
  // SetLanguagePack sets langPackFile_ before this call for the two built-in languages, but for
  // csv packs only after the load has succeeded, so here it may still name the previous choice.
  if (langPackFile_ == ARDEL_JAPANESE) header.code = u"ja-JP", header.title = u"日本語";
  // Put back what the caller saw before, keeping what was already replaced.
  auto restore = [&]() {
    auto back = std::make_shared<Language::PackState>(*next);
    if (previous) {
      back->records = previous->records;
      back->loaded = previous->loaded;
      back->folders = previous->folders;
      back->author = previous->author;
      back->code = previous->code;
      back->title = previous->title;
      back->scale = previous->scale;
    } else {
      back->records.clear();
      back->loaded = false;
      back->folders = nullptr;
      back->author = u"Ardelworks";
      back->code = String();
      back->title = String();
      back->scale = 0;
    }
    Language::SetPack(back);
    Language::langPackFolders_ = back->folders;
  };
  try {
    TemplateLists lists;
    if (data != nullptr) {
      const ByteArray tmpl = io::AssetReader::GetData(u"language_pack_template_en.txt");
      if (tmpl == nullptr) throw FileNotFoundException(u"language_pack_template_en.txt");
      // The template creates the records that the pack rows then fill. `lists` groups them by
      // resource name and is used again below for "lib.language" and "text".
      lists = LangPack::ReadTemplate(tmpl, next->records);
      next->loaded = true;
      // Both files fill the same records and header, the partial one first, so the main file is
      // applied last. Formulas wait until the rows of both are in.
      if (partialData != nullptr) LangPack::ReadRows(String(PackText(partialData)), next->records, header);
      LangPack::ReadRows(String(PackText(data)), next->records, header);
      LangPack::ResolveFormulas(next->records);
      if (custom) {
        // A downloaded pack must keep the segment count of tab-separated
        // tables, or the columns of master data would shift.
        auto formats = Language::Formats();
        for (const auto& r : next->records) {
          if (!r || r->To->empty() || r->To->size() == r->From.size() || !formats) continue;
          auto f = formats->find(r->File);
          // Two source lines with one translated line are refused in a tab-cut resource but
          // accepted in one cut by another character. Records without a translation were skipped
          // above.
          if (f != formats->end() && f->second.SegCode == u'\t')
            throw FormatException(u"record #" + String(text::Decimal(r->Id)) +
                                  u" has a different number of lines than its source");
        }
      }
    }
    next->code = LangPack::NormaliseCode(header.code);
    next->title = header.title.IsNullOrEmpty() ? next->code : header.title;
    next->author = header.author;
    next->scale = header.scale;
    if (next->loaded) next->folders = LangPack::FoldersFor(next->code);
    next->lines = LangPack::BuildLineIndex(lists);
    // Published here because ReadTables reads "xls.dat" through the current pack. The defines it
    // collects are added afterwards, and the state is published again.
    Language::SetPack(next);
    Language::langPackFolders_ = next->folders;
    if (next->loaded) {
      if (auto lib = lists.find(u"lib.language"); lib != lists.end()) {
        const ByteArray ja = io::AssetReader::GetData(u"language_pack_template_ja.txt");
        if (ja == nullptr) throw FileNotFoundException(u"language_pack_template_ja.txt");
        // The pack column is applied to copies, so a failure in that step leaves the built-in rows
        // as they were.
        TextRows translate = *Language::BuiltInTranslateRows();
        TextRows softlabel = *Language::BuiltInSoftLabelRows();
        LangPack::ApplyBuiltInColumn(StringUtil::GetString(ja), lib->second, translate, softlabel);
        Language::SetBuiltInRows(std::move(translate), std::move(softlabel));
      }
    }
    std::unordered_set<String> defines;
    // The tables translate the Japanese source texts: in Japanese without a
    // pack they stay cleared, so the source texts are shown as they stand.
    if (next->loaded || langPackFile_ != ARDEL_JAPANESE) ReadTables(defines);
    next->defines = std::move(defines);
    Language::SetPack(next);

    // This reset comes before the early return, so that going back to a base language drops the
    // size set for the former pack.
    requestFontScale_ = 100;
    requestFontOffset_ = 0;
    // The fonts size every new text with the pack's scale.
    ui::Font::SetScale(100);
    ui::Font::SetOffset(0);
    if (!next->loaded) return;
    int32_t scale = next->scale;
    // -1 asks for a scale worked out from the pack itself: how wide the source texts run compared
    // with their translations.
    if (scale == -1) {
      auto text = lists.find(u"text");
      std::vector<std::shared_ptr<LangPackRecord>> candidates;
      if (text != lists.end())
        for (const auto& r : text->second)
          if (r->From.size() == 1 && r->From[0].str().size() >= 50 && r->From[0].str().size() < 200 &&
              r->To->size() == 1)
            candidates.push_back(r);
      // Spreads the samples over the whole list: 100 candidates give step 5 and 20 samples, 39
      // give step 1 and 39 samples. The step must not be 0, or the loop below would not end.
      const size_t step = candidates.size() >= 20 ? candidates.size() / 20 : 1;
      int64_t sum = 0, counted = 0;
      if (measureWidth_) {
        for (size_t i = 0; i < candidates.size(); i += step) {
          try {
            auto plain = [](const String& s) { return removeTag_ ? removeTag_(s) : s; };
            const int64_t from = measureWidth_(plain(candidates[i]->From[0]));
            const int64_t to = measureWidth_(plain((*candidates[i]->To)[0]));
            // A source 300 wide with a translation 400 wide gives 75, the percentage at which the
            // translation takes the source's width.
            sum += to == 0 ? 0 : from * 100 / to;
            ++counted;
          } catch (const Exception&) {
            // not counted
          }
        }
      }
      // An average of 98 becomes 100, 80 stays, and 60 is raised to 75. With nothing measured the
      // scale is 100.
      scale = counted == 0 ? 100 : static_cast<int32_t>(sum / counted);
      if (scale >= 96) scale = 100;
      if (scale < 75) scale = 75;
    }
    if (scale < 1) scale = 100;
    // Applied after the limits above, so a Thai pack can end below 75: 100 becomes 85, and 75
    // becomes 63.
    if (text::StartsWithIgnoreCase(next->code.OrEmpty(), u"th")) scale = static_cast<int32_t>(scale * 0.85);
    if (scale != 100) {
      requestFontScale_ = scale;
      ui::Font::SetScale(scale);
    }
  } catch (...) {
    // Catches everything, not just Exception, so the earlier pack is back in place before the
    // caller sees the failure.
    restore();
    throw;
  }
}

// Reloads both tables without collecting defines. An installed translateTableMethod_ replaces the
// whole job. Unlike ReadTables, a missing "xls.dat" is ignored and an Exception is only logged, so
// the caller carries on.
void LanguageStartup::LoadTranslateTable() {
  if (Language::translateTableMethod_) {
    Language::translateTableMethod_();
    return;
  }
  try {
    const ByteArray bytes = io::AssetReader::GetData(u"xls.dat");
    if (bytes == nullptr) return;
    JarInflater archive(bytes);
    if (archive.Exist(u"softkey.txt")) Language::SetSoftLabelTable(Rows(Lines(archive.GetData(u"softkey.txt"))));
    if (archive.Exist(u"text.txt")) {
      std::vector<std::u16string> lines = Lines(archive.GetData(u"text.txt"));
      for (std::u16string& l : lines) l = text::ReplaceAll(l, u"\\n", u"\n");
      Language::SetTextTable(Rows(lines));
    }
    archive.Close();
  } catch (const Exception& e) {
    Log::Print(u"LoadTranslateTable: " + e.Message());
  }
}

}  // namespace ardel::stage::util
