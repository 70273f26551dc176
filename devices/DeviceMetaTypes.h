#ifndef DEVICEMETATYPES_H
#define DEVICEMETATYPES_H

// Registers, by name, the types that the device pages' queued signals carry between the data
// threads and the GUI thread: "STR_VIDEO_HANDLE", "QList<QDate>", "QList<RECORD_EVENT>",
// "QList<int>" and "QList< QPair<QTime, QTime> >". The registration runs once per process;
// every later call returns at once, so the device grid, each data handle and the video tile
// call it before they connect anything that carries these types.
void registerDeviceMetaTypes();

#endif // DEVICEMETATYPES_H
