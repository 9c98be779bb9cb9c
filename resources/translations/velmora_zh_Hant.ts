<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>溫馨提示</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>空格</translation>
        </message>
    </context>
    <context>
        <name>KXLanguage</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Follow The System</source>
            <translation>跟隨系統</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>溫馨提示</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>重新啟動</translation>
        </message>
        <message>
            <source>Restart app tips</source>
            <translation>新的語言將在 Velmora 重新啟動後生效。現在重新啟動嗎？</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Backup</source>
            <translation>資料備份</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>檢查更新</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>聯絡我們</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>免費 Apps</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般設定</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>快捷回覆</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>學習教學</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora 偏好設定</translation>
        </message>
    </context>
</TS>
