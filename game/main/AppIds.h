// The game state's tables that the application's set-up, boot and title
// read: form ids, the record-store layout and file names, the soft-key
// texts, the version, volumes and the image-atlas settings. They belong to
// the game state object; the ones only the application part reads are
// kept here (docs/conventions.md, "The application's share of AppData").
#pragma once

#include <array>
#include <cstdint>

namespace ardel::game {

// ---- Version ----
inline constexpr int32_t APPLI_VERSION = 148;

// ---- Form ids ----
inline constexpr int32_t FORMID_BOOT = 0, FORMID_TITLE = 1, FORMID_GAME = 2, FORMID_RANK = 3, FORMID_SUB = 4,
                         FORMID_DEBUG = 5;

// ---- Record stores ----
inline constexpr int32_t RS_SYSTEM = 0, RS_RESOURCE = 1;
// Store 1: the packaged files.
inline constexpr int32_t RSRES_XLS = 0, RSRES_COM = 1, RSRES_SOUND = 2, RSRES_HUMAN = 3, RSRES_MAP = 4, RSRES_GAME = 5,
                         RSRES_TITLE = 6, RSRES_FORMEDITOR = 7, RSRES_CHIPS = 8, RSRES_LOAD = 9, RSRES_GAUGE = 10,
                         RSRES_NUM = 11, RSRES_EFFECT = 12, RSRES_WINDOW = 13, RSRES_EVENT = 14, RSRES_IMAGE_ATLAS = 15,
                         RSRES_MAX = 16;
inline constexpr std::array<const char16_t*, 3> RSFILENAMES_SYSTEM = {u"system", u"save1", u"save2"};
inline constexpr std::array<const char16_t*, RSRES_MAX> RSFILENAMES_RESOURCE = {
    u"xls",   u"com",  u"sound", u"human", u"map",    u"game",   u"title", u"formEditor",
    u"chips", u"load", u"gauge", u"num",   u"effect", u"window", u"event", u"image_atlas"};
// The packaged files the boot's progress count leaves out (form editor,
// map, gauge, load).
inline constexpr std::array<int32_t, 4> EXCLUSION_BOOT_RES = {7, 4, 10, 9};

// ---- Volumes ----
inline constexpr int32_t SE_VOLUME_MAX = 5, BGM_VOLUME_MAX = 5, OFF = 0, ON = 1;

// ---- Soft keys: the texts by soft-key index ----
inline constexpr int32_t SOFT_NONE = 0, SOFT_SYURYOU = 1, SOFT_MODORU = 2, SOFT_MENU = 3, SOFT_SITE = 4, SOFT_SAVE = 5,
                         SOFT_CHIP_MODEL = 6, SOFT_SWITCH = 7, SOFT_CANCEL = 8;
inline constexpr std::array<const char16_t*, 9> SOFT_LABELS = {u"",       u"終了", u"戻る", u"メニュー", u"ｻｲﾄ",
                                                               u"セーブ", u"一覧", u"切替", u"中止"};

// ---- Picture atlases loaded at boot: id, width, height ----
struct ImageAtlasSetting {
  int32_t Id;
  int32_t Width;
  int32_t Height;
};
inline constexpr std::array<ImageAtlasSetting, 4> IMAGE_ATLAS_SETTINGS = {
    {{0, 2048, 2048}, {1, 2048, 2048}, {2, 2048, 2048}, {3, 2048, 2048}}};

}  // namespace ardel::game
