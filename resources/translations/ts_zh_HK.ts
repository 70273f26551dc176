<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>週六</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>有來電，是否接聽？</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接聽</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>未連接</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在連接...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>連接成功，正在取得IP...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>連接成功</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>連接失敗</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>連接失敗，密碼可能不正確</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1分鐘</numerusform>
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
        <translation>退格</translation>
    </message>
    <message>
        <source>CapLock</source>
        <translation>大寫鎖定</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>上檔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CommRequestPage</name>
    <message>
        <source>Setting,please wait</source>
        <translation>正在設定，請稍候</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>設定成功！</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>設定失敗！</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>設定逾時！</translation>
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
        <translation>設備資訊</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>設備型號</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>系統升級</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>無網絡，請檢查網絡連接</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>發現新版本</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>確定升級嗎？</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>升級逾時！</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>檢查升級逾時！</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>正在檢查版本，請稍候</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>正在升級，請稍候</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>檢查升級失敗！</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>當前已是最新版本，無需升級！</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>升級成功！</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>升級失敗！</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>設備</translation>
    </message>
</context>
<context>
    <name>ErrDialog</name>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Mute switch</source>
        <translation>靜音開關</translation>
    </message>
    <message>
        <source>device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Long press shutdown countdown</source>
        <translation>長按關機倒數</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>開鎖記錄</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>訊息中心</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>有人按門鈴</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>偵測到移動</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>有人留言</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>低電量警告</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>有人監視</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>今天很安靜，沒有訊息</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>全部類型</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>監視</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>監視時長設定</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分鐘</translation>
    </message>
</context>
<context>
    <name>MotionSetForm</name>
    <message>
        <source>Motion detection settings</source>
        <translation>移動偵測設定</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>關閉</translation>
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
        <translation>多畫面</translation>
    </message>
</context>
<context>
    <name>NvrSetMenu</name>
    <message>
        <source>Push notification</source>
        <translation>推送通知</translation>
    </message>
    <message>
        <source>Push settings</source>
        <translation>推送設定</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>移動偵測設定</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>監控時長設定</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>音量設定</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>提示音設定</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>電源管理設定</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>設備資訊</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>重啟</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>確定要重啟此設備嗎？</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>刪除後此設備將無法使用</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>正在重啟，請稍候</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>正在重啟！</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重啟失敗！</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>重啟逾時！</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>正在刪除設備，請稍候</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>設備刪除成功</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>設備刪除失敗</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>刪除設備逾時！</translation>
    </message>
</context>
<context>
    <name>PlaybackViewForm</name>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>確認刪除</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>所選日期的所有錄影都將被刪除，刪除後無法恢復</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>正在刪除錄影，請稍候</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>刪除逾時！</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>設定成功！</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>設定失敗！</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>刪除失敗！</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>刪除成功！</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>請連接電源</translation>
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
        <translation>剩餘電量</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>供電方式</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>低電量警報閾值</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>指示燈</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>無線穿牆模式</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>電池供電</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>市電供電</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>推送設定</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>移動偵測推送</translation>
    </message>
    <message>
        <source>Call push</source>
        <translation>呼叫推送</translation>
    </message>
</context>
<context>
    <name>RingtoneList</name>
    <message>
        <source>play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>SdUpdateCheck</name>
    <message>
        <source>Update failed</source>
        <translation>升級失敗</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>如需幫助或有任何建議，歡迎聯絡我們</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>聯絡客服獲取視頻教程</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>設備設定</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>添加設備</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>設備列表已滿，請先刪除一個設備！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>刪除後此設備將無法使用</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>正在配對設備，請稍候</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>配對成功</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>配對失敗</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>配對逾時！</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>正在刪除設備，請稍候</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>設備刪除成功</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>設備刪除失敗</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>刪除設備逾時！</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>設備資訊</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>設備型號</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>運行時間</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>介面版本</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>系統更新</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>再點擊%1次顯示更多設定。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>正在檢查版本，請稍候</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>檢查更新逾時！</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>無網路，請檢查網路連線</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>確定更新？</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>發現新版本</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>更新失敗！</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>目前已是最新版本，無需更新！</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>正在更新，請稍候</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>下載成功，正在重新啟動……</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>下載失敗！</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>確定重新啟動？</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>確定關機？</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>確定恢復原廠設定？</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>正在重新啟動</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重新啟動失敗！</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>正在恢復原廠設定，請稍候</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>恢復原廠設定失敗！</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>關機失敗！</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳情</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>螢幕保護</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>never</source>
        <translation>從不</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>語言設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>掃描二維碼</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>Tuya App - 主介面右上角「掃一掃」</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>Tessary App - 新增裝置</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>鈴聲</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>呼叫時長</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>移動偵測鈴聲</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>來電鈴聲</translation>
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
        <translation>音量設定</translation>
    </message>
    <message>
        <source>DeviceSettings</source>
        <translation>設備設定</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>鈴聲設定</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>顯示設定</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>語言設定</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>SD卡設定</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>設備資訊</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>聯絡我們</translation>
    </message>
</context>
<context>
    <name>SwTFCard</name>
    <message>
        <source>TFCardSettings</source>
        <translation>SD卡</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please confirm whether to format the TF card or not ?</source>
        <translation>確定要格式化SD卡嗎？卡上所有檔案將被清除。</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>正在格式化SD卡，請稍候</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>SD卡格式化逾時</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>系統時間</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>自動獲取時間</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>日期設定</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>時區設定</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>夏令時間</translation>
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
        <translation>設定成功！</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>設定失敗！</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>無線網路設定</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>無線網路</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC位址</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>網路名稱</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP位址</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>忘記網路</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>更換網路</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>新增網路</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>請勿頻繁操作！</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>設備將不再自動連線此網路</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>系統設定</translation>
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
        <translation>提示音設定</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>移動偵測提示音</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>呼叫提示音</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>移動偵測靜音</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>開鎖記錄</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>沒有更多資料</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>已開鎖</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>未開鎖</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>升級檔案校驗錯誤，點擊確定恢復。</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>重新啟動後可重新升級。</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>正在升級，請勿斷開電源……</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>寫入時升級失敗，升級檔案已保留。請重新啟動裝置後重試。</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>升級失敗，未作任何更改。重新啟動後可重新升級。</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>升級已完成，但裝置無法重新啟動。請手動重新啟動裝置。</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>室內機音量</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>室外機音量</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>VideoDeviceWidget</name>
    <message>
        <source>message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設置</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>正在獲取視頻流...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>當天沒有錄像</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>視頻播放結束</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>沒有設備，請添加設備</translation>
    </message>
</context>
<context>
    <name>VideoTopBar</name>
    <message>
        <source>%1 CH</source>
        <translation>%1 路</translation>
    </message>
</context>
<context>
    <name>VideoViewForm</name>
    <message>
        <source>Set successfully!</source>
        <translation>設定成功！</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>設定失敗！</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>設備電量低，請及時充電。</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>監控</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>通話中...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>通話結束</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>長按講話</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>正在講話...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>講話結束</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>確定要開鎖嗎？</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>開鎖失敗！</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>關鎖失敗！</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>開鎖成功！</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>關鎖成功！</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>通話佔線</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失敗！</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>成功！</translation>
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
        <translation>對講音量</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>鈴聲音量</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>更換網路</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>支援2.4G/5G無線網路</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>網路名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>請輸入網路名稱</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>請輸入網路密碼</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>網路名稱不能為空！</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>密碼不能少於8位！</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>網路名稱過長！</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>密碼過長！</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>正在設定……</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>設定失敗！</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>設定成功！</translation>
    </message>
</context>
</TS>
