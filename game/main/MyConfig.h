// The game's build configuration: its settings under the framework's field
// names, laid over Config by name when the shell starts (Config::Create with
// FieldTable::Of<MyConfig>()), and the few settings only the game reads.
//
// The desktop's deliberate choices, in one place:
// - APPLI_TYPE stays the phone build's (2): every question the phone build
//   asks its plugin gets the plugin's off-device answer.
// - STAGE_EDITOR is off: the program never runs inside an editor.
// - DEBUG is off, unlike the phone build's development configuration: the
//   program a player runs is the release. Everything DEBUG guards takes its
//   release path: no debug column on the pad, no screen names over the
//   screens, no debug lines on the title, no speed-up on the digit key 4,
//   no exception text in the crash dialog, the support's own address, and
//   the packaged files checked against the check table the build writes.
//   The development configuration is one switch away: the host's --debug
//   (HostOptions::debug) turns DEBUG on over this setting.
// - HTTPS stays on, unlike the phone build's plain addresses: the service
//   addresses are built with https.
// - SERVICE_HOST is the online service's placeholder host; nothing starts
//   the service in this program, so it is never asked.
// - JOYSTICK_ENABLE is on: a game pad plays the desktop game beside the
//   keyboard and the mouse (no button hints: those are a console's).
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/FieldList.h"
#include "framework/base/String.h"
#include "framework/io/runtime/Config.h"

namespace ardel {
class FieldTable;
}

namespace ardel::game {

// X(access, type, name, value): the settings laid over Config.
#define ARDEL_MYCONFIG_FIELDS(X)                        \
  X(public, int32_t, APPLI_TYPE, 2)                     \
  X(public, bool, DEBUG, false)                         \
  X(public, bool, PTW, false)                           \
  X(public, bool, COUNT_ENABLE, false)                  \
  X(public, bool, USE_UNUSE_CHECK, false)               \
  X(public, bool, PRINT, false)                         \
  X(public, int32_t, LANGUAGE, -1)                      \
  X(public, String, BUILD_TIMESTAMP, u"25/10/22 15:23") \
  X(public, int32_t, APPLI_VERSION, 148)                \
  X(public, bool, LANG_TH_ENABLE, true)                 \
  X(public, bool, LANG_KR_ENABLE, true)                 \
  X(public, bool, LANG_TW_ENABLE, true)                 \
  X(public, bool, LANG_CN_ENABLE, true)                 \
  X(public, bool, LANG_EN_ENABLE, true)                 \
  X(public, bool, LANG_DE_ENABLE, true)                 \
  X(public, bool, LANG_FR_ENABLE, true)                 \
  X(public, bool, LANG_RU_ENABLE, true)                 \
  X(public, bool, LANG_IT_ENABLE, true)                 \
  X(public, bool, LANG_ES_ENABLE, true)                 \
  X(public, bool, LANG_PT_ENABLE, true)                 \
  X(public, bool, LANG_TR_ENABLE, true)                 \
  X(public, bool, LANG_HI_ENABLE, true)                 \
  X(public, bool, LOWDEPTH_TEST, true)                  \
  X(public, bool, FULLSCREEN, false)                    \
  X(public, bool, JOYSTICK_ENABLE, true)                \
  X(public, int32_t, AD_SIZE, 0)                        \
  X(public, bool, LOCALIZE_FONT_SCALE, false)           \
  X(public, bool, ICLOUD, true)                         \
  X(public, String, AD_UNIT_ID, u"")                    \
  X(public, bool, HTTPS, true)                          \
  X(public, bool, TRACE_URL, true)                      \
  X(public, bool, DEBUG_UID, true)                      \
  X(public, String, UID, u"VPOXHZEJSSXS")               \
  X(public, bool, ADMOB_ENABLE, false)                  \
  X(public, bool, DEBUG_CMD, false)                     \
  X(public, bool, SHOW_DEBUG, false)                    \
  X(public, bool, SHOW_FPS, false)                      \
  X(public, bool, SHOW_MEM, false)                      \
  X(public, bool, DEBUG_SLOW, false)                    \
  X(public, bool, DEBUG_FAST, false)                    \
  X(public, bool, STAGE_EDITOR, false)                  \
  X(public, bool, MULTI_USER_ENABLE, true)              \
  X(public, bool, FORM_LANGUAGESELECT, true)            \
  X(public, int32_t, PID, 169)                          \
  X(public, String, APPLI_NAME, u"Brindle")             \
  X(public, String, OUTPUT_CSV_NAME, u"Seagull Cove")   \
  X(public, String, SERVICE_HOST, u"https://service-dev.example.invalid/")

class MyConfig : public stage::Config {
  ARDEL_STATIC_FIELDS(ARDEL_MYCONFIG_FIELDS)

 public:
  // Settings the framework has no field for; the game reads them here.
  static inline bool CREATE_ATLAS = false;
  // The boot loader loads the four prepared picture atlases.
  static inline bool LOAD_ATLAS = true;
  // The game's review page, Japanese and every other language.
  static inline String SHARE_URL_JP = u"https://plaza.example.invalid/app?gid=169&lh=ja&action=write-review";
  static inline String SHARE_URL_EN = u"https://plaza.example.invalid/app?gid=169&lh=en&action=write-review";
  // The four integers of the save records' key (every record file of store
  // 0 depends on them); a setting, so that a build may give its own.
  static inline std::array<uint32_t, 4> RECORD_KEY = {0x6b1d3a57u, 0x29c4e08fu, 0x93f26a1du, 0x5e7b04c3u};
  // The 32 bytes under which the account link's device key is sealed in the
  // host's preference store; a setting, so that a build may give its own.
  static inline std::array<uint8_t, 32> ACCOUNT_KEY_SEAL = {
      0x3c, 0x91, 0x5e, 0x07, 0xd2, 0x68, 0xaf, 0x14, 0x7b, 0xe0, 0x29, 0xc6, 0x53, 0x8a, 0xf1, 0x3d,
      0x96, 0x0e, 0x4b, 0xb7, 0x22, 0xd9, 0x65, 0x18, 0xec, 0x71, 0xa4, 0x3f, 0x8d, 0x06, 0x5a, 0xc3};
  // Whether the packaged data files are stored scrambled (ours are plain).
  static inline bool PACKAGED_DATA_SCRAMBLED = false;
  // A console edition's product id; nothing reads it on this platform.
  static constexpr int64_t NSW_MAINPRODUCT_ID = 0;

  // The named table Config::Create lays over the framework's settings.
  static const FieldTable& Table();
};

}  // namespace ardel::game
