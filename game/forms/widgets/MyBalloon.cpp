// The balloon's state: its texts and colours, the spaces, the reveal.
#include "game/forms/widgets/MyBalloon.h"

#include <algorithm>

#include "framework/graphics/seb/Seb.h"
#include "framework/text/Language.h"
#include "framework/text/services/BalloonSpriteServices.h"

namespace ardel::RuDoviRediro {

namespace {

// "<br>" tags plus line feeds.
int32_t CountLineBreaks(const String& text) {
  // A null text counts as empty and gives 0. The result is the number of extra lines, not of
  // lines, as Place needs it: "a<br>b" gives 1.
  int32_t n = 0;
  const std::u16string_view s = text.IsNull() ? std::u16string_view() : text.view();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'\n')
      ++n;
    else if (s.compare(i, 4, u"<br>") == 0)
      ++n;
  }
  return n;
}

// The width of a space holding that picture frame: its bounding width + 1.
int32_t SpaceFor(const MyBalloon::SebRef& seb, int32_t frame) {
  // No picture, or a frame out of range, takes no room at all, so the + 1 is not applied either.
  if (!seb || frame < 0 || frame >= seb->GetMaxFrame()) return 0;
  return seb->GetBoundingRect(frame)[2] + 1;
}

}  // namespace

MyBalloon::MyBalloon(const String& text, int32_t color) { Init(text, color); }

// The defaults go in first because the second Init overwrites just what it copies. What it does
// not carry over, such as the text layout and the reveal's position, stays as in a new balloon.
MyBalloon::MyBalloon(const MyBalloon& from) {
  Init(String(u""), COLOR_BLUE);
  Init(from);
}

void MyBalloon::Init(const String& text, int32_t color) {
  SpeedOneByOne = 1000;
  SetText(text);
  SetTextColor(color);
  ClearSpacePictures();
  leftSpace_ = rightSpace_ = topSpace_ = bottomSpace_ = 0;
  isClip_ = false;
  isShadow_ = true;
  shadowColor_ = COLOR_SHADOW;
  Scale = 1;
  scale2_ = 1;
  isTail_ = true;
  render_ = nullptr;
  render2_ = nullptr;
  Seb = Service<stage::ui::BalloonSpriteServices>::Get()->BalloonSeb();  // the framework pack's balloon sprite
  FontSize = 9;
  Frame = 0;
  maskList_.clear();
}

// Text and colour go through their setters, so an equal text does not restart a running reveal,
// and a layout already present gets the new colour. The pictures are shared with the source, not
// duplicated.
void MyBalloon::Init(const MyBalloon& from) {
  SetText(from.text_);
  SetTextColor(from.textColor_);
  shadowColor_ = from.shadowColor_;
  isShadow_ = from.isShadow_;
  Scale = from.Scale;
  scale2_ = from.scale2_;
  isTail_ = from.isTail_;
  leftSpaceSeb_ = from.leftSpaceSeb_;
  leftSpaceSebFrame_ = from.leftSpaceSebFrame_;
  rightSpaceSeb_ = from.rightSpaceSeb_;
  rightSpaceSebFrame_ = from.rightSpaceSebFrame_;
  leftSpace_ = from.leftSpace_, rightSpace_ = from.rightSpace_;
  topSpace_ = from.topSpace_, bottomSpace_ = from.bottomSpace_;
  render_ = from.render_;
  render2_ = from.render2_;
  isClip_ = from.isClip_;
  clip_ = from.clip_;
  Seb = from.Seb;
  FontSize = from.FontSize;
  Frame = from.Frame;
  maskList_ = from.maskList_;
}

// Seb has to be set before this call, since the frame edges are taken off the width here; without
// it they count as 0.
void MyBalloon::Init(int32_t width, int32_t height, int32_t size, int32_t lineSpace, int32_t anchor) {
  (void)anchor;
  isShadow_ = false;
  const Metrics m = MeasureFrame();
  textLayout_ = std::make_unique<MyTextLayout>();
  textLayout_->SetFontSize(size);
  textLayout_->SetLineSpace(lineSpace);
  // The 8 is the room of 4 above and 4 below the text that Place adds back to the frame. A height
  // of 40 gives 32; a height of 12 would give 4 and is raised to 9.
  textLayout_->SetSize(static_cast<float>(width - m.l0 - m.r2), static_cast<float>(std::max(height - 8, 9)));
  textLayout_->SetAnchor(17);
  textLayout_->SetIsOneCharacterAtATime(false);
  textLayout_->SetColor(textColor_);
  // The full width is kept because Draw widens the layout to it for a moment to read the text's
  // width.
  textWidth_ = width;
}

// The comparison is with the kept, translated text. The null check lets the first call on a new
// balloon through, so text_ is set from then on.
void MyBalloon::SetText(const String& value) {
  if (value == text_ && !text_.IsNull()) return;
  addLineNum_ = CountLineBreaks(value);
  ResetFrameCounter();
  text_ = stage::util::Language::LT(value.IsNull() ? String(u"") : value, String());
}

void MyBalloon::SetTextColor(int32_t color) {
  textColor_ = color;
  if (textLayout_) textLayout_->SetColor(color);
}

// A text of 5 characters ends at 10, so the tenth call finishes it; an empty text finishes on the
// first call.
void MyBalloon::Update() {
  if (isFinishedOneByOne_) return;
  const int32_t end = WAIT_FRAME * text_.Length();
  if (++frameCounter_ >= end) Flush();
}

// Both values matter: the flag stops Update from counting on, and the counter makes the shown
// count equal the length, so that Revealed answers the whole text.
void MyBalloon::Flush() {
  isFinishedOneByOne_ = true;
  frameCounter_ = WAIT_FRAME * text_.Length();
}

// Kept as edges, not as a size: (10, 20, 100, 50) becomes 10, 20, 110, 70. ApplyMasks maps these
// through the matrix given to Draw.
void MyBalloon::SetClip(int32_t x, int32_t y, int32_t width, int32_t height) {
  clip_ = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width), static_cast<float>(y + height)};
  isClip_ = true;
}

void MyBalloon::ClearSpacePictures() {
  leftSpaceSeb_.reset();
  rightSpaceSeb_.reset();
  leftSpaceSebFrame_ = rightSpaceSebFrame_ = 0;
}

// The other overloads end up here and add their own part afterwards. As this drops the old
// pictures and render2_, anything set before the call would be lost.
void MyBalloon::SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, Render render) {
  leftSpace_ = left, rightSpace_ = right, topSpace_ = top, bottomSpace_ = bottom;
  render_ = std::move(render);
  render2_ = nullptr;
  ClearSpacePictures();
}

void MyBalloon::SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, Render2 render2) {
  // Render() is spelled out because a bare nullptr converts to either callback type and would make
  // the call ambiguous.
  SetSpace(left, right, top, bottom, Render());
  render2_ = std::move(render2);
}

void MyBalloon::SetSpace(SebRef leftSeb, int32_t leftFrame, SebRef rightSeb, int32_t rightFrame, int32_t top,
                         int32_t bottom, Render render) {
  // The widths are read here, before the pictures are moved into their members below.
  SetSpace(SpaceFor(leftSeb, leftFrame), SpaceFor(rightSeb, rightFrame), top, bottom, std::move(render));
  leftSpaceSeb_ = std::move(leftSeb), leftSpaceSebFrame_ = leftFrame;
  rightSpaceSeb_ = std::move(rightSeb), rightSpaceSebFrame_ = rightFrame;
}

void MyBalloon::SetSpace(SebRef leftSeb, int32_t leftFrame, SebRef rightSeb, int32_t rightFrame, int32_t top,
                         int32_t bottom, Render2 render2) {
  SetSpace(std::move(leftSeb), leftFrame, std::move(rightSeb), rightFrame, top, bottom, Render());
  render2_ = std::move(render2);
}

MyBalloon::Metrics MyBalloon::MeasureFrame() const {
  Metrics m;
  if (!Seb) return m;
  const int32_t frames = Seb->GetMaxFrame();
  if (frames > 0) {
    const auto& r0 = Seb->GetBoundingRect(0);
    m.l0 = r0[2], m.h0 = r0[3];
  }
  // A measuring animation with fewer than three frames leaves r2 at 0.
  if (frames > 2) m.r2 = Seb->GetBoundingRect(2)[2];
  return m;
}

const String& MyBalloon::Revealed() {
  const int32_t shown = frameCounter_ / WAIT_FRAME;
  if (!isDispOneByOne_ || shown >= text_.Length()) return text_;
  // The count alone is not enough as a key, since a new text may reach the same count. With a
  // counter of 7 the count is 3, and it stays 3 for two frames, so the cut is made once for both.
  if (cache_.revealedCount != shown || cache_.revealedText.IsNull() || text_ != cache_.revealedText) {
    cache_.revealed = RevealedText();
    cache_.revealedText = text_, cache_.revealedCount = shown;
  }
  return cache_.revealed;
}

String MyBalloon::RevealedText() const {
  const int32_t shown = frameCounter_ / WAIT_FRAME;
  if (!isDispOneByOne_ || shown >= text_.Length()) return text_;
  const std::u16string_view s = text_.view();
  if (s.find(u'<') == std::u16string_view::npos) return String(std::u16string(s.substr(0, static_cast<size_t>(shown))));
  // Characters inside "<...>" do not count; the cut falls after the last counted one.
  int32_t counted = 0;
  // The cut moves on counted characters alone, so a tag enters the result once a character after
  // it is shown. "ab<c>de" gives "ab" for 2 and "ab<c>d" for 3, never half a tag.
  size_t cut = 0;
  bool inTag = false;
  for (size_t i = 0; i < s.size() && counted < shown; ++i) {
    if (inTag) {
      if (s[i] == u'>') inTag = false;
    } else if (s[i] == u'<') {
      inTag = true;
    } else {
      ++counted;
      cut = i + 1;
    }
  }
  return String(std::u16string(s.substr(0, cut)));
}

}  // namespace ardel::RuDoviRediro
