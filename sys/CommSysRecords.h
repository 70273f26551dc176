/*
 * Declares the records exchanged with the controller and the settings file's sub-device flags, and
 * pins each one's size and every field's offset with static_assert, so a change that moves a field
 * stops the build instead of shifting the bytes the other side reads. The reserved fields fill
 * every gap by hand, so the layout never rests on padding a compiler inserts on its own.
 */
#ifndef COMMSYSRECORDS_H
#define COMMSYSRECORDS_H

// The system and device records. Both cross the message queue whole, so their layout is a
// wire format shared with the controller: fixed-width fields only, little-endian numbers,
// and the same offsets on the 32-bit ARM device and on a 64-bit desktop. Text fields are
// zero-padded byte arrays that carry a terminator only when the text is shorter than the
// field; read them bounded by the field width.

#include <cstddef>
#include <cstdint>

// The GCC and Clang byte-order macros make the build fail on a big-endian target, where the
// multi-byte numbers would be read with their bytes reversed.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the records are little-endian");

// Its widest member, the int64_t runTime, gives the record eight-byte alignment; the reserved
// arrays put each wider number on its own boundary, so no implicit padding remains on either
// platform.
struct STR_SYS_INFO
{
    char devName[24];
    char devType[16];
    char swVersion[24];
    char clientID[5];
    char ssid[32];
    char pwd[64];
    uint8_t wifi_switch;
    // Pads from wifi_switch at 165 to 168, the four-byte boundary sdTotal needs.
    uint8_t reserved166[2];
    uint32_t sdTotal;
    uint32_t sdFree;
    uint8_t isAutoGetTime;
    int8_t timeZone;
    // Fills 178 to 192 so runTime starts on an eight-byte boundary, where both the 32-bit ARM ABI
    // and a 64-bit desktop align an int64_t.
    uint8_t reserved178[14];
    int64_t runTime;
    uint8_t toneRingVolume;
    char pirToneRing[128];
    char callToneRing[128];
    uint8_t talkVolume;
    uint8_t contrast;
    uint8_t brightness;
    uint8_t saturation;
    uint8_t backlight;
    uint8_t language;
    // Brings the size from 463 to 464, a multiple of eight, so the tail padding the int64_t
    // alignment demands is a named field.
    uint8_t reserved463;
};

// Adding, removing or resizing a field without adjusting a reserved array trips this size check or
// one of the offset checks below.
static_assert(sizeof(STR_SYS_INFO) == 464, "STR_SYS_INFO is 464 bytes");
static_assert(offsetof(STR_SYS_INFO, devName) == 0, "");
static_assert(offsetof(STR_SYS_INFO, devType) == 24, "");
static_assert(offsetof(STR_SYS_INFO, swVersion) == 40, "");
static_assert(offsetof(STR_SYS_INFO, clientID) == 64, "");
static_assert(offsetof(STR_SYS_INFO, ssid) == 69, "");
static_assert(offsetof(STR_SYS_INFO, pwd) == 101, "");
static_assert(offsetof(STR_SYS_INFO, wifi_switch) == 165, "");
static_assert(offsetof(STR_SYS_INFO, reserved166) == 166, "");
static_assert(offsetof(STR_SYS_INFO, sdTotal) == 168, "");
static_assert(offsetof(STR_SYS_INFO, sdFree) == 172, "");
static_assert(offsetof(STR_SYS_INFO, isAutoGetTime) == 176, "");
static_assert(offsetof(STR_SYS_INFO, timeZone) == 177, "");
static_assert(offsetof(STR_SYS_INFO, reserved178) == 178, "");
static_assert(offsetof(STR_SYS_INFO, runTime) == 192, "");
static_assert(offsetof(STR_SYS_INFO, toneRingVolume) == 200, "");
static_assert(offsetof(STR_SYS_INFO, pirToneRing) == 201, "");
static_assert(offsetof(STR_SYS_INFO, callToneRing) == 329, "");
static_assert(offsetof(STR_SYS_INFO, talkVolume) == 457, "");
static_assert(offsetof(STR_SYS_INFO, contrast) == 458, "");
static_assert(offsetof(STR_SYS_INFO, brightness) == 459, "");
static_assert(offsetof(STR_SYS_INFO, saturation) == 460, "");
static_assert(offsetof(STR_SYS_INFO, backlight) == 461, "");
static_assert(offsetof(STR_SYS_INFO, language) == 462, "");
static_assert(offsetof(STR_SYS_INFO, reserved463) == 463, "");

// Every member is a single byte or a char array, so the record has alignment one and no padding;
// each offset is the running sum of the widths, e.g. tqMac at 74 plus 18 gives tqIp at 92.
struct STR_DEV_INFO
{
    uint8_t devNo;
    char szCamName[24];
    // Two bytes between the camera name, which ends at 25, and devType at 27.
    uint8_t reserved25[2];
    uint8_t devType;
    char szDevType[16];
    char firmware[16];
    char clientID[5];
    uint8_t pushSwitch;
    uint8_t pirPushSwitch;
    uint8_t callPushSwitch;
    uint8_t alarmSensitvity;
    uint8_t talkVolume;
    uint8_t pirToneSwitch;
    uint8_t callToneSwitch;
    uint8_t lowBatteryThr;
    uint8_t devPowerSupply;
    char tqMac[18];
    char tqIp[16];
    uint8_t staType;
    uint8_t monitorTime;
    uint8_t pirMuteEn;
    uint8_t ringtoneVolume;
};

static_assert(sizeof(STR_DEV_INFO) == 112, "STR_DEV_INFO is 112 bytes");
static_assert(offsetof(STR_DEV_INFO, devNo) == 0, "");
static_assert(offsetof(STR_DEV_INFO, szCamName) == 1, "");
static_assert(offsetof(STR_DEV_INFO, reserved25) == 25, "");
static_assert(offsetof(STR_DEV_INFO, devType) == 27, "");
static_assert(offsetof(STR_DEV_INFO, szDevType) == 28, "");
static_assert(offsetof(STR_DEV_INFO, firmware) == 44, "");
static_assert(offsetof(STR_DEV_INFO, clientID) == 60, "");
static_assert(offsetof(STR_DEV_INFO, pushSwitch) == 65, "");
static_assert(offsetof(STR_DEV_INFO, pirPushSwitch) == 66, "");
static_assert(offsetof(STR_DEV_INFO, callPushSwitch) == 67, "");
static_assert(offsetof(STR_DEV_INFO, alarmSensitvity) == 68, "");
static_assert(offsetof(STR_DEV_INFO, talkVolume) == 69, "");
static_assert(offsetof(STR_DEV_INFO, pirToneSwitch) == 70, "");
static_assert(offsetof(STR_DEV_INFO, callToneSwitch) == 71, "");
static_assert(offsetof(STR_DEV_INFO, lowBatteryThr) == 72, "");
static_assert(offsetof(STR_DEV_INFO, devPowerSupply) == 73, "");
static_assert(offsetof(STR_DEV_INFO, tqMac) == 74, "");
static_assert(offsetof(STR_DEV_INFO, tqIp) == 92, "");
static_assert(offsetof(STR_DEV_INFO, staType) == 108, "");
static_assert(offsetof(STR_DEV_INFO, monitorTime) == 109, "");
static_assert(offsetof(STR_DEV_INFO, pirMuteEn) == 110, "");
static_assert(offsetof(STR_DEV_INFO, ringtoneVolume) == 111, "");

// The sub-device flags of the settings file: the count, then one flag per device 0 to 3.
struct STR_SUBDEVICE
{
    int32_t count;
    int32_t dev[4];
};

// Five int32_t at four-byte alignment leave no padding: 5 × 4 = 20.
static_assert(sizeof(STR_SUBDEVICE) == 20, "STR_SUBDEVICE is five int32");
static_assert(offsetof(STR_SUBDEVICE, count) == 0, "");
static_assert(offsetof(STR_SUBDEVICE, dev) == 4, "");

#endif // COMMSYSRECORDS_H
