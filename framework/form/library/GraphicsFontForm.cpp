// The text picture generator's frames: drawing the colour codes, the
// screenshot, and writing the finished picture.
#include "framework/form/library/GraphicsFontForm.h"

#include <mutex>

#include "framework/base/Arith.h"
#include "framework/base/JString.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/GraphicsFontPixels.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageUtil.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/SafeName.h"
#include "framework/text/services/TextPictureServices.h"

namespace ardel::stage::form {

using util::GraphicsFont;

namespace {

// Works through the queued text requests one at a time, spreading each over several updates and
// counting them in frame_. Draw paints the first task and notes in captureRect_ where the text
// lies; Update asks for the screenshot and then keeps calling Process until the file can be read.
// Process depends on captureRect_, so a Draw of the same task has to come before the capture.
// EndTask sets frame_ back to 0, which starts the cycle again for the next task. The project
// folder is static, shared by all forms and reached under one lock.
std::mutex& FolderLock() {
  static std::mutex m;
  return m;
}
std::filesystem::path& Folder() {
  static std::filesystem::path p;
  return p;
}

// Built afresh on each call, so the capture, the read and the removal agree only while the project
// folder stays the same during a task.
std::filesystem::path TempPath() {
  return GraphicsFontForm::ProjectFolder() / String(GraphicsFontForm::TEMP_FILE).ToUtf8();
}

// The game area when the view is unknown.
constexpr int32_t FALLBACK_AREA = 2048;

// The text at the eight points around (x, y) at distance s.
void Ring(ui::Graphics& g, const String& text, float x, float y, float s) {
  // The distance applies per axis, so the corner copies lie further out than the side ones; the
  // centre is left to the caller.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0)
        g.DrawString(text, x + static_cast<float>(dx) * s, y + static_cast<float>(dy) * s,
                     ui::GraphicsServices::ANCHOR_TOP | ui::GraphicsServices::ANCHOR_LEFT);
}

class Host : public util::TextPictureServices {
 public:
  // An empty form stack gives a null pointer, which the cast turns into false.
  bool GeneratorOnTop() override {
    return dynamic_cast<GraphicsFontForm*>(FormManagerBase::GetInstance()->GetTopForm().get()) != nullptr;
  }
  void PushGenerator() override { FormManagerBase::GetInstance()->Push(std::make_shared<GraphicsFontForm>()); }
};

}  // namespace

void GraphicsFontForm::SetProjectFolder(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> hold(FolderLock());
  Folder() = folder;
}

// Returns a copy, so the caller can go on using the path after the lock is released.
std::filesystem::path GraphicsFontForm::ProjectFolder() {
  std::lock_guard<std::mutex> hold(FolderLock());
  return Folder();
}

void GraphicsFontForm::InstallHost(bool on) {
  Service<util::TextPictureServices>::Install(on ? std::make_shared<Host>() : nullptr);
}

bool GraphicsFontForm::Init() {
  LibraryFormBase::Init();
  // Blanks the first two soft labels; the other two are handed back their present values.
  SetSoftLabel(String::Empty(), String::Empty(), GetSoftLabel3(), GetSoftLabel4());
  return true;
}

void GraphicsFontForm::Draw(ui::Graphics& g) {
  LibraryFormBase::Draw(g);
  const std::shared_ptr<GraphicsFont::Data> task = GraphicsFont::FirstTask();
  if (!task) return;
  const std::shared_ptr<surface::SurfaceBase> view = View();
  // Opaque pure blue is the background that Bounds compares against exactly, so the fill has to
  // match it in every channel.
  g.SetColor(static_cast<int32_t>(0xFF0000FFu));
  g.FillRect(0, 0, static_cast<float>(view ? view->GetGameWidth() : FALLBACK_AREA),
             static_cast<float>(view ? view->GetGameHeight() : FALLBACK_AREA));
  g.PushFont(task->FontSize);
  ScopeExit popFont([&g] { g.PopFont(); });
  const String text = LT(task->Text);
  // Extra copies, each one unit further right, thicken the strokes: WideSize 2 draws at x = 20, 21
  // and 22. A negative size still draws once.
  const int32_t count = std::max(task->WideSize, 0) + 1;
  const int32_t outlines = task->OutlineColors == nullptr ? 0 : task->OutlineColors.Length();
  constexpr float o = static_cast<float>(ORIGIN);
  // Painted from the outside in, since each layer covers the one before: black rings out to 2,
  // rings out to 1, then the red body. With two outline colours black stands for the first and
  // white for the second; with one, the inner ring is black.
  if (outlines >= 2) {
    g.SetColor(static_cast<int32_t>(0xFF000000u));
    for (int32_t i = 0; i < count; ++i)
      for (float s : {4.0f / 3.0f, 5.0f / 3.0f, 2.0f}) Ring(g, text, o + static_cast<float>(i), o, s);
  }
  if (outlines >= 1) {
    g.SetColor(static_cast<int32_t>(outlines >= 2 ? 0xFFFFFFFFu : 0xFF000000u));
    for (int32_t i = 0; i < count; ++i)
      for (float s : {1.0f / 3.0f, 2.0f / 3.0f, 1.0f}) Ring(g, text, o + static_cast<float>(i), o, s);
  }
  g.SetColor(static_cast<int32_t>(0xFFFF0000u));
  for (int32_t i = 0; i < count; ++i)
    g.DrawString(text, o + static_cast<float>(i), o,
                 ui::GraphicsServices::ANCHOR_TOP | ui::GraphicsServices::ANCHOR_LEFT);
  // Starts 10 before the text on the left and top. With WideSize 0, a text 100 wide and a font 50
  // high the rectangle is 121 by 70, leaving 11 free on the right and 10 below.
  captureRect_ = CaptureRect{10, 10, task->WideSize + g.StringWidth(text) + 21, g.GetFont().GetHeight() + 20};
}

bool GraphicsFontForm::Update() {
  LibraryFormBase::Update();
  std::shared_ptr<GraphicsFont::Data> task = GraphicsFont::FirstTask();
  if (!task) {
    PopSelf();
    return true;
  }
  ++frame_;
  // The first update only counts, which gives Draw a chance to paint this task before the capture
  // is requested.
  if (frame_ == 2) {
    util::StageUtil::CaptureScreenshot(String::FromUtf8(TempPath().string()));
  } else if (frame_ >= 3) {
    if (!Process(task)) {
      // Updates 3 to 62 try again; the one at 63 gives up and drops the task.
      if (frame_ < 3 + SCREENSHOT_WAIT) return true;
      util::Log::Info(String(u"[GraphicsFontForm] スクリーンショットが作成されませんでした: ") + task->File);
      EndTask(task);
    }
  } else {
    return true;
  }
  // Reached only once a task has ended, whether written or dropped.
  if (GraphicsFont::HasTasks()) return true;
  // Stays silent when every request was dropped.
  if (processed_) {
    ui::Dialog dialog(ui::Dialog::DIALOG_INFO, u"OK");
    dialog.SetText(u"グラフィックフォントを作成しました");
    dialog.Show();
  }
  PopSelf();
  return true;
}

// Returns true for a dropped task too, because Update takes false to mean "try again".
bool GraphicsFontForm::Process(const std::shared_ptr<GraphicsFont::Data>& task) {
  io::FileSystem& fs = *io::FileSystem::Instance();
  const ByteArray bytes = fs.ReadFile(TempPath());
  if (bytes == nullptr) return false;
  const auto drop = [&](const String& why) {
    util::Log::Info(String(u"[GraphicsFontForm] ") + why + u": " + task->File);
    EndTask(task);
    return true;
  };
  // The name becomes part of the output paths below, so it is checked before anything is written.
  if (task->File.IsNull() || !io::SafeName::IsSafeName(task->File)) return drop(u"ファイル名が不正です");

  const std::shared_ptr<ui::Image> shotImage =
      ui::Image::Load(bytes, ui::Image::Format::ARGB32, ui::Image::Filter::Point);
  ScopeExit disposeShot([&] { shotImage->Dispose(); });
  PixelGrid shot(shotImage->Width(), shotImage->Height());
  const Array<ui::EngineColor> pixels =
      shotImage->GetPixels(0, 0, shot.width, shot.height, Array<ui::EngineColor>(), 0);
  if (shot.width <= 0 || shot.height <= 0 || pixels == nullptr || pixels.Length() < shot.width * shot.height)
    return drop(u"スクリーンショットを読めません");
  for (int32_t i = 0; i < shot.width * shot.height; ++i) shot.px[static_cast<size_t>(i)] = pixels[i];

  // The ratio is a percentage. Adding 0.1 lifts one that falls just short of a whole number, such
  // as 149.95, past it before the conversion.
  const int32_t e = FloatTo<int32_t>(ui::ApplicationCalls::GetScaleRatio(false) + 0.1f);
  const CaptureRect& r = captureRect_;
  // Drawing units become screen pixels: at e = 150 an x of 10 becomes 15 and a width of 121
  // becomes 181.
  const auto picture =
      GraphicsFontPixels::Process(*task, shot, e, r.x * e / 100, r.y * e / 100, r.w * e / 100, r.h * e / 100);
  // An empty text leaves nothing to cut.
  if (!picture) return drop(u"文字が描画されていません");

  Array<ui::EngineColor> out(picture->width * picture->height);
  for (int32_t i = 0; i < out.Length(); ++i) out[i] = picture->px[static_cast<size_t>(i)];
  std::shared_ptr<ui::Image> image =
      ui::Image::CreateImage(picture->width, picture->height, ui::Image::Format::ARGB32, ui::Image::Filter::Point);
  image->SetPixels(0, 0, picture->width, picture->height, out, 0);
  // The task's earlier picture is disposed before the new one takes its place.
  if (task->image_) task->image_->Dispose();
  task->image_ = image;

  const std::filesystem::path folder =
      ProjectFolder() / String(RESOURCE_FOLDER).ToUtf8() / GraphicsFont::GetFolder().ToUtf8();
  fs.CreateFolders(folder);
  fs.ReplaceFile(folder / (task->File + u".png.bytes").ToUtf8(), util::StageUtil::EncodeToPNG(image->GetTexture2D()));
  // The hash follows the picture, so a stop between the two writes leaves an old hash beside a new
  // picture, not the reverse.
  const std::string hash = java::lang::JString::ValueOf(task->GetHashCode()).ToUtf8();
  ByteArray hashBytes(static_cast<int32_t>(hash.size()));
  for (size_t i = 0; i < hash.size(); ++i) hashBytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(hash[i]);
  fs.ReplaceFile(folder / (task->File + u"_hash.txt").ToUtf8(), hashBytes);
  processed_ = true;
  EndTask(task);
  return true;
}

void GraphicsFontForm::EndTask(const std::shared_ptr<GraphicsFont::Data>& task) {
  // Removed so that the next task's polling cannot pick up this task's screenshot.
  io::FileSystem::Instance()->RemoveFile(TempPath());
  GraphicsFont::RemoveTask(task);
  frame_ = 0;
}

// Needs the form to be held by a shared_ptr, as PushGenerator creates it; without a form manager
// nothing happens.
void GraphicsFontForm::PopSelf() {
  if (FormManagerBase* m = GetFormManager()) m->Pop(shared_from_this());
}

}  // namespace ardel::stage::form
