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
        <source>8+ characters, with letters and numbers</source>
        <translation>至少 8 位，包含字母和数字</translation>
    </message>
    <message>
        <source>Auto login next time</source>
        <translation>下次自动登录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Create new account</source>
        <translation>创建新账号</translation>
    </message>
    <message>
        <source>Failed to get user info!</source>
        <translation>获取用户信息失败！</translation>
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
        <source>Free sign up</source>
        <translation>免费注册</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>温馨提示</translation>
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
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Login successful!</source>
        <translation>登录成功！</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Password login</source>
        <translation>密码登录</translation>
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
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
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
        <source>Sign up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Slide to verify</source>
        <translation>向右滑动验证</translation>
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
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>The address of this page is not set</source>
        <translation>此页面的地址尚未设置。</translation>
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
        <source>✓ Verified successfully</source>
        <translation>✓ 验证通过</translation>
    </message>
</context>
</TS>
