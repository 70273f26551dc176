#ifndef COMMHANDERRECORDS_H
#define COMMHANDERRECORDS_H

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// Live state of one outdoor device, kept in memory only (one per device 0 to 3).
struct STR_DEV_STATE
{
    int32_t battery;      // remaining battery in percent; -1 until the controller reported one
    int32_t ap2sta_rssi;  // first signal value of the device's radio link
    int32_t rssi;         // second signal value of the same link
};

// One scanned network inside WIFI_SCAN_RESP (52 bytes). Texts are zero-padded and carry no
// terminator when they fill their field.
struct WifiScanEntry
{
    uint8_t signal;
    uint8_t flag;       // not 0: the network is encrypted
    char ssid[32];
    char mac[18];
};
static_assert(sizeof(WifiScanEntry) == 52, "WifiScanEntry is 52 bytes");
static_assert(offsetof(WifiScanEntry, ssid) == 2, "ssid at 2");
static_assert(offsetof(WifiScanEntry, mac) == 34, "mac at 34");

// WIFI_SCAN_RESP: up to 30 entries from payload offset 4, the number of valid ones at 1564.
constexpr int kWifiScanEntryMax = 30;
constexpr int kWifiScanEntriesOffset = 4;
constexpr int kWifiScanCountOffset = kWifiScanEntriesOffset + kWifiScanEntryMax * int(sizeof(WifiScanEntry));
static_assert(kWifiScanCountOffset == 1564, "scan count at 1564");

#endif // COMMHANDERRECORDS_H
