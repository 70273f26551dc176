<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Sun.</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>周六</translation>
    </message>
</context>
<context>
    <name>CallSelectForm</name>
    <message>
        <source>Request a call, whether to answer?</source>
        <translation>有来电，是否接听？</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接听</translation>
    </message>
</context>
<context>
    <name>CommHander</name>
    <message>
        <source>Disconnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Connect success, getting ip ...</source>
        <translation>连接成功，正在获取IP...</translation>
    </message>
    <message>
        <source>Connect success</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>Connect fail</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Connection failed, password may be incorrect</source>
        <translation>连接失败，密码可能不正确</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <comment>run time</comment>
        <translation>
            <numerusform>%1分钟</numerusform>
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
        <translation>大写锁定</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>上档</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确定</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CommRequestPage</name>
    <message>
        <source>Setting,please wait</source>
        <translation>正在设置，请稍候</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>设置失败！</translation>
    </message>
    <message>
        <source>Set timeout!</source>
        <translation>设置超时！</translation>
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
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>系统升级</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>无网络，请检查网络连接</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Update?</source>
        <translation>确定升级吗？</translation>
    </message>
    <message>
        <source>Update timeout!</source>
        <translation>升级超时！</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>检查升级超时！</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>正在检查版本，请稍候</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>正在升级，请稍候</translation>
    </message>
    <message>
        <source>Check update failed!</source>
        <translation>检查升级失败！</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>当前已是最新版本，无需升级！</translation>
    </message>
    <message>
        <source>Update successfully!</source>
        <translation>升级成功！</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>升级失败！</translation>
    </message>
</context>
<context>
    <name>DevicesWidget</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>ErrDialog</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Mute switch</source>
        <translation>静音开关</translation>
    </message>
    <message>
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>SystemSettings</source>
        <translation>系统设置</translation>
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
        <translation>长按关机倒计时</translation>
    </message>
</context>
<context>
    <name>MessageBottomBar</name>
    <message>
        <source>Unlock record</source>
        <translation>开锁记录</translation>
    </message>
</context>
<context>
    <name>MessageCenterFormN730</name>
    <message>
        <source>Message center</source>
        <translation>消息中心</translation>
    </message>
</context>
<context>
    <name>MessageSubItemN730</name>
    <message>
        <source>Someone rings the doorbell</source>
        <translation>有人按门铃</translation>
    </message>
    <message>
        <source>Movement detected</source>
        <translation>检测到移动</translation>
    </message>
    <message>
        <source>Someone left a message</source>
        <translation>有人留言</translation>
    </message>
    <message>
        <source>Low battery warning</source>
        <translation>低电量警告</translation>
    </message>
    <message>
        <source>Someone monitor</source>
        <translation>有人监视</translation>
    </message>
    <message>
        <source>It&apos;s a quiet day, no information</source>
        <translation>今天很安静，没有消息</translation>
    </message>
</context>
<context>
    <name>MessageTopBar</name>
    <message>
        <source>All type</source>
        <translation>全部类型</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
</context>
<context>
    <name>MonitorTimeSetForm</name>
    <message>
        <source>Monitor time settings</source>
        <translation>监视时长设置</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
</context>
<context>
    <name>MotionSetForm</name>
    <message>
        <source>Motion detection settings</source>
        <translation>移动侦测设置</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>关闭</translation>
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
        <translation>多画面</translation>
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
        <translation>推送设置</translation>
    </message>
    <message>
        <source>Motion detection settings</source>
        <translation>移动侦测设置</translation>
    </message>
    <message>
        <source>Monitor time settings</source>
        <translation>监控时长设置</translation>
    </message>
    <message>
        <source>Volume settings</source>
        <translation>音量设置</translation>
    </message>
    <message>
        <source>Tone settings</source>
        <translation>提示音设置</translation>
    </message>
    <message>
        <source>Power management settings</source>
        <translation>电源管理设置</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please confirm whether to restart this device ?</source>
        <translation>确定要重启此设备吗？</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>删除后此设备将无法使用</translation>
    </message>
    <message>
        <source>Reboot,please wait</source>
        <translation>正在重启，请稍候</translation>
    </message>
    <message>
        <source>Restarting!</source>
        <translation>正在重启！</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Reboot timeout!</source>
        <translation>重启超时！</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>正在删除设备，请稍候</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>设备删除成功</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>设备删除失败</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>删除设备超时！</translation>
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
        <translation>确认删除</translation>
    </message>
    <message>
        <source>All videos on the selected date will be deleted, and the videos cannot be recovered after deletion</source>
        <translation>所选日期的所有录像都将被删除，删除后无法恢复</translation>
    </message>
    <message>
        <source>Deleting record,please wait</source>
        <translation>正在删除录像，请稍候</translation>
    </message>
    <message>
        <source>Delete record timeout!</source>
        <translation>删除超时！</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>设置失败！</translation>
    </message>
    <message>
        <source>Delete record failed!</source>
        <translation>删除失败！</translation>
    </message>
    <message>
        <source>Delete record successfully!</source>
        <translation>删除成功！</translation>
    </message>
</context>
<context>
    <name>PlugInWidget</name>
    <message>
        <source>Please power supply</source>
        <translation>请连接电源</translation>
    </message>
</context>
<context>
    <name>PowerSetForm</name>
    <message>
        <source>Power management settings</source>
        <translation>电源管理设置</translation>
    </message>
    <message>
        <source>Remaining battery</source>
        <translation>剩余电量</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>供电方式</translation>
    </message>
    <message>
        <source>Low battery alarm threshold</source>
        <translation>低电量报警阈值</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>指示灯</translation>
    </message>
    <message>
        <source>Wireless wall penetration mode</source>
        <translation>无线穿墙模式</translation>
    </message>
    <message>
        <source>Battery powered</source>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>Mains power supply</source>
        <translation>市电供电</translation>
    </message>
</context>
<context>
    <name>PushSetForm</name>
    <message>
        <source>Push settings</source>
        <translation>推送设置</translation>
    </message>
    <message>
        <source>Pir push</source>
        <translation>移动侦测推送</translation>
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
        <translation>升级失败</translation>
    </message>
</context>
<context>
    <name>SwContactForm</name>
    <message>
        <source>Contact us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Welcome to contact us if you need help or any suggestion</source>
        <translation>如需帮助或有任何建议，欢迎联系我们</translation>
    </message>
    <message>
        <source>Contact customer service for video tutorial</source>
        <translation>联系客服获取视频教程</translation>
    </message>
</context>
<context>
    <name>SwDevAdmin</name>
    <message>
        <source>DeviceSettings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>The device list is full, please delete one of the devices!</source>
        <translation>设备列表已满，请先删除一个设备！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This device can no longer be used after removal</source>
        <translation>删除后此设备将无法使用</translation>
    </message>
    <message>
        <source>Pairing device,please wait</source>
        <translation>正在配对设备，请稍候</translation>
    </message>
    <message>
        <source>Pair successfully</source>
        <translation>配对成功</translation>
    </message>
    <message>
        <source>Pair failed</source>
        <translation>配对失败</translation>
    </message>
    <message>
        <source>Pair timeout!</source>
        <translation>配对超时！</translation>
    </message>
    <message>
        <source>Deleting device,please wait</source>
        <translation>正在删除设备，请稍候</translation>
    </message>
    <message>
        <source>Delete device successfully</source>
        <translation>设备删除成功</translation>
    </message>
    <message>
        <source>Delete device failed</source>
        <translation>设备删除失败</translation>
    </message>
    <message>
        <source>Delete device timeout!</source>
        <translation>删除设备超时！</translation>
    </message>
</context>
<context>
    <name>SwDevInfo</name>
    <message>
        <source>DeviceInformation</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>SystemUptime</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>FirmwareVersion</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>UIVersion</source>
        <translation>界面版本</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>System update</source>
        <translation>系统升级</translation>
    </message>
    <message>
        <source>ResumeFactory</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>Click %1 times to add more settings.</source>
        <translation>再点击%1次显示更多设置。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Checking version,please wait</source>
        <translation>正在检查版本，请稍候</translation>
    </message>
    <message>
        <source>Check update timeout!</source>
        <translation>检查升级超时！</translation>
    </message>
    <message>
        <source>No network, please check network connection</source>
        <translation>无网络，请检查网络连接</translation>
    </message>
    <message>
        <source>Update ?</source>
        <translation>确定升级？</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>升级失败！</translation>
    </message>
    <message>
        <source>The current version is the latest, no need to update!</source>
        <translation>当前已是最新版本，无需升级！</translation>
    </message>
    <message>
        <source>Updating,please wait</source>
        <translation>正在升级，请稍候</translation>
    </message>
    <message>
        <source>Download successfully, restart now ...</source>
        <translation>下载成功，正在重启……</translation>
    </message>
    <message>
        <source>Download failed!</source>
        <translation>下载失败！</translation>
    </message>
    <message>
        <source>Reboot ?</source>
        <translation>确定重启？</translation>
    </message>
    <message>
        <source>Power off ?</source>
        <translation>确定关机？</translation>
    </message>
    <message>
        <source>warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Resume factory ?</source>
        <translation>确定恢复出厂设置？</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>正在重启</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Restoring factory,please wait</source>
        <translation>正在恢复出厂设置，请稍候</translation>
    </message>
    <message>
        <source>Restore factory failed!</source>
        <translation>恢复出厂设置失败！</translation>
    </message>
    <message>
        <source>Power off failed!</source>
        <translation>关机失败！</translation>
    </message>
</context>
<context>
    <name>SwDevItem</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>SwImageSet</name>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Screen saver</source>
        <translation>屏幕保护</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>never</source>
        <translation>从不</translation>
    </message>
</context>
<context>
    <name>SwLanguage</name>
    <message>
        <source>LanguageSettings</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>SwQrForm</name>
    <message>
        <source>Scan QR code</source>
        <translation>扫描二维码</translation>
    </message>
    <message>
        <source>Tuya App - &quot;Scan&quot; in the upper right corner of the main interface</source>
        <translation>Tuya App - 主界面右上角“扫一扫”</translation>
    </message>
    <message>
        <source>Tessary App - Add new device</source>
        <translation>Tessary App - 添加新设备</translation>
    </message>
</context>
<context>
    <name>SwRing</name>
    <message>
        <source>Ringtone</source>
        <translation>铃声</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>CallTime</source>
        <translation>呼叫时长</translation>
    </message>
    <message>
        <source>PirRingtone</source>
        <translation>移动侦测铃声</translation>
    </message>
    <message>
        <source>CallRingtone</source>
        <translation>来电铃声</translation>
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
        <translation>音量设置</translation>
    </message>
    <message>
        <source>DeviceSettings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>RingSettings</source>
        <translation>铃声设置</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>DisplaySettings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>WIFISettings</source>
        <translation>Wi-Fi设置</translation>
    </message>
    <message>
        <source>LanguageSettings</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>TFCardSettings</source>
        <translation>SD卡设置</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>联系我们</translation>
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
        <translation>确定要格式化SD卡吗？卡上所有文件将被清除。</translation>
    </message>
    <message>
        <source>Format sd card,please wait</source>
        <translation>正在格式化SD卡，请稍候</translation>
    </message>
    <message>
        <source>Format sd card timeout</source>
        <translation>SD卡格式化超时</translation>
    </message>
</context>
<context>
    <name>SwTimeSet</name>
    <message>
        <source>SystemTime</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>AutoGetTime</source>
        <translation>自动获取时间</translation>
    </message>
    <message>
        <source>DateSettings</source>
        <translation>日期设置</translation>
    </message>
    <message>
        <source>TimeSettings</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>TimeZoneSettings</source>
        <translation>时区设置</translation>
    </message>
    <message>
        <source>DaylightSavingTime</source>
        <translation>夏令时</translation>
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
        <translation>通话音量</translation>
    </message>
</context>
<context>
    <name>SwWifi</name>
    <message>
        <source>Set successfully!</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>设置失败！</translation>
    </message>
    <message>
        <source>WifiSettings</source>
        <translation>无线网络设置</translation>
    </message>
    <message>
        <source>OpenWifi</source>
        <translation>无线网络</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>网络名称</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>RemoveWifi</source>
        <translation>忘记网络</translation>
    </message>
    <message>
        <source>ChangeWifi</source>
        <translation>更换网络</translation>
    </message>
    <message>
        <source>AddWifi</source>
        <translation>添加网络</translation>
    </message>
    <message>
        <source>Please do not operate frequently!</source>
        <translation>请勿频繁操作！</translation>
    </message>
    <message>
        <source>your device will stop connecting to this network automatically</source>
        <translation>设备将不再自动连接此网络</translation>
    </message>
</context>
<context>
    <name>SysSettings</name>
    <message>
        <source>SystemSettings</source>
        <translation>系统设置</translation>
    </message>
</context>
<context>
    <name>TimeSetBox</name>
    <message>
        <source>Hour</source>
        <translation>时</translation>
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
        <translation>提示音设置</translation>
    </message>
    <message>
        <source>Motion detection tone</source>
        <translation>移动侦测提示音</translation>
    </message>
    <message>
        <source>Call tone</source>
        <translation>呼叫提示音</translation>
    </message>
    <message>
        <source>Motion Detection Mute Enable</source>
        <translation>移动侦测静音</translation>
    </message>
</context>
<context>
    <name>UnlockRecordShowForm</name>
    <message>
        <source>Unlock record</source>
        <translation>开锁记录</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Not more data</source>
        <translation>没有更多数据</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>已开锁</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>未开锁</translation>
    </message>
</context>
<context>
    <name>UpdateErr</name>
    <message>
        <source>Upgrade file verification error, click OK to restore.</source>
        <translation>升级文件校验错误，点击确定恢复。</translation>
    </message>
    <message>
        <source>The upgrade can be retried after restart.</source>
        <translation>重启后可重新升级。</translation>
    </message>
</context>
<context>
    <name>UpdateForm</name>
    <message>
        <source>Upgrading in progress, please do not disconnect power ...</source>
        <translation>正在升级，请勿断开电源……</translation>
    </message>
    <message>
        <source>Upgrade failed while writing, the update files are kept. Please restart the device to try again.</source>
        <translation>写入时升级失败，升级文件已保留。请重启设备后重试。</translation>
    </message>
    <message>
        <source>Upgrade failed, nothing was changed. The upgrade can be retried after restart.</source>
        <translation>升级失败，未做任何更改。重启后可重新升级。</translation>
    </message>
    <message>
        <source>Upgrade done, but the device could not restart. Please restart the device.</source>
        <translation>升级已完成，但设备无法重启。请手动重启设备。</translation>
    </message>
</context>
<context>
    <name>VideoConfigForm</name>
    <message>
        <source>Indoor unit volume</source>
        <translation>室内机音量</translation>
    </message>
    <message>
        <source>Outdoor unit volume</source>
        <translation>室外机音量</translation>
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
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Getting video stream...</source>
        <translation>正在获取视频流...</translation>
    </message>
    <message>
        <source>No replays for the day</source>
        <translation>当天没有录像</translation>
    </message>
    <message>
        <source>Video playback ends</source>
        <translation>视频播放结束</translation>
    </message>
</context>
<context>
    <name>VideoPreviewItem</name>
    <message>
        <source>No device,please add device</source>
        <translation>没有设备，请添加设备</translation>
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
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>设置失败！</translation>
    </message>
    <message>
        <source>Remaining capacity of device is low,please charge it in time.</source>
        <translation>设备电量低，请及时充电。</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Pir</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>通话中...</translation>
    </message>
    <message>
        <source>Call end</source>
        <translation>通话结束</translation>
    </message>
    <message>
        <source>Long press to speak</source>
        <translation>长按讲话</translation>
    </message>
    <message>
        <source>Speaking...</source>
        <translation>正在讲话...</translation>
    </message>
    <message>
        <source>Speak end</source>
        <translation>讲话结束</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to unlock it?</source>
        <translation>确定要开锁吗？</translation>
    </message>
    <message>
        <source>Unlock failed!</source>
        <translation>开锁失败！</translation>
    </message>
    <message>
        <source>Lock failed!</source>
        <translation>关锁失败！</translation>
    </message>
    <message>
        <source>Unlock successfully!</source>
        <translation>开锁成功！</translation>
    </message>
    <message>
        <source>Lock successfully!</source>
        <translation>关锁成功！</translation>
    </message>
    <message>
        <source>Call is occupied</source>
        <translation>通话占线</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失败！</translation>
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
        <translation>音量设置</translation>
    </message>
    <message>
        <source>Intercom volume</source>
        <translation>对讲音量</translation>
    </message>
    <message>
        <source>Ringtone volume</source>
        <translation>铃声音量</translation>
    </message>
</context>
<context>
    <name>WifiScanWidget</name>
    <message>
        <source>ChangeWifi</source>
        <translation>更换网络</translation>
    </message>
    <message>
        <source>Supports 2.4G/5G WLAN</source>
        <translation>支持2.4G/5G无线网络</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>网络名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Please enter the wifi name</source>
        <translation>请输入网络名称</translation>
    </message>
    <message>
        <source>Please enter the wifi password</source>
        <translation>请输入网络密码</translation>
    </message>
    <message>
        <source>The entered SSID cannot be empty!</source>
        <translation>网络名称不能为空！</translation>
    </message>
    <message>
        <source>The password entered cannot be less than 8 characters!</source>
        <translation>密码不能少于8位！</translation>
    </message>
    <message>
        <source>The entered SSID is too long!</source>
        <translation>网络名称过长！</translation>
    </message>
    <message>
        <source>The password entered is too long!</source>
        <translation>密码过长！</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>正在设置……</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>设置失败！</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>设置成功！</translation>
    </message>
</context>
</TS>
