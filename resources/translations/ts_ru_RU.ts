<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Сб</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>Входящий вызов. Ответить?</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Ответить</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>Подключено, получение IP...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>Ошибка подключения, возможно, неверный пароль</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1 ч</numerusform>
            <numerusform>%1 ч</numerusform>
            <numerusform>%1 ч</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1 мин</numerusform>
            <numerusform>%1 мин</numerusform>
            <numerusform>%1 мин</numerusform>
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
        <translation>Стереть</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>CommMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CommRequestPage</name>
    <message>
        <source>Setting,please wait</source>
        <translation>Настройка, подождите</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Настройка выполнена!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Ошибка настройки!</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>Время ожидания истекло!</translation>
    </message>
</context>
<context>
    <name>DateSetBox</name>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>day</source>
        <translation>День</translation>
    </message>
</context>
<context>
    <name>DeviceInfoForm</name>
    <message>
        <source>Device Information</source>
        <translation>Информация об устройстве</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Модель устройства</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Обновление системы</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Новая версия</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Нет сети, проверьте подключение</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Найдена новая версия</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>Обновить?</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>Время обновления истекло!</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Время проверки обновлений истекло!</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Проверка версии, подождите</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Обновление, подождите</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>Не удалось проверить обновления!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>Установлена последняя версия, обновление не требуется!</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>Обновление выполнено!</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Не удалось обновить!</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>Устройства</translation>
    </message>
</context>
<context>
    <name>ErrDialog</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Mute switch</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Long press shutdown countdown</source>
        <translation>Удерживайте для выключения</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>Журнал открываний</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>Центр сообщений</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>Кто-то позвонил в дверь</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>Обнаружено движение</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>Оставлено сообщение</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>Низкий заряд батареи</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>Кто-то вёл наблюдение</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>Спокойный день, событий нет</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>Все типы</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Наблюдение</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>Время наблюдения</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
</context>
<context>
    <name>MotionSetForm</name>
    <message>
        <source>Motion detection settings</source>
        <translation>Настройки обнаружения движения</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
</context>
<context>
    <name>MultiplePreviewButton</name>
    <message>
        <source>MULTIPLE</source>
        <translation>ВСЕ</translation>
    </message>
</context>
<context>
    <name>NvrSetMenu</name>
    <message>
        <source>Push notification</source>
        <translation>Push-уведомления</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>Настройки уведомлений</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>Настройки обнаружения движения</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>Время наблюдения</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>Настройки громкости</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>Настройки звуков</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>Управление питанием</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Информация об устройстве</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>Перезагрузить это устройство?</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>После удаления устройство нельзя будет использовать</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>Перезагрузка, подождите</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>Перезагрузка!</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Не удалось перезагрузить!</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>Время перезагрузки истекло!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Удаление устройства, подождите</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Устройство удалено</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Не удалось удалить устройство</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Время удаления устройства истекло!</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>Все видео за выбранный день будут удалены без возможности восстановления</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>Удаление записей, подождите</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>Время удаления истекло!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>Не удалось удалить!</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>Записи удалены!</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>Подключите питание</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>Управление питанием</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>Заряд батареи</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>Порог низкого заряда</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>Светодиод</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>Режим усиленного сигнала</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>От батареи</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>От сети</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>Настройки уведомлений</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>Уведомление о движении</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>Уведомление о вызове</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>Если вам нужна помощь или у вас есть предложения, свяжитесь с нами</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>Видеоинструкции можно получить в службе поддержки</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>Настройки устройств</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>Список устройств заполнен, удалите одно из устройств!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>После удаления устройство нельзя будет использовать</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>Сопряжение устройства, подождите</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>Сопряжение выполнено</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>Не удалось выполнить сопряжение</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>Время сопряжения истекло!</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>Удаление устройства, подождите</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>Устройство удалено</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>Не удалось удалить устройство</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>Время удаления устройства истекло!</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>Об устройстве</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>Версия интерфейса</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>Обновление системы</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>Сброс к заводским настройкам</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Новая версия</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>Нажмите ещё %1 раз, чтобы открыть другие настройки.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>Проверка версии, подождите</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>Время проверки обновления истекло!</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>Нет сети, проверьте подключение</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>Обновить?</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>Найдена новая версия</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>Установлена последняя версия, обновление не требуется!</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>Обновление, подождите</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>Загрузка завершена, перезапуск…</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>Перезагрузить?</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>Выключить?</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>Сбросить к заводским настройкам?</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Ошибка перезагрузки!</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>Сброс настроек, подождите</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>Ошибка сброса настроек!</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>Ошибка выключения!</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>минута</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>never</source>
        <translation>Никогда</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>Настройки языка</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>Сканируйте QR-код</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>Приложение Tuya - «Сканировать» в правом верхнем углу главного экрана</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>Приложение Tessary - Добавить устройство</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>Мелодия звонка</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>Время вызова</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>Сигнал движения</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>Сигнал вызова</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>сек.</translation>
    </message>
</context>
<context>
    <name>SwSysSettings</name>
    <message>
        <source>VolumeSettings</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>DeviceSettings</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>Мелодии</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>SD-карта</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>Об устройстве</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Контакты</translation>
    </message>
</context>
<context>
    <name>SwTFCard</name>
    <message>
        <source>TFCardSettings</source>
        <translation>SD-карта</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Ёмкость</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматировать</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>Отформатировать SD-карту? Все файлы на ней будут удалены.</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>Форматирование SD-карты, подождите</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>Время форматирования SD-карты истекло</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>Автоматическое время</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>Летнее время</translation>
    </message>
</context>
<context>
    <name>SwVolume</name>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>TalkVolume</source>
        <translation>Громкость разговора</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>Настройка выполнена!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Ошибка настройки!</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Имя сети</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>Забыть сеть</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>Сменить сеть</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>Добавить сеть</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>Не нажимайте так часто!</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>Устройство больше не будет подключаться к этой сети автоматически</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>TimeSetBox</name>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Секунда</translation>
    </message>
</context>
<context>
    <name>ToneSetForm</name>
    <message>
        <source>Tone settings</source>
        <translation>Настройки сигналов</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>Сигнал при обнаружении движения</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>Сигнал вызова</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>Без звука при обнаружении движения</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>Журнал открываний</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>Больше записей нет</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>На месте</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Закрыто</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>Ошибка проверки файла обновления, нажмите ОК для восстановления.</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>Обновление можно повторить после перезапуска.</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>Идёт обновление, не отключайте питание...</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>Сбой обновления при записи, файлы обновления сохранены. Перезапустите устройство, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>Сбой обновления, ничего не изменено. Обновление можно повторить после перезапуска.</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>Обновление выполнено, но устройство не удалось перезапустить. Перезапустите устройство.</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>Громкость монитора</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>Громкость вызывной панели</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
</context>
<context>
    <name>VideoDeviceWidget</name>
    <message>
        <source>message</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>Получение видеопотока...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>За этот день нет записей</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>Воспроизведение завершено</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>Нет устройств, добавьте устройство</translation>
    </message>
</context>
<context>
    <name>VideoTopBar</name>
    <message>
        <source>%1 CH</source>
        <translation>%1 кан.</translation>
    </message>
</context>
<context>
    <name>VideoViewForm</name>
    <message>
        <source>Set successfully!</source>
        <translation>Настройка выполнена!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Ошибка настройки!</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>Низкий заряд батареи устройства, зарядите его вовремя.</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Разговор...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>Разговор завершён</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>Удерживайте, чтобы говорить</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>Говорите...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>Разговор окончен</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>Вы действительно хотите открыть замок?</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>Не удалось открыть замок!</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>Не удалось закрыть замок!</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>Замок открыт!</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>Замок закрыт!</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>Линия занята</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Успешно!</translation>
    </message>
</context>
<context>
    <name>VolumeSetForm</name>
    <message>
        <source>Volume settings</source>
        <translation>Настройки громкости</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>Громкость связи</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>Громкость звонка</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>Сменить сеть</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>Поддерживается Wi-Fi 2,4 и 5 ГГц</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>Имя сети</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>Введите имя сети</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>Введите пароль сети</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>Имя сети не может быть пустым!</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>Пароль должен содержать не менее 8 символов!</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>Имя сети слишком длинное!</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>Пароль слишком длинный!</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Настройка…</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Ошибка настройки!</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Настройка выполнена!</translation>
    </message>
</context>
</TS>
