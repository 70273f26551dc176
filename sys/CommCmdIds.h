/*
 * Names every command id the controller link carries, as plain constants shared by the code that
 * sends requests and the code that dispatches replies and pushes. Ids come in request/reply pairs.
 * A few ids stand alone, among them PUSH_SYS_INFO and PUSH_DEV_INFO, whose even numbers sit in
 * reply slots with no request of their own in this list. The groups are 00, 01, 02, 03 and 06.
 */
#ifndef COMMCMDIDS_H
#define COMMCMDIDS_H

#include <QtGlobal>

// Command ids of the controller link: 0x2022GGNN, GG the group (00 system queries, 01 system
// settings, 02 device queries, 03 device commands and events, 06 system actions), NN odd for a
// request and even for its reply, which is always the request id plus one.

// Group 00: system queries.
constexpr quint32 PUSH_SYS_INFO = 0x20220002;
// GET_SYS_TIME_REQ is 0x20220003: group 00, NN 03, odd, so a request; its reply is 0x20220003 + 1
// = 0x20220004. Slot 02 of this group is held by PUSH_SYS_INFO, and no id here is 0x20220001.
constexpr quint32 GET_SYS_TIME_REQ = 0x20220003;
constexpr quint32 GET_SYS_TIME_RESP = 0x20220004;
constexpr quint32 GET_WIFI_INFO_REQ = 0x20220005;
constexpr quint32 GET_WIFI_INFO_RESP = 0x20220006;
constexpr quint32 WIFI_SCAN_REQ = 0x20220007;
constexpr quint32 WIFI_SCAN_RESP = 0x20220008;
constexpr quint32 HEARTBEAT_REQ = 0x20220009;
constexpr quint32 HEARTBEAT_RESP = 0x2022000A;
constexpr quint32 GET_RUN_TIME_REQ = 0x2022000B;
constexpr quint32 GET_RUN_TIME_RESP = 0x2022000C;
constexpr quint32 GET_SD_INFO_REQ = 0x2022000D;
constexpr quint32 GET_SD_INFO_RESP = 0x2022000E;

// Group 01: system settings.
constexpr quint32 SET_WIFI_INFO_REQ = 0x20220101;
constexpr quint32 SET_WIFI_INFO_RESP = 0x20220102;
constexpr quint32 SET_SYS_TIME_REQ = 0x20220103;
constexpr quint32 SET_SYS_TIME_RESP = 0x20220104;
constexpr quint32 SET_TONE_RING_REQ = 0x20220105;
constexpr quint32 SET_TONE_RING_RESP = 0x20220106;
constexpr quint32 SET_TALK_VOLUME_REQ = 0x20220107;
constexpr quint32 SET_TALK_VOLUME_RESP = 0x20220108;
constexpr quint32 SET_LANGUAGE_REQ = 0x20220109;
constexpr quint32 SET_LANGUAGE_RESP = 0x2022010A;
// The request of this reply is never sent by the interface.
constexpr quint32 SET_SYS_OPTION_RESP = 0x2022010C;
// 0x2022010B, the request slot whose reply is SET_SYS_OPTION_RESP, has no name here, so a lookup
// by id - 1 from that reply finds no request.
constexpr quint32 SET_BACKLIGHT_REQ = 0x2022010D;
constexpr quint32 SET_BACKLIGHT_RESP = 0x2022010E;
constexpr quint32 SET_MUTE_EN_REQ = 0x2022010F;
constexpr quint32 SET_MUTE_EN_RESP = 0x20220110;
constexpr quint32 SET_SCREEN_SAVER_REQ = 0x20220111;
constexpr quint32 SET_SCREEN_SAVER_RESP = 0x20220112;

// Group 02: device queries.
constexpr quint32 PUSH_DEV_INFO = 0x20220202;
constexpr quint32 GET_DEV_SIGNAL_REQ = 0x20220203;
constexpr quint32 GET_DEV_SIGNAL_RESP = 0x20220204;
// Named without the _REQ suffix, but its NN 05 is odd and its reply is GET_DEV_AP_INFO_RESP at
// 0x20220206, so it is paired as a request.
constexpr quint32 GET_DEV_AP_INFO = 0x20220205;
constexpr quint32 GET_DEV_AP_INFO_RESP = 0x20220206;

// Group 03: device commands and events.
constexpr quint32 ADD_DEV_REQ = 0x20220301;
constexpr quint32 ADD_DEV_RESP = 0x20220302;
constexpr quint32 DELETE_DEV_REQ = 0x20220303;
constexpr quint32 DELETE_DEV_RESP = 0x20220304;
constexpr quint32 REBOOT_DEV_REQ = 0x20220305;
constexpr quint32 REBOOT_DEV_RESP = 0x20220306;
constexpr quint32 UPDATE_DEV_REQ = 0x20220307;
constexpr quint32 UPDATE_DEV_RESP = 0x20220308;
constexpr quint32 SET_DEV_PUSH_NOTIFY_REQ = 0x20220309;
constexpr quint32 SET_DEV_PUSH_NOTIFY_RESP = 0x2022030A;
constexpr quint32 SET_DEV_EN_PUSH_REQ = 0x2022030B;
constexpr quint32 SET_DEV_EN_PUSH_RESP = 0x2022030C;
constexpr quint32 SET_DEV_PIR_SENSITIVITY_REQ = 0x2022030D;
constexpr quint32 SET_DEV_PIR_SENSITIVITY_RESP = 0x2022030E;
constexpr quint32 SET_DEV_TALK_VOLUME_REQ = 0x2022030F;
constexpr quint32 SET_DEV_TALK_VOLUME_RESP = 0x20220310;
constexpr quint32 SET_DEV_TONE_EN_REQ = 0x20220311;
constexpr quint32 SET_DEV_TONE_EN_RESP = 0x20220312;
constexpr quint32 SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ = 0x20220313;
constexpr quint32 SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_RESP = 0x20220314;
constexpr quint32 DEV_DELETE_RECORD_VIDEO_REQ = 0x20220315;
constexpr quint32 DEV_DELETE_RECORD_VIDEO_RESP = 0x20220316;
constexpr quint32 DEV_SET_RECORD_PLAY_SPEED_REQ = 0x20220317;
constexpr quint32 DEV_SET_RECORD_PLAY_SPEED_RESP = 0x20220318;
constexpr quint32 DEV_RECORD_PLAY_REQ = 0x20220319;
constexpr quint32 DEV_RECORD_PLAY_RESP = 0x2022031A;
constexpr quint32 DEV_RECORD_VIDEO_LOCATION_REQ = 0x2022031B;
constexpr quint32 DEV_RECORD_VIDEO_LOCATION_RESP = 0x2022031C;
constexpr quint32 DEV_REAL_VIDEO_LOCATION_REQ = 0x2022031D;
constexpr quint32 DEV_REAL_VIDEO_LOCATION_RESP = 0x2022031E;
// The PUSH_*_EVENT and PUSH_RECORD_VIDEO_STATE ids of this group keep the odd/even pairing, each
// with a _RESP one above. This sets them apart from PUSH_SYS_INFO and PUSH_DEV_INFO.
constexpr quint32 PUSH_DEV_EVENT_REQ = 0x2022031F;
constexpr quint32 PUSH_DEV_EVENT_RESP = 0x20220320;
constexpr quint32 PUSH_RECORD_VIDEO_STATE_REQ = 0x20220321;
constexpr quint32 PUSH_RECORD_VIDEO_STATE_RESP = 0x20220322;
constexpr quint32 DEV_MONITOR_REQ = 0x20220323;
constexpr quint32 DEV_MONITOR_RESP = 0x20220324;
constexpr quint32 DEV_PICKUP_REQ = 0x20220325;
constexpr quint32 DEV_PICKUP_RESP = 0x20220326;
constexpr quint32 DEV_HANGUP_REQ = 0x20220327;
constexpr quint32 DEV_HANGUP_RESP = 0x20220328;
constexpr quint32 DEV_UNLOCK_REQ = 0x20220329;
constexpr quint32 DEV_UNLOCK_RESP = 0x2022032A;
constexpr quint32 PUSH_DEV_PIR_EVENT_REQ = 0x2022032B;
constexpr quint32 PUSH_DEV_PIR_EVENT_RESP = 0x2022032C;
constexpr quint32 PUSH_DEV_CALL_EVENT_REQ = 0x2022032D;
constexpr quint32 PUSH_DEV_CALL_EVENT_RESP = 0x2022032E;
constexpr quint32 DEV_TALK_REQ = 0x2022032F;
constexpr quint32 DEV_TALK_RESP = 0x20220330;
constexpr quint32 DEV_PIXCH_REQ = 0x20220331;
constexpr quint32 DEV_PIXCH_RESP = 0x20220332;
constexpr quint32 DEV_SOUND_REQ = 0x20220333;
constexpr quint32 DEV_SOUND_RESP = 0x20220334;
constexpr quint32 PUSH_DEV_MESSAGE_EVENT_REQ = 0x20220335;
constexpr quint32 PUSH_DEV_MESSAGE_EVENT_RESP = 0x20220336;
constexpr quint32 DEV_CHANGE_REAL_VIDEO_CH_REQ = 0x20220337;
constexpr quint32 DEV_CHANGE_REAL_VIDEO_CH_RESP = 0x20220338;
constexpr quint32 SET_DEV_MONITOR_TIME_REQ = 0x20220339;
constexpr quint32 SET_DEV_MONITOR_TIME_RESP = 0x2022033A;
constexpr quint32 SET_DEV_RINGTONE_VOLUME_REQ = 0x2022033B;
constexpr quint32 SET_DEV_RINGTONE_VOLUME_RESP = 0x2022033C;
constexpr quint32 SET_DEV_LED_SWITCH_REQ = 0x2022033D;
constexpr quint32 SET_DEV_LED_SWITCH_RESP = 0x2022033E;
constexpr quint32 SET_DEV_SUPPER_PWR_REQ = 0x2022033F;
// Group 03 fills NN 0x01 to 0x40 without a gap: 64 ids, 32 request/reply pairs.
constexpr quint32 SET_DEV_SUPPER_PWR_RESP = 0x20220340;

// Group 06: system actions.
constexpr quint32 FORMAT_TF_CARD_REQ = 0x20220601;
constexpr quint32 FORMAT_TF_CARD_RESP = 0x20220602;
constexpr quint32 REBOOT_SYS_REQ = 0x20220603;
constexpr quint32 REBOOT_SYS_RESP = 0x20220604;
constexpr quint32 RESUME_FACTORY_REQ = 0x20220605;
constexpr quint32 RESUME_FACTORY_RESP = 0x20220606;
constexpr quint32 UPDATE_SYS_REQ = 0x20220607;
constexpr quint32 UPDATE_SYS_RESP = 0x20220608;
constexpr quint32 PLAY_AUDIO_REQ = 0x20220609;
constexpr quint32 PLAY_AUDIO_RESP = 0x2022060A;
// Sent by the controller; no reply.
constexpr quint32 SCREEN_ON_OFF_REQ = 0x2022060C;
// SCREEN_ON_OFF_REQ just above is 0x2022060C. That is even, the slot the scheme gives to the reply
// of 0x2022060B, which no id here takes. Code that tells a request from a reply by the low bit
// would class it as a reply. Numbering resumes with this odd 0D.
constexpr quint32 KEY_CLICK_REQ = 0x2022060D;
constexpr quint32 KEY_CLICK_RESP = 0x2022060E;
constexpr quint32 CHANGE_HG_PUBLIC_CODE_REQ = 0x2022060F;
constexpr quint32 CHANGE_HG_PUBLIC_CODE_RESP = 0x20220610;
constexpr quint32 SET_UI_STATE_REQ = 0x20220611;
constexpr quint32 SET_UI_STATE_RESP = 0x20220612;
constexpr quint32 POWER_OFF_REQ = 0x20220613;
constexpr quint32 POWER_OFF_RESP = 0x20220614;

#endif // COMMCMDIDS_H
