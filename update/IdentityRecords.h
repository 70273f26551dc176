#ifndef IDENTITYRECORDS_H
#define IDENTITYRECORDS_H

// The two identity records of the remote-access families. The burning page packs one into a
// record file and hands it to the installer, which keeps a copy with the same layout in
// "/tmp/ztsn/"; the burning page and the factory test read the installed copies back. The
// layout is shared with the installer and the P2P library: fixed-width text fields only, no
// padding, the same offsets on the device and on a desktop.
//
// A text field holds UTF-8 bytes cut to the field's width and padded with zero bytes; a text
// that fills its field carries no terminator. Read them bounded by the width (fieldText in
// sys/FieldText.h), write them with copyFieldText.

#include <cstddef>

// The P2P identity: the device id line, the two companion service lines and the key set of
// the P2P library.
struct STR_P2P_INFO
{
    char p2p[48];        // the api_id line; its first four bytes choose the key set
    char wipn[48];       // the wipn line (from "ipn_id.txt")
    char ndt[48];        // the ndt line (from "ndt_id.txt")
    char aes128Key[24];  // key set: AES-128 key text
    char crcKey[24];     // key set: CRC key text
    char initString[160]; // key set: the library's init string
};

static_assert(sizeof(STR_P2P_INFO) == 352, "STR_P2P_INFO is 352 bytes");
static_assert(offsetof(STR_P2P_INFO, p2p) == 0, "");
static_assert(offsetof(STR_P2P_INFO, wipn) == 48, "");
static_assert(offsetof(STR_P2P_INFO, ndt) == 96, "");
static_assert(offsetof(STR_P2P_INFO, aes128Key) == 144, "");
static_assert(offsetof(STR_P2P_INFO, crcKey) == 168, "");
static_assert(offsetof(STR_P2P_INFO, initString) == 192, "");

// The cloud identity.
struct STR_TUYA_INFO
{
    char uuid[48];
    char key[48]; // secret: never shown, logged or written anywhere but the record
    char url[48];
};

static_assert(sizeof(STR_TUYA_INFO) == 144, "STR_TUYA_INFO is 144 bytes");
static_assert(offsetof(STR_TUYA_INFO, uuid) == 0, "");
static_assert(offsetof(STR_TUYA_INFO, key) == 48, "");
static_assert(offsetof(STR_TUYA_INFO, url) == 96, "");

// Where the records are handed to the installer, and where the installer keeps its copies (a
// copy's presence means that family's identity is installed). Device paths: pass them through
// SysRoot::path.
constexpr const char kP2pRecordPath[] = "/tmp/p2p.info";
constexpr const char kTuyaRecordPath[] = "/tmp/tuya.info";
constexpr const char kInstalledP2pPath[] = "/tmp/ztsn/p2p.info";
constexpr const char kInstalledTuyaPath[] = "/tmp/ztsn/tuya.info";

#endif // IDENTITYRECORDS_H
