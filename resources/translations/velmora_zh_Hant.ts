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
            <source>Account Management</source>
            <translation>帳號管理</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>確定要登出嗎？</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>資料備份</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>檢查更新</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>常用操作</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>聯絡我們</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>目前裝置：%@</translation>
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
            <source>Installed</source>
            <translation>已安裝</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>已裝應用</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>已登出！</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>登入已過期！</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>我的應用</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>未安裝</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>個人資料與安全</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>已購買</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>已購應用</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>快捷操作</translation>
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
            <source>Sign Out</source>
            <translation>登出</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>安全登出</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>學習教學</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>用戶中心</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora 偏好設定</translation>
        </message>
    </context>
</TS>
