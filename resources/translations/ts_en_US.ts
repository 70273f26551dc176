<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>Sun.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Tue.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Wed.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Thu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fri.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sat.</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>Incoming call. Answer?</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>Connect success, getting ip...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>Connect success</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>Connect fail</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>Connection failed, password may be incorrect</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1 hour</numerusform>
            <numerusform>%1 hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>run time: hours, then minutes</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CommKeyBoard</name>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>CapLock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>CommMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CommRequestPage</name>
    <message>
        <source>Setting,please wait</source>
        <translation>Setting, please wait</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Set successfully!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Set failed!</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>Set timeout!</translation>
    </message>
</context>
<context>
    <name>DateSetBox</name>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Day</translation>
    </message>
</context>
<context>
    <name>DeviceInfoForm</name>
    <message>
        <source>Device Information</source>
        <translation>Device information</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>System update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>No network, please check network connection</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>New version found</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>Update?</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>Update timeout!</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Check update timeout!</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Checking version, please wait</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Updating, please wait</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>Check update failed!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>The current version is the latest, no need to update!</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>Update successfully!</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Update failed!</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>Devices</translation>
    </message>
</context>
<context>
    <name>ErrDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Mute switch</source>
        <translation>Mute switch</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Long press shutdown countdown</source>
        <translation>Long press shutdown countdown</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>Unlock records</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>Someone rang the doorbell</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>Movement detected</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>Someone left a message</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>Low battery warning</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>Someone watched the camera</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>A quiet day: nothing happened</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>All kinds</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>Monitor time settings</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>MotionSetForm</name>
    <message>
        <source>Motion detection settings</source>
        <translation>Motion detection settings</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>MultiplePreviewButton</name>
    <message>
        <source>MULTIPLE</source>
        <translation>MULTIPLE</translation>
    </message>
</context>
<context>
    <name>NvrSetMenu</name>
    <message>
        <source>Push notification</source>
        <translation>Push notification</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>Push settings</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>Motion detection settings</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>Monitor time settings</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>Volume settings</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>Tone settings</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>Power management settings</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Device information</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>Please confirm whether to restart this device?</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>This device can no longer be used after removal</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>Reboot, please wait</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>Restarting!</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>Reboot timeout!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Deleting device, please wait</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Delete device successfully</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Delete device failed</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Delete device timeout!</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>All videos of the selected day will be deleted and cannot be recovered afterwards</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>Deleting recordings, please wait</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>Deleting timed out!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>Deleting failed!</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>Recordings deleted!</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>Please power supply</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>Power management settings</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>Remaining battery</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>Low battery alarm threshold</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>Wireless wall penetration mode</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>Battery powered</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>Mains power supply</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>Push settings</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>Motion push</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>Call push</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>Welcome to contact us if you need help or any suggestion</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>Contact customer service for video tutorial</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Add device</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>The device list is full, please delete one of the devices!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>This device can no longer be used after removal</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>Pairing device, please wait</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>Pair successfully</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>Pair failed</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>Pair timeout!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Deleting device, please wait</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Delete device successfully</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Delete device failed</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Delete device timeout!</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>Device info</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>System uptime</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>UI version</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>System update</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>Tap %1 more times to show more settings.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Checking the version, please wait</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Update check timed out!</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>No network, please check the network connection</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>Update now?</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>New version found</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Update failed!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>This is the latest version, no update needed!</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Updating, please wait</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>Download complete, restarting now...</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>Download failed!</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>Reboot now?</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>Power off now?</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>Restore factory settings?</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Restarting</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>Restoring factory settings, please wait</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>Factory reset failed!</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>Power off failed!</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>Screen saver</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>never</source>
        <translation>Never</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>Scan QR code</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>Tuya App - &quot;Scan&quot; in the upper right corner of the main screen</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>Tessary App - Add new device</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>Ringtones</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>Call time</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>Motion tone</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>Call tone</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>sec.</translation>
    </message>
</context>
<context>
    <name>SwSysSettings</name>
    <message>
        <source>VolumeSettings</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>DeviceSettings</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>Ringtones</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>Device info</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contact us</translation>
    </message>
</context>
<context>
    <name>SwTFCard</name>
    <message>
        <source>TFCardSettings</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>Format the SD card? All files on it will be erased.</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>Formatting the SD card, please wait</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>Formatting the SD card timed out</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>Set time automatically</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>Daylight saving time</translation>
    </message>
</context>
<context>
    <name>SwVolume</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>TalkVolume</source>
        <translation>Talk volume</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>Set successfully!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Set failed!</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Network name</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>Forget network</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>Change network</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>Add network</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>Please do not tap so often!</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>The device will no longer connect to this network automatically</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>System Settings</translation>
    </message>
</context>
<context>
    <name>TimeSetBox</name>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
</context>
<context>
    <name>ToneSetForm</name>
    <message>
        <source>Tone settings</source>
        <translation>Tone settings</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>Motion detection tone</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>Call tone</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>Mute motion detection</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>Unlock records</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>No more records</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>At the door</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Opened</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>Upgrade file verification error, click OK to restore.</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>The upgrade can be retried after restart.</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>Upgrading in progress, please do not disconnect power...</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>Upgrade done, but the device could not restart. Please restart the device.</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>Indoor unit volume</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>Outdoor unit volume</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>VideoDeviceWidget</name>
    <message>
        <source>message</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>Getting video stream...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>No replays for the day</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>Video playback ends</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>No device, please add a device</translation>
    </message>
</context>
<context>
    <name>VideoTopBar</name>
    <message>
        <source>%1 CH</source>
        <translation>%1 CH</translation>
    </message>
</context>
<context>
    <name>VideoViewForm</name>
    <message>
        <source>Set successfully!</source>
        <translation>Set successfully!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Set failed!</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>Remaining capacity of device is low, please charge it in time.</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Calling...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>Call end</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>Long press to speak</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>Speaking...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>Speak end</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>Are you sure you want to unlock it?</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>Unlock failed!</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>Lock failed!</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>Unlock successfully!</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>Lock successfully!</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>Call is occupied</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Successfully!</translation>
    </message>
</context>
<context>
    <name>VolumeSetForm</name>
    <message>
        <source>Volume settings</source>
        <translation>Volume settings</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>Intercom volume</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Ringtone volume</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>Change network</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>Supports 2.4 GHz and 5 GHz Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Network name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>Enter the network name</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>Enter the network password</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>The network name cannot be empty!</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>The password must have at least 8 characters!</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>The network name is too long!</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>The password is too long!</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Setting...</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Setting failed!</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Set successfully!</translation>
    </message>
</context>
</TS>
