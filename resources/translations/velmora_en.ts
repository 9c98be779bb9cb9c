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
            <source>Alt</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Backspace</source>
            <translation>Backspace</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Click to record new shortcut</source>
            <translation>Click to record new shortcut</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Control</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Delete shortcut</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <translation>Down Arrow</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Empty</translation>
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
            <translation>Escape</translation>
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
            <translation>Kind tips</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <translation>Left Arrow</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Page Down</source>
            <translation>Page Down</translation>
        </message>
        <message>
            <source>Page Up</source>
            <translation>Page Up</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Record Shortcut</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>Return</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <translation>Right Arrow</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>Shift</source>
            <translation>Shift</translation>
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
            <source>Super</source>
            <translation>Super</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>Tab</translation>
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
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <translation>Up Arrow</translation>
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
        <name>KXAppleScript</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Install</translation>
        </message>
        <message>
            <source>Install error path</source>
            <translation>This is not your scripts folder. Choose the folder that the chooser opened in.</translation>
        </message>
        <message>
            <source>Install failed</source>
            <translation>Install failed</translation>
        </message>
        <message>
            <source>Install first</source>
            <translation>This script has to be installed in your scripts folder before it can run. Install it now?</translation>
        </message>
        <message>
            <source>Install script</source>
            <translation>Install script</translation>
        </message>
        <message>
            <source>Install script in current folder</source>
            <translation>The script will be installed in the folder shown here, your scripts folder.</translation>
        </message>
        <message>
            <source>Install succeed</source>
            <translation>Install succeeded</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Kind tips</translation>
        </message>
        <message>
            <source>Reselect</source>
            <translation>Reselect</translation>
        </message>
        <message>
            <source>Script task creation failed</source>
            <translation>Script task creation failed</translation>
        </message>
    </context>
    <context>
        <name>KXFileAccess</name>
        <message>
            <source>File access message</source>
            <translation>%1 may open only what you choose. Choose this file or folder, or a folder that holds it.</translation>
        </message>
        <message>
            <source>File access prompt</source>
            <translation>Allow</translation>
        </message>
        <message>
            <source>File access title</source>
            <translation>Allow Access</translation>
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
        <name>KXPermissionManager</name>
        <message>
            <source>Accessibility Details</source>
            <translation>%1 posts keys through the X server's XTEST extension, and this display does not offer it. Start the X server with XTEST, as Xorg does unless told otherwise. In a Wayland session %1 reaches X11 programs only.</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>%1 types your replies by posting keys, which this display does not allow yet.</translation>
        </message>
        <message>
            <source>Accessibility permission authorization</source>
            <translation>Accessibility</translation>
        </message>
        <message>
            <source>Authorize</source>
            <translation>Authorize</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Full disk access Details</source>
            <translation>%1 could not read the file named under %2 in %3. Give your user read access to that file, or name one that it can read.</translation>
        </message>
        <message>
            <source>Full disk access Tips</source>
            <translation>%1 needs to read files that other programs cannot reach.</translation>
        </message>
        <message>
            <source>Full disk access authorization</source>
            <translation>Full Disk Access</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Kind tips</translation>
        </message>
        <message>
            <source>Permission Title</source>
            <translation>%1 Permissions</translation>
        </message>
        <message>
            <source>Permission sub Title</source>
            <translation>%1 needs these permissions to work</translation>
        </message>
        <message>
            <source>Quit App</source>
            <translation>Quit App</translation>
        </message>
        <message>
            <source>Screen recording permission authorization</source>
            <translation>Screen Recording</translation>
        </message>
        <message>
            <source>ScreenCapture Details</source>
            <translation>%1 could not read what the screen of this display shows. In a Wayland session only the desktop's own tools may read the screen: start an X11 session to give %1 this permission.</translation>
        </message>
        <message>
            <source>ScreenCapture Tips</source>
            <translation>%1 needs to read what the screen shows.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Skip</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>Sure</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>To Authorize</translation>
        </message>
        <message>
            <source>View permission setting tutorail</source>
            <translation>View the Permission Tutorial</translation>
        </message>
    </context>
    <context>
        <name>KXShortcutView</name>
        <message>
            <source>Auth Accessibility</source>
            <translation>Quit Velmora</translation>
        </message>
        <message>
            <source>Begin record shortcut</source>
            <translation>Begin record shortcut</translation>
        </message>
        <message>
            <source>Clear Option Shortcuts</source>
            <translation>Clear Alt Shortcuts</translation>
        </message>
        <message>
            <source>Click to begin editing</source>
            <translation>Click to begin editing</translation>
        </message>
        <message>
            <source>Click to record shortcut</source>
            <translation>Click to record shortcut</translation>
        </message>
        <message>
            <source>Control keys are unavailable</source>
            <translation>Control keys are unavailable</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Delete shortcut</translation>
        </message>
        <message>
            <source>End editing</source>
            <translation>End editing</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Kind tips</translation>
        </message>
        <message>
            <source>Option Modifier Tips</source>
            <translation>Hot keys with Alt alone need Velmora to watch the keyboard, and this desktop does not let it.</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Record Shortcut</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>Shortcut has been registered by system</translation>
        </message>
    </context>
    <context>
        <name>KXUpdateManager</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Kind tips</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Latest version</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>New version found</translation>
        </message>
        <message>
            <source>Skip This Version</source>
            <translation>Skip This Version</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>Sure</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Update</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>8+ characters, with letters and numbers</source>
            <translation>8+ characters, with letters and numbers</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>A backup task is still running</translation>
        </message>
        <message>
            <source>About the function-key trigger</source>
            <translation>About the function-key trigger</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora types replies by posting key presses, and this desktop does not let it: the X server offers no XTEST extension.</translation>
        </message>
        <message>
            <source>Account Disabled</source>
            <translation>Account Disabled</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>Account Management</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Add reply</source>
            <translation>Add reply</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>All backup</source>
            <translation>All backup</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>Are you sure you want to log out?</translation>
        </message>
        <message>
            <source>Attach files</source>
            <translation>Attach files</translation>
        </message>
        <message>
            <source>Attached files</source>
            <translation>Attached files</translation>
        </message>
        <message>
            <source>Audacity desc</source>
            <translation>Records and edits sound</translation>
        </message>
        <message>
            <source>Auto backup to iCloud</source>
            <translation>Back up to the cloud folder every 10 minutes</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>Auto login next time</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>Blender desc</source>
            <translation>3D modelling, animation and rendering</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Category manage</source>
            <translation>Category manage</translation>
        </message>
        <message>
            <source>Category name</source>
            <translation>Category name</translation>
        </message>
        <message>
            <source>Change iCloud folder</source>
            <translation>Choose another cloud folder</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>Check Update</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Choose</translation>
        </message>
        <message>
            <source>Choose iCloud folder</source>
            <translation>Choose the cloud folder</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Common</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>Common Actions</translation>
        </message>
        <message>
            <source>Configuration backup</source>
            <translation>Configuration backup</translation>
        </message>
        <message>
            <source>Configuration information</source>
            <translation>Configuration information</translation>
        </message>
        <message>
            <source>Confirm password</source>
            <translation>Confirm password</translation>
        </message>
        <message>
            <source>Contact support</source>
            <translation>Contact support</translation>
        </message>
        <message>
            <source>Contact support explanation</source>
            <translation>Something does not work as it should, or you have an idea? Our support team is glad to help.</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Contact us</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Content can not be empty</source>
            <translation>Content can not be empty</translation>
        </message>
        <message>
            <source>Copy reply Only</source>
            <translation>Copy reply Only</translation>
        </message>
        <message>
            <source>Country or region</source>
            <translation>Country or region</translation>
        </message>
        <message>
            <source>Create new account</source>
            <translation>Create new account</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>Current Device: %@</translation>
        </message>
        <message>
            <source>DNS Lookup Failed</source>
            <translation>DNS Lookup Failed</translation>
        </message>
        <message>
            <source>Daily SMS Limit Reached</source>
            <translation>Daily SMS Limit Reached</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Delete category</source>
            <translation>Delete category</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>Delete failed</translation>
        </message>
        <message>
            <source>Delete ground Tips</source>
            <translation>Delete this category and all of its replies?</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>Pick a reply with 1–9 and</translation>
        </message>
        <message>
            <source>Direct import</source>
            <translation>Direct import</translation>
        </message>
        <message>
            <source>Double-tap to open</source>
            <translation>Double-tap to open</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>Download Complete</translation>
        </message>
        <message>
            <source>Download Failed</source>
            <translation>Download Failed</translation>
        </message>
        <message>
            <source>Download template</source>
            <translation>Download template</translation>
        </message>
        <message>
            <source>Download to current floder</source>
            <translation>Download to the current folder</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Edit reply</source>
            <translation>Edit reply</translation>
        </message>
        <message>
            <source>Email Already Exists</source>
            <translation>Email Already Exists</translation>
        </message>
        <message>
            <source>Email Already Registered</source>
            <translation>Email Already Registered</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>Emoji</translation>
        </message>
        <message>
            <source>Emoji Accessibility Tips</source>
            <translation>Opens the desktop's emoji and character picker</translation>
        </message>
        <message>
            <source>Excel backup</source>
            <translation>Excel backup</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Exit Full Screen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Export Complete</source>
            <translation>Export Complete</translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>Export Failed</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <source>Export to current folder</source>
            <translation>Export to current folder</translation>
        </message>
        <message>
            <source>FAQ Documentation</source>
            <translation>FAQ Documentation</translation>
        </message>
        <message>
            <source>Failed to get user info!</source>
            <translation>Failed to get user info!</translation>
        </message>
        <message>
            <source>Femal</source>
            <translation>Female</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>File content error</source>
            <translation>File content error</translation>
        </message>
        <message>
            <source>File is empty</source>
            <translation>File is empty</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Files</translation>
        </message>
        <message>
            <source>Firefox desc</source>
            <translation>Web browser</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Font size</translation>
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
            <source>Free Apps</source>
            <translation>Free Apps</translation>
        </message>
        <message>
            <source>Free sign up</source>
            <translation>Free sign up</translation>
        </message>
        <message>
            <source>FreeCAD desc</source>
            <translation>Parametric 3D design</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Full Screen</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>Function key to open</translation>
        </message>
        <message>
            <source>Function need full disk access</source>
            <translation>Velmora cannot read this folder or what is in it. Check the folder's permissions and try again.</translation>
        </message>
        <message>
            <source>GIMP desc</source>
            <translation>Photo retouching, image editing and drawing</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>GnuCash desc</source>
            <translation>Personal and small-business accounting</translation>
        </message>
        <message>
            <source>Group name up to 10 characters</source>
            <translation>Group name up to 10 characters</translation>
        </message>
        <message>
            <source>Groups</source>
            <translation>Groups</translation>
        </message>
        <message>
            <source>HandBrake desc</source>
            <translation>Converts video between formats</translation>
        </message>
        <message>
            <source>Hide the quick-reply window after a reply is inserted</source>
            <translation>Hide the quick-reply window after a reply is inserted</translation>
        </message>
        <message>
            <source>Hot key explanation</source>
            <translation>Press this key combination in any application to open or close the quick-reply window. Click the box, then press the new combination; a modifier with Delete clears it.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>Import Complete</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Import Failed</translation>
        </message>
        <message>
            <source>Import from Excel</source>
            <translation>Import from Excel</translation>
        </message>
        <message>
            <source>Incorrect Username or Password</source>
            <translation>Incorrect Username or Password</translation>
        </message>
        <message>
            <source>Incorrect Verification Code</source>
            <translation>Incorrect Verification Code</translation>
        </message>
        <message>
            <source>Inkscape desc</source>
            <translation>Vector drawing and illustration</translation>
        </message>
        <message>
            <source>Insert picture</source>
            <translation>Insert picture</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installed</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>Installed Apps</translation>
        </message>
        <message>
            <source>Invalid Email Format</source>
            <translation>Invalid Email Format</translation>
        </message>
        <message>
            <source>Invalid Parameters</source>
            <translation>Invalid Parameters</translation>
        </message>
        <message>
            <source>Invalid Phone Number Format</source>
            <translation>Invalid Phone Number Format</translation>
        </message>
        <message>
            <source>Invalid Verification Code</source>
            <translation>Invalid Verification Code</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>Join the user community</translation>
        </message>
        <message>
            <source>Kdenlive desc</source>
            <translation>Video editing</translation>
        </message>
        <message>
            <source>KeePassXC desc</source>
            <translation>Keeps your passwords safe</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Kind tips</translation>
        </message>
        <message>
            <source>Krita desc</source>
            <translation>Digital painting for artists</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Later</translation>
        </message>
        <message>
            <source>Launch at login could not be turned off</source>
            <translation>Launch at login could not be turned off</translation>
        </message>
        <message>
            <source>Launch at login could not be turned on</source>
            <translation>Launch at login could not be turned on</translation>
        </message>
        <message>
            <source>LibreOffice Calc desc</source>
            <translation>Spreadsheets and charts</translation>
        </message>
        <message>
            <source>LibreOffice Impress desc</source>
            <translation>Slides and presentations</translation>
        </message>
        <message>
            <source>LibreOffice Writer desc</source>
            <translation>Word processing and page layout</translation>
        </message>
        <message>
            <source>Local backup</source>
            <translation>Local backup</translation>
        </message>
        <message>
            <source>Log in iCloud</source>
            <translation>Choose a cloud folder…</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>Logged out successfully!</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Login</translation>
        </message>
        <message>
            <source>Login Expired</source>
            <translation>Login Expired</translation>
        </message>
        <message>
            <source>Login Invalid</source>
            <translation>Login Invalid</translation>
        </message>
        <message>
            <source>Login agreement</source>
            <translation>I agree to the %1 and the %2</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>Login expired!</translation>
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
            <source>Male</source>
            <translation>Male</translation>
        </message>
        <message>
            <source>Manage replies</source>
            <translation>Manage replies</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimize</translation>
        </message>
        <message>
            <source>Missing Request Parameters</source>
            <translation>Missing Request Parameters</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Command is the Super key (often marked with a logo), ⌥ Option is Alt, ⌃ Control is Ctrl.</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>My Apps</translation>
        </message>
        <message>
            <source>Network Connection Lost</source>
            <translation>Network Connection Lost</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>New Password</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>New category</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>New version found</translation>
        </message>
        <message>
            <source>No Internet Connection</source>
            <translation>No Internet Connection</translation>
        </message>
        <message>
            <source>No address for the account server is set.</source>
            <translation>No address for the account server is set.</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>No address for update checks is set.</translation>
        </message>
        <message>
            <source>No backup</source>
            <translation>No backup</translation>
        </message>
        <message>
            <source>No character picker</source>
            <translation>This desktop has no emoji or character picker</translation>
        </message>
        <message>
            <source>No yet</source>
            <translation>Not yet</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Not Installed</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Nothing</translation>
        </message>
        <message>
            <source>OBS Studio desc</source>
            <translation>Screen recording and live streaming</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Official Website:</source>
            <translation>Official Website:</translation>
        </message>
        <message>
            <source>Open file failed</source>
            <translation>Open file failed</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>Open the quick-reply window where you last clicked</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Password Change Failed</source>
            <translation>Password Change Failed</translation>
        </message>
        <message>
            <source>Password Required</source>
            <translation>Password Required</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>Password login</translation>
        </message>
        <message>
            <source>Phone Number Already Exists</source>
            <translation>Phone Number Already Exists</translation>
        </message>
        <message>
            <source>Phone Number Already Registered</source>
            <translation>Phone Number Already Registered</translation>
        </message>
        <message>
            <source>Phone Number Not Found</source>
            <translation>Phone Number Not Found</translation>
        </message>
        <message>
            <source>Phone Number Required</source>
            <translation>Phone Number Required</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>Phone number</translation>
        </message>
        <message>
            <source>Pin window</source>
            <translation>Pin window</translation>
        </message>
        <message>
            <source>Please choose a category</source>
            <translation>Please choose a category</translation>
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
            <source>Please input group name</source>
            <translation>Please input group name</translation>
        </message>
        <message>
            <source>Please select at least one</source>
            <translation>Please select at least one</translation>
        </message>
        <message>
            <source>Please select backup file</source>
            <translation>Please select backup file</translation>
        </message>
        <message>
            <source>Please select excel file</source>
            <translation>Please select excel file</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Privacy Policy</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>Profile &amp; Security</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>Purchased</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>Purchased Apps</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Quick Actions</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>Quick Reply</translation>
        </message>
        <message>
            <source>Quick reply</source>
            <translation>Quick reply</translation>
        </message>
        <message>
            <source>Quick reply backup</source>
            <translation>Quick reply backup</translation>
        </message>
        <message>
            <source>Quick reply database</source>
            <translation>Quick reply database</translation>
        </message>
        <message>
            <source>Quick-reply hot key</source>
            <translation>Quick-reply hot key</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quit</translation>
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
            <source>Release notes</source>
            <translation>Release notes</translation>
        </message>
        <message>
            <source>Remmina desc</source>
            <translation>Remote desktop client</translation>
        </message>
        <message>
            <source>Replies</source>
            <translation>Replies</translation>
        </message>
        <message>
            <source>Replies imported, settings unchanged</source>
            <translation>Replies imported, settings unchanged</translation>
        </message>
        <message>
            <source>Replies restored, settings unchanged</source>
            <translation>Replies restored, settings unchanged</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>Reply editor</translation>
        </message>
        <message>
            <source>Request Cancelled</source>
            <translation>Request Cancelled</translation>
        </message>
        <message>
            <source>Request Failed Contact Support</source>
            <translation>Request Failed Contact Support</translation>
        </message>
        <message>
            <source>Request Path Not Found</source>
            <translation>Request Path Not Found</translation>
        </message>
        <message>
            <source>Request Timed Out</source>
            <translation>Request Timed Out</translation>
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
            <source>Rhythmbox desc</source>
            <translation>Plays and organises music</translation>
        </message>
        <message>
            <source>SMS Sent Too Frequently</source>
            <translation>SMS Sent Too Frequently</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Save failed</translation>
        </message>
        <message>
            <source>Save succeed</source>
            <translation>Save succeeded</translation>
        </message>
        <message>
            <source>Saved as a new reply</source>
            <translation>Saved as a new reply: the original had been changed elsewhere</translation>
        </message>
        <message>
            <source>Scribus desc</source>
            <translation>Desktop publishing</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Secure Connection Failed</source>
            <translation>Secure Connection Failed</translation>
        </message>
        <message>
            <source>Send reply</source>
            <translation>Send reply</translation>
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
            <source>Server Certificate Expired</source>
            <translation>Server Certificate Expired</translation>
        </message>
        <message>
            <source>Server Not Found</source>
            <translation>Server Not Found</translation>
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
            <source>Setting</source>
            <translation>Setting</translation>
        </message>
        <message>
            <source>Settings imported, replies unchanged</source>
            <translation>Settings imported, replies unchanged</translation>
        </message>
        <message>
            <source>Settings restored, replies unchanged</source>
            <translation>Settings restored, replies unchanged</translation>
        </message>
        <message>
            <source>Shotcut desc</source>
            <translation>Video editing</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>Show Velmora in the system tray</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Show password</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Sign Out</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>Sign Out Securely</translation>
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
            <source>Start Velmora when you log in</source>
            <translation>Start Velmora when you log in</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Study tutorial</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>Submit</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Success</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>Sure</translation>
        </message>
        <message>
            <source>Sure to delete</source>
            <translation>Sure to delete</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>Switch reply groups by pointing at their tabs</translation>
        </message>
        <message>
            <source>Sync from iCloud</source>
            <translation>Restore from the cloud folder</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>Teaching Video</translation>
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
            <source>The update information cannot be read.</source>
            <translation>The update information that the server sent cannot be read.</translation>
        </message>
        <message>
            <source>The update server cannot be reached.</source>
            <translation>The update server cannot be reached. Check the connection and try again later.</translation>
        </message>
        <message>
            <source>Thunderbird desc</source>
            <translation>Mail, calendars and chat</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Show Details</translation>
        </message>
        <message>
            <source>Too Many Incorrect Password Attempts</source>
            <translation>Too Many Incorrect Password Attempts</translation>
        </message>
        <message>
            <source>Too Many Requests</source>
            <translation>Too Many Requests</translation>
        </message>
        <message>
            <source>Transmission desc</source>
            <translation>Shares files over BitTorrent</translation>
        </message>
        <message>
            <source>Unable to Connect to Server</source>
            <translation>Unable to Connect to Server</translation>
        </message>
        <message>
            <source>Untrusted Server Certificate</source>
            <translation>Untrusted Server Certificate</translation>
        </message>
        <message>
            <source>Upload to iCloud</source>
            <translation>Upload to the cloud folder</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>User Center</translation>
        </message>
        <message>
            <source>User Not Found</source>
            <translation>User Not Found</translation>
        </message>
        <message>
            <source>User Not Found or Incorrect Password</source>
            <translation>User Not Found or Incorrect Password</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>Share tips and replies with other Velmora users.</translation>
        </message>
        <message>
            <source>VLC desc</source>
            <translation>Plays almost every video and audio file</translation>
        </message>
        <message>
            <source>Velmora %1 is available; you have %2.</source>
            <translation>Velmora %1 is available; you have %2.</translation>
        </message>
        <message>
            <source>Velmora %1 is the latest version.</source>
            <translation>Velmora %1 is the latest version.</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora Preferences</translation>
        </message>
        <message>
            <source>Velmora desc</source>
            <translation>Saved replies, typed into any application</translation>
        </message>
        <message>
            <source>Verification Code Expired</source>
            <translation>Verification Code Expired</translation>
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
            <source>Xournal++ desc</source>
            <translation>Handwritten notes and PDF annotation</translation>
        </message>
        <message>
            <source>calibre desc</source>
            <translation>Manages and converts e-books</translation>
        </message>
        <message>
            <source>darktable desc</source>
            <translation>Raw photo development</translation>
        </message>
        <message>
            <source>iCloud backup</source>
            <translation>Cloud folder</translation>
        </message>
        <message>
            <source>iCloud folder not saved</source>
            <translation>The cloud folder could not be saved</translation>
        </message>
        <message>
            <source>iCloud has backed up</source>
            <translation>Backed up to the cloud folder</translation>
        </message>
        <message>
            <source>iCloud hasn't backed up</source>
            <translation>Not backed up to the cloud folder yet</translation>
        </message>
        <message>
            <source>iCloud login tips</source>
            <translation>Choose a folder that your own sync client keeps in step with your other computers. Backups are copied into “Velmora” inside it, and nothing else there is touched.</translation>
        </message>
        <message>
            <source>iCloud permissions are not turned on</source>
            <translation>No cloud folder is chosen</translation>
        </message>
        <message>
            <source>iCloud sync failed</source>
            <translation>Cloud folder sync failed</translation>
        </message>
        <message>
            <source>iCloud sync succeeded</source>
            <translation>Cloud folder sync succeeded</translation>
        </message>
        <message>
            <source>iCloud syncing</source>
            <translation>Syncing with the cloud folder</translation>
        </message>
        <message>
            <source>⇧ Shift</source>
            <translation>⇧ Shift</translation>
        </message>
        <message>
            <source>⌃ Control (the Ctrl key)</source>
            <translation>⌃ Control (the Ctrl key)</translation>
        </message>
        <message>
            <source>⌘ Command (the Super key)</source>
            <translation>⌘ Command (the Super key)</translation>
        </message>
        <message>
            <source>⌥ Option (the Alt key)</source>
            <translation>⌥ Option (the Alt key)</translation>
        </message>
        <message>
            <source>✓ Verified successfully</source>
            <translation>✓ Verified successfully</translation>
        </message>
    </context>
</TS>
