<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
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
        <translation>Mié.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Jue.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Vie.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sáb.</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>Llamada entrante. ¿Contestar?</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Contestar</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>Conectado, obteniendo IP...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>Error de conexión, puede que la contraseña sea incorrecta</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>CapLock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>CommMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CommRequestPage</name>
    <message>
        <source>Setting,please wait</source>
        <translation>Configurando, espere</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>¡Configurado correctamente!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>¡Error de configuración!</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>¡Tiempo de espera agotado!</translation>
    </message>
</context>
<context>
    <name>DateSetBox</name>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Día</translation>
    </message>
</context>
<context>
    <name>DeviceInfoForm</name>
    <message>
        <source>Device Information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modelo del dispositivo</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Actualización del sistema</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Sin red, compruebe la conexión</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nueva versión encontrada</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>¿Actualizar?</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>¡Tiempo de actualización agotado!</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>¡Tiempo de comprobación de actualizaciones agotado!</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Comprobando la versión, espere</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Actualizando, espere</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>¡Error al comprobar actualizaciones!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>La versión actual es la más reciente, no hace falta actualizar.</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>¡Actualización correcta!</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>¡Error en la actualización!</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>Dispositivos</translation>
    </message>
</context>
<context>
    <name>ErrDialog</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Mute switch</source>
        <translation>Modo silencio</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Long press shutdown countdown</source>
        <translation>Mantenga pulsado para apagar</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>Registro de aperturas</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>Centro de mensajes</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>Alguien llamó al timbre</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>Movimiento detectado</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>Alguien dejó un mensaje</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>Alguien miró la cámara</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>Un día tranquilo, sin eventos</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitorización</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>Duración de la vigilancia</translation>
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
        <translation>Ajustes de detección de movimiento</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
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
        <translation>MÚLTIPLE</translation>
    </message>
</context>
<context>
    <name>NvrSetMenu</name>
    <message>
        <source>Push notification</source>
        <translation>Notificaciones push</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>Ajustes de notificaciones</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>Ajustes de detección de movimiento</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>Tiempo de monitorización</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>Ajustes de volumen</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>Ajustes de tonos</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>Gestión de energía</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>¿Reiniciar este dispositivo?</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Tras eliminarlo, este dispositivo ya no podrá usarse</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>Reiniciando, espere</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>¡Reiniciando!</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>¡Error al reiniciar!</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>¡Tiempo de reinicio agotado!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Eliminando el dispositivo, espere</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Dispositivo eliminado</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Error al eliminar el dispositivo</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>¡Tiempo para eliminar el dispositivo agotado!</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>Se eliminarán todos los vídeos del día seleccionado y no se podrán recuperar</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>Eliminando grabaciones, espere</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>¡Tiempo de eliminación agotado!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>¡Error al eliminar!</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>¡Grabaciones eliminadas!</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>Conecte la alimentación</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>Gestión de energía</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>Batería restante</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>Umbral de alerta de batería baja</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Luz indicadora</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>Modo de penetración de paredes</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>Con batería</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>Conectado a la red</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>Ajustes de notificaciones</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>Aviso de movimiento</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>Aviso de llamada</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>Contáctenos si necesita ayuda o tiene alguna sugerencia</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>Contacte con atención al cliente para obtener videotutoriales</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>Ajustes de dispositivos</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Añadir dispositivo</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>La lista de dispositivos está llena, elimine uno.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Tras eliminarlo, este dispositivo ya no podrá usarse</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>Emparejando el dispositivo, espere</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>Emparejado correctamente</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>Error al emparejar</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>¡Tiempo de emparejamiento agotado!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Eliminando el dispositivo, espere</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Dispositivo eliminado</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Error al eliminar el dispositivo</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>¡Tiempo para eliminar el dispositivo agotado!</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>Info. del equipo</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>Tiempo en marcha</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>Versión de la interfaz</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Actualización del sistema</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>Restablecer de fábrica</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>Pulse %1 veces más para ver más ajustes.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Comprobando la versión, espere</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>¡Tiempo de comprobación agotado!</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Sin red, compruebe la conexión</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>¿Actualizar?</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>¡Error de actualización!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>¡Ya tiene la última versión!</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Actualizando, espere</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>Descarga completada, reiniciando…</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>¡Error de descarga!</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>¿Reiniciar?</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>¿Apagar?</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>¿Restablecer los ajustes de fábrica?</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Reiniciando</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>¡Error al reiniciar!</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>Restableciendo ajustes de fábrica, espere</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>¡Error al restablecer!</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>¡Error al apagar!</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Retroiluminación</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>Salvapantallas</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>never</source>
        <translation>Nunca</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>Configuración de idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>Escanear código QR</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>App Tuya - &quot;Escanear&quot; en la esquina superior derecha de la pantalla principal</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>App Tessary - Añadir nuevo dispositivo</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>Duración de la llamada</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>Tono de movimiento</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>Tono de llamada entrante</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>seg.</translation>
    </message>
</context>
<context>
    <name>SwSysSettings</name>
    <message>
        <source>VolumeSettings</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>DeviceSettings</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>Tonos</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contacto</translation>
    </message>
</context>
<context>
    <name>SwTFCard</name>
    <message>
        <source>TFCardSettings</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>¿Formatear la tarjeta SD? Se borrarán todos sus archivos.</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>Formateando la tarjeta SD, espere</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>Tiempo agotado al formatear la tarjeta SD</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>Hora automática</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>Horario de verano</translation>
    </message>
</context>
<context>
    <name>SwVolume</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>TalkVolume</source>
        <translation>Volumen de conversación</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>¡Configurado correctamente!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>¡Error de configuración!</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>Ajustes de Wi-Fi</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Nombre de red</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>Olvidar red</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>Cambiar de red</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>Añadir red</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>¡No pulse tan seguido!</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>El equipo dejará de conectarse automáticamente a esta red</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>TimeSetBox</name>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
</context>
<context>
    <name>ToneSetForm</name>
    <message>
        <source>Tone settings</source>
        <translation>Ajustes de tonos</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>Tono de detección de movimiento</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>Silenciar detección de movimiento</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>Registro de aperturas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>No hay más datos</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>En el lugar</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>Error de verificación del archivo de actualización, pulse Aceptar para restaurar.</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>La actualización se puede reintentar tras reiniciar.</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>Actualización en curso, no desconecte la alimentación...</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>La actualización falló durante la escritura; los archivos de actualización se conservan. Reinicie el dispositivo para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>La actualización falló, no se cambió nada. La actualización se puede reintentar tras reiniciar.</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>Actualización completada, pero el dispositivo no se pudo reiniciar. Reinicie el dispositivo.</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>Volumen de la unidad interior</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>Volumen de la unidad exterior</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
</context>
<context>
    <name>VideoDeviceWidget</name>
    <message>
        <source>message</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>Obteniendo la señal de vídeo...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>No hay grabaciones de este día</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>Reproducción de vídeo finalizada</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>No hay dispositivos, añada un dispositivo</translation>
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
        <translation>¡Configurado correctamente!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>¡Error de configuración!</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>La batería del dispositivo está baja, cárguela a tiempo.</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Llamando...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>Llamada finalizada</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>Mantenga pulsado para hablar</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>Hablando...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>Fin de la conversación</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>¿Seguro que desea desbloquear?</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>¡Error al desbloquear!</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>¡Error al bloquear!</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>¡Desbloqueado correctamente!</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>¡Bloqueado correctamente!</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>Línea ocupada</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>VolumeSetForm</name>
    <message>
        <source>Volume settings</source>
        <translation>Ajustes de volumen</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>Volumen del intercomunicador</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Volumen del tono de llamada</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>Cambiar de red</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>Compatible con Wi-Fi de 2,4 GHz y 5 GHz</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Nombre de red</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>Introduzca el nombre de la red</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>¡El nombre de la red no puede estar vacío!</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>¡La contraseña debe tener al menos 8 caracteres!</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>¡El nombre de la red es demasiado largo!</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>¡La contraseña es demasiado larga!</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>¡Error al guardar el ajuste!</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>¡Ajuste guardado!</translation>
    </message>
</context>
</TS>
