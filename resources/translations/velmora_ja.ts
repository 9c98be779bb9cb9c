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
            <source>Check Update</source>
            <translation>アップデートを確認</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>お問い合わせ</translation>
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
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>なし</translation>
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
            <source>Study tutorial</source>
            <translation>チュートリアル</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora の設定</translation>
        </message>
    </context>
</TS>
