<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>土</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>呼び出しがあります。応答しますか？</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>応答</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>接続しました。IPアドレスを取得中...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>接続しました</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>接続に失敗しました。パスワードが正しくない可能性があります</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>run time: hours, then minutes</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>CommKeyBoard</name>
    <message>
        <source>Backspace</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>CapLock</source>
        <translation>英大文字</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CommMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>設定中です。お待ちください</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>設定しました！</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>設定に失敗しました！</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>設定がタイムアウトしました！</translation>
    </message>
</context>
<context>
    <name>DateSetBox</name>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>day</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>DeviceInfoForm</name>
    <message>
        <source>Device Information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>デバイスモデル</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>システム更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>ネットワークがありません。接続を確認してください</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>更新しますか？</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>更新がタイムアウトしました！</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>更新の確認がタイムアウトしました！</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>バージョンを確認しています。お待ちください</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>更新しています。お待ちください</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>更新の確認に失敗しました！</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>最新バージョンです。更新の必要はありません！</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>更新しました！</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>更新に失敗しました！</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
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
        <translation>ミュート</translation>
    </message>
    <message>
        <source>device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Long press shutdown countdown</source>
        <translation>長押しでシャットダウンします</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>解錠記録</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>メッセージセンター</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>ドアベルが鳴りました</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>動きを検知しました</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>伝言が残されています</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>電池残量低下</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>モニターされました</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>静かな一日でした。お知らせはありません</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>すべての種類</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼び出し</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>動体検知</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>モニター時間設定</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
</context>
<context>
    <name>MotionSetForm</name>
    <message>
        <source>Motion detection settings</source>
        <translation>動体検知設定</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>MultiplePreviewButton</name>
    <message>
        <source>MULTIPLE</source>
        <translation>マルチ</translation>
    </message>
</context>
<context>
    <name>NvrSetMenu</name>
    <message>
        <source>Push notification</source>
        <translation>プッシュ通知</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>プッシュ設定</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>動体検知設定</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>モニター時間設定</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>音量設定</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>通知音設定</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>電源管理設定</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>このデバイスを再起動しますか？</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>削除するとこのデバイスは使用できなくなります</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>再起動中です。お待ちください</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>再起動しています！</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>再起動に失敗しました！</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>再起動がタイムアウトしました！</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>デバイスを削除しています。お待ちください</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>デバイスを削除しました</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>デバイスの削除に失敗しました</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>デバイスの削除がタイムアウトしました！</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>選択した日の録画はすべて削除され、削除後は元に戻せません</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>録画を削除しています。お待ちください</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>削除がタイムアウトしました！</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>設定しました！</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失敗しました！</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>削除に失敗しました！</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>削除しました！</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>電源を接続してください</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>電源管理設定</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>バッテリー残量</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>バッテリー低下警告のしきい値</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LEDランプ</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>壁貫通ワイヤレスモード</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>AC電源</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>プッシュ設定</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>動体検知の通知</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>呼び出しの通知</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>再生</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>ご不明な点やご提案がありましたら、お気軽にお問い合わせください</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>ビデオチュートリアルはカスタマーサービスまで</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>デバイスリストがいっぱいです。いずれかを削除してください！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>削除するとこのデバイスは使用できなくなります</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>デバイスをペアリングしています。お待ちください</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>ペアリングしました</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>ペアリングに失敗しました</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>ペアリングがタイムアウトしました！</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>デバイスを削除しています。お待ちください</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>デバイスを削除しました</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>デバイスの削除に失敗しました</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>デバイスの削除がタイムアウトしました！</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>UIのバージョン</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>システム更新</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>工場出荷時に戻す</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>あと%1回タップすると設定が追加されます。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>バージョンを確認しています。お待ちください</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>更新の確認がタイムアウトしました！</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>ネットワークがありません。接続を確認してください</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>更新しますか？</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>更新に失敗しました！</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>最新バージョンです。更新は不要です！</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>更新中です。お待ちください</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>ダウンロード完了、再起動します…</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>ダウンロードに失敗しました！</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>再起動しますか？</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>電源を切りますか？</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>工場出荷時の設定に戻しますか？</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>再起動中</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>再起動に失敗しました！</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>工場出荷時の設定に戻しています。お待ちください</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>工場出荷時への復元に失敗しました！</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>電源オフに失敗しました！</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>バックライト</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>スクリーンセーバー</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>never</source>
        <translation>しない</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>言語設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>QRコードをスキャン</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>Tuya App - メイン画面右上の「スキャン」</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>Tessary App - 新しいデバイスを追加</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>着信音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>呼び出し時間</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>動体検知音</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>呼び出し音</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>SwSysSettings</name>
    <message>
        <source>VolumeSettings</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>DeviceSettings</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>着信音</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>SDカード</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>お問い合わせ</translation>
    </message>
</context>
<context>
    <name>SwTFCard</name>
    <message>
        <source>TFCardSettings</source>
        <translation>SDカード</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>SDカードをフォーマットしますか？カード上のすべてのファイルが消去されます。</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>SDカードをフォーマット中です。お待ちください</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>SDカードのフォーマットがタイムアウトしました</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>時刻を自動設定</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>日付設定</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>時刻設定</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>夏時間</translation>
    </message>
</context>
<context>
    <name>SwVolume</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>TalkVolume</source>
        <translation>通話音量</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>設定しました！</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>設定に失敗しました！</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>ネットワーク名</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>ネットワークを削除</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>ネットワークを変更</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>ネットワークを追加</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>操作の間隔を空けてください！</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>このネットワークには自動で接続しなくなります</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>システム設定</translation>
    </message>
</context>
<context>
    <name>TimeSetBox</name>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>ToneSetForm</name>
    <message>
        <source>Tone settings</source>
        <translation>トーン設定</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>動体検知音</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>呼び出し音</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>動体検知をミュート</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>解錠記録</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>これ以上のデータはありません</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>解錠</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>施錠</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>アップグレードファイルの検証エラーです。OKをタップすると元に戻します。</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>再起動後にアップグレードを再試行できます。</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>アップグレード中です。電源を切らないでください…</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>書き込み中にアップグレードに失敗しました。アップグレードファイルは残っています。デバイスを再起動してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>アップグレードに失敗しました。何も変更されていません。再起動後にアップグレードを再試行できます。</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>アップグレードは完了しましたが、デバイスを再起動できませんでした。デバイスを再起動してください。</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>室内機の音量</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>屋外機の音量</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
</context>
<context>
    <name>VideoDeviceWidget</name>
    <message>
        <source>message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>映像を取得しています...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>この日の録画はありません</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>再生が終了しました</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>デバイスがありません。デバイスを追加してください</translation>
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
        <translation>設定しました！</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>設定に失敗しました！</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>デバイスのバッテリー残量が少なくなっています。早めに充電してください。</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>動体検知</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼び出し</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>通話中...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>通話終了</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>長押しで話す</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>話しています...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>通話を終了しました</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>解錠してもよろしいですか？</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>解錠に失敗しました！</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>施錠に失敗しました！</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>解錠しました！</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>施錠しました！</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>通話中のため使用できません</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失敗しました！</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>成功しました！</translation>
    </message>
</context>
<context>
    <name>VolumeSetForm</name>
    <message>
        <source>Volume settings</source>
        <translation>音量設定</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>通話音量</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>着信音量</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>ネットワークを変更</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>2.4GHz/5GHz Wi-Fiに対応</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>ネットワーク名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>ネットワーク名を入力してください</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>ネットワーク名を入力してください！</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>パスワードは8文字以上にしてください！</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>ネットワーク名が長すぎます！</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>パスワードが長すぎます！</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>設定中…</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>設定に失敗しました！</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>設定しました！</translation>
    </message>
</context>
</TS>
