<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Gio.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sab.</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>Chiamata in arrivo. Rispondere?</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Rispondi</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>Connesso, recupero dell&apos;IP...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>Connessione non riuscita, la password potrebbe essere errata</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1 h</numerusform>
            <numerusform>%1 h</numerusform>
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
        <translation>Cancella</translation>
    </message>
    <message>
        <source>CapLock</source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
</context>
<context>
    <name>CommMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Impostazione in corso, attendere</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Impostato correttamente!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Impostazione non riuscita!</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>Timeout dell&apos;impostazione!</translation>
    </message>
</context>
<context>
    <name>DateSetBox</name>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Giorno</translation>
    </message>
</context>
<context>
    <name>DeviceInfoForm</name>
    <message>
        <source>Device Information</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modello dispositivo</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Aggiornamento di sistema</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Nessuna rete, controllare la connessione</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nuova versione trovata</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>Aggiornare?</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>Tempo per l&apos;aggiornamento scaduto!</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Tempo per la verifica degli aggiornamenti scaduto!</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Verifica della versione, attendere</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Aggiornamento in corso, attendere</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>Verifica degli aggiornamenti non riuscita!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>La versione attuale è la più recente, nessun aggiornamento necessario!</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>Aggiornamento riuscito!</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>Dispositivi</translation>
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
        <translation>Modalità silenziosa</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Long press shutdown countdown</source>
        <translation>Tenere premuto per spegnere</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>Registro aperture</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>Centro messaggi</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>Qualcuno ha suonato il campanello</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>Movimento rilevato</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>Qualcuno ha lasciato un messaggio</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>Qualcuno ha guardato la telecamera</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>Una giornata tranquilla, nessun evento</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>Tutti i tipi</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiamata</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitoraggio</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>Durata monitoraggio</translation>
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
        <translation>Impostazioni rilevamento movimento</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>MultiplePreviewButton</name>
    <message>
        <source>MULTIPLE</source>
        <translation>MULTI</translation>
    </message>
</context>
<context>
    <name>NvrSetMenu</name>
    <message>
        <source>Push notification</source>
        <translation>Notifiche push</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>Impostazioni notifiche</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>Impostazioni rilevamento movimento</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>Durata monitoraggio</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>Impostazioni volume</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>Impostazioni toni</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>Gestione alimentazione</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>Riavviare questo dispositivo?</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Dopo la rimozione questo dispositivo non potrà più essere usato</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>Riavvio in corso, attendere</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>Riavvio in corso!</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>Tempo di riavvio scaduto!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Eliminazione del dispositivo, attendere</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Dispositivo eliminato</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Eliminazione del dispositivo non riuscita</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Tempo per l&apos;eliminazione del dispositivo scaduto!</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>Tutti i video del giorno selezionato verranno eliminati e non potranno essere recuperati</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>Eliminazione delle registrazioni, attendere</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>Tempo di eliminazione scaduto!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Non riuscito!</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>Eliminazione non riuscita!</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>Registrazioni eliminate!</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>Collegare l&apos;alimentazione</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>Gestione alimentazione</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>Batteria residua</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>Soglia di allarme batteria scarica</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Spia luminosa</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>Modalità penetrazione muri</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>Alimentazione di rete</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>Impostazioni notifiche</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>Notifica di movimento</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>Notifica di chiamata</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>Contattaci se hai bisogno di aiuto o hai suggerimenti</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>Contatta l&apos;assistenza clienti per i video tutorial</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>Impostazioni dispositivi</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>L&apos;elenco dei dispositivi è pieno, eliminarne uno!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Dopo la rimozione questo dispositivo non potrà più essere usato</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>Associazione del dispositivo, attendere</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>Associazione riuscita</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>Associazione non riuscita</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>Tempo per l&apos;associazione scaduto!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Eliminazione del dispositivo, attendere</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Dispositivo eliminato</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Eliminazione del dispositivo non riuscita</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Tempo per l&apos;eliminazione del dispositivo scaduto!</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>Info dispositivo</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>Versione interfaccia</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Aggiornamento di sistema</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>Tocca altre %1 volte per altre impostazioni.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Verifica della versione, attendere</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Tempo di verifica scaduto!</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Nessuna rete, controllare la connessione</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>Aggiornare?</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nuova versione trovata</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>Versione già aggiornata, nessun aggiornamento necessario!</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Aggiornamento in corso, attendere</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>Download completato, riavvio in corso…</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>Download non riuscito!</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>Riavviare?</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>Spegnere?</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Riavvio in corso</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>Ripristino delle impostazioni di fabbrica, attendere</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>Ripristino non riuscito!</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>Spegnimento non riuscito!</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Retroilluminazione</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>Salvaschermo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>never</source>
        <translation>Mai</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>Impostazioni lingua</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>Scansiona il codice QR</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>App Tuya - &quot;Scansiona&quot; in alto a destra nella schermata principale</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>App Tessary - Aggiungi nuovo dispositivo</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>Durata chiamata</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>Tono di movimento</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>Tono di chiamata</translation>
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
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>Suonerie</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>Scheda SD</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contatti</translation>
    </message>
</context>
<context>
    <name>SwTFCard</name>
    <message>
        <source>TFCardSettings</source>
        <translation>Scheda SD</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>Formattare la scheda SD? Tutti i file verranno cancellati.</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>Formattazione della scheda SD, attendere</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>Timeout della formattazione della scheda SD</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>Ora automatica</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>Ora legale</translation>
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
        <translation>Volume conversazione</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>Impostato correttamente!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Impostazione non riuscita!</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Nome rete</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>Dimentica rete</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>Cambia rete</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>Aggiungi rete</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>Non toccare così spesso!</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>Il dispositivo non si collegherà più automaticamente a questa rete</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>TimeSetBox</name>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
</context>
<context>
    <name>ToneSetForm</name>
    <message>
        <source>Tone settings</source>
        <translation>Impostazioni toni</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>Tono rilevamento movimento</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>Tono di chiamata</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>Rilevamento movimento silenzioso</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>Registro aperture</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>Nessun altro dato</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>Sul posto</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Chiuso</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>Errore di verifica del file di aggiornamento, premere OK per ripristinare.</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>L&apos;aggiornamento può essere ripetuto dopo il riavvio.</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>Aggiornamento in corso, non scollegare l&apos;alimentazione...</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>Aggiornamento non riuscito durante la scrittura, i file di aggiornamento sono conservati. Riavviare il dispositivo per riprovare.</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>Aggiornamento non riuscito, non è stato modificato nulla. L&apos;aggiornamento può essere ripetuto dopo il riavvio.</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>Aggiornamento completato, ma non è stato possibile riavviare il dispositivo. Riavviare il dispositivo.</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>Volume unità interna</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>Volume unità esterna</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
</context>
<context>
    <name>VideoDeviceWidget</name>
    <message>
        <source>message</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>Recupero del flusso video...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>Nessuna registrazione per questo giorno</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>Riproduzione video terminata</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>Nessun dispositivo, aggiungi un dispositivo</translation>
    </message>
</context>
<context>
    <name>VideoTopBar</name>
    <message>
        <source>%1 CH</source>
        <translation>%1 can.</translation>
    </message>
</context>
<context>
    <name>VideoViewForm</name>
    <message>
        <source>Set successfully!</source>
        <translation>Impostato correttamente!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Impostazione non riuscita!</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>La batteria del dispositivo è scarica, ricaricala in tempo.</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiamata</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Chiamata in corso...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>Chiamata terminata</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>Tieni premuto per parlare</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>Stai parlando...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>Fine della conversazione</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>Sei sicuro di voler sbloccare?</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>Sblocco non riuscito!</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>Blocco non riuscito!</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>Sbloccato correttamente!</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>Bloccato correttamente!</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>Linea occupata</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Non riuscito!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Riuscito!</translation>
    </message>
</context>
<context>
    <name>VolumeSetForm</name>
    <message>
        <source>Volume settings</source>
        <translation>Impostazioni volume</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>Volume citofono</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Volume suoneria</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>Cambia rete</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>Supporta Wi-Fi a 2,4 GHz e 5 GHz</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Nome rete</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>Inserire il nome della rete</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>Il nome della rete non può essere vuoto!</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>La password deve avere almeno 8 caratteri!</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>Il nome della rete è troppo lungo!</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>La password è troppo lunga!</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Impostazione in corso…</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Impostazione non riuscita!</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Impostazione riuscita!</translation>
    </message>
</context>
</TS>
