<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>So.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sa.</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>Eingehender Anruf. Annehmen?</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Verbindung wird hergestellt ...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>Verbunden, IP-Adresse wird abgerufen ...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>Verbindung fehlgeschlagen, das Passwort ist möglicherweise falsch</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1 Std.</numerusform>
            <numerusform>%1 Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1 Min.</numerusform>
            <numerusform>%1 Min.</numerusform>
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
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>CapLock</source>
        <translation>Feststell</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>CommMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Wird eingestellt, bitte warten</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Erfolgreich eingestellt!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Einstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>Zeitüberschreitung bei der Einstellung!</translation>
    </message>
</context>
<context>
    <name>DateSetBox</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>DeviceInfoForm</name>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Gerätemodell</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Systemaktualisierung</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Kein Netzwerk, bitte Verbindung prüfen</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Neue Version gefunden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>Aktualisieren?</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>Zeitüberschreitung beim Aktualisieren!</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Zeitüberschreitung bei der Update-Prüfung!</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Version wird geprüft, bitte warten</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Wird aktualisiert, bitte warten</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>Update-Prüfung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>Die aktuelle Version ist die neueste, kein Update nötig!</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>Erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Aktualisierung fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>Geräte</translation>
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
        <translation>Stummschaltung</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Long press shutdown countdown</source>
        <translation>Zum Ausschalten gedrückt halten</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>Entriegelungen</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>Nachrichtenzentrale</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>Jemand hat geklingelt</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>Bewegung erkannt</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>Jemand hat eine Nachricht hinterlassen</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>Jemand hat die Kamera angesehen</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>Ein ruhiger Tag, keine Ereignisse</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Überwachung</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>Überwachungsdauer</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>MotionSetForm</name>
    <message>
        <source>Motion detection settings</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>MultiplePreviewButton</name>
    <message>
        <source>MULTIPLE</source>
        <translation>ALLE</translation>
    </message>
</context>
<context>
    <name>NvrSetMenu</name>
    <message>
        <source>Push notification</source>
        <translation>Push-Benachrichtigung</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>Push-Einstellungen</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>Überwachungsdauer</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>Energieverwaltung</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>Dieses Gerät wirklich neu starten?</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Nach dem Entfernen kann dieses Gerät nicht mehr verwendet werden</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>Neustart, bitte warten</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>Wird neu gestartet!</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Neustart fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>Zeitüberschreitung beim Neustart!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Gerät wird gelöscht, bitte warten</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Gerät gelöscht</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Gerät konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Zeitüberschreitung beim Löschen des Geräts!</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>Alle Videos des gewählten Tages werden gelöscht und können danach nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>Aufnahmen werden gelöscht, bitte warten</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>Zeitüberschreitung beim Löschen!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>Aufnahmen gelöscht!</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>Bitte Stromversorgung anschließen</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>Energieverwaltung</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>Akkustand</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>Warnschwelle für niedrigen Akkustand</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Leuchtanzeige</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>Wanddurchdringungsmodus</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>Netzbetrieb</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>Push-Einstellungen</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>Bewegungsmeldung senden</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>Klingelmeldung senden</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>Kontaktieren Sie uns gern bei Fragen oder Anregungen</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>Video-Anleitungen erhalten Sie beim Kundendienst</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>Die Geräteliste ist voll, bitte ein Gerät löschen!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Nach dem Entfernen kann dieses Gerät nicht mehr verwendet werden</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>Gerät wird gekoppelt, bitte warten</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>Erfolgreich gekoppelt</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>Koppeln fehlgeschlagen</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>Zeitüberschreitung beim Koppeln!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Gerät wird gelöscht, bitte warten</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Gerät gelöscht</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Gerät konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Zeitüberschreitung beim Löschen des Geräts!</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Gerätemodell</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>UI-Version</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Systemaktualisierung</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>Noch %1-mal tippen für weitere Einstellungen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Version wird geprüft, bitte warten</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Zeitüberschreitung bei der Prüfung!</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Kein Netzwerk, bitte Verbindung prüfen</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Neue Version gefunden</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Aktualisierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>Neueste Version installiert, keine Aktualisierung nötig!</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Aktualisierung läuft, bitte warten</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>Download abgeschlossen, Neustart …</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>Download fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>Jetzt ausschalten?</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>Werkseinstellungen wiederherstellen?</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Neustart läuft</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Neustart fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>Werkseinstellungen werden wiederhergestellt, bitte warten</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>Zurücksetzen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>Ausschalten fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Hintergrundbeleuchtung</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>never</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>Spracheinstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>QR-Code scannen</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>Tuya-App - „Scannen“ oben rechts im Hauptbildschirm</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>Tessary-App - Neues Gerät hinzufügen</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>Rufdauer</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>Bewegungston</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>Rufton</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>Sek.</translation>
    </message>
</context>
<context>
    <name>SwSysSettings</name>
    <message>
        <source>VolumeSettings</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>DeviceSettings</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>Klingeltöne</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
</context>
<context>
    <name>SwTFCard</name>
    <message>
        <source>TFCardSettings</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>SD-Karte formatieren? Alle Dateien darauf werden gelöscht.</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>SD-Karte wird formatiert, bitte warten</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>Zeitüberschreitung beim Formatieren der SD-Karte</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>Automatische Uhrzeit</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>Sommerzeit</translation>
    </message>
</context>
<context>
    <name>SwVolume</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>TalkVolume</source>
        <translation>Gesprächslautstärke</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>Erfolgreich eingestellt!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Einstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>Netzwerk entfernen</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>Netzwerk ändern</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>Bitte nicht so schnell hintereinander tippen!</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>Das Gerät verbindet sich nicht mehr automatisch mit diesem Netzwerk</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>TimeSetBox</name>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
</context>
<context>
    <name>ToneSetForm</name>
    <message>
        <source>Tone settings</source>
        <translation>Ton-Einstellungen</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>Ton bei Bewegungserkennung</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>Bewegungserkennung stumm</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>Entriegelungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>Keine weiteren Daten</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>Vor Ort</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>Fehler bei der Prüfung der Update-Datei, zum Wiederherstellen auf OK tippen.</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>Das Update kann nach dem Neustart wiederholt werden.</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>Update läuft, bitte die Stromversorgung nicht trennen ...</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>Update beim Schreiben fehlgeschlagen, die Update-Dateien bleiben erhalten. Bitte das Gerät neu starten und erneut versuchen.</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>Update fehlgeschlagen, es wurde nichts geändert. Das Update kann nach dem Neustart wiederholt werden.</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>Update abgeschlossen, aber das Gerät konnte nicht neu starten. Bitte das Gerät neu starten.</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>Lautstärke Innenstation</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>Lautstärke Außenstation</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
</context>
<context>
    <name>VideoDeviceWidget</name>
    <message>
        <source>message</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>Videostream wird geladen...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>Keine Aufnahmen an diesem Tag</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>Videowiedergabe beendet</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>Kein Gerät, bitte ein Gerät hinzufügen</translation>
    </message>
</context>
<context>
    <name>VideoTopBar</name>
    <message>
        <source>%1 CH</source>
        <translation>%1 Kan.</translation>
    </message>
</context>
<context>
    <name>VideoViewForm</name>
    <message>
        <source>Set successfully!</source>
        <translation>Erfolgreich eingestellt!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Einstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>Der Akku des Geräts ist schwach, bitte rechtzeitig aufladen.</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Gespräch läuft...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>Gespräch beendet</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>Zum Sprechen gedrückt halten</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>Sie sprechen...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>Sprechen beendet</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>Möchten Sie wirklich entriegeln?</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>Entriegeln fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>Verriegeln fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>Erfolgreich entriegelt!</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>Erfolgreich verriegelt!</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>Leitung besetzt</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Erfolgreich!</translation>
    </message>
</context>
<context>
    <name>VolumeSetForm</name>
    <message>
        <source>Volume settings</source>
        <translation>Lautstärke-Einstellungen</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>Gegensprech-Lautstärke</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Klingeltonlautstärke</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>Netzwerk ändern</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>Unterstützt WLAN mit 2,4 und 5 GHz</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>Netzwerknamen eingeben</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>Netzwerkpasswort eingeben</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>Der Netzwerkname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>Das Passwort muss mindestens 8 Zeichen haben!</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>Der Netzwerkname ist zu lang!</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>Das Passwort ist zu lang!</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Wird eingestellt …</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Einstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Erfolgreich eingestellt!</translation>
    </message>
</context>
</TS>
