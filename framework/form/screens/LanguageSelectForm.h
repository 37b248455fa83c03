// The language picker the framework draws itself: the language names in one
// column (two when there are more than six), the current one marked; select
// confirms the highlighted language, back leaves without a choice. Editor
// builds add two translator tools: "CSV出力" writes a language-pack template
// as CSV files under the data folder, and "CSV入力" downloads a translated
// sheet from the hosted spreadsheet web app, previews it and installs it as
// the custom language pack.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/JThread.h"
#include "framework/base/String.h"
#include "framework/form/library/LibraryFormBase.h"

namespace ardel::stage::form {

class DialogForm;

class LanguageSelectForm : public LibraryFormBase {
 public:
  static constexpr int32_t STATE_SELECT = 0, STATE_SHEET_SELECT = 1, STATE_LOADING = 2, STATE_TEST = 3, STATE_END = 4;
  static constexpr int32_t FRAME_MAX = 128;
  // Tags of the dialogs this screen pushes.
  static constexpr int32_t TAG_SETTINGS = 0, TAG_INSTALLED = 39, TAG_FAILED = 99;
  static constexpr int32_t PREVIEW_LINES = 12;
  // The language-name pictures (Thai, Hindi) in the library pack.
  static constexpr int32_t IMG_LANGUAGE_NAMES = 16;
  // The host of the spreadsheet web app (configuration; a placeholder here).
  static inline String SheetHost = u"script.example.invalid";

  // What one download produces. The download thread and the screen share it,
  // so a screen that closes while the thread runs leaves it nothing to reach.
  struct Download {
    std::atomic<bool> done{false};
    std::atomic<bool> success{false};
    std::atomic<bool> cancelled{false};
    String url;
    Array<ByteArray> blocks;  // written before `done`, read after it
  };

  // `languages` is the caller's array: "हिंदी" entries are spelled "हिन्दी" in it.
  LanguageSelectForm(const Array<String>& languages, int32_t index, const String& customPackLocation);
  ~LanguageSelectForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;

  void ChangeState(int32_t state);
  // [0] the confirmed index in decimal, [1] never set; both absent after back.
  const Array<String>& GetResults() const noexcept { return results_; }
  bool CheckSpreadsheetSetting() const;
  // The web app's address of one sheet; the sheet name is percent-encoded.
  static String GetSpreadsheetURL(const String& deployId, const String& sheetName);
  void LoadLangPack();
  // Writes the template for the current language; answers the files written.
  Array<String> CreateLangPack();
  // The template's file name for a language: the Japanese-based ones carry
  // the language's suffix in place of "_ja".
  static String TemplateFileName(const String& language, const String& templateFile);
  // Whether the language's template is the Japanese-based one.
  static bool JapaneseTemplate(const String& language);
  // The first PREVIEW_LINES lines of a downloaded sheet, joined with "<br>".
  static String Preview(const ByteArray& sheet);
  // Whether the translator tools are offered (editor builds only).
  static bool ToolsEnabled();

  int32_t State() const noexcept { return state_; }
  int32_t Select() const noexcept { return select_; }
  void SetSelect(int32_t select) { select_ = select; }
  bool TwoColumns() const noexcept { return draw2rows_; }
  int32_t SheetSelect() const noexcept { return sheetSelect_; }
  const Array<String>& Sheets() const noexcept { return sheets_; }
  const std::shared_ptr<Download>& CurrentDownload() const noexcept { return download_; }
  const std::shared_ptr<DialogForm>& OpenDialog() const noexcept { return dialogForm_; }

 private:
  void UpdateSelect();
  void UpdateSheetSelect();
  void UpdateLoading();
  void Close(bool confirmed);
  void PushDialog(const String& title, const String& message, int32_t tag);
  void EndGame();
  void StopDownload();
  void DrawSelect(ui::Graphics& g, int32_t w, int32_t h);
  void DrawSheets(ui::Graphics& g, int32_t w, int32_t h);
  void DrawLoading(ui::Graphics& g, int32_t w, int32_t h);
  void DrawLanguageTitle(ui::Graphics& g, const String& title, int32_t dx, int32_t dy, int32_t width, int32_t height,
                         int32_t color, int32_t fontOffset);
  static void RunDownload(const std::shared_ptr<Download>& download);

  int32_t state_ = STATE_SELECT;
  int32_t frame_ = 0;
  Array<String> langs_;
  int32_t index_ = 0;
  String location_;
  bool draw2rows_ = false;
  Array<String> results_ = Array<String>(2);
  String accessID_;
  Array<String> sheets_;
  int32_t sheetSelect_ = 0;
  std::shared_ptr<DialogForm> dialogForm_;
  std::shared_ptr<java::lang::JThread> th_;
  std::shared_ptr<Download> download_;
  bool failureShown_ = false;
};

}  // namespace ardel::stage::form
