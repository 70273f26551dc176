#ifndef SYSTESTCONFIG_H
#define SYSTESTCONFIG_H

// The factory test's configuration: the test file "sysTest.ini" on the SD card, as one record
// of fixed-width fields. Each user loads its own copy when it needs it (loadSysTestConfig);
// nothing is kept between uses, so an edited card takes effect at the next load.
//
// Text fields hold the stored text's UTF-8 bytes, cut on a character boundary to the field's
// width minus one and zero-terminated; the bytes behind it are zero.

#include <cstddef>
#include <cstdint>

struct SysTestConfig
{
    char ssid[32];              // WIFI_TEST/ssid: the factory test network
    char pwd[64];               // WIFI_TEST/pwd: its password (never logged)
    char test_file[64];         // SPEAKER_TEST/test_file: the sound the speaker test plays
    int32_t hg_test_style;      // HUGEIC_TEST/hg_test_style: 0 test code, 1 the unit's own code
    char hg_k218_code[64];      // HUGEIC_TEST/hg_k218_code: the indoor unit's public code
    char hg_test_code[64];      // HUGEIC_TEST/hg_test_code: the public code for testing
    char hg_doorbell_code[64];  // HUGEIC_TEST/hg_doorbell_code: the outdoor unit's public code
};

static_assert(sizeof(SysTestConfig) == 356, "SysTestConfig is 356 bytes");
static_assert(offsetof(SysTestConfig, pwd) == 32, "");
static_assert(offsetof(SysTestConfig, test_file) == 96, "");
static_assert(offsetof(SysTestConfig, hg_test_style) == 160, "");
static_assert(offsetof(SysTestConfig, hg_k218_code) == 164, "");
static_assert(offsetof(SysTestConfig, hg_test_code) == 228, "");
static_assert(offsetof(SysTestConfig, hg_doorbell_code) == 292, "");

// The test items of the system-test menu, in its order; the loader reads the group an item
// needs.
enum SysTestItem {
    SysTestScreen = 0,
    SysTestTouch = 1,
    SysTestSdCard = 2,
    SysTestPowerKey = 3,
    SysTestWifi = 4,      // WIFI_TEST
    SysTestSpeaker = 5,   // SPEAKER_TEST
    SysTestMic = 6,
    SysTestHugeic = 7,    // HUGEIC_TEST
    SysTestItemCount = 8
};

#endif // SYSTESTCONFIG_H
