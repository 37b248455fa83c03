// The confession scene's rules: the outcome drawn as the scene is made and
// again after a bought retry, the frames' elements shown, the confessor's
// motion drawn, the jingles, the taps that cut the waits short and the
// one report at the end.
#include "game/screens/requests/SubFormPropose.h"

#include <array>
#include <limits>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Random.h"
#include "game/map/services/Citizen.h"
#include "game/people/HumanDraw.h"
#include "game/screens/requests/SubFormProposeMotionList.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

// The texts shown at random, chosen by the screens' own generator.
constexpr std::array<const char16_t*, 3> kDismay{u"がびーん", u"しょぼーん", u"うう・・・"};
// Used only by the phone's refusal balloon; the face-to-face answer comes from the confession
// motion's own data instead.
constexpr std::array<const char16_t*, 4> kRefusal{u"ごめんいま忙しい", u"ちょっと聞こえなかった", u"友達でいよう",
                                                  u"来世ならいいよ"};
constexpr std::array<const char16_t*, 3> kAcceptance{u"よろこんで", u"よろしくお願いします", u"こちらこそ"};

// The array's length is deduced as N, so a text added to a list joins the choice without a count
// to keep in step. The outcome itself is drawn from another generator, in Draw100.
template <size_t N>
String OneOf(const std::array<const char16_t*, N>& texts) {
  return MyFormBase::LT(texts[static_cast<size_t>(RuDoviRediro::Random::Get(static_cast<int32_t>(N)))]);
}

using S = SubFormPropose::SHOW;

// The phone's senders by frame 12 ... 24: the message shown at y 48 (or the
// answer at 50), the one before it at 29 (30) and the first at 10.
struct PhoneFrame {
  // Each holds the uid of the sender at that height, from the newest message at the bottom to the
  // oldest at the top.
  int16_t at48, at29, at10;
};
// Marks an empty place; no sender has this uid, so MessageY never matches it.
constexpr int16_t kNo = -1;
// Indexed by frame - 12. Frame 14 is {20, 18, 16}: the third message at the bottom, the second
// above it and the first at the top. At frame 15 the partner's 23 comes in and 16 drops out.
// Frames 18 to 21 end on the refusal, 27, and 22 to 24 on the acceptance, 29.
constexpr PhoneFrame kPhone[13] = {
    {16, kNo, kNo}, {18, 16, kNo}, {20, 18, 16}, {23, 20, 18}, {25, 23, 20}, {25, 23, 20}, {27, 25, 23},
    {27, 25, 23},   {27, 25, 23},  {27, 25, 23}, {29, 25, 23}, {29, 25, 23}, {29, 25, 23},
};

}  // namespace

SubFormPropose::SubFormPropose() : LayoutScreen(layout::kSubFormPropose, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormPropose;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {HEADS, &Self::citizenHeadImgIdList_},
      {TINTS, &Self::citizenTintList_},
      {BODIES, &Self::citizenBodyImgIdList_},
      {ARMS, &Self::citizenArmImgIdList_},
      {SCENE_IMG, &Self::proposeSceneImgId_},
      {NAMES, &Self::citizenName_},
      {FUKIDASHI, &Self::fukidashi_},
      {ANSWER, &Self::answerFukidashi_},
      {DISMAY, &Self::dismay_},
      {REFUSAL, &Self::refusal_},
      {ACCEPTANCE, &Self::acceptance_},
      {SHOWN, &Self::shown_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // All three texts are picked once, before the outcome is known, and a retry keeps them.
  dismay_ = OneOf(kDismay);
  refusal_ = OneOf(kRefusal);
  acceptance_ = OneOf(kAcceptance);
}

// Frames 0 to 11 and 12 to 24 use separate sets of flags, so nothing of the face-to-face scene
// shows on the phone. In frames 0 to 11 one form of the confessor shows at a time: STAND to 1,
// MOTION 2 to 5, CONFESSOR_HAPPY at 6 and 7, MOTION again at 8, CONFESSOR_FAILED from 9.
bool SubFormPropose::ShownAt(int32_t frame, SHOW what) {
  if (frame >= 12 && frame <= 24) {
    switch (what) {
      case S::PHONE:
        return true;
      case S::TYPING:
        // The confessor is still typing on the frame where the answer first appears, 18 or 22, and
        // reacts on the next.
        return frame <= 18 || frame == 22;
      case S::REFUSED:
        return frame >= 19 && frame <= 21;
      case S::ACCEPTED:
        return frame >= 23;
      case S::MESSAGE1:
        // A message is visible exactly when its sender's uid stands in the frame's kPhone row, so
        // the flag and the height cannot disagree. The uids here must match those of the layout.
        return MessageY(frame, 16) >= 0;
      case S::MESSAGE2:
        return MessageY(frame, 18) >= 0;
      case S::MESSAGE3:
        return MessageY(frame, 20) >= 0;
      case S::PAUSE1:
        return MessageY(frame, 23) >= 0;
      case S::PAUSE2:
        return MessageY(frame, 25) >= 0;
      case S::REFUSAL_LINE:
        return MessageY(frame, 27) >= 0;
      case S::ACCEPTANCE_LINE:
        return MessageY(frame, 29) >= 0;
      default:
        return false;
    }
  }
  switch (what) {
    case S::STAND:
      return frame <= 1;
    case S::PARTNER:
      // The gap at 6 and 7 is where PARTNER_HAPPY takes the partner's place; after a failure the
      // partner stays standing.
      return frame <= 5 || frame >= 8;
    case S::MOTION:
      return (frame >= 2 && frame <= 5) || frame == 8;
    case S::LINE:
      return frame == 2;
    case S::PARTNER_ANSWER:
      return frame == 5 || frame == 8;
    case S::CONFESSOR_HAPPY:
    case S::PARTNER_HAPPY:
      return frame == 6 || frame == 7;
    case S::CONFESSOR_FAILED:
      return frame >= 9 && frame <= 11;
    case S::DISMAY_LINE:
      return frame == 9 || frame == 10;
    case S::ZANNEN:
      return frame == 10 || frame == 11;
    default:
      return false;
  }
}

int32_t SubFormPropose::MessageY(int32_t frame, int32_t uid) {
  // Keeps the index into kPhone within 0 to 12.
  if (frame < 12 || frame > 24) return -1;
  const PhoneFrame& p = kPhone[frame - 12];
  // Uids from 23 up are the partner's, which sit slightly lower in the two lower places. At frame
  // 16, {25, 23, 20}, the result is 50 for 25, 30 for 23 and 10 for 20.
  const bool answer = uid >= 23;
  if (p.at48 == uid) return answer ? 50 : 48;
  if (p.at29 == uid) return answer ? 30 : 29;
  if (p.at10 == uid) return 10;
  return -1;
}

void SubFormPropose::ShowFrame() {
  const int32_t frame = currentTimeLineFrameId_;
  for (int32_t s = 0; s < SHOW_MAX; ++s) shown_[s] = ShownAt(frame, static_cast<SHOW>(s));
}

bool SubFormPropose::Update() {
  // The base goes first, so the flags are worked out from the frame it leaves current.
  const bool r = LayoutScreen::Update();
  ShowFrame();
  return r;
}

void SubFormPropose::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  if (uid == 44) {
    // The ground covers the whole game view.
    auto view = surface::GameView::GetInstance();
    // Taking the origin back out puts the pattern at the view's corner wherever the window stands.
    e.x = -g.GetOriginX(), e.y = -g.GetOriginY();
    e.drawn.width = view->GetGameWidth() + 1, e.drawn.height = view->GetGameHeight();
    return;
  }
  if (uid == 10) {
    // The answer after a failure stands in a narrower balloon.
    e.drawn.width = currentTimeLineFrameId_ == 8 ? 15 : 20;
    return;
  }
  // The balloons share this range of uids, so the kind test leaves only the senders. Balloons are
  // their senders' children and are not moved on their own.
  if (uid >= 16 && uid <= 29 && e.def->kind == layout::KIND::SPRITE) {
    const int32_t y = MessageY(currentTimeLineFrameId_, uid);
    // e.y already includes the layout's dy of 48, so only the difference is added: a target of 29
    // moves the sender by -19.
    if (y >= 0) e.y += y - e.def->dy;
  }
}

// ---- the rules ----

SubFormProposeSub::SubFormProposeSub(int32_t successRate, const ProposeSceneData& scene,
                                     std::shared_ptr<Citizen> citizen1, std::shared_ptr<Citizen> citizen2,
                                     Callback callback)
    : callback_(std::move(callback)), successRate_(successRate) {
  // No key closes the scene: the back key, like a tap, only cuts its wait
  // short.
  answersTheBackKey_ = true;
  // -1 means no jingle has begun, and in that state OnTouch lets a tap through at once.
  nextFrame_ = -1;
  // The draw must precede InitMotion, which picks the partner's answer by result_.
  Draw100();
  proposeSceneImgId_ = scene.imgId_;
  Elem(11).imageId = scene.imgId_;
  isSNS_ = scene.type_ == ProposeSceneData::TYPE::SNS;
  citizens_[0] = std::move(citizen1);
  citizens_[1] = std::move(citizen2);
  if (const ProposeMotionData* first = Data::GetInstance().proposeMotionData().Find(ProposeMotionData::ID::DEFAULT))
    InitMotion(*first);
  // Entry 0 is the confessor and entry 1 the partner, the same numbers the layout passes as who. A
  // missing resident leaves the entries untouched.
  for (int32_t i = 0; i < 2; ++i) {
    const Citizen* c = citizens_[i].get();
    if (!c) continue;
    if (c->data_) {
      using P = CitizenData::IMG_ID_PARTS;
      citizenHeadImgIdList_[i] = c->data_->GetImgId(P::HEAD, c->age_);
      citizenBodyImgIdList_[i] = c->data_->GetImgId(P::BODY, c->age_);
      citizenArmImgIdList_[i] = c->data_->GetImgId(P::ARM, c->age_);
    }
    citizenTintList_[i] = CitizenData::FigureTint(c->id_, c->age_);
    citizenName_[i] = c->familyName_;
  }
  // A place of messages starts at frame 12, the others at frame 0. ShowFrame follows so that the
  // flags are right before the first Update.
  SubFormEx::GotoTimeLineFrame(isSNS_ ? sns_jdg_s : p1, false);
  ShowFrame();
}

// 0 is success and 1 failure. With a rate of 30 a roll of 29 succeeds and a roll of 30 fails.
void SubFormProposeSub::Draw100() { result_ = LibRandom::Random(100) >= successRate_ ? 1 : 0; }

// Takes the lines of the motion and remembers its id for OnDrawHook. The answers are ordered
// success then failure, so result_ must be drawn already; a null or too short list gives an empty
// answer.
void SubFormProposeSub::InitMotion(const ProposeMotionData& motion) {
  motionId_ = motion.id_;
  fukidashi_ = motion.fukidashi_;
  const int32_t which = result_ == 0 ? 0 : 1;
  answerFukidashi_ = !motion.answerFukidashi_.IsNull() && which < motion.answerFukidashi_.Length()
                         ? motion.answerFukidashi_[which]
                         : String();
}

bool SubFormProposeSub::Update() {
  // Counts updates since the jingle began. Taps are held back until the count has reached 30, and
  // the count stops at the largest int32_t instead of overflowing.
  if (nextFrame_ >= 0) {
    if (nextFrame_ >= 30) canNext_ = true;
    if (nextFrame_ < std::numeric_limits<int32_t>::max()) ++nextFrame_;
  }
  // Goes back to 0 before it can overflow; OnDrawHook reduces it to the motion's length.
  humanFrame_ = humanFrame_ == std::numeric_limits<int32_t>::max() - 1 ? 0 : humanFrame_ + 1;
  SubFormPropose::Update();
  // Soft key 2 reads "次へ" once a tap may end the jingle's wait.
  SetSoftLabel(SOFT::NONE, canNext_ ? SOFT::NEXT : SOFT::NONE, false);
  return true;
}

bool SubFormProposeSub::OnTouch(KeyID keyId) {
  const bool next = keyId == KeyID::_0 || keyId == KeyID::SELECT || keyId == KeyID::SOFT2 || keyId == KeyID::BACK;
  // Before a jingle these keys cut any wait short; once one has begun they work only after
  // canNext_ is set. KeyID::_4 is not held back.
  if ((next && (nextFrame_ == -1 || canNext_)) || keyId == KeyID::_4) {
    waitFrameCounter_ = -1;
    PlayTimeLine();
  }
  SubFormPropose::OnTouch(keyId);
  return false;
}

void SubFormProposeSub::Report() {
  if (called_) return;
  // Set before the call, so a callback that leads back here cannot report twice.
  called_ = true;
  if (callback_) callback_(result_);
}

void SubFormProposeSub::OnTimeLineEventId(int32_t eventId) {
  auto sound = GameSoundServices::Get();
  switch (eventId) {
    case p2:
      // Frame 1 stops the timeline; this jump carries it on to the confession at frame 2.
      SubFormEx::GotoTimeLineFrame(judge_s, false);
      break;
    case judge_e:
      sound->PlayJingle(AppData::SeBu, 0, 20);
      // The outcome was settled by Draw100 before this frame; here it only chooses the branch,
      // frame 8 for failure or 5 for success.
      if (result_ == 1) {
        // The looping figure is rewound so that its motion starts from the beginning when it
        // appears. In the success branch both happy figures, 42 and 40, are rewound.
        Elem(39).frame = 0, Elem(39).loopNum = 0;
        SubFormEx::GotoTimeLineFrame(failed_s, false);
      } else {
        Elem(42).frame = 0, Elem(42).loopNum = 0;
        Elem(40).frame = 0, Elem(40).loopNum = 0;
        SubFormEx::GotoTimeLineFrame(success_s, false);
      }
      break;
    case sns_jdg_e:
      sound->PlayJingle(AppData::SeBu, 0, 20);
      if (result_ == 1) {
        Elem(33).frame = 0, Elem(33).loopNum = 0;
        SubFormEx::GotoTimeLineFrame(sns_failed_s, false);
      } else {
        SubFormEx::GotoTimeLineFrame(sns_success_s, false);
      }
      break;
    case success_jingle:
    case failed_jingle:
      // Starts the count in Update that holds taps back while the jingle plays.
      nextFrame_ = 0;
      sound->PlayJingle(eventId == success_jingle ? AppData::JingleProposeSuccess : AppData::JingleProposeFailed, 0,
                        20);
      break;
    case success_e:
    case failed_e:
    case sns_success_e:
    case sns_failed_e:
      Report();
      break;
    case retry: {
      // A second failure, or a missing resident, offers no choice, and the timeline runs on to the
      // failure jingle. Only frame 9 raises this event, so the phone scene has no retry.
      if (retry_ || !citizens_[0] || !citizens_[1]) break;
      retry_ = true;
      // Holds the timeline while the choice is open; OnMotionChosen starts it again on both of its
      // paths.
      isPlayTimeLine_ = false;
      // The choice keeps only a weak reference, so an answer that comes after the scene is gone
      // does nothing.
      std::weak_ptr<SubFormProposeSub> self = std::static_pointer_cast<SubFormProposeSub>(shared_from_this());
      auto choice = SubForm::Create<SubFormProposeMotionListSub>(citizens_[0], citizens_[1], [self](int32_t id) {
        if (auto s = self.lock()) s->OnMotionChosen(id);
      });
      CommonScreenServices::Get()->PushAbove(*this, choice);
      break;
    }
    default:
      break;
  }
}

void SubFormProposeSub::OnMotionChosen(int32_t id) {
  // A negative id and an id without data are both treated as backing out.
  const ProposeMotionData* motion = id >= 0 ? Data::GetInstance().proposeMotionData().Find(id) : nullptr;
  if (!motion) {
    // Backed out: the failure stands and the scene plays on to its end.
    PlayTimeLine();
    return;
  }
  // The bonus is added first, so the partner's personality scales the whole rate: 20 with a bonus
  // of 30 at 120 percent becomes 60. The division drops the fraction, 33 at 150 percent giving 49.
  successRate_ += motion->successRate_;
  const int32_t p = motion->GetPersonalityRate(citizens_[1] ? citizens_[1]->citizenPersonalityData_.get() : nullptr);
  if (p != 100) successRate_ = successRate_ * p / 100;
  // Same order as in the constructor, since the new answer depends on the new result.
  Draw100();
  InitMotion(*motion);
  // Returns to frame 2, so the confession is performed again with the new motion and then judged
  // by the new draw.
  SubFormEx::GotoTimeLineFrame(judge_s, false);
  PlayTimeLine();
  ShowFrame();
}

void SubFormProposeSub::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  const Citizen* c = citizens_[0].get();
  if (hook != HOOK_MOTION || !c || !c->data_) return;
  const ProposeMotionData* pm = Data::GetInstance().proposeMotionData().Find(motionId_);
  if (!pm) return;
  const MotionData& motion = MotionData::GetData(pm->motionDataId_);
  const int32_t n = LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::HUMAN, motion.GetSebId(c->age_, 0));
  // The zero test guards the remainder against a sprite without frames. With 8 frames, a count of
  // 23 draws frame 7.
  const int32_t frame = n > 0 ? humanFrame_ % n : 0;
  HumanDraw::Draw(g, c->data_->id_, 0, motion, c->age_, frame, nullptr, false, e.x, e.y, nullptr,
                  CitizenData::FigureTint(c->id_, c->age_));
}

}  // namespace ardel::game
