<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_BE" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>Zo.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Ma.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Wo.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Vr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Za.</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>Inkomende oproep. Beantwoorden?</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Opnemen</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>Verbroken</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>Verbonden, IP-adres ophalen...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>Verbinding mislukt, het wachtwoord is mogelijk onjuist</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stil</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1 u</numerusform>
            <numerusform>%1 u</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1 min</numerusform>
            <numerusform>%1 min</numerusform>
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
        <translation>Wissen</translation>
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
        <translation>Sluiten</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Bezig met instellen, even geduld</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Instellen gelukt!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Instellen mislukt!</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>Time-out bij instellen!</translation>
    </message>
</context>
<context>
    <name>DateSetBox</name>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Dag</translation>
    </message>
</context>
<context>
    <name>DeviceInfoForm</name>
    <message>
        <source>Device Information</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Apparaatmodel</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Systeemupdate</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Geen netwerk, controleer de verbinding</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nieuwe versie gevonden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>Bijwerken?</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>Time-out bij bijwerken!</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Time-out bij zoeken naar updates!</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Versie wordt gecontroleerd, even geduld</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Bezig met bijwerken, even geduld</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>Zoeken naar updates mislukt!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>De huidige versie is de nieuwste, bijwerken is niet nodig!</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>Bijwerken gelukt!</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Bijwerken mislukt!</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>Toestellen</translation>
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
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Long press shutdown countdown</source>
        <translation>Ingedrukt houden om uit te schakelen</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>Ontgrendelingen</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>Berichtencentrum</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>Er werd aangebeld</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>Beweging gedetecteerd</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>Er is een bericht ingesproken</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>Batterij bijna leeg</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>Iemand heeft meegekeken</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>Een rustige dag, geen meldingen</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>Alle soorten</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Oproep</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Meekijken</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>Bewakingsduur</translation>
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
        <translation>Instellingen bewegingsdetectie</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>MultiplePreviewButton</name>
    <message>
        <source>MULTIPLE</source>
        <translation>ALLES</translation>
    </message>
</context>
<context>
    <name>NvrSetMenu</name>
    <message>
        <source>Push notification</source>
        <translation>Pushmeldingen</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>Meldingsinstellingen</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>Monitortijd</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>Volume-instellingen</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>Toon-instellingen</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>Energiebeheer</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>Dit apparaat herstarten?</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Na verwijderen kan dit apparaat niet meer worden gebruikt</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>Herstarten, even geduld</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>Wordt herstart!</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>Time-out bij herstarten!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Apparaat wordt verwijderd, even geduld</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Apparaat verwijderd</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Verwijderen van apparaat mislukt</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Time-out bij verwijderen van apparaat!</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>Alle video&apos;s van de gekozen dag worden verwijderd en kunnen daarna niet worden hersteld</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>Opnamen worden verwijderd, even geduld</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>Verwijderen duurde te lang!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Gelukt!</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Mislukt!</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>Verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>Opnamen verwijderd!</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>Sluit de voeding aan</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>Energiebeheer</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>Resterende batterij</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>Drempel voor bijna lege batterij</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Lampje</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>Muurdoordringingsmodus</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>Op batterij</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>Op netstroom</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>Pushinstellingen</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>Melding bij beweging</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>Melding bij oproep</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>Afspelen</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>Bijwerken mislukt</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>Neem contact met ons op voor hulp of suggesties</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>Neem contact op met de klantenservice voor videohandleidingen</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>De apparatenlijst is vol, verwijder eerst een apparaat!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Na verwijderen kan dit apparaat niet meer worden gebruikt</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>Apparaat wordt gekoppeld, even geduld</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>Koppelen gelukt</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>Koppelen mislukt</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>Time-out bij koppelen!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Apparaat wordt verwijderd, even geduld</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Apparaat verwijderd</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Verwijderen van apparaat mislukt</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Time-out bij verwijderen van apparaat!</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>Bedrijfstijd</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>UI-versie</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Systeemupdate</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>Tik nog %1 keer voor meer instellingen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Versie wordt gecontroleerd, even geduld</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Controle op updates verlopen!</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Geen netwerk, controleer de verbinding</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>Nu bijwerken?</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nieuwe versie gevonden</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Update mislukt!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>Dit is de nieuwste versie, bijwerken is niet nodig!</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Bezig met bijwerken, even geduld</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>Download voltooid, opnieuw opstarten…</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>Download mislukt!</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>Nu herstarten?</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>Nu uitschakelen?</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>Waarschuwing!</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>Fabrieksinstellingen herstellen?</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Bezig met herstarten</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>Fabrieksinstellingen worden hersteld, even geduld</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>Herstellen mislukt!</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>Uitschakelen mislukt!</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Achtergrondverlichting</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>Schermbeveiliging</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuut</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>never</source>
        <translation>Nooit</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>Taalinstellingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>QR-code scannen</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>Tuya-app - &quot;Scannen&quot; rechtsboven in het hoofdscherm</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>Tessary-app - Nieuw apparaat toevoegen</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>Beltoon</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>Beltijd</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>Bewegingstoon</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>Oproeptoon</translation>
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
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>Beltonen</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>SD-kaart</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contact</translation>
    </message>
</context>
<context>
    <name>SwTFCard</name>
    <message>
        <source>TFCardSettings</source>
        <translation>SD-kaart</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capaciteit</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatteren</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>SD-kaart formatteren? Alle bestanden erop worden gewist.</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>SD-kaart wordt geformatteerd, even geduld</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>Time-out bij formatteren van SD-kaart</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>Automatische tijd</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>Zomertijd</translation>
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
        <translation>Gespreksvolume</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>Instellen gelukt!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Instellen mislukt!</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>Wifi-instellingen</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Netwerknaam</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>Netwerk vergeten</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>Netwerk wijzigen</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>Netwerk toevoegen</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>Niet zo vaak achter elkaar tikken!</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>Het apparaat maakt niet meer automatisch verbinding met dit netwerk</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>TimeSetBox</name>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
</context>
<context>
    <name>ToneSetForm</name>
    <message>
        <source>Tone settings</source>
        <translation>Toninstellingen</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>Toon bij bewegingsdetectie</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>Beltoon</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>Bewegingsdetectie dempen</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>Ontgrendelingen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>Geen verdere gegevens</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>Ter plaatse</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Geopend</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Gesloten</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>Fout bij de controle van het updatebestand, tik op OK om te herstellen.</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>De update kan na het herstarten opnieuw worden geprobeerd.</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>Bezig met bijwerken, koppel de stroom niet los ...</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>Update mislukt tijdens het schrijven, de updatebestanden blijven bewaard. Herstart het apparaat om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>Update mislukt, er is niets gewijzigd. De update kan na het herstarten opnieuw worden geprobeerd.</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>Update voltooid, maar het apparaat kon niet herstarten. Herstart het apparaat.</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>Volume binnenpost</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>Volume buitenpost</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
</context>
<context>
    <name>VideoDeviceWidget</name>
    <message>
        <source>message</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>Videostream wordt opgehaald...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>Geen opnamen voor deze dag</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>Videoweergave beëindigd</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>Geen toestel, voeg een toestel toe</translation>
    </message>
</context>
<context>
    <name>VideoTopBar</name>
    <message>
        <source>%1 CH</source>
        <translation>%1 kan.</translation>
    </message>
</context>
<context>
    <name>VideoViewForm</name>
    <message>
        <source>Set successfully!</source>
        <translation>Instellen gelukt!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Instellen mislukt!</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>De batterij van het toestel is bijna leeg, laad hem tijdig op.</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Oproep</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>In gesprek...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>Gesprek beëindigd</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>Ingedrukt houden om te spreken</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>U spreekt...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>Spreken beëindigd</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>Weet u zeker dat u wilt ontgrendelen?</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>Ontgrendelen mislukt!</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>Vergrendelen mislukt!</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>Ontgrendeld!</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>Vergrendeld!</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>Lijn bezet</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Mislukt!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Gelukt!</translation>
    </message>
</context>
<context>
    <name>VolumeSetForm</name>
    <message>
        <source>Volume settings</source>
        <translation>Volume-instellingen</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>Intercomvolume</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Beltoonvolume</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>Netwerk wijzigen</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>Ondersteunt wifi op 2,4 en 5 GHz</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Netwerknaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>Voer de netwerknaam in</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>Voer het wachtwoord in</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>De netwerknaam mag niet leeg zijn!</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>Het wachtwoord moet minstens 8 tekens hebben!</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>De netwerknaam is te lang!</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>Het wachtwoord is te lang!</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Bezig met instellen…</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Instellen mislukt!</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Ingesteld!</translation>
    </message>
</context>
</TS>
