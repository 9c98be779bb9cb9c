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
    <name>KXAppleScript</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Install error path</source>
        <translation>这不是你的脚本文件夹。请选择选择器打开时所在的文件夹。</translation>
    </message>
    <message>
        <source>Install failed</source>
        <translation>脚本安装失败</translation>
    </message>
    <message>
        <source>Install first</source>
        <translation>此脚本需要先安装到你的脚本文件夹才能运行。现在安装吗？</translation>
    </message>
    <message>
        <source>Install script</source>
        <translation>安装脚本</translation>
    </message>
    <message>
        <source>Install script in current folder</source>
        <translation>脚本将安装在这里显示的文件夹，即你的脚本文件夹中。</translation>
    </message>
    <message>
        <source>Install succeed</source>
        <translation>脚本安装成功</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>Reselect</source>
        <translation>重新选择</translation>
    </message>
    <message>
        <source>Script task creation failed</source>
        <translation>脚本无法启动</translation>
    </message>
</context>
<context>
    <name>KXFileAccess</name>
    <message>
        <source>File access message</source>
        <translation>%1 只能打开你选择的内容。请选择这个文件或文件夹，或包含它的文件夹。</translation>
    </message>
    <message>
        <source>File access prompt</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>File access title</source>
        <translation>允许访问</translation>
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
    <name>KXPermissionManager</name>
    <message>
        <source>Accessibility Details</source>
        <translation>%1 通过 X 服务器的 XTEST 扩展发送按键，但当前显示器未提供该扩展。请以启用 XTEST 的方式启动 X 服务器（Xorg 默认启用）。在 Wayland 会话中，%1 只能访问 X11 程序。</translation>
    </message>
    <message>
        <source>Accessibility Tips</source>
        <translation>%1 通过模拟按键输入回复，当前显示器尚不允许这样做。</translation>
    </message>
    <message>
        <source>Accessibility permission authorization</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Full disk access Details</source>
        <translation>%1 无法读取 %3 中 %2 所指定的文件。请让当前用户可以读取该文件，或指定一个可读取的文件。</translation>
    </message>
    <message>
        <source>Full disk access Tips</source>
        <translation>%1 需要读取其他程序无法访问的文件。</translation>
    </message>
    <message>
        <source>Full disk access authorization</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>Permission Title</source>
        <translation>%1 权限</translation>
    </message>
    <message>
        <source>Permission sub Title</source>
        <translation>%1 需要以下权限才能正常工作</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>退出应用</translation>
    </message>
    <message>
        <source>Screen recording permission authorization</source>
        <translation>屏幕录制</translation>
    </message>
    <message>
        <source>ScreenCapture Details</source>
        <translation>%1 无法读取当前显示器的屏幕内容。在 Wayland 会话中只有桌面自带的工具可以读取屏幕：请使用 X11 会话以授予 %1 此权限。</translation>
    </message>
    <message>
        <source>ScreenCapture Tips</source>
        <translation>%1 需要读取屏幕上显示的内容。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>To Authorize</source>
        <translation>去授权</translation>
    </message>
    <message>
        <source>View permission setting tutorail</source>
        <translation>查看权限设置教程</translation>
    </message>
</context>
<context>
    <name>KXUpdateManager</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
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
