#ifndef INSTALLEDIDENTITY_H
#define INSTALLEDIDENTITY_H

// Readers of the identity records the installer keeps in "/tmp/ztsn/" (layouts in
// update/IdentityRecords.h), for the system-test menu's information panel. The caller zeroes
// the buffer first; a shorter file leaves the rest of it zero.

// Up to 352 bytes of "/tmp/ztsn/p2p.info": 0 when at least one byte was read, -1 otherwise.
int readP2pInfo(void *buffer);
// Up to 144 bytes of "/tmp/ztsn/tuya.info": 0 when the file was opened, -1 otherwise.
int readTuyaInfo(void *buffer);

#endif // INSTALLEDIDENTITY_H
