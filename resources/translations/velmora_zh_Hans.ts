<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>KQShortcutLocalizable</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>温馨提示</translation>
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
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Restart app tips</source>
        <translation>新的语言将在 Velmora 重新启动后生效。现在重新启动吗？</translation>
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
        <translation>数据备份</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Free Apps</source>
        <translation>免费 Apps</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Modifier keys explanation</source>
        <translation>⌘ Command 即 Super 键（通常印有徽标），⌥ Option 即 Alt 键，⌃ Control 即 Ctrl 键。</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Quick-reply hot key</source>
        <translation>快捷回复快捷键</translation>
    </message>
    <message>
        <source>Study tutorial</source>
        <translation>学习教程</translation>
    </message>
    <message>
        <source>Velmora Preferences</source>
        <translation>Velmora 偏好设置</translation>
    </message>
</context>
</TS>
