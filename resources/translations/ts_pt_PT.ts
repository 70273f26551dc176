<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Ter.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Qua.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Qui.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Sex.</translation>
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
        <translation>Chamada recebida. Atender?</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Atender</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>A ligar...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>Ligado, a obter o IP...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>Falha na ligação, a palavra-passe pode estar incorreta</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sem som</translation>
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
        <translation>Apagar</translation>
    </message>
    <message>
        <source>CapLock</source>
        <translation>Bloq. Maiús.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiús.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Cancelar</translation>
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
        <translation>A configurar, aguarde</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Configurado com sucesso!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Falha na configuração!</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>Tempo de configuração esgotado!</translation>
    </message>
</context>
<context>
    <name>DateSetBox</name>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Dia</translation>
    </message>
</context>
<context>
    <name>DeviceInfoForm</name>
    <message>
        <source>Device Information</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modelo do dispositivo</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Atualização do sistema</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nova versão</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Sem rede, verifique a ligação</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nova versão encontrada</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>Atualizar?</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>Tempo de atualização esgotado!</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Tempo de verificação de atualizações esgotado!</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>A verificar a versão, aguarde</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>A atualizar, aguarde</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>Falha ao verificar atualizações!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>A versão atual é a mais recente, não é preciso atualizar!</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>Atualização concluída!</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Falha na atualização!</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Mute switch</source>
        <translation>Modo silencioso</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Mantenha premido para desligar</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>Registo de aberturas</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>Centro de mensagens</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>Alguém tocou à campainha</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>Movimento detetado</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>Alguém deixou uma mensagem</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>Alguém viu a câmara</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>Um dia calmo, sem eventos</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chamada</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitorização</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>Duração da monitorização</translation>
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
        <translation>Definições de deteção de movimento</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Média</translation>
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
        <translation>MÚLTIPLO</translation>
    </message>
</context>
<context>
    <name>NvrSetMenu</name>
    <message>
        <source>Push notification</source>
        <translation>Notificações push</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>Definições de notificações</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>Definições de deteção de movimento</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>Tempo de monitorização</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>Definições de volume</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>Definições de sons</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>Gestão de energia</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informações do dispositivo</translation>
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
        <translation>Reiniciar este dispositivo?</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Depois de removido, este dispositivo deixa de poder ser usado</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>A reiniciar, aguarde</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>A reiniciar!</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Falha ao reiniciar!</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>Tempo de reinício esgotado!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>A eliminar o dispositivo, aguarde</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Dispositivo eliminado</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Falha ao eliminar o dispositivo</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Tempo para eliminar o dispositivo esgotado!</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>Todos os vídeos do dia selecionado serão eliminados e não poderão ser recuperados</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>A eliminar gravações, aguarde</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>Tempo de eliminação esgotado!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Falhou!</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>Falha ao eliminar!</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>Gravações eliminadas!</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>Ligue a alimentação</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>Gestão de energia</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>Bateria restante</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>Limite de alerta de bateria fraca</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Luz indicadora</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>Modo de penetração de paredes</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>Alimentado por bateria</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>Alimentado pela rede</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>Definições de notificações</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>Notificação de movimento</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>Notificação de chamada</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>Contacte-nos</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>Contacte-nos se precisar de ajuda ou tiver sugestões</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>Contacte o apoio ao cliente para tutoriais em vídeo</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>Definições de dispositivos</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Adicionar dispositivo</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>A lista de dispositivos está cheia, elimine um dispositivo!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>Depois de removido, este dispositivo deixa de poder ser usado</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>A emparelhar o dispositivo, aguarde</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>Emparelhado com sucesso</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>Falha ao emparelhar</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>Tempo de emparelhamento esgotado!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>A eliminar o dispositivo, aguarde</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Dispositivo eliminado</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Falha ao eliminar o dispositivo</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Tempo para eliminar o dispositivo esgotado!</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>Info do dispositivo</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>Tempo de funcionamento</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>Versão da interface</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Atualização do sistema</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>Repor definições de fábrica</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nova versão</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>Toque mais %1 vezes para mostrar mais definições.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>A verificar a versão, aguarde</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Tempo de verificação esgotado!</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Sem rede, verifique a ligação</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>Atualizar?</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Nova versão encontrada</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Falha na atualização!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>Já tem a versão mais recente!</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>A atualizar, aguarde</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>Transferência concluída, a reiniciar…</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>Falha na transferência!</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>Reiniciar?</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>Desligar?</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>Aviso!</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>Repor as definições de fábrica?</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>A reiniciar</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Falha ao reiniciar!</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>A repor as definições de fábrica, aguarde</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>Falha ao repor as definições!</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>Falha ao desligar!</translation>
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
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Retroiluminação</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>Proteção de ecrã</translation>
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
        <translation>Definições de idioma</translation>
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
        <translation>Ler código QR</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>App Tuya - &quot;Ler&quot; no canto superior direito do ecrã principal</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>App Tessary - Adicionar novo dispositivo</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>Duração da chamada</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>Toque de movimento</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>Toque de chamada</translation>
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
        <translation>Volume</translation>
    </message>
    <message>
        <source>DeviceSettings</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>Toques</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>Ecrã</translation>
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
        <translation>Cartão SD</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>Informações</translation>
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
        <translation>Cartão SD</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidade</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>Formatar o cartão SD? Todos os ficheiros serão apagados.</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>A formatar o cartão SD, aguarde</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>Tempo esgotado ao formatar o cartão SD</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>Hora automática</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>Horário de verão</translation>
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
        <translation>Volume de conversação</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>Configurado com sucesso!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Falha na configuração!</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>Definições de Wi-Fi</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Nome da rede</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>Esquecer rede</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>Mudar de rede</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>Adicionar rede</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>Não toque com tanta frequência!</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>O dispositivo deixará de se ligar automaticamente a esta rede</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>Definições</translation>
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
        <translation>Definições de tons</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>Tom de deteção de movimento</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>Tom de chamada</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>Silenciar deteção de movimento</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>Registo de aberturas</translation>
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
        <translation>Sem mais dados</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>No local</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fechado</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>Erro na verificação do ficheiro de atualização, toque em OK para restaurar.</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>A atualização pode ser repetida após o reinício.</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>Atualização em curso, não desligue a alimentação...</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>A atualização falhou durante a escrita; os ficheiros de atualização foram mantidos. Reinicie o dispositivo para tentar novamente.</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>A atualização falhou, nada foi alterado. A atualização pode ser repetida após o reinício.</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>Atualização concluída, mas não foi possível reiniciar o dispositivo. Reinicie o dispositivo.</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>Volume da unidade interior</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>Volume da unidade exterior</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
</context>
<context>
    <name>VideoDeviceWidget</name>
    <message>
        <source>message</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Definições</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>A obter o fluxo de vídeo...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>Sem gravações neste dia</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>Reprodução de vídeo terminada</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>Nenhum dispositivo, adicione um dispositivo</translation>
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
        <translation>Configurado com sucesso!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Falha na configuração!</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>A bateria do dispositivo está fraca, carregue-a a tempo.</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitorização</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chamada</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Em chamada...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>Chamada terminada</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>Mantenha premido para falar</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>A falar...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>Fim da fala</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>Tem a certeza de que pretende desbloquear?</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>Falha ao desbloquear!</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>Falha ao bloquear!</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>Desbloqueado com sucesso!</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>Bloqueado com sucesso!</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>Linha ocupada</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Falhou!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Com sucesso!</translation>
    </message>
</context>
<context>
    <name>VolumeSetForm</name>
    <message>
        <source>Volume settings</source>
        <translation>Definições de volume</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>Volume do intercomunicador</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Volume do toque</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>Mudar de rede</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>Suporta Wi-Fi de 2,4 GHz e 5 GHz</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Nome da rede</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>Introduza o nome da rede</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>O nome da rede não pode estar vazio!</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>A palavra-passe deve ter pelo menos 8 caracteres!</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>O nome da rede é demasiado longo!</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>A palavra-passe é demasiado longa!</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>A definir…</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Falha ao definir!</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Definido com sucesso!</translation>
    </message>
</context>
</TS>
