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
        <source>Accessibility Details</source>
        <translation>Velmora posts key presses through the X server's XTEST extension, which this display does not offer. X.Org and Xvfb have it unless it was switched off (for example with "-extension XTEST"); under Wayland, Velmora reaches X11 applications through XWayland only.</translation>
    </message>
    <message>
        <source>Accessibility Tips</source>
        <translation>Velmora types replies by posting key presses, and this desktop does not let it: the X server offers no XTEST extension.</translation>
    </message>
    <message>
        <source>Add reply</source>
        <translation>Add reply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Copy reply Only</source>
        <translation>Copy reply only</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Kind tips</source>
        <translation>Kind tips</translation>
    </message>
    <message>
        <source>No yet</source>
        <translation>Not yet</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pin window</source>
        <translation>Pin window</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Quick reply</source>
        <translation>Quick reply</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Send reply</source>
        <translation>Send reply</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Sure to delete</source>
        <translation>Delete this reply?</translation>
    </message>
    <message>
        <source>To Authorize</source>
        <translation>Show Details</translation>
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
</context>
</TS>
