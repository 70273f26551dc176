#ifndef IDENTITYCARD_H
#define IDENTITYCARD_H

// The files of a factory SD card that provisions identities (device paths). Each family has a
// folder of lists, one entry per line, and an index file: a four-digit head counting the
// entries handed out, CR LF, then one line per burned identity. The delete logs have the same
// layout and record identities removed from units.
namespace IdentityCard {
constexpr const char kCardRoot[] = "/mnt/extsd";

constexpr const char kP2pFolder[] = "/mnt/extsd/IPC_CONFIG";
constexpr const char kApiIdList[] = "/mnt/extsd/IPC_CONFIG/api_id.txt";
constexpr const char kNdtIdList[] = "/mnt/extsd/IPC_CONFIG/ndt_id.txt";
constexpr const char kIpnIdList[] = "/mnt/extsd/IPC_CONFIG/ipn_id.txt";
constexpr const char kP2pIndex[] = "/mnt/extsd/IPC_CONFIG/p2p_info.txt";

constexpr const char kTuyaFolder[] = "/mnt/extsd/TUYA_IPC_CONFIG";
constexpr const char kUuidList[] = "/mnt/extsd/TUYA_IPC_CONFIG/uuid.txt";
constexpr const char kKeyList[] = "/mnt/extsd/TUYA_IPC_CONFIG/key.txt";
constexpr const char kUrlList[] = "/mnt/extsd/TUYA_IPC_CONFIG/url.txt";
constexpr const char kTuyaIndex[] = "/mnt/extsd/TUYA_IPC_CONFIG/tuya_info.txt";
constexpr const char kTuyaPid[] = "/mnt/extsd/TUYA_IPC_CONFIG/tuya_pid.txt";

constexpr const char kP2pDeleteLog[] = "/mnt/extsd/delete_p2p_info.txt";
constexpr const char kTuyaDeleteLog[] = "/mnt/extsd/delete_tuya_info.txt";

// The maintenance programs of provisioning.
constexpr const char kInstaller[] = "/usr/ztsh/ztsn_add.sh";
constexpr const char kRemover[] = "/usr/ztsh/ztsn_remove.sh";
} // namespace IdentityCard

#endif // IDENTITYCARD_H
