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
            <source>8+ characters, with letters and numbers</source>
            <translation>至少 8 位，包含字母和数字</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>还有备份任务正在进行</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora 通过模拟按键输入回复，但当前桌面不允许：X 服务器没有 XTEST 扩展。</translation>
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
            <source>Auto backup to iCloud</source>
            <translation>每 10 分钟备份到云文件夹</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>下次自动登录</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>数据备份</translation>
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
            <source>Create new account</source>
            <translation>创建新账号</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>当前设备：%@</translation>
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
            <source>Direct import</source>
            <translation>直接导入</translation>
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
            <source>Failed to get user info!</source>
            <translation>获取用户信息失败！</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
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
            <source>Function need full disk access</source>
            <translation>无法读取该文件夹或其中的内容，请检查文件夹的权限后重试。</translation>
        </message>
        <message>
            <source>General</source>
            <translation>通用设置</translation>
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
            <source>Kind tips</source>
            <translation>温馨提示</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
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
            <source>Manage replies</source>
            <translation>回复管理</translation>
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
            <source>New Password</source>
            <translation>新密码</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>新建分类</translation>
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
            <source>OK</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>密码登录</translation>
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
            <source>Replies</source>
            <translation>回复</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>回复编辑</translation>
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
            <source>Search</source>
            <translation>搜索</translation>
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
            <source>Study tutorial</source>
            <translation>学习教程</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>提交</translation>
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
            <source>Sync from iCloud</source>
            <translation>从云文件夹恢复</translation>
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
            <source>Title</source>
            <translation>标题</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>查看详情</translation>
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
            <source>Velmora Preferences</source>
            <translation>Velmora 偏好设置</translation>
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
            <source>✓ Verified successfully</source>
            <translation>✓ 验证通过</translation>
        </message>
    </context>
</TS>
