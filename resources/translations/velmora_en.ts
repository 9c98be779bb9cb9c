<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>KQShortcutLocalizable</name>
    <message>
        <source>Accessibility Tips</source>
        <translation>Velmora types replies and answers hot keys by posting key presses, and this desktop does not let it: the X server offers no XTEST extension.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Click to record new shortcut</source>
        <translation>Click to record new shortcut</translation>
    </message>
    <message>
        <source>Delete shortcut</source>
        <translation>Delete shortcut</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>Kind tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Record Shortcut</translation>
    </message>
    <message>
        <source>Shortcut cleared</source>
        <translation>Shortcut cleared</translation>
    </message>
    <message>
        <source>Shortcut set</source>
        <translation>Shortcut set</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>The key combination %@ cannot be used</source>
        <translation>The key combination %@ cannot be used</translation>
    </message>
    <message>
        <source>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in the Keyboard &amp; Mouse panel in System Preferences.</source>
        <translation>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in your desktop's keyboard settings.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used because it is already used by the menu item ‘%@’.</source>
        <translation>This shortcut cannot be used because it is already used by the menu item ‘%@’.</translation>
    </message>
    <message>
        <source>To Authorize</source>
        <translation>Show Details</translation>
    </message>
    <message>
        <source>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</source>
        <translation>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</translation>
    </message>
    <message>
        <source>Type New Shortcut</source>
        <translation>Type New Shortcut</translation>
    </message>
    <message>
        <source>Type Shortcut</source>
        <translation>Type Shortcut</translation>
    </message>
    <message>
        <source>Use Old Shortcut</source>
        <translation>Use Old Shortcut</translation>
    </message>
    <message>
        <source>keyboard shortcut</source>
        <translation>keyboard shortcut</translation>
    </message>
</context>
<context>
    <name>KXLanguage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Follow The System</source>
        <translation>Follow The System</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>Kind tips</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Restart app tips</source>
        <translation>The new language takes effect when Velmora starts again. Restart now?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>8+ characters, with letters and numbers</source>
        <translation>8+ characters, with letters and numbers</translation>
    </message>
    <message>
        <source>Auto login next time</source>
        <translation>Auto login next time</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>Create new account</source>
        <translation>Create new account</translation>
    </message>
    <message>
        <source>Failed to get user info!</source>
        <translation>Failed to get user info!</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>Free sign up</source>
        <translation>Free sign up</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>Kind tips</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Login agreement</source>
        <translation>I agree to the %1 and the %2</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Login successful!</source>
        <translation>Login successful!</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Password login</source>
        <translation>Password login</translation>
    </message>
    <message>
        <source>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</source>
        <translation>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</translation>
    </message>
    <message>
        <source>Please enter SMS verification code</source>
        <translation>Please enter SMS verification code</translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation>Please enter a valid phone number</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Please enter password</translation>
    </message>
    <message>
        <source>Please enter phone number</source>
        <translation>Please enter phone number</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Registration failed!</source>
        <translation>Registration failed!</translation>
    </message>
    <message>
        <source>Registration successful!</source>
        <translation>Registration successful!</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>Reset failed!</source>
        <translation>Reset failed!</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>Reset successful!</translation>
    </message>
    <message>
        <source>Send verification code</source>
        <translation>Send verification code</translation>
    </message>
    <message>
        <source>Sent successfully!</source>
        <translation>Sent successfully!</translation>
    </message>
    <message>
        <source>Set failed!</source>
        <translation>Set failed!</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Set password</translation>
    </message>
    <message>
        <source>Set successfully!</source>
        <translation>Set successfully!</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Sign up</translation>
    </message>
    <message>
        <source>Slide to verify</source>
        <translation>Slide to verify</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>The address of this page is not set</source>
        <translation>The address of this page is not set</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>Verification code login</source>
        <translation>Verification code login</translation>
    </message>
    <message>
        <source>Verification failed!</source>
        <translation>Verification failed!</translation>
    </message>
    <message>
        <source>✓ Verified successfully</source>
        <translation>✓ Verified successfully</translation>
    </message>
</context>
</TS>
