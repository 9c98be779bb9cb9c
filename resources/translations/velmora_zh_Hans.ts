<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora 通过模拟按键输入回复并响应快捷键，但当前桌面不允许：X 服务器没有 XTEST 扩展。</translation>
        </message>
        <message>
            <source>Alt</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Backspace</source>
            <translation>退格</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Click to record new shortcut</source>
            <translation>点按以录制新的快捷键</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Ctrl</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>删除快捷键</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <translation>下箭头</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>空</translation>
        </message>
        <message>
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Enter</source>
            <translation>Enter</translation>
        </message>
        <message>
            <source>Escape</source>
            <translation>Esc</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>温馨提示</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <translation>左箭头</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Page Down</source>
            <translation>下一页</translation>
        </message>
        <message>
            <source>Page Up</source>
            <translation>上一页</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>录制快捷键</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>回车</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <translation>右箭头</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Shift</source>
            <translation>Shift</translation>
        </message>
        <message>
            <source>Shortcut cleared</source>
            <translation>已清除快捷键</translation>
        </message>
        <message>
            <source>Shortcut set</source>
            <translation>已设置快捷键</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>空格</translation>
        </message>
        <message>
            <source>Super</source>
            <translation>Super</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>Tab</translation>
        </message>
        <message>
            <source>The key combination %@ cannot be used</source>
            <translation>无法使用按键组合 %@</translation>
        </message>
        <message>
            <source>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in the Keyboard &amp; Mouse panel in System Preferences.</source>
            <translation>此组合已被系统级键盘快捷键占用，因此无法使用。
如果确实想使用此按键组合，大多数快捷键都可以在桌面的键盘设置中更改。</translation>
        </message>
        <message>
            <source>This shortcut cannot be used because it is already used by the menu item ‘%@’.</source>
            <translation>此快捷键已被菜单项“%@”占用，因此无法使用。</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>查看详情</translation>
        </message>
        <message>
            <source>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</source>
            <translation>要录制新的快捷键，请点按此按钮，然后键入新的快捷键；或按 Delete 清除现有的快捷键。</translation>
        </message>
        <message>
            <source>Type New Shortcut</source>
            <translation>键入新的快捷键</translation>
        </message>
        <message>
            <source>Type Shortcut</source>
            <translation>键入快捷键</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>撤销</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <translation>上箭头</translation>
        </message>
        <message>
            <source>Use Old Shortcut</source>
            <translation>使用原来的快捷键</translation>
        </message>
        <message>
            <source>keyboard shortcut</source>
            <translation>键盘快捷键</translation>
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
        <name>KXShortcutView</name>
        <message>
            <source>Auth Accessibility</source>
            <translation>退出 Velmora</translation>
        </message>
        <message>
            <source>Begin record shortcut</source>
            <translation>请键入新的快捷键</translation>
        </message>
        <message>
            <source>Clear Option Shortcuts</source>
            <translation>清除 Alt 快捷键</translation>
        </message>
        <message>
            <source>Click to begin editing</source>
            <translation>点按开始编辑</translation>
        </message>
        <message>
            <source>Click to record shortcut</source>
            <translation>点按录制快捷键</translation>
        </message>
        <message>
            <source>Control keys are unavailable</source>
            <translation>此组合不能作为快捷键：请加上 Ctrl、Alt 或 Super。</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>删除快捷键</translation>
        </message>
        <message>
            <source>End editing</source>
            <translation>保留原来的快捷键</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>温馨提示</translation>
        </message>
        <message>
            <source>Option Modifier Tips</source>
            <translation>仅用 Alt 的快捷键需要 Velmora 监听键盘，但当前桌面不允许。</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>录制快捷键</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>此快捷键已被系统或其他程序占用。</translation>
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
            <source>8+ characters, with letters and numbers</source>
            <translation>至少 8 位，包含字母和数字</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>还有备份任务正在进行</translation>
        </message>
        <message>
            <source>About the function-key trigger</source>
            <translation>关于功能键唤起</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora 通过模拟按键输入回复，但当前桌面不允许：X 服务器没有 XTEST 扩展。</translation>
        </message>
        <message>
            <source>Account Disabled</source>
            <translation>账号已被禁用</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>账号管理</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Add reply</source>
            <translation>添加回复</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>All backup</source>
            <translation>全部备份</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>确定要退出登录吗？</translation>
        </message>
        <message>
            <source>Attach files</source>
            <translation>添加附件</translation>
        </message>
        <message>
            <source>Attached files</source>
            <translation>附件</translation>
        </message>
        <message>
            <source>Audacity desc</source>
            <translation>录制和编辑声音</translation>
        </message>
        <message>
            <source>Auto backup to iCloud</source>
            <translation>每 10 分钟备份到云文件夹</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>下次自动登录</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>数据备份</translation>
        </message>
        <message>
            <source>Blender desc</source>
            <translation>3D 建模、动画和渲染</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>分类</translation>
        </message>
        <message>
            <source>Category manage</source>
            <translation>分类管理</translation>
        </message>
        <message>
            <source>Category name</source>
            <translation>分类名称</translation>
        </message>
        <message>
            <source>Change iCloud folder</source>
            <translation>选择其他云文件夹</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>检查更新</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>选择</translation>
        </message>
        <message>
            <source>Choose iCloud folder</source>
            <translation>选择云文件夹</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>常用</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>常用操作</translation>
        </message>
        <message>
            <source>Configuration backup</source>
            <translation>配置备份</translation>
        </message>
        <message>
            <source>Configuration information</source>
            <translation>配置信息</translation>
        </message>
        <message>
            <source>Confirm password</source>
            <translation>确认密码</translation>
        </message>
        <message>
            <source>Contact support</source>
            <translation>联系客服</translation>
        </message>
        <message>
            <source>Contact support explanation</source>
            <translation>有什么地方不正常，或者有好的想法？我们的客服团队乐意为你提供帮助。</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>联系我们</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>内容</translation>
        </message>
        <message>
            <source>Content can not be empty</source>
            <translation>内容不能为空</translation>
        </message>
        <message>
            <source>Copy reply Only</source>
            <translation>仅复制</translation>
        </message>
        <message>
            <source>Country or region</source>
            <translation>国家或地区</translation>
        </message>
        <message>
            <source>Create new account</source>
            <translation>创建新账号</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>当前设备：%@</translation>
        </message>
        <message>
            <source>DNS Lookup Failed</source>
            <translation>DNS 查询失败</translation>
        </message>
        <message>
            <source>Daily SMS Limit Reached</source>
            <translation>已达到每日短信上限</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Delete category</source>
            <translation>删除分类</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>删除失败</translation>
        </message>
        <message>
            <source>Delete ground Tips</source>
            <translation>删除该分类及其中的所有回复？</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>用 1–9 选择回复，配合</translation>
        </message>
        <message>
            <source>Direct import</source>
            <translation>直接导入</translation>
        </message>
        <message>
            <source>Double-tap to open</source>
            <translation>双击修饰键打开</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>下载完成</translation>
        </message>
        <message>
            <source>Download Failed</source>
            <translation>下载失败</translation>
        </message>
        <message>
            <source>Download template</source>
            <translation>下载模板</translation>
        </message>
        <message>
            <source>Download to current floder</source>
            <translation>下载到当前文件夹</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Edit reply</source>
            <translation>编辑回复</translation>
        </message>
        <message>
            <source>Email Already Exists</source>
            <translation>邮箱已存在</translation>
        </message>
        <message>
            <source>Email Already Registered</source>
            <translation>邮箱已注册</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>表情</translation>
        </message>
        <message>
            <source>Emoji Accessibility Tips</source>
            <translation>打开桌面的表情和字符选择器</translation>
        </message>
        <message>
            <source>Excel backup</source>
            <translation>表格</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>退出全屏</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Export Complete</source>
            <translation>导出完成</translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>导出失败</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>导出到 Excel</translation>
        </message>
        <message>
            <source>Export to current folder</source>
            <translation>导出到当前文件夹</translation>
        </message>
        <message>
            <source>FAQ Documentation</source>
            <translation>常见问题</translation>
        </message>
        <message>
            <source>Failed to get user info!</source>
            <translation>获取用户信息失败！</translation>
        </message>
        <message>
            <source>Femal</source>
            <translation>女</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>File content error</source>
            <translation>文件内容有误</translation>
        </message>
        <message>
            <source>File is empty</source>
            <translation>文件为空</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Firefox desc</source>
            <translation>网页浏览器</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>字号</translation>
        </message>
        <message>
            <source>Forgot password</source>
            <translation>忘记密码</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>忘记密码？</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>免费 Apps</translation>
        </message>
        <message>
            <source>Free sign up</source>
            <translation>免费注册</translation>
        </message>
        <message>
            <source>FreeCAD desc</source>
            <translation>参数化 3D 设计</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>用功能键打开</translation>
        </message>
        <message>
            <source>Function need full disk access</source>
            <translation>无法读取该文件夹或其中的内容，请检查文件夹的权限后重试。</translation>
        </message>
        <message>
            <source>GIMP desc</source>
            <translation>照片修饰、图像编辑和绘图</translation>
        </message>
        <message>
            <source>General</source>
            <translation>通用设置</translation>
        </message>
        <message>
            <source>GnuCash desc</source>
            <translation>个人和小企业记账</translation>
        </message>
        <message>
            <source>Group name up to 10 characters</source>
            <translation>分类名称最多10个字</translation>
        </message>
        <message>
            <source>Groups</source>
            <translation>分组</translation>
        </message>
        <message>
            <source>HandBrake desc</source>
            <translation>在不同格式之间转换视频</translation>
        </message>
        <message>
            <source>Hide the quick-reply window after a reply is inserted</source>
            <translation>插入回复后隐藏快捷回复窗口</translation>
        </message>
        <message>
            <source>Hot key explanation</source>
            <translation>在任意应用程序中按下此组合键即可打开或关闭快捷回复窗口。点按输入框，然后按下新的组合键；按修饰键加 Delete 可将其清除。</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>导入完成</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>导入失败</translation>
        </message>
        <message>
            <source>Import from Excel</source>
            <translation>从 Excel 导入</translation>
        </message>
        <message>
            <source>Incorrect Username or Password</source>
            <translation>用户名或密码错误</translation>
        </message>
        <message>
            <source>Incorrect Verification Code</source>
            <translation>验证码错误</translation>
        </message>
        <message>
            <source>Inkscape desc</source>
            <translation>矢量绘图和插画</translation>
        </message>
        <message>
            <source>Insert picture</source>
            <translation>插入图片</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安装</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>已装应用</translation>
        </message>
        <message>
            <source>Invalid Email Format</source>
            <translation>邮箱格式无效</translation>
        </message>
        <message>
            <source>Invalid Parameters</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>Invalid Phone Number Format</source>
            <translation>手机号格式无效</translation>
        </message>
        <message>
            <source>Invalid Verification Code</source>
            <translation>验证码无效</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>加入用户社区</translation>
        </message>
        <message>
            <source>Kdenlive desc</source>
            <translation>视频剪辑</translation>
        </message>
        <message>
            <source>KeePassXC desc</source>
            <translation>安全保管你的密码</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>温馨提示</translation>
        </message>
        <message>
            <source>Krita desc</source>
            <translation>为艺术家打造的数字绘画</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>以后再说</translation>
        </message>
        <message>
            <source>Launch at login could not be turned off</source>
            <translation>无法关闭登录时启动</translation>
        </message>
        <message>
            <source>Launch at login could not be turned on</source>
            <translation>无法开启登录时启动</translation>
        </message>
        <message>
            <source>LibreOffice Calc desc</source>
            <translation>电子表格和图表</translation>
        </message>
        <message>
            <source>LibreOffice Impress desc</source>
            <translation>幻灯片和演示</translation>
        </message>
        <message>
            <source>LibreOffice Writer desc</source>
            <translation>文字处理和排版</translation>
        </message>
        <message>
            <source>Local backup</source>
            <translation>本地备份</translation>
        </message>
        <message>
            <source>Log in iCloud</source>
            <translation>选择云文件夹…</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>已退出登录！</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Login Expired</source>
            <translation>登录已过期</translation>
        </message>
        <message>
            <source>Login Invalid</source>
            <translation>登录无效</translation>
        </message>
        <message>
            <source>Login agreement</source>
            <translation>我已阅读并同意%1和%2</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>登录已过期！</translation>
        </message>
        <message>
            <source>Login failed!</source>
            <translation>登录失败！</translation>
        </message>
        <message>
            <source>Login successful!</source>
            <translation>登录成功！</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>男</translation>
        </message>
        <message>
            <source>Manage replies</source>
            <translation>回复管理</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Missing Request Parameters</source>
            <translation>缺少请求参数</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Command 即 Super 键（通常印有徽标），⌥ Option 即 Alt 键，⌃ Control 即 Ctrl 键。</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>我的应用</translation>
        </message>
        <message>
            <source>Network Connection Lost</source>
            <translation>网络连接已断开</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>新密码</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>新建分类</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Velmora 有新版本可用</translation>
        </message>
        <message>
            <source>No Internet Connection</source>
            <translation>没有连接到互联网</translation>
        </message>
        <message>
            <source>No address for the account server is set.</source>
            <translation>尚未设置账号服务器的地址。</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>尚未设置检查更新的地址。</translation>
        </message>
        <message>
            <source>No backup</source>
            <translation>没有备份</translation>
        </message>
        <message>
            <source>No character picker</source>
            <translation>此桌面没有表情或字符选择器</translation>
        </message>
        <message>
            <source>No yet</source>
            <translation>暂无</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>未安装</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>无</translation>
        </message>
        <message>
            <source>OBS Studio desc</source>
            <translation>屏幕录制和直播</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Official Website:</source>
            <translation>官方网站：</translation>
        </message>
        <message>
            <source>Open file failed</source>
            <translation>无法打开文件</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>在上次点按的位置打开快捷回复窗口</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Password Change Failed</source>
            <translation>修改密码失败</translation>
        </message>
        <message>
            <source>Password Required</source>
            <translation>请输入密码</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>密码登录</translation>
        </message>
        <message>
            <source>Phone Number Already Exists</source>
            <translation>手机号已存在</translation>
        </message>
        <message>
            <source>Phone Number Already Registered</source>
            <translation>手机号已注册</translation>
        </message>
        <message>
            <source>Phone Number Not Found</source>
            <translation>找不到该手机号</translation>
        </message>
        <message>
            <source>Phone Number Required</source>
            <translation>请输入手机号</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>手机号</translation>
        </message>
        <message>
            <source>Pin window</source>
            <translation>钉住窗口</translation>
        </message>
        <message>
            <source>Please choose a category</source>
            <translation>请先选择或新建分类</translation>
        </message>
        <message>
            <source>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</source>
            <translation>请确认您已仔细阅读《隐私政策》和《使用条款》，点击确定即表示同意并登录</translation>
        </message>
        <message>
            <source>Please enter SMS verification code</source>
            <translation>请输入短信验证码</translation>
        </message>
        <message>
            <source>Please enter a valid phone number</source>
            <translation>请输入有效的手机号</translation>
        </message>
        <message>
            <source>Please enter password</source>
            <translation>请输入密码</translation>
        </message>
        <message>
            <source>Please enter phone number</source>
            <translation>请输入手机号</translation>
        </message>
        <message>
            <source>Please input group name</source>
            <translation>请输入分类名称</translation>
        </message>
        <message>
            <source>Please select at least one</source>
            <translation>请至少选择一项</translation>
        </message>
        <message>
            <source>Please select backup file</source>
            <translation>请选择备份文件</translation>
        </message>
        <message>
            <source>Please select excel file</source>
            <translation>请选择 Excel 文件</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>偏好设置</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>隐私政策</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>个人资料与安全</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>已购买</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>已购应用</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>快捷操作</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>快捷回复</translation>
        </message>
        <message>
            <source>Quick reply</source>
            <translation>快捷回复</translation>
        </message>
        <message>
            <source>Quick reply backup</source>
            <translation>快捷回复备份</translation>
        </message>
        <message>
            <source>Quick reply database</source>
            <translation>快捷回复数据库</translation>
        </message>
        <message>
            <source>Quick-reply hot key</source>
            <translation>快捷回复快捷键</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Registration failed!</source>
            <translation>注册失败！</translation>
        </message>
        <message>
            <source>Registration successful!</source>
            <translation>注册成功！</translation>
        </message>
        <message>
            <source>Release notes</source>
            <translation>更新说明</translation>
        </message>
        <message>
            <source>Remmina desc</source>
            <translation>远程桌面客户端</translation>
        </message>
        <message>
            <source>Replies</source>
            <translation>回复</translation>
        </message>
        <message>
            <source>Replies imported, settings unchanged</source>
            <translation>回复已导入，配置未更改</translation>
        </message>
        <message>
            <source>Replies restored, settings unchanged</source>
            <translation>回复已恢复，配置未更改</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>回复编辑</translation>
        </message>
        <message>
            <source>Request Cancelled</source>
            <translation>请求已取消</translation>
        </message>
        <message>
            <source>Request Failed Contact Support</source>
            <translation>请求失败，请联系客服。</translation>
        </message>
        <message>
            <source>Request Path Not Found</source>
            <translation>请求路径不存在</translation>
        </message>
        <message>
            <source>Request Timed Out</source>
            <translation>请求超时</translation>
        </message>
        <message>
            <source>Resend</source>
            <translation>重新发送</translation>
        </message>
        <message>
            <source>Reset failed!</source>
            <translation>重置失败！</translation>
        </message>
        <message>
            <source>Reset successful!</source>
            <translation>重置成功！</translation>
        </message>
        <message>
            <source>Rhythmbox desc</source>
            <translation>播放和整理音乐</translation>
        </message>
        <message>
            <source>SMS Sent Too Frequently</source>
            <translation>短信发送过于频繁</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>保存失败</translation>
        </message>
        <message>
            <source>Save succeed</source>
            <translation>保存成功</translation>
        </message>
        <message>
            <source>Saved as a new reply</source>
            <translation>已另存为新回复：原回复已在别处更改</translation>
        </message>
        <message>
            <source>Scribus desc</source>
            <translation>桌面排版</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Secure Connection Failed</source>
            <translation>安全连接失败</translation>
        </message>
        <message>
            <source>Send reply</source>
            <translation>发送回复</translation>
        </message>
        <message>
            <source>Send verification code</source>
            <translation>发送验证码</translation>
        </message>
        <message>
            <source>Sent successfully!</source>
            <translation>发送成功！</translation>
        </message>
        <message>
            <source>Server Certificate Expired</source>
            <translation>服务器证书已过期</translation>
        </message>
        <message>
            <source>Server Not Found</source>
            <translation>找不到服务器</translation>
        </message>
        <message>
            <source>Set failed!</source>
            <translation>设置失败！</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>设置密码</translation>
        </message>
        <message>
            <source>Set successfully!</source>
            <translation>设置成功！</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Settings imported, replies unchanged</source>
            <translation>配置已导入，回复未更改</translation>
        </message>
        <message>
            <source>Settings restored, replies unchanged</source>
            <translation>配置已恢复，回复未更改</translation>
        </message>
        <message>
            <source>Shotcut desc</source>
            <translation>视频剪辑</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>在系统托盘中显示 Velmora</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>显示密码</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>退出登录</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>安全退出</translation>
        </message>
        <message>
            <source>Sign up</source>
            <translation>注册</translation>
        </message>
        <message>
            <source>Slide to verify</source>
            <translation>向右滑动验证</translation>
        </message>
        <message>
            <source>Start Velmora when you log in</source>
            <translation>登录时启动 Velmora</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>学习教程</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>提交</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Sure to delete</source>
            <translation>确定删除吗？</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>指针指向标签时切换回复分组</translation>
        </message>
        <message>
            <source>Sync from iCloud</source>
            <translation>从云文件夹恢复</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>观看教程视频</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <translation>使用条款</translation>
        </message>
        <message>
            <source>The address of this page is not set</source>
            <translation>此页面的地址尚未设置。</translation>
        </message>
        <message>
            <source>The update information cannot be read.</source>
            <translation>无法读取服务器发来的更新信息。</translation>
        </message>
        <message>
            <source>The update server cannot be reached.</source>
            <translation>无法连接更新服务器。请检查网络连接，稍后再试。</translation>
        </message>
        <message>
            <source>Thunderbird desc</source>
            <translation>邮件、日历和聊天</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>标题</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>查看详情</translation>
        </message>
        <message>
            <source>Too Many Incorrect Password Attempts</source>
            <translation>密码错误次数过多</translation>
        </message>
        <message>
            <source>Too Many Requests</source>
            <translation>请求过于频繁</translation>
        </message>
        <message>
            <source>Transmission desc</source>
            <translation>通过 BitTorrent 共享文件</translation>
        </message>
        <message>
            <source>Unable to Connect to Server</source>
            <translation>无法连接到服务器</translation>
        </message>
        <message>
            <source>Untrusted Server Certificate</source>
            <translation>服务器证书不受信任</translation>
        </message>
        <message>
            <source>Upload to iCloud</source>
            <translation>上传到云文件夹</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>用户中心</translation>
        </message>
        <message>
            <source>User Not Found</source>
            <translation>用户不存在</translation>
        </message>
        <message>
            <source>User Not Found or Incorrect Password</source>
            <translation>用户不存在或密码错误</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>与其他 Velmora 用户分享技巧和回复。</translation>
        </message>
        <message>
            <source>VLC desc</source>
            <translation>几乎能播放所有音视频文件</translation>
        </message>
        <message>
            <source>Velmora %1 is available; you have %2.</source>
            <translation>Velmora %1 已发布；你当前的版本是 %2。</translation>
        </message>
        <message>
            <source>Velmora %1 is the latest version.</source>
            <translation>Velmora %1 已是最新版本。</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora 偏好设置</translation>
        </message>
        <message>
            <source>Velmora desc</source>
            <translation>保存好的回复，输入到任意应用程序</translation>
        </message>
        <message>
            <source>Verification Code Expired</source>
            <translation>验证码已过期</translation>
        </message>
        <message>
            <source>Verification code</source>
            <translation>验证码</translation>
        </message>
        <message>
            <source>Verification code login</source>
            <translation>验证码登录</translation>
        </message>
        <message>
            <source>Verification failed!</source>
            <translation>验证失败！</translation>
        </message>
        <message>
            <source>Xournal++ desc</source>
            <translation>手写笔记和 PDF 批注</translation>
        </message>
        <message>
            <source>calibre desc</source>
            <translation>管理和转换电子书</translation>
        </message>
        <message>
            <source>darktable desc</source>
            <translation>RAW 照片冲印</translation>
        </message>
        <message>
            <source>iCloud backup</source>
            <translation>云文件夹</translation>
        </message>
        <message>
            <source>iCloud folder not saved</source>
            <translation>无法保存云文件夹</translation>
        </message>
        <message>
            <source>iCloud has backed up</source>
            <translation>已备份到云文件夹</translation>
        </message>
        <message>
            <source>iCloud hasn't backed up</source>
            <translation>尚未备份到云文件夹</translation>
        </message>
        <message>
            <source>iCloud login tips</source>
            <translation>选择一个由你自己的同步程序与其他电脑保持一致的文件夹。备份会复制到其中的“Velmora”文件夹，其他内容不会被改动。</translation>
        </message>
        <message>
            <source>iCloud permissions are not turned on</source>
            <translation>尚未选择云文件夹</translation>
        </message>
        <message>
            <source>iCloud sync failed</source>
            <translation>云文件夹同步失败</translation>
        </message>
        <message>
            <source>iCloud sync succeeded</source>
            <translation>云文件夹同步成功</translation>
        </message>
        <message>
            <source>iCloud syncing</source>
            <translation>正在与云文件夹同步</translation>
        </message>
        <message>
            <source>⇧ Shift</source>
            <translation>⇧ Shift</translation>
        </message>
        <message>
            <source>⌃ Control (the Ctrl key)</source>
            <translation>⌃ Control（Ctrl 键）</translation>
        </message>
        <message>
            <source>⌘ Command (the Super key)</source>
            <translation>⌘ Command（Super 键）</translation>
        </message>
        <message>
            <source>⌥ Option (the Alt key)</source>
            <translation>⌥ Option（Alt 键）</translation>
        </message>
        <message>
            <source>✓ Verified successfully</source>
            <translation>✓ 验证通过</translation>
        </message>
    </context>
</TS>
