<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>スペース</translation>
        </message>
    </context>
    <context>
        <name>KXLanguage</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Follow The System</source>
            <translation>システムに従う</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>ヒント</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>再起動</translation>
        </message>
        <message>
            <source>Restart app tips</source>
            <translation>新しい言語は Velmora の再起動後に有効になります。今すぐ再起動しますか？</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>不明</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Account Management</source>
            <translation>アカウント管理</translation>
        </message>
        <message>
            <source>All</source>
            <translation>すべて</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>サインアウトしてもよろしいですか？</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>アップデートを確認</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>よく使う操作</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>お問い合わせ</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>現在のデバイス：%@</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>無料アプリ</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>インストール済み</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>インストール済みアプリ</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>サインアウトしました</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>ログインの有効期限が切れました</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>マイアプリ</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>未インストール</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>プロフィールとセキュリティ</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>購入済み</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>購入済みアプリ</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>クイック操作</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>クイック返信</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>サインアウト</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>安全にサインアウト</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>チュートリアル</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>ユーザーセンター</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora の設定</translation>
        </message>
    </context>
</TS>
