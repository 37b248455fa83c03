// The table-driven screen: building the live elements from the table, the
// screen's bound fields, the soft labels and text layouts of Init, the key
// frames, the pattern's update with its sprite, text-skip, list and emitter
// steps, and the standard forwarding every layout screen shares.
#include "game/forms/layout/LayoutScreen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

#include "framework/base/Exceptions.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/Random.h"
#include "game/forms/widgets/Sound.h"

namespace ardel::game {

using layout::KIND;
using surface::GameView;

namespace {

// The canvas keys that skip an appearing text.
constexpr int32_t kSkipTextKeys = 0x7F0000;

// A key frame cell that holds layout::KEEP takes the element's own value: with own 40, KEEP gives
// 40 while 0 gives a real 0.
int32_t Keep(int16_t value, int32_t own) { return value == layout::KEEP ? own : value; }

}  // namespace

LayoutScreen::LayoutScreen(const layout::Layout& layout, SOFT rightSoftDefault, SOFT leftSoftDefault)
    : layout_(layout), rightSoftDefault_(rightSoftDefault), leftSoftDefault_(leftSoftDefault) {
  // Sized once for the whole table. indexByUid_, parentIndex, subtreeEnd, rootIndex_ and
  // ListState::element are all positions in this vector, so inserting or reordering elements later
  // would break every one of them.
  elements_.resize(layout.elementCount);
  int32_t maxUid = 0;
  for (size_t i = 0; i < layout.elementCount; ++i) maxUid = std::max<int32_t>(maxUid, layout.elements[i].uid);
  // A dense lookup from uid to row, -1 where no row uses the uid: uids 2, 3 and 9 make ten
  // entries, seven of them -1. Its size follows the largest uid, not the number of rows.
  indexByUid_.assign(static_cast<size_t>(maxUid) + 1, -1);
  for (size_t i = 0; i < layout.elementCount; ++i) {
    const auto& d = layout.elements[i];
    auto& e = elements_[i];
    // The element keeps a pointer to its table row, and layout_ and the lists refer to the table
    // as well, so the table must outlive the screen.
    e.def = &d;
    // Checked before the uid is used as an index, since a negative one cast to size_t would reach
    // far outside the vector.
    if (d.uid < 0) throw ArgumentOutOfRangeException(u"layout element without a uid");
    if (indexByUid_[static_cast<size_t>(d.uid)] >= 0) throw ArgumentOutOfRangeException(u"layout uid used twice");
    indexByUid_[static_cast<size_t>(d.uid)] = static_cast<int16_t>(i);
    e.isVisible = d.visible;
    e.dx = d.dx, e.dy = d.dy, e.width = d.width, e.height = d.height, e.alpha = d.alpha;
    e.frame = d.frame, e.imageId = d.image, e.scale = d.scale, e.flipMode = d.flipMode, e.sebId = d.sebId;
    e.frameAmplitude = d.height;
    e.text = d.text ? String(d.text) : String::Empty();
    // One past the element's last descendant. It starts as the element alone and is widened once
    // the parents are known.
    e.subtreeEnd = static_cast<int32_t>(i) + 1;
    // The first root in the table is the one whose key frames steer the captions; further roots
    // are still drawn elements and still follow SetFormAlpha.
    if (d.kind == KIND::ROOT && rootIndex_ < 0) rootIndex_ = static_cast<int32_t>(i);
    if (d.kind == KIND::SPRITE) {
      bool layered = false;
      for (const auto& l : d.layers) layered |= l.IsSet();
      if (layered) e.layerImages = Array<int32_t>(6);
    }
    if (d.kind == KIND::TAB_BAR) {
      const auto rgb = [](int32_t c) {
        // Table colours carry no alpha here, so it is forced to opaque: 0x336699 becomes
        // 0xFF336699. The arithmetic is unsigned because 0xFF000000 does not fit a positive
        // int32_t.
        return static_cast<int32_t>(0xFF000000u | (static_cast<uint32_t>(c) & 0xFFFFFFu));
      };
      // The bar gets at least one pixel each way and a tab count from 1 to its height: height 40
      // with gaugeMax 100 gives 40 tabs. UpdateTabBars holds later counts to the same limits.
      e.tabBar = std::make_unique<RuDoviRediro::TabScrollBar>(
          std::max<int16_t>(d.width, 1), std::max<int16_t>(d.height, 1),
          std::clamp<int32_t>(d.gaugeMax, 1, std::max<int16_t>(d.height, 1)), rgb(d.tabBg), rgb(d.tabBgSelected),
          rgb(d.tabFrame), rgb(d.tabFrameSelected));
    }
    if (d.kind == KIND::BALLOON) e.balloon = std::make_unique<RuDoviRediro::MyBalloon>(String(u""), d.color);
    // Room for the particles one lifetime can let out, with two to spare: life 60 and period 7
    // reserve 8 + 2 = 10. This is a reservation, not a limit.
    if (d.kind == KIND::PARTICLE)
      e.particles.reserve(static_cast<size_t>(std::max<int16_t>(d.life, 1) / std::max<int16_t>(d.period, 1) + 2));
  }
  // Parents come before their children in the table (the draw order).
  for (size_t i = 0; i < elements_.size(); ++i) {
    // HasElem comes first because the index lookup after it is valid only for a uid the table has.
    // The >= also refuses an element that names itself as its parent.
    const int32_t p = elements_[i].def->parent;
    if (p == layout::NONE) continue;
    if (!HasElem(p) || indexByUid_[static_cast<size_t>(p)] >= static_cast<int32_t>(i))
      throw ArgumentOutOfRangeException(u"layout element before its parent");
    elements_[i].parentIndex = indexByUid_[static_cast<size_t>(p)];
  }
  // A subtree is the run of rows after an element whose parents lead back to it.
  for (size_t i = elements_.size(); i-- > 0;) {
    // Going from the last row to the first makes a child's end final before it is passed to the
    // parent. For A, its child B and B's child C the ends start as 1, 2, 3; C lifts B to 3, then B
    // lifts A to 3.
    const int32_t p = elements_[i].parentIndex;
    if (p >= 0)
      elements_[static_cast<size_t>(p)].subtreeEnd =
          std::max(elements_[static_cast<size_t>(p)].subtreeEnd, elements_[i].subtreeEnd);
  }
  for (size_t i = 0; i < elements_.size(); ++i) {
    for (int32_t p = elements_[i].parentIndex; p >= 0; p = elements_[static_cast<size_t>(p)].parentIndex)
      if (elements_[static_cast<size_t>(p)].subtreeEnd <= static_cast<int32_t>(i))
        throw ArgumentOutOfRangeException(u"layout subtree interrupted by another element");
  }
  for (size_t i = 0; i < layout.listCount; ++i) {
    ListState s;
    s.def = &layout.lists[i];
    // BuildList writes the list's size into this element and looks its templates up with Elem, so
    // a wrong uid is refused here, when the screen is made, and not at the first rebuild.
    if (!HasElem(s.def->uid) || Elem(s.def->uid).def->kind != KIND::SCROLL_LIST)
      throw ArgumentOutOfRangeException(u"layout list without its list element");
    s.element = indexByUid_[static_cast<size_t>(s.def->uid)];
    for (int16_t t : {s.def->rowTemplate, s.def->tabTemplate})
      if (t != layout::NONE && !HasElem(t)) throw ArgumentOutOfRangeException(u"layout list without its template");
    lists_.push_back(std::move(s));
  }
  // UpdateKeyFrame calls Elem for each key row, so the uids are checked before the first call at
  // the end of this constructor.
  for (size_t i = 0; i < layout.keyCount; ++i)
    if (!HasElem(layout.keys[i].uid)) throw ArgumentOutOfRangeException(u"key frame of no layout element");
  subFormName_ = layout.name;
  subFormNameFull_ = layout.name;
  // A table without a time line still gets one frame, frame 0.
  maxTimeLineFrameNum_ = std::max(1, layout.timeLineLength);
  maxTimeLineEventId = layout.maxEventId;
  for (size_t i = 0; i < layout.frameEventCount; ++i) {
    const auto& f = layout.frameEvents[i];
    // An event row without ids stands for the last event: with maxEventId 5 and both ids NONE, the
    // row belongs to event 5 and leads to event 5.
    const int32_t id = f.eventId == layout::NONE ? layout.maxEventId : f.eventId;
    const int32_t to = f.gotoEventId == layout::NONE ? layout.maxEventId : f.gotoEventId;
    // The wait is a flag and a count: waitFrames 0 gives false with a count of 1, waitFrames 8
    // gives true with 8.
    listFrameEvents_.emplace_back(f.frame, id, to, f.isStop, f.isEnd, f.seId, f.waitFrames > 0,
                                  std::max<int32_t>(1, f.waitFrames), f.isJingle);
  }
  // The layout screens' options.
  isIncludeKeyInputOnTouch_ = true;
  isUseFinishProduction_ = true;
  keyFocus_->IsUseHitCheckInNextFocus = true;
  keyFocus_->firstFocusUid_ = -1;
  isScreenTate_ = IsScreenTate();
  // A part drawn by its owner does not hide itself when another form covers it, whatever its table
  // says about hideWhenCovered.
  isHideWhenNotTopForm_ = layout.hideWhenCovered && !layout.owned;
  isModule_ = layout.owned;
  // A part its owner draws (a bar, the sky) is no screen over the town: it
  // does not blur the town behind it.
  if (layout.owned) isUseBlur_ = false;
  if (layout.playTimeLine) isPlayTimeLine_ = true;
  if (layout.pageCount > 0) {
    maxPage_ = layout.pageCount;
    // A page key the table leaves at NONE keeps the key the base class has set.
    if (layout.pageKeyLeft != layout::NONE) keyIdPageLeft_ = static_cast<KeyID>(layout.pageKeyLeft);
    if (layout.pageKeyRight != layout::NONE) keyIdPageRight_ = static_cast<KeyID>(layout.pageKeyRight);
    keyFocus_->IsChangePageLeftRight = true;
  }
  // Opened by its own key frames: the window stands fully open from the start.
  if (layout.skipOpening) loopCounterEx_ = START_PRODCTION_TIME + 2;
  // Last, because it looks elements up by uid and copies their own values into the key frames.
  // Changes a derived constructor makes to the elements afterwards do not reach these copies.
  UpdateKeyFrame();
}

// A square view counts as upright too: 300 by 300 gives true.
bool LayoutScreen::IsScreenTate() {
  auto view = GameView::GetInstance();
  return view->GetGameHeight() >= view->GetGameWidth();
}

// The sign is tested before the cast and the size before the lookup; a uid inside the range can
// still be a gap holding -1.
bool LayoutScreen::HasElem(int32_t uid) const {
  return uid >= 0 && static_cast<size_t>(uid) < indexByUid_.size() && indexByUid_[static_cast<size_t>(uid)] >= 0;
}

LayoutScreen::ElementState& LayoutScreen::Elem(int32_t uid) {
  // Code that cannot be sure of a uid asks HasElem first, as TabBar does. The reference points
  // into elements_ and sees later changes of the element.
  if (!HasElem(uid)) throw ArgumentOutOfRangeException(u"no layout element with that uid");
  return elements_[static_cast<size_t>(indexByUid_[static_cast<size_t>(uid)])];
}

const LayoutScreen::ElementState& LayoutScreen::Elem(int32_t uid) const {
  // Dropping const is harmless here because the other overload only looks the element up and
  // changes nothing.
  return const_cast<LayoutScreen*>(this)->Elem(uid);
}

// Writes every root, while FormAlpha answers with the first one; the two agree as long as no
// root's alpha is changed on its own.
void LayoutScreen::SetFormAlpha(int32_t alpha) {
  for (auto& e : elements_)
    if (e.def->kind == KIND::ROOT) e.alpha = alpha;
}

int32_t LayoutScreen::FormAlpha() const {
  for (const auto& e : elements_)
    if (e.def->kind == KIND::ROOT) return e.alpha;
  // A table without a root counts as fully opaque.
  return 255;
}

// ---------------------------------------------------------------------------
// Bound fields

void LayoutScreen::BindAny(int16_t id, FIELD type, void* p) {
  // The id is the position in fields_, so binding id 4 first makes five entries and leaves the
  // four before it for later calls. Binding an id again replaces the earlier field. Only the
  // address is stored: the bound variable must stay where it is for as long as the screen reads
  // it.
  if (id < 0) throw ArgumentOutOfRangeException(u"field binding without an id");
  if (fields_.size() <= static_cast<size_t>(id)) fields_.resize(static_cast<size_t>(id) + 1);
  fields_[static_cast<size_t>(id)] = {type, p};
}
// Each overload pairs the address with the tag of its type. The tag alone decides how the readers
// cast the void pointer back, so a new field type needs its own tag, its own overload and a case
// in each reader that should understand it.
void LayoutScreen::Bind(int16_t id, String& field) { BindAny(id, FIELD::STRING, &field); }
void LayoutScreen::Bind(int16_t id, int32_t& field) { BindAny(id, FIELD::INT, &field); }
void LayoutScreen::Bind(int16_t id, int64_t& field) { BindAny(id, FIELD::LONG, &field); }
void LayoutScreen::Bind(int16_t id, bool& field) { BindAny(id, FIELD::BOOL, &field); }
void LayoutScreen::Bind(int16_t id, Array<String>& field) { BindAny(id, FIELD::STRINGS, &field); }
void LayoutScreen::Bind(int16_t id, Array<int32_t>& field) { BindAny(id, FIELD::INTS, &field); }
void LayoutScreen::Bind(int16_t id, Array<bool>& field) { BindAny(id, FIELD::BOOLS, &field); }

std::vector<int16_t> LayoutScreen::UnboundFields() const {
  // Collects the ids that elements and list counts refer to but nothing has bound. At run time
  // such a reference quietly reads as a default, so this list is the way to find a forgotten
  // binding.
  std::vector<int16_t> out;
  const auto read = [&](const layout::Ref& r) {
    if (r.IsSet() && FieldOf(r) == nullptr) out.push_back(r.id);
  };
  for (size_t i = 0; i < layout_.elementCount; ++i) {
    const layout::Element& d = layout_.elements[i];
    for (const layout::Ref* r : {&d.show, &d.show2, &d.sebRef, &d.imageRef, &d.frameRef, &d.value, &d.colorRef})
      read(*r);
    for (const layout::Ref& r : d.args) read(r);
    for (const layout::Ref& r : d.layers) read(r);
  }
  for (size_t i = 0; i < layout_.listCount; ++i) read(layout_.lists[i].count);
  // std::unique drops only neighbouring duplicates, so the sort must come first: 7, 2, 7 becomes
  // 2, 7.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

const LayoutScreen::Field* LayoutScreen::FieldOf(const layout::Ref& r) const {
  // Null stands for an unset reference, an id past the bound ones and a gap between them. The
  // readers turn it into false, 0, the empty text or length -1.
  if (r.id < 0 || static_cast<size_t>(r.id) >= fields_.size()) return nullptr;
  const Field& f = fields_[static_cast<size_t>(r.id)];
  return f.type == FIELD::NONE ? nullptr : &f;
}

int32_t LayoutScreen::IndexOf(const layout::Ref& r) const {
  // ROW_INDEX means the entry of the row in row_. While row_ is negative the first entry is read:
  // row_ -1 gives index 0, row_ 3 gives 3.
  return r.index == layout::ROW_INDEX ? std::max(row_, 0) : r.index;
}

// An entry of an array field; an absent array or an entry past its end
// reads as the type's default, so a short array cannot take the screen down.
template <class T>
static const T* Entry(const Array<T>& a, int32_t index) {
  if (a.IsNull() || index < 0 || index >= a.Length()) return nullptr;
  return a.data() + index;
}

bool LayoutScreen::ReadBool(const layout::Ref& r) const {
  const Field* f = FieldOf(r);
  if (!f) return false;
  switch (f->type) {
    case FIELD::BOOL:
      return *static_cast<const bool*>(f->p);
    case FIELD::BOOLS: {
      const bool* b = Entry(*static_cast<const Array<bool>*>(f->p), IndexOf(r));
      return b && *b;
    }
    default:
      // Numbers count as true when they are not 0, with the index rule of ReadInt: a bound 5 is
      // true. A text field reads as 0 there and so as false.
      return ReadInt(r) != 0;
  }
}

int64_t LayoutScreen::ReadInt(const layout::Ref& r) const {
  const Field* f = FieldOf(r);
  if (!f) return 0;
  switch (f->type) {
    case FIELD::INT:
      return *static_cast<const int32_t*>(f->p);
    case FIELD::LONG:
      return *static_cast<const int64_t*>(f->p);
    case FIELD::BOOL:
      return *static_cast<const bool*>(f->p) ? 1 : 0;
    case FIELD::INTS: {
      const int32_t* v = Entry(*static_cast<const Array<int32_t>*>(f->p), IndexOf(r));
      return v ? *v : 0;
    }
    case FIELD::BOOLS: {
      const bool* b = Entry(*static_cast<const Array<bool>*>(f->p), IndexOf(r));
      return b && *b ? 1 : 0;
    }
    // Text fields are not parsed as numbers; they read as 0.
    default:
      return 0;
  }
}

const String& LayoutScreen::ReadString(const layout::Ref& r) const {
  // Numbers are not turned into text here. The result is a reference to the bound string itself,
  // or to the array's entry, so keep a copy if it has to survive a change of the field.
  const Field* f = FieldOf(r);
  if (f && f->type == FIELD::STRING) return *static_cast<const String*>(f->p);
  if (f && f->type == FIELD::STRINGS) {
    const String* s = Entry(*static_cast<const Array<String>*>(f->p), IndexOf(r));
    if (s) return *s;
  }
  return NoText();
}

int32_t LayoutScreen::ArrayLength(const layout::Ref& r) const {
  // -1 says that there is no array, 0 that it is empty, and BuildList treats the two differently:
  // -1 becomes 30 rows, 0 becomes none. A count bound to a plain number is no array and also gives
  // -1.
  const Field* f = FieldOf(r);
  if (!f) return -1;
  switch (f->type) {
    case FIELD::STRINGS: {
      const auto& a = *static_cast<const Array<String>*>(f->p);
      return a.IsNull() ? -1 : a.Length();
    }
    case FIELD::INTS: {
      const auto& a = *static_cast<const Array<int32_t>*>(f->p);
      return a.IsNull() ? -1 : a.Length();
    }
    case FIELD::BOOLS: {
      const auto& a = *static_cast<const Array<bool>*>(f->p);
      return a.IsNull() ? -1 : a.Length();
    }
    default:
      return -1;
  }
}

void LayoutScreen::RegisterKeyImage(KeyID key, layout::PACK pack, int32_t id, int32_t w, int32_t h, int32_t marginX,
                                    int32_t marginY, bool isNineSlice, int32_t swidth, int32_t sheight,
                                    bool isInWindow) {
  ImageDataByKeyId data;
  // Registering a key again replaces its image data and puts the scale back to 100. The width and
  // height given here last until UpdateKeyVisuals overwrites them with the drawn size.
  data.image = LayoutResourceServices::Get()->GetImage(pack, id);
  data.w_ = w, data.h_ = h, data.marginX_ = marginX, data.marginY_ = marginY;
  data.isNineSlice_ = isNineSlice, data.swidth_ = swidth, data.sheight_ = sheight, data.isInWindow_ = isInWindow;
  imageByKeyId_[key] = data;
  imageScaleByKeyId_[key] = 100;
}

namespace {

std::shared_ptr<stage::ui::Seb> SebOfPack(layout::PACK pack, int32_t sebId) {
  // The pack may be absent and the id outside it. Both give null, which RegisterKeySeb stores as
  // it is and UpdateKeyVisuals takes as a sign to try again.
  auto p = LayoutResourceServices::Get()->GetPack(pack);
  if (!p || sebId < 0 || sebId >= static_cast<int32_t>(p->seb.size())) return nullptr;
  return p->seb[static_cast<size_t>(sebId)];
}

}  // namespace

void LayoutScreen::RegisterKeySeb(KeyID key, layout::PACK pack, int32_t sebId, int32_t frame, int32_t marginX,
                                  int32_t marginY, bool isInWindow, int32_t flipMode, int32_t imgId) {
  SebDataByKeyId data;
  data.seb_ = SebOfPack(pack, sebId);
  data.marginX_ = marginX, data.marginY_ = marginY, data.frame_ = frame, data.flipMode_ = flipMode;
  data.imgId_ = imgId, data.isInWindow_ = isInWindow;
  sebByKeyId_[key] = data;
  // The pack and id are kept beside the data because a null seb_ does not tell where its animation
  // was to come from.
  keySebSource_[key] = {pack, sebId};
}

void LayoutScreen::RegisterKeyBox(KeyID key, float red, float green, float blue, int32_t marginX, int32_t marginY,
                                  int32_t width, int32_t height, bool isInWindow) {
  boxByKeyId_[key] = BoxDataByKeyId(red, green, blue, marginX, marginY, width, height, isInWindow);
  // The colour is kept apart so that UpdateKeyVisuals can make the box again at another size.
  keyBoxColor_[key] = {red, green, blue};
}

void LayoutScreen::UpdateKeyVisuals(const ElementState& e, KeyID key, CUSTOM_KEY_ID customKey) {
  // Uses the size in e.drawn, which ApplyKeyFrame fills, so that call has to come first for the
  // key to follow a size that key frames change.
  const int32_t w = e.drawn.width, h = e.drawn.height;
  const int32_t uid = e.def->focusUid;
  // CUSTOM_KEY_ID::MAX means that the element carries a normal key. A custom key has just an image
  // and a focus uid to update, so the rest is skipped for it.
  if (customKey != CUSTOM_KEY_ID::MAX) {
    auto found = imageByCustomKeyId_.find(customKey);
    if (found != imageByCustomKeyId_.end()) found->second.w_ = w, found->second.h_ = h;
    if (uid >= 0) uidByCustomKeyId_[customKey] = uid;
    return;
  }
  if (auto found = imageByKeyId_.find(key); found != imageByKeyId_.end()) found->second.w_ = w, found->second.h_ = h;
  if (uid >= 0) uidByKeyId_[key] = uid;
  // An animation that was missing when the key was registered is looked up again on each call
  // until it is found.
  if (auto seb = sebByKeyId_.find(key); seb != sebByKeyId_.end() && !seb->second.seb_) {
    const auto source = keySebSource_.find(key);
    if (source != keySebSource_.end()) seb->second.seb_ = SebOfPack(source->second.first, source->second.second);
  }
  auto box = boxByKeyId_.find(key);
  // A box shrunk to nothing, for example by a tween, keeps its old picture, so no picture without
  // pixels is made.
  if (box == boxByKeyId_.end() || w < 1 || h < 1) return;
  const auto& picture = box->second.image_;
  // The picture is remade only when its size differs. While a key frame tweens the size that can
  // be on every call; at rest it costs nothing.
  if (picture && picture->GetWidth() == w && picture->GetHeight() == h) return;
  const auto color = keyBoxColor_.find(key);
  if (color == keyBoxColor_.end()) return;
  box->second = BoxDataByKeyId(color->second[0], color->second[1], color->second[2], box->second.marginX_,
                               box->second.marginY_, w, h, box->second.isInWindow_);
}

// ---------------------------------------------------------------------------
// Init, text layouts and lists

bool LayoutScreen::Init() {
  // Read before the base class's Init, so that a change of the flag in there cannot hide that this
  // is the first call.
  const bool first = !isDoneInit;
  const bool result = SubFormEx::Init();
  if (auto current = surface::ScreenHostServices::Get()->CurrentForm()) {
    // The captions of the form below are remembered. When this screen is already the current form
    // they are left alone, or it would store its own captions as the old ones.
    if (current.get() != this) {
      oldSoftLabelLeft_ = current->GetLeftSoftLabel();
      oldSoftLabelRight_ = current->GetRightSoftLabel();
    }
  }
  // SOFT::MAX means not chosen yet. A caption already set before Init therefore wins over the
  // constructor's default.
  if (defaultSoftId1_ == SOFT::MAX) defaultSoftId1_ = leftSoftDefault_;
  if (defaultSoftId2_ == SOFT::MAX) defaultSoftId2_ = rightSoftDefault_;
  if (softId3_ == SOFT::MAX) softId3_ = SOFT::NONE;
  // The captions show once the window has opened.
  SetSoftLabel(defaultSoftId1_, defaultSoftId2_, true);
  // A repeated Init leaves the lists and text layouts as they are, so selection, tab and
  // half-typed texts survive it.
  if (first || !isLayoutBuilt_) InitScrollList(-1, -1, -1);
  return result;
}

void LayoutScreen::MakeTextLayout(const layout::Element& d, std::unique_ptr<RuDoviRediro::MyTextLayout>& out) {
  out = std::make_unique<RuDoviRediro::MyTextLayout>(true, false);
  out->SetFontSize(d.fontSize);
  out->SetLineSpace(d.lineSpace);
  out->SetColor(d.color);
  out->SetSize(static_cast<float>(d.width), static_cast<float>(d.height));
  out->SetAnchor(d.anchor);
  // Only a TYPING text gets the speed and appears character by character. A TIMED text is shown
  // through labelStartTime, so the layout itself holds it whole.
  const bool typing = d.reveal == layout::REVEAL::TYPING;
  out->SetIsOneCharacterAtATime(typing);
  if (typing) out->SetSpeed(d.speed);
  out->SetText(u" ");
}

void LayoutScreen::BuildTextLayouts() {
  isLayoutBuilt_ = true;
  for (auto& e : elements_) {
    // Text elements inside list templates get a layout of their own here too; the ones per row are
    // made in BuildList.
    if (e.def->kind != KIND::TEXT_LAYOUT) continue;
    MakeTextLayout(*e.def, e.textLayout);
    e.oldTextLayoutText = String();
    // Back to the starting value, so a timed text that was skipped, marked -2 by SkipTexts, is no
    // longer marked after a rebuild.
    e.labelStartTime = -1;
  }
}

LayoutScreen::ListState* LayoutScreen::ListByUid(int32_t uid) {
  for (auto& s : lists_)
    if (s.def->uid == uid) return &s;
  return nullptr;
}

void LayoutScreen::InitScrollList(int32_t uid, int32_t dispXNum, int32_t dispYNum) {
  // All text layouts of the screen are made anew even when uid names a single list. A uid of -1
  // rebuilds every list, and a size of -1 takes the number of visible cells from the table.
  BuildTextLayouts();
  for (auto& s : lists_)
    if (uid == -1 || s.def->uid == uid) BuildList(s, dispXNum, dispYNum);
}

// A list is made anew with the row count of its field (30 while absent);
// it keeps the old one's tab, its focus row while it had rows and the
// focus, and its focus mode; the selection is row 0 when the old list had
// rows and a selection below 2, else none. Text elements of its templates
// get one layout per row (or tab).
void LayoutScreen::BuildList(ListState& s, int32_t dispXNum, int32_t dispYNum) {
  const auto& d = *s.def;
  const int32_t length = ArrayLength(d.count);
  s.rows = length < 0 ? 30 : length;
  const int32_t columns = std::max<int32_t>(1, d.columns);
  const int32_t visX = dispXNum == -1 ? d.visibleColumns : dispXNum;
  const int32_t visY = dispYNum == -1 ? d.visibleRows : dispYNum;
  for (int16_t t : {d.rowTemplate, d.tabTemplate}) {
    if (t == layout::NONE) continue;
    const auto& tpl = Elem(t);
    // At least one entry even for a list without rows, so row 0 of a template text exists.
    const int32_t count = t == d.rowTemplate ? std::max(s.rows, 1) : std::max<int32_t>(d.tabNum, 1);
    const int32_t from = indexByUid_[static_cast<size_t>(t)];
    // Covers the template and everything below it, since subtreeEnd is one past its last
    // descendant.
    for (int32_t i = from; i < tpl.subtreeEnd; ++i) {
      auto& e = elements_[static_cast<size_t>(i)];
      if (e.def->kind != KIND::TEXT_LAYOUT && e.def->kind != KIND::TEXT) continue;
      // Cleared before the resize, because resize alone would keep the text state of the old rows
      // for the new ones.
      e.rows.clear();
      e.rows.resize(static_cast<size_t>(count));
      if (e.def->kind == KIND::TEXT_LAYOUT)
        for (auto& r : e.rows) MakeTextLayout(*e.def, r.layout);
    }
  }
  // Everything worth keeping is read from the old list now; it is destroyed when s.list takes the
  // new one further down.
  const ScrollList* old = s.list.get();
  const int32_t oldTab = old ? old->SelectingTabId() : 0;
  const bool keepFocusRow = old && old->GetMaxContentsNum() > 0 && old->IsKeyFocus();
  const int32_t oldFocusRow = old ? old->KeyFocusId() : -1;
  const bool oldFocus = old && old->IsKeyFocus();
  const auto mode = old && old->GetMaxContentsNum() > 0 ? old->KeyFocusMode() : ScrollList::KEY_FOCUS_MODE::LIST;
  const int32_t select = old && old->GetMaxContentsNum() > 0 && old->SelectedId() < 2 ? 0 : -1;
  ScrollList::Args a;
  a.XNum = d.horizontal ? std::max(1, s.rows) : columns;
  // Rounds up to whole lines: 10 rows in 3 columns give (10 + 2) / 3 = 4 lines. No rows give 0,
  // raised to 1, so the grid keeps a cell while allNum still says 0.
  a.YNum = d.horizontal ? 1 : std::max(1, (s.rows + columns - 1) / columns);
  a.dispXNum = std::max(1, visX), a.dispYNum = std::max(1, visY);
  // The length of one step along the scrolling direction: the cell's width for a horizontal list,
  // its height otherwise.
  a.lineHeight = std::max<int32_t>(1, d.horizontal ? d.cellWidth : d.cellHeight);
  a.valueType = RuDoviRediro::Key::VALUE_KEY_SCROLL_LIST;
  a.drawsScrollBar = true;
  a.allNum = s.rows;
  a.keyFocus = keyFocus_.get();
  a.uid = d.uid;
  a.isAutoSelectKeyFocus = true;
  a.maxSizeEffectSelect = 6;
  a.loopKindByButtonId = ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM;
  a.isEnableMoveToOtherFocusRight = a.isEnableMoveToOtherFocusLeft = a.isEnableMoveToOtherFocusUp =
      a.isEnableMoveToOtherFocusDown = d.focusLeaves;
  a.tabType = d.tabNum > 0 ? ScrollList::TAB_TYPE::TOP : ScrollList::TAB_TYPE::NONE;
  a.tabSize = d.tabSize;
  a.tabNum = std::max<int32_t>(1, d.tabNum);
  // Both lists work on the same keyFocus_, so the old one gives up the focus before the new one is
  // made and possibly takes it.
  if (old) s.list->SetIsKeyFocus(false);
  auto list = std::make_unique<ScrollList>(a);
  list->SetElementSize(d.cellWidth, d.cellHeight);
  list->SetListAreaWidthMax(a.dispXNum * d.cellWidth);
  list->SetListAreaHeightMax(a.dispYNum * d.cellHeight);
  list->SetOrientation(d.horizontal ? ScrollList::OrientationId::Horizontal : ScrollList::OrientationId::Vertical);
  list->SetMaxPageNum(maxPage_);
  list->IsGotoOutFocusWhenLoop = false;
  list->IsDesselectWhenOutForcus = false;
  // A plain pointer back to the screen, so the list must not outlive it; lists_ owns the list.
  list->SubFormEx = this;
  list->isOneTouchSelect_ = !d.twoStep;
  list->isShowSelectEffect_ = true;
  list->ScrollBarSize = 6;
  list->IsEnableInputBySelectButton = true;
  list->SetSelectingTabId(oldTab);
  if (oldFocus) list->SetIsKeyFocus(true);
  // A shorter list pulls the focus up to its last row: old row 8 with 5 rows left becomes 4, and
  // with none left 0.
  if (keepFocusRow) list->SetKeyFocusId(std::min(oldFocusRow, std::max(0, s.rows - 1)));
  list->SetSelectedId(s.rows > 0 ? select : -1);
  list->SetKeyFocusMode(mode);
  list->SetPadding(0, 0, 0, 0);
  list->SelectType = ScrollList::SELECT_TYPE::DOWN;
  list->SetIsAutoUpdateKeyFocusByChangedSelectingTab(false);
  s.list = std::move(list);
  auto& e = elements_[static_cast<size_t>(s.element)];
  // The element takes the size of the visible part, not of all rows: 3 by 4 cells of 40 by 20 give
  // 120 by 80. This replaces the size from the table.
  e.width = a.dispXNum * d.cellWidth, e.height = a.dispYNum * d.cellHeight;
  // Called last, so a screen's own settings are not overwritten by the ones above. The second
  // argument is the list's position in lists_, not its uid.
  OnCreateScrollList(*s.list, static_cast<int32_t>(&s - lists_.data()));
}

void LayoutScreen::UpdatePage() {
  for (auto& s : lists_) {
    const auto* old = s.list.get();
    // Must be read before BuildList, which destroys the list that old points to.
    const int32_t tab = old ? old->SelectingTabId() : 0;
    BuildList(s, -1, -1);
    s.list->SetSelectingTabId(tab);
    // BuildList hands the focus on to the new list; after a page turn no list is to hold it, so it
    // is taken away again.
    s.list->SetIsKeyFocus(false);
  }
  SubFormEx::UpdatePage();
}

void LayoutScreen::ResetKeyFocus(bool isReset) {
  keyFocus_->ResetFocus(-1, false, true, isReset);
  // A list has a focus flag of its own besides the shared keyFocus_, so both have to be cleared.
  ResetKeyFocusScrollList();
}

void LayoutScreen::ResetKeyFocusScrollList() {
  for (auto& s : lists_)
    if (s.list) s.list->SetIsKeyFocus(false);
}

// ---------------------------------------------------------------------------
// Key frames

void LayoutScreen::UpdateKeyFrame() {
  // The key frames are made anew from the table, with KEEP cells copying the elements' present
  // values: after changing an element's dx or width, call this again for them to follow. Clearing
  // also frees what drawn.text and drawn.layerOffsets may point to, so ApplyKeyFrame has to run
  // before those are read again.
  for (auto& e : elements_) e.listKeyFrames.clear();
  for (size_t i = 0; i < layout_.keyCount; ++i) {
    const auto& k = layout_.keys[i];
    auto& e = Elem(k.uid);
    KeyFrame f;
    f.startFrameId_ = k.start, f.frameNum_ = k.length, f.isTween_ = k.tween;
    f.x_ = Keep(k.x, e.dx), f.y_ = Keep(k.y, e.dy), f.width_ = Keep(k.width, e.width),
    f.height_ = Keep(k.height, e.height);
    f.isVisible_ = k.visible, f.alpha_ = Keep(k.alpha, e.alpha), f.isConstSpeed_ = k.constSpeed;
    f.rotateRate_ = k.rotate, f.isRotReverse_ = k.rotateReverse, f.isAutoAnimation_ = k.autoAnimation;
    f.sebFrame_ = k.sebFrame, f.scale_ = k.scale;
    if (k.text) f.text_ = k.text;
    // One zero offset per layer for the screen to fill in; a negative count in the table means
    // none.
    f.listPosPlusByLayers_.assign(static_cast<size_t>(std::max<int8_t>(k.layerOffsets, 0)), {0.0f, 0.0f});
    for (size_t s = 0; s < 3; ++s) f.softLabel_[s] = static_cast<SOFT>(k.softLabels[s]);
    f.flipMode_ = k.flipMode, f.imageId_ = k.imageId, f.sebId_ = k.sebId, f.isTouchEnable_ = k.touch;
    f.red_ = k.red, f.green_ = k.green, f.blue_ = k.blue;
    f.isEnableVariable_ = k.variable, f.imageU_ = k.imageU, f.imageV_ = k.imageV;
    f.isEnableAmplitude_ = k.amplitude, f.isCloseFormOnInput_ = k.closeOnInput;
    e.listKeyFrames.push_back(std::move(f));
  }
}

const KeyFrame* LayoutScreen::RootKeyFrame() const {
  // Null when the table has no root or no key frame covers the current frame. Callers must expect
  // both.
  if (rootIndex_ < 0) return nullptr;
  return KeyFrame::Covering(elements_[static_cast<size_t>(rootIndex_)].listKeyFrames, currentTimeLineFrameId_);
}

// The values element `e` is drawn with at the frame being drawn: its own,
// or those of the key frame covering the current frame (tweened from the
// one before it, or from the element's own values).
void LayoutScreen::ApplyKeyFrame(ElementState& e) {
  auto& d = e.drawn;
  // First the element's own values, complete, so that nothing is left from the frame drawn before
  // when no key frame applies.
  d.visible = e.isVisible;
  d.dx = e.dx, d.dy = e.dy, d.width = e.width, d.height = e.height, d.alpha = e.alpha, d.scale = e.scale;
  d.frame = e.frame, d.flipMode = e.flipMode, d.imageId = e.imageId, d.u = e.def->u, d.v = e.def->v;
  // An element whose touch is ruled by key frames cannot be touched on frames that none of them
  // covers.
  d.fill = e.def->boxFill, d.touch = !e.def->keyByKeyFrame, d.amplitude = true, d.text = &e.text;
  d.rotate = -1, d.layerOffsets = nullptr;
  const int32_t frame = currentTimeLineFrameId_;
  // The fraction counts while the two frames agree (moving the integer frame
  // alone leaves the fractional one behind).
  const float now = ScreenInt(fCurrentTimeLineFrameId_) == frame ? fCurrentTimeLineFrameId_ : static_cast<float>(frame);
  // Neither an element without key frames nor a frame outside them changes the values set above.
  if (e.listKeyFrames.empty()) return;
  const KeyFrame* k = KeyFrame::Covering(e.listKeyFrames, frame);
  if (!k) return;
  // With isEnableVariable_ the code's isVisible decides; otherwise the key frame does and
  // isVisible has no effect while it lasts.
  d.visible = k->isEnableVariable_ ? e.isVisible : k->isVisible_;
  KeyFramePose pose;
  if (k->isTween_) {
    const KeyFrame* before = KeyFrame::Previous(e.listKeyFrames, *k);
    // The starting pose for a tween with no key frame before it. It is built on each call, so it
    // follows changes of the element's position, size and alpha.
    const KeyFrame own = KeyFrame::OfObject(e.dx, e.dy, e.width, e.height, e.alpha);
    pose = k->PoseAt(before ? *before : own, now);
  } else {
    pose = k->PoseAt(*k, now);
  }
  d.dx = pose.x, d.dy = pose.y, d.width = pose.width, d.height = pose.height, d.alpha = pose.alpha;
  d.scale = pose.scale, d.flipMode = k->flipMode_;
  d.rotate = pose.rotate, d.layerOffsets = &k->listPosPlusByLayers_;
  // With auto animation the frame counted by UpdateSprites is shown, otherwise the fixed one of
  // the key frame.
  d.frame = k->isAutoAnimation_ ? e.frame : k->sebFrame_;
  // Written to the element and not to drawn, since UpdateSprites takes the frame count from
  // e.sebId. Unlike the other values it therefore stays after the key frame has ended.
  if (k->sebId_ != -1) e.sebId = k->sebId_;
  if (k->imageId_ != -1) d.imageId = k->imageId_;
  if (k->imageU_ != -1) d.u = k->imageU_;
  if (k->imageV_ != -1) d.v = k->imageV_;
  if (e.def->keyByKeyFrame) d.touch = k->isTouchEnable_;
  d.amplitude = k->isEnableAmplitude_;
  // Red 255, green 128, blue 0 give 0xFFFF8000. Each part is cut to 8 bits, so 256 would count as
  // 0 and not spill into its neighbour.
  if (e.def->kind == KIND::BOX || e.def->keyTextColor)
    d.fill =
        static_cast<int32_t>(0xFF000000u | (static_cast<uint32_t>(k->red_ & 0xFF) << 16) |
                             (static_cast<uint32_t>(k->green_ & 0xFF) << 8) | static_cast<uint32_t>(k->blue_ & 0xFF));
  // A pointer into the key frame's own text, valid until UpdateKeyFrame clears the list.
  if (!k->text_.IsNull()) d.text = &k->text_;
}

void LayoutScreen::GotoTimeLineFrame(int32_t eventId, bool isPlay, bool isReset) {
  SubFormEx::GotoTimeLineFrame(eventId, isReset);
  // Set after the base call, so isPlay decides whatever the jump did to the flag.
  isPlayTimeLine_ = isPlay;
}

int32_t LayoutScreen::GetTimeLineEventId() const {
  // Only an event exactly on the current frame counts, and the first in the table wins. Between
  // events the answer is the last event's id.
  for (const auto& e : listFrameEvents_)
    if (e.frameId_ == currentTimeLineFrameId_) return e.eventId_;
  return layout_.maxEventId;
}

// ---------------------------------------------------------------------------
// Update

void LayoutScreen::TurnPageByLeftRight() {
  const auto state = GetState();
  if (state == STATE::FADE_IN || state == STATE::FADE_OUT || state == STATE::HIDE || !isTouchEnableEx_ ||
      !IsTopForm() || maxPage_ <= 1)
    return;
  auto host = surface::ScreenHostServices::Get();
  // Left is asked first, so with both keys repeating the page goes back by one and right is
  // ignored.
  if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::LEFT))) {
    MinusPage();
  } else if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::RIGHT))) {
    PlusPage();
  }
}

bool LayoutScreen::Update() {
  const auto state = GetState();
  // During a fade just the base class runs: music, captions, sprites and lists wait until it is
  // over.
  if (state == STATE::FADE_IN || state == STATE::FADE_OUT) return SubFormEx::Update();
  isUpdated_ = true;
  if (bgmId_ >= 0) {
    RuDoviRediro::Sound::PlayBgm(bgmId_, bgmLoop_);
    // Makes the request a single one; without it the music would be asked for again on each
    // update.
    bgmId_ = -1;
  }
  // While a text still appears the captions are left as they are.
  if (isTouchEnableEx_) {
    SOFT left = defaultSoftId1_, right = defaultSoftId2_;
    if (layout_.rootSoftLabels) {
      const KeyFrame* k = RootKeyFrame();
      // Slots 0 and 1 replace the default captions for this update alone. The third caption is
      // different: MAX leaves softId3_ as the last key frame set it.
      if (k) left = k->softLabel_[0], right = k->softLabel_[1];
      if (k && k->softLabel_[2] != SOFT::MAX) softId3_ = k->softLabel_[2];
      // Assigned in both directions, so closing on input ends as soon as no root key frame asks
      // for it.
      IsCloseFormOnInput = k && k->isCloseFormOnInput_;
    }
    SetSoftLabel(left, right, true);
  }
  MouseWheelOrientation = 0;
  // A hidden screen stops its animation, lists and tab bars, but the base update below still runs.
  if (state != STATE::HIDE) {
    UpdateSprites();
    SkipTexts();
    for (auto& s : lists_)
      if (s.list) s.list->Update(s.isEnableScrollListKeyInput, IsTopForm());
    UpdateEmitters();
    UpdateTabBars();
    UpdateAnimation();
  }
  SubFormEx::Update();
  // Copied after the base update, so it holds the touch state that update leaves behind.
  isTouchEnableByLayoutText_ = isTouchEnableEx_;
  return true;
}

// Looping sprites advance and wrap at their animation's frame count,
// counting passes; a sprite that plays once advances only in its first pass.
void LayoutScreen::UpdateSprites() {
  auto res = LayoutResourceServices::Get();
  for (auto& e : elements_) {
    const auto& d = *e.def;
    if (d.kind != KIND::SPRITE || d.anim == layout::ANIM::FIXED) continue;
    if (d.anim == layout::ANIM::ONCE && e.loopNum >= 1) continue;
    // A bound field chooses the animation before the element's own id, and may change it between
    // two updates.
    const int32_t seb = d.sebRef.IsSet() ? static_cast<int32_t>(ReadInt(d.sebRef)) : e.sebId;
    const int32_t frames = d.pack == layout::PACK::DEFAULT
                               ? CommonScreenServices::Get()->SpriteFrameCount(
                                     static_cast<CommonScreenServices::SPRITE_SET>(d.spriteSet), seb)
                               : res->SpriteFrameCount(d.pack, seb);
    // With 4 frames the sprite shows 0, 1, 2, 3 and then 0 again. With a count of 0 it stays on 0
    // and counts a pass per update, which ends a ONCE sprite at its first. A ONCE sprite that is
    // done also rests on frame 0, with loopNum 1.
    if (++e.frame >= frames) {
      e.frame = 0;
      ++e.loopNum;
    }
  }
}

// A release of the pointer or a pulse of a skipping key completes the
// texts drawn since the last update. The key is only looked at: the soft
// keys are among the skipping keys, and every screen on the stack (the town's
// top bar under the town, the title's screen under the title) skips its
// texts, so taking the press here would leave none for the screen whose
// soft key it is.
void LayoutScreen::SkipTexts() {
  auto host = surface::ScreenHostServices::Get();
  const bool skip = host->PrimaryButtonWentUp() || host->PeekKeyPulse(kSkipTextKeys);
  for (auto& e : elements_) {
    if (e.def->kind != KIND::TEXT_LAYOUT || !e.isDrawed) continue;
    if (skip) {
      // -2 marks a timed text as skipped, apart from the -1 that BuildTextLayouts sets. A typed
      // text is completed through its layout instead.
      if (e.def->reveal == layout::REVEAL::TIMED) e.labelStartTime = -2;
      if (e.textLayout && e.textLayout->isOneCharacterAtATime() && !e.textLayout->IsEnd()) e.textLayout->Flush();
    }
    // Cleared on every update, so a text has to be drawn again before the next press can skip it.
    // One out of sight does not lose its appearance to a press.
    e.isDrawed = false;
  }
}

// An emitter that was drawn lets out a particle every `period` updates,
// with a random child picture; every particle ages by one.
void LayoutScreen::UpdateEmitters() {
  for (auto& e : elements_) {
    const auto& d = *e.def;
    if (d.kind != KIND::PARTICLE || !e.emitting) continue;
    // The counter's first value decides the phase: from 0 and with period 5 particles leave at 0,
    // 5 and 10. A period of 0 or less counts as 1.
    if (e.counter % std::max<int16_t>(d.period, 1) == 0) {
      const int32_t child = RuDoviRediro::Random::Get(0, std::max<int16_t>(d.children, 1) - 1);
      e.particles.emplace_back(-1, -1, 0.0f, d.life, d.rotateMax, d.scaleMax, d.alphaMax, child, 0, 32, e.particleNum,
                               false);
      e.particleNum = NextCount(e.particleNum);
    }
    e.counter = NextCount(e.counter);
    // Runs after the new particle was added, so that one ages in its first update too.
    for (auto& p : e.particles) p.Update();
  }
}

RuDoviRediro::TabScrollBar* LayoutScreen::TabBar(int32_t uid) {
  // Null for an unknown uid and for an element that is no tab bar. The bar stays owned by its
  // element.
  return HasElem(uid) ? Elem(uid).tabBar.get() : nullptr;
}

// Each tab bar takes its tab count from its field (a count the bar cannot
// show is left alone), chooses its first tab when none is chosen, follows
// its knob, and on the top screen moves by one tab with each repeat of up
// or down (down winning when both are held) unless the screen keeps the key
// (TabBarKeyStep); every change is reported.
void LayoutScreen::UpdateTabBars() {
  auto host = surface::ScreenHostServices::Get();
  int32_t id = 0;
  for (auto& e : elements_) {
    if (!e.tabBar) continue;
    // Numbers the bars alone, in table order. OnTouchEvent counts the same way, so a bar reports
    // under one number from both places.
    const int32_t bar = id++;
    auto& tabs = *e.tabBar;
    const int64_t n = e.def->value.IsSet() ? ReadInt(e.def->value) : e.def->gaugeMax;
    // A bar 40 high takes counts from 1 to 40; with 0 or 41 it keeps its present count.
    if (n >= 1 && n <= tabs.Height() && n != tabs.MaxNum()) {
      tabs.SetMaxNum(static_cast<int32_t>(n));
      // When the count shrinks below the chosen tab, the last one is chosen: tab 7 with 5 tabs
      // left becomes 4.
      if (tabs.SelectingNum() >= n) tabs.SetSelectingNum(static_cast<int32_t>(n) - 1);
    }
    if (tabs.Update()) OnChangedNumByScrollBar(tabs.SelectingNum(), bar);
    if (!isTouchEnableEx_ || !IsTopForm()) continue;
    int32_t step = 0;
    if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::UP))) step = -1;
    if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::DOWN))) step = 1;
    if (step != 0) step = TabBarKeyStep(bar, step);
    // A step that AddScroll refuses is not reported.
    if (step != 0 && tabs.AddScroll(step)) OnChangedNumByScrollBar(tabs.SelectingNum(), bar);
  }
}

int32_t LayoutScreen::StepDownFromTheLowest(int32_t step) const {
  // Steps upward pass unchanged, and so do all steps when there is no key focus object.
  if (step <= 0 || !keyFocus_) return step;
  const RuDoviRediro::KeyFocusRect* lowest = nullptr;
  for (const auto& r : keyFocus_->Rects())
    if (!lowest || r.y_ + r.height_ > lowest->y_ + lowest->height_) lowest = &r;
  // A step down passes only when there is no focus rectangle at all or the visible focus is on the
  // lowest one. With bottoms at 40, 90 and 70 that is the second; anywhere else the step becomes
  // 0. Of two equally low ones the first counts.
  if (!lowest || (keyFocus_->isVisible_ && keyFocus_->GetFocusUId() == lowest->uId_)) return step;
  return 0;
}

// ---------------------------------------------------------------------------
// Input

bool LayoutScreen::OnTouchEvent(stage::surface::TouchEvent& e) {
  // The base class sees the event first, and its answer does not stop the bars and lists from
  // getting it too.
  SubFormEx::OnTouchEvent(e);
  int32_t bar = 0;
  for (auto& el : elements_) {
    if (!el.tabBar) continue;
    const int32_t id = bar++;
    // Update runs right after the touch, so a moved knob is reported with this event and not at
    // the next frame.
    if (el.shownThisFrame && el.tabBar->OnTouchEvent(e) && el.tabBar->Update())
      OnChangedNumByScrollBar(el.tabBar->SelectingNum(), id);
  }
  for (auto& s : lists_) {
    if (!s.list || !s.list->IsDrawedThisFrame) continue;
    if (s.list->OnTouchEvent(e, isExistWindow_) == ScrollList::RESULT_ONCLICK::CHANGE_SELECT) {
      const int32_t id = s.list->GetSelectId(true);
      if (id != -1) PreOnChangeSelectScrollList(id);
    }
  }
  return true;
}

// A pad key on a list drawn this frame and not scrolling: a moved selection
// is reported, a decided row is chosen (closing when the rules answer
// true); a decision in the tabs, or a move across a line's end onto
// another tab, chooses the tab.
bool LayoutScreen::OnClick(KeyID keyId) {
  for (auto& s : lists_) {
    // A scrolling list is passed over, so a key cannot choose a row that is still moving.
    if (!s.list || !s.list->IsDrawedThisFrame || s.list->IsScrolling()) continue;
    const auto result = s.list->OnClickNew(keyId);
    if (result == ScrollList::RESULT_ONCLICK::CHANGE_SELECT) {
      const int32_t id = s.list->GetSelectId(true);
      if (id != -1) PreOnChangeSelectScrollList(id);
      // Tabs are reported for the first list only, here and below, since OnSelectedTab0 has no
      // argument to tell lists apart.
      if (s.list->KeyFocusMode() == ScrollList::KEY_FOCUS_MODE::TAB && &s == lists_.data())
        OnSelectedTab0(s.list->SelectingTabId());
    } else if (result == ScrollList::RESULT_ONCLICK::CHANGE_TAB) {
      // A key past a line's end (or before its start) moved the list onto
      // the next (previous) tab: the rules show that tab's rows.
      if (&s == lists_.data()) OnSelectedTab0(s.list->SelectingTabId());
    } else if (result == ScrollList::RESULT_ONCLICK::SELECTED) {
      if (s.list->KeyFocusMode() == ScrollList::KEY_FOCUS_MODE::TAB) {
        if (&s == lists_.data()) OnSelectedTab0(s.list->SelectingTabId());
        return SubFormEx::OnClick(keyId);
      }
      const int32_t id = s.list->GetSelectId(true);
      if (id != -1) PlaySeScrollList();
      // Called with -1 as well, when nothing is selected, so an override must expect it. The sound
      // and the choice itself need a real row.
      OnSelectedScrollListForDisable(id, s.def->uid);
      if (id != -1 && PreOnSelectedScrollList(id)) {
        // The focus rectangle is dropped before the screen closes. When the rules answer false,
        // the loop goes on with the next list and the key still reaches the base class.
        keyFocus_->SetRectFocus(std::nullopt);
        return Final(false);
      }
    }
  }
  return SubFormEx::OnClick(keyId);
}

// Ids past the first list's rows are its tabs.
bool LayoutScreen::OnSelectedScrollListOrTab(int32_t id) {
  // With 12 rows, id 14 is tab 2. BuildList keeps rows equal to the list's real count, 30 when the
  // field is absent, and this split depends on it.
  if (!lists_.empty() && lists_[0].def->tabNum > 0 && lists_[0].list && id >= lists_[0].rows) {
    lists_[0].list->SetSelectingTabId(id - lists_[0].rows);
    OnSelectedTab0(id - lists_[0].rows);
    return false;
  }
  return SubFormEx::OnSelectedScrollListOrTab(id);
}

void LayoutScreen::PlaySe(KeyID id) {
  // The closing sound comes in addition to whatever the base class plays for the key.
  if (id == KeyID::BACK) RuDoviRediro::Sound::PlaySe(Res::RES_SND::SE_CLOSE);
  SubFormEx::PlaySe(id);
}

void LayoutScreen::OnChangedScreenSize() {
  // Done before the base class reacts, so it already finds key frames with the elements' present
  // values.
  UpdateKeyFrame();
  SubFormEx::OnChangedScreenSize();
}

bool LayoutScreen::CaptionsToCome() const {
  auto shows = [](SOFT s) { return s != SOFT::NONE && s != SOFT::MAX; };
  // While the window opens, captions chosen by default are still on their way.
  if (IsOpenEffect() && (shows(defaultSoftId1_) || shows(defaultSoftId2_))) return true;
  if (!layout_.rootSoftLabels || rootIndex_ < 0) return false;
  // Captions that already stand are not to come; the back key can go its normal way.
  if (shows(softId1_) || shows(softId2_)) return false;
  const auto& keys = elements_[static_cast<size_t>(rootIndex_)].listKeyFrames;
  // A key frame counts until it has ended: start 10 and length 5 count while the current frame is
  // below 15, the running one included.
  for (const KeyFrame& k : keys)
    if (k.startFrameId_ + k.frameNum_ > currentTimeLineFrameId_ && (shows(k.softLabel_[0]) || shows(k.softLabel_[1])))
      return true;
  // A later frame that no key frame of the root covers shows the screen's
  // own captions (a notice whose key frame hides them while it plays).
  if (!shows(defaultSoftId1_) && !shows(defaultSoftId2_)) return false;
  for (int32_t f = currentTimeLineFrameId_ + 1; f < maxTimeLineFrameNum_; ++f)
    if (KeyFrame::Covering(keys, f) == nullptr) return true;
  return false;
}

// A notice pressed away the moment it appears: until it stands with its
// captions, the host has no back caption to press, and the back key would
// otherwise fall through every form to the quit question. A screen that
// answers the back key itself keeps it too, also while it still opens.
bool LayoutScreen::ProcessBackKey() {
  // Answering true swallows the key without doing anything. It holds only for the form on top, so
  // a covered screen does not block the back key for the one above it.
  if (surface::ScreenHostServices::Get()->TopForm().get() == this && (answersTheBackKey_ || CaptionsToCome()))
    return true;
  return SubFormEx::ProcessBackKey();
}

bool LayoutScreen::IsTopForm() const {
  // A part drawn by its owner is not on the form stack itself, so it counts as on top. Its lists
  // and tab bars thus get keys whichever form is above, unless touch is disabled or the list's key
  // input is off.
  if (layout_.owned || isModule_) return true;
  return surface::ScreenHostServices::Get()->TopForm().get() == this;
}

}  // namespace ardel::game
