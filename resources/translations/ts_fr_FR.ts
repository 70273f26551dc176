<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>Dim.</translation>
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
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sam.</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>Appel entrant. Répondre ?</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Répondre</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>Connecté, obtention de l&apos;adresse IP...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>Échec de la connexion, le mot de passe est peut-être incorrect</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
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
        <translation>Effacer</translation>
    </message>
    <message>
        <source>CapLock</source>
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>CommMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Réglage en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Réglage effectué !</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Échec du réglage !</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>Délai de réglage dépassé !</translation>
    </message>
</context>
<context>
    <name>DateSetBox</name>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>DeviceInfoForm</name>
    <message>
        <source>Device Information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Mise à jour du système</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Pas de réseau, vérifiez la connexion</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>Mettre à jour ?</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>Délai de mise à jour dépassé !</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Délai de vérification des mises à jour dépassé !</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Vérification de la version, veuillez patienter</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Mise à jour, veuillez patienter</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>Échec de la vérification des mises à jour !</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>La version actuelle est la plus récente, aucune mise à jour nécessaire !</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>Mise à jour réussie !</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Échec de la mise à jour !</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>Appareils</translation>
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
        <translation>Mode silencieux</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Long press shutdown countdown</source>
        <translation>Maintenez pour éteindre</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>Historique des ouvertures</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>Centre de messages</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>Quelqu&apos;un a sonné</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>Mouvement détecté</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>Quelqu&apos;un a laissé un message</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>Quelqu&apos;un a regardé la caméra</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>Journée calme, aucun événement</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Surveillance</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>Durée de surveillance</translation>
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
        <translation>Réglages de détection de mouvement</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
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
        <translation>Notifications push</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>Réglages des notifications</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>Réglages de détection de mouvement</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>Durée de surveillance</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>Réglages du volume</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>Réglages des sons</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>Gestion de l&apos;alimentation</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>Redémarrer cet appareil ?</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Une fois supprimé, cet appareil ne pourra plus être utilisé</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>Redémarrage, veuillez patienter</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>Redémarrage !</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage !</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>Délai de redémarrage dépassé !</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Suppression de l&apos;appareil, veuillez patienter</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Appareil supprimé</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Échec de la suppression de l&apos;appareil</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Délai de suppression de l&apos;appareil dépassé !</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>Toutes les vidéos du jour choisi seront supprimées et ne pourront pas être récupérées</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>Suppression des enregistrements, veuillez patienter</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>Délai de suppression dépassé !</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Réussi !</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Échec !</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>Échec de la suppression !</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>Enregistrements supprimés !</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>Veuillez brancher l&apos;alimentation</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>Gestion de l&apos;alimentation</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>Batterie restante</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>Seuil d’alerte de batterie faible</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Voyant</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>Mode de pénétration des murs</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>Sur secteur</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>Réglages des notifications</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>Notification de mouvement</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>Notification d&apos;appel</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>Écouter</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>Contactez-nous si vous avez besoin d’aide ou d’une suggestion</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>Contactez le service client pour les tutoriels vidéo</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>Réglages des appareils</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>La liste des appareils est pleine, supprimez-en un !</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Une fois supprimé, cet appareil ne pourra plus être utilisé</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>Appairage de l&apos;appareil, veuillez patienter</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>Appairage réussi</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>Échec de l&apos;appairage</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>Délai d&apos;appairage dépassé !</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Suppression de l&apos;appareil, veuillez patienter</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Appareil supprimé</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Échec de la suppression de l&apos;appareil</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Délai de suppression de l&apos;appareil dépassé !</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>Version de l&apos;interface</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Mise à jour du système</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>Réinitialisation d&apos;usine</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>Touchez encore %1 fois pour afficher plus de réglages.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Vérification de la version, veuillez patienter</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Délai de vérification dépassé !</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Pas de réseau, vérifiez la connexion</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>Mettre à jour ?</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Échec de la mise à jour !</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>Version la plus récente, aucune mise à jour nécessaire !</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Mise à jour en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>Téléchargement réussi, redémarrage…</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>Échec du téléchargement !</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>Redémarrer ?</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>Éteindre ?</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>Rétablir les réglages d&apos;usine ?</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage !</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>Rétablissement des réglages d&apos;usine, veuillez patienter</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>Échec de la réinitialisation !</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>Échec de l&apos;extinction !</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Rétroéclairage</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>Économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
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
        <translation>Jamais</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>Paramètres de langue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>Scanner le code QR</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>App Tuya - « Scanner » en haut à droite de l&apos;écran principal</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>App Tessary - Ajouter un appareil</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>Durée d&apos;appel</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>Tonalité de mouvement</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>Tonalité d&apos;appel</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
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
        <translation>Appareils</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>Sonneries</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>Informations</translation>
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
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>Formater la carte SD ? Tous ses fichiers seront effacés.</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>Formatage de la carte SD, veuillez patienter</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>Délai de formatage de la carte SD dépassé</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>Heure automatique</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>Heure d&apos;été</translation>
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
        <translation>Volume de conversation</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>Réglage effectué !</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Échec du réglage !</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>Réglages Wi-Fi</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Nom du réseau</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>Oublier le réseau</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>Changer de réseau</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>Ajouter un réseau</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>Veuillez ne pas appuyer trop souvent !</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>L&apos;appareil ne se connectera plus automatiquement à ce réseau</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>TimeSetBox</name>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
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
        <translation>Réglages des tonalités</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>Tonalité de détection de mouvement</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>Tonalité d&apos;appel</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>Détection de mouvement en silence</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>Historique des ouvertures</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>Aucune autre donnée</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>Sur place</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>Erreur de vérification du fichier de mise à jour, appuyez sur OK pour restaurer.</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>La mise à jour pourra être relancée après le redémarrage.</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>Mise à jour en cours, ne coupez pas l&apos;alimentation...</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>Échec de la mise à jour pendant l&apos;écriture, les fichiers de mise à jour sont conservés. Redémarrez l&apos;appareil pour réessayer.</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>Échec de la mise à jour, rien n&apos;a été modifié. La mise à jour pourra être relancée après le redémarrage.</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>Mise à jour terminée, mais l&apos;appareil n&apos;a pas pu redémarrer. Redémarrez l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>Volume du moniteur</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>Volume de la platine de rue</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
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
        <translation>Lecture</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>Récupération du flux vidéo...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>Aucun enregistrement ce jour-là</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>Fin de la lecture vidéo</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>Aucun appareil, veuillez ajouter un appareil</translation>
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
        <translation>Réglage effectué !</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Échec du réglage !</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>La batterie de l&apos;appareil est faible, veuillez la recharger à temps.</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Appel en cours...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>Appel terminé</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>Maintenez appuyé pour parler</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>Vous parlez...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>Fin de la parole</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>Voulez-vous vraiment déverrouiller ?</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>Échec du déverrouillage !</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>Échec du verrouillage !</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>Déverrouillage réussi !</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>Verrouillage réussi !</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>Ligne occupée</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Échec !</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Réussi !</translation>
    </message>
</context>
<context>
    <name>VolumeSetForm</name>
    <message>
        <source>Volume settings</source>
        <translation>Réglages du volume</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>Volume de l&apos;interphone</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Volume de la sonnerie</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>Changer de réseau</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>Compatible Wi-Fi 2,4 GHz et 5 GHz</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Nom du réseau</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>Saisissez le nom du réseau</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>Le nom du réseau ne peut pas être vide !</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères !</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>Le nom du réseau est trop long !</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>Le mot de passe est trop long !</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Réglage en cours…</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Échec du réglage !</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Réglage enregistré !</translation>
    </message>
</context>
</TS>
