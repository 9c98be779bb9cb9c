<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora tippt Antworten und reagiert auf Tastenkürzel, indem es Tastendrücke sendet, und dieser Desktop lässt das nicht zu: Der X-Server bietet keine XTEST-Erweiterung.</translation>
        </message>
        <message>
            <source>Alt</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Backspace</source>
            <translation>Rücktaste</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Click to record new shortcut</source>
            <translation>Klicken, um ein neues Kürzel aufzunehmen</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Strg</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Entf</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Kürzel löschen</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <translation>Pfeil unten</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Ende</translation>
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
            <translation>Pos1</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <translation>Pfeil links</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Page Down</source>
            <translation>Bild ab</translation>
        </message>
        <message>
            <source>Page Up</source>
            <translation>Bild auf</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Kürzel aufnehmen</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>Eingabe</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <translation>Pfeil rechts</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alles auswählen</translation>
        </message>
        <message>
            <source>Shift</source>
            <translation>Umschalt</translation>
        </message>
        <message>
            <source>Shortcut cleared</source>
            <translation>Kürzel gelöscht</translation>
        </message>
        <message>
            <source>Shortcut set</source>
            <translation>Kürzel festgelegt</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Leertaste</translation>
        </message>
        <message>
            <source>Super</source>
            <translation>Super</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>Tabulator</translation>
        </message>
        <message>
            <source>The key combination %@ cannot be used</source>
            <translation>Die Tastenkombination %@ kann nicht verwendet werden</translation>
        </message>
        <message>
            <source>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in the Keyboard &amp; Mouse panel in System Preferences.</source>
            <translation>Diese Kombination kann nicht verwendet werden, weil sie bereits als systemweites Tastenkürzel belegt ist.
Wenn Sie diese Tastenkombination wirklich verwenden möchten, lassen sich die meisten Kürzel in den Tastatureinstellungen Ihres Desktops ändern.</translation>
        </message>
        <message>
            <source>This shortcut cannot be used because it is already used by the menu item ‘%@’.</source>
            <translation>Dieses Kürzel kann nicht verwendet werden, weil es bereits vom Menüpunkt „%@“ belegt ist.</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Details anzeigen</translation>
        </message>
        <message>
            <source>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</source>
            <translation>Um ein neues Kürzel aufzunehmen, klicken Sie auf diese Taste und tippen dann das neue Kürzel, oder drücken Sie Entf, um ein vorhandenes Kürzel zu löschen.</translation>
        </message>
        <message>
            <source>Type New Shortcut</source>
            <translation>Neues Kürzel tippen</translation>
        </message>
        <message>
            <source>Type Shortcut</source>
            <translation>Kürzel tippen</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <translation>Pfeil oben</translation>
        </message>
        <message>
            <source>Use Old Shortcut</source>
            <translation>Altes Kürzel verwenden</translation>
        </message>
        <message>
            <source>keyboard shortcut</source>
            <translation>Tastenkürzel</translation>
        </message>
    </context>
    <context>
        <name>KXAppleScript</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installieren</translation>
        </message>
        <message>
            <source>Install error path</source>
            <translation>Das ist nicht Ihr Skriptordner. Wählen Sie den Ordner, in dem sich die Auswahl geöffnet hat.</translation>
        </message>
        <message>
            <source>Install failed</source>
            <translation>Das Skript ließ sich nicht installieren</translation>
        </message>
        <message>
            <source>Install first</source>
            <translation>Dieses Skript muss erst in Ihrem Skriptordner installiert werden, bevor es laufen kann. Jetzt installieren?</translation>
        </message>
        <message>
            <source>Install script</source>
            <translation>Skript installieren</translation>
        </message>
        <message>
            <source>Install script in current folder</source>
            <translation>Das Skript wird in dem hier gezeigten Ordner installiert, Ihrem Skriptordner.</translation>
        </message>
        <message>
            <source>Install succeed</source>
            <translation>Skript installiert</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Reselect</source>
            <translation>Neu auswählen</translation>
        </message>
        <message>
            <source>Script task creation failed</source>
            <translation>Das Skript ließ sich nicht starten</translation>
        </message>
    </context>
    <context>
        <name>KXFileAccess</name>
        <message>
            <source>File access message</source>
            <translation>%1 darf nur öffnen, was Sie auswählen. Wählen Sie diese Datei oder diesen Ordner, oder einen Ordner, der sie enthält.</translation>
        </message>
        <message>
            <source>File access prompt</source>
            <translation>Erlauben</translation>
        </message>
        <message>
            <source>File access title</source>
            <translation>Zugriff erlauben</translation>
        </message>
    </context>
    <context>
        <name>KXLanguage</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Follow The System</source>
            <translation>System folgen</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Neu starten</translation>
        </message>
        <message>
            <source>Restart app tips</source>
            <translation>Die neue Sprache gilt, sobald Velmora neu gestartet ist. Jetzt neu starten?</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
    </context>
    <context>
        <name>KXPermissionManager</name>
        <message>
            <source>Accessibility Details</source>
            <translation>%1 sendet Tasten über die XTEST-Erweiterung des X-Servers, und diese Anzeige bietet sie nicht an. Starten Sie den X-Server mit XTEST, wie es Xorg ohne andere Angabe tut. In einer Wayland-Sitzung erreicht %1 nur X11-Programme.</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>%1 tippt Ihre Antworten, indem es Tasten sendet, und diese Anzeige lässt das noch nicht zu.</translation>
        </message>
        <message>
            <source>Accessibility permission authorization</source>
            <translation>Bedienungshilfen</translation>
        </message>
        <message>
            <source>Authorize</source>
            <translation>Erlauben</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Full disk access Details</source>
            <translation>%1 konnte die Datei nicht lesen, die unter %2 in %3 angegeben ist. Geben Sie Ihrem Benutzer Lesezugriff auf diese Datei, oder geben Sie eine an, die er lesen kann.</translation>
        </message>
        <message>
            <source>Full disk access Tips</source>
            <translation>%1 muss Dateien lesen, die andere Programme nicht erreichen.</translation>
        </message>
        <message>
            <source>Full disk access authorization</source>
            <translation>Voller Festplattenzugriff</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Permission Title</source>
            <translation>Berechtigungen von %1</translation>
        </message>
        <message>
            <source>Permission sub Title</source>
            <translation>%1 braucht diese Berechtigungen, um zu funktionieren</translation>
        </message>
        <message>
            <source>Quit App</source>
            <translation>App beenden</translation>
        </message>
        <message>
            <source>Screen recording permission authorization</source>
            <translation>Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>ScreenCapture Details</source>
            <translation>%1 konnte nicht lesen, was der Bildschirm dieser Anzeige zeigt. In einer Wayland-Sitzung dürfen nur die eigenen Werkzeuge des Desktops den Bildschirm lesen: Starten Sie eine X11-Sitzung, um %1 diese Berechtigung zu geben.</translation>
        </message>
        <message>
            <source>ScreenCapture Tips</source>
            <translation>%1 muss lesen, was der Bildschirm zeigt.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Überspringen</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Details anzeigen</translation>
        </message>
        <message>
            <source>View permission setting tutorail</source>
            <translation>Anleitung zu den Berechtigungen ansehen</translation>
        </message>
    </context>
    <context>
        <name>KXShortcutView</name>
        <message>
            <source>Auth Accessibility</source>
            <translation>Velmora beenden</translation>
        </message>
        <message>
            <source>Begin record shortcut</source>
            <translation>Neues Kürzel drücken</translation>
        </message>
        <message>
            <source>Clear Option Shortcuts</source>
            <translation>Alt-Kürzel löschen</translation>
        </message>
        <message>
            <source>Click to begin editing</source>
            <translation>Klicken zum Bearbeiten</translation>
        </message>
        <message>
            <source>Click to record shortcut</source>
            <translation>Klicken, um ein Kürzel aufzunehmen</translation>
        </message>
        <message>
            <source>Control keys are unavailable</source>
            <translation>Diese Kombination taugt nicht als Tastenkürzel: nehmen Sie Strg, Alt oder Super hinzu.</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Kürzel löschen</translation>
        </message>
        <message>
            <source>End editing</source>
            <translation>Altes Kürzel behalten</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Option Modifier Tips</source>
            <translation>Tastenkürzel nur mit Alt erfordern, dass Velmora die Tastatur beobachtet, und dieser Desktop lässt das nicht zu.</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Kürzel aufnehmen</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>Dieses Kürzel belegt schon das System oder ein anderes Programm.</translation>
        </message>
    </context>
    <context>
        <name>KXUpdateManager</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Neueste Version</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Neue Version gefunden</translation>
        </message>
        <message>
            <source>Skip This Version</source>
            <translation>Diese Version überspringen</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>8+ characters, with letters and numbers</source>
            <translation>Mindestens 8 Zeichen, mit Buchstaben und Ziffern</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>Eine Sicherung läuft noch</translation>
        </message>
        <message>
            <source>About the function-key trigger</source>
            <translation>Über die Funktionstaste</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora tippt Antworten, indem es Tastendrücke sendet, und dieser Desktop lässt das nicht zu: Der X-Server bietet keine XTEST-Erweiterung.</translation>
        </message>
        <message>
            <source>Account Disabled</source>
            <translation>Konto gesperrt</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>Kontoverwaltung</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Add reply</source>
            <translation>Antwort hinzufügen</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>All backup</source>
            <translation>Komplettsicherung</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>Möchten Sie sich wirklich abmelden?</translation>
        </message>
        <message>
            <source>Attach files</source>
            <translation>Dateien anhängen</translation>
        </message>
        <message>
            <source>Attached files</source>
            <translation>Angehängte Dateien</translation>
        </message>
        <message>
            <source>Audacity desc</source>
            <translation>Nimmt Ton auf und bearbeitet ihn</translation>
        </message>
        <message>
            <source>Auto backup to iCloud</source>
            <translation>Alle 10 Minuten in den Cloud-Ordner sichern</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>Beim nächsten Mal automatisch anmelden</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sicherung</translation>
        </message>
        <message>
            <source>Blender desc</source>
            <translation>3D-Modellierung, Animation und Rendering</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message>
            <source>Category manage</source>
            <translation>Kategorien verwalten</translation>
        </message>
        <message>
            <source>Category name</source>
            <translation>Name der Kategorie</translation>
        </message>
        <message>
            <source>Change iCloud folder</source>
            <translation>Anderen Cloud-Ordner wählen</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Auswählen</translation>
        </message>
        <message>
            <source>Choose iCloud folder</source>
            <translation>Cloud-Ordner wählen</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Häufig</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>Häufige Aktionen</translation>
        </message>
        <message>
            <source>Configuration backup</source>
            <translation>Sicherung der Einstellungen</translation>
        </message>
        <message>
            <source>Configuration information</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Confirm password</source>
            <translation>Passwort bestätigen</translation>
        </message>
        <message>
            <source>Contact support</source>
            <translation>Support kontaktieren</translation>
        </message>
        <message>
            <source>Contact support explanation</source>
            <translation>Funktioniert etwas nicht wie erwartet, oder haben Sie eine Idee? Unser Support hilft gern.</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Kontakt</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>Content can not be empty</source>
            <translation>Die Antwort braucht einen Text oder eine Datei</translation>
        </message>
        <message>
            <source>Copy reply Only</source>
            <translation>Antwort nur kopieren</translation>
        </message>
        <message>
            <source>Country or region</source>
            <translation>Land oder Region</translation>
        </message>
        <message>
            <source>Create new account</source>
            <translation>Neues Konto erstellen</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>Aktuelles Gerät: %@</translation>
        </message>
        <message>
            <source>DNS Lookup Failed</source>
            <translation>DNS-Abfrage fehlgeschlagen</translation>
        </message>
        <message>
            <source>Daily SMS Limit Reached</source>
            <translation>Tageslimit für SMS erreicht</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Delete category</source>
            <translation>Kategorie löschen</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>Löschen fehlgeschlagen</translation>
        </message>
        <message>
            <source>Delete ground Tips</source>
            <translation>Diese Kategorie und alle ihre Antworten löschen?</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>Antwort mit 1–9 und</translation>
        </message>
        <message>
            <source>Direct import</source>
            <translation>Direkt importieren</translation>
        </message>
        <message>
            <source>Double-tap to open</source>
            <translation>Zum Öffnen doppelt tippen</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Herunterladen…</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>Download abgeschlossen</translation>
        </message>
        <message>
            <source>Download Failed</source>
            <translation>Download fehlgeschlagen</translation>
        </message>
        <message>
            <source>Download template</source>
            <translation>Vorlage herunterladen</translation>
        </message>
        <message>
            <source>Download to current floder</source>
            <translation>In den aktuellen Ordner herunterladen</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Edit reply</source>
            <translation>Antwort bearbeiten</translation>
        </message>
        <message>
            <source>Email Already Exists</source>
            <translation>Diese E-Mail-Adresse gibt es bereits</translation>
        </message>
        <message>
            <source>Email Already Registered</source>
            <translation>Diese E-Mail-Adresse ist bereits registriert</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>Emoji</translation>
        </message>
        <message>
            <source>Emoji Accessibility Tips</source>
            <translation>Öffnet die Emoji- und Zeichenauswahl des Desktops</translation>
        </message>
        <message>
            <source>Excel backup</source>
            <translation>Tabellen</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Vollbild beenden</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Export Complete</source>
            <translation>Export abgeschlossen</translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>Export fehlgeschlagen</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Nach Excel exportieren</translation>
        </message>
        <message>
            <source>Export to current folder</source>
            <translation>In den aktuellen Ordner exportieren</translation>
        </message>
        <message>
            <source>FAQ Documentation</source>
            <translation>Fragen und Antworten</translation>
        </message>
        <message>
            <source>Failed to get user info!</source>
            <translation>Die Benutzerdaten ließen sich nicht abrufen!</translation>
        </message>
        <message>
            <source>Femal</source>
            <translation>Weiblich</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>File content error</source>
            <translation>Der Dateiinhalt ist fehlerhaft</translation>
        </message>
        <message>
            <source>File is empty</source>
            <translation>Die Datei ist leer</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Dateien</translation>
        </message>
        <message>
            <source>Firefox desc</source>
            <translation>Webbrowser</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Schriftgröße</translation>
        </message>
        <message>
            <source>Forgot password</source>
            <translation>Passwort vergessen</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Passwort vergessen?</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>Freie Apps</translation>
        </message>
        <message>
            <source>Free sign up</source>
            <translation>Kostenlos registrieren</translation>
        </message>
        <message>
            <source>FreeCAD desc</source>
            <translation>Parametrisches 3D-Design</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>Funktionstaste zum Öffnen</translation>
        </message>
        <message>
            <source>Function need full disk access</source>
            <translation>Velmora kann diesen Ordner oder seinen Inhalt nicht lesen. Prüfen Sie die Berechtigungen des Ordners und versuchen Sie es noch einmal.</translation>
        </message>
        <message>
            <source>GIMP desc</source>
            <translation>Fotos retuschieren, Bilder bearbeiten und zeichnen</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>GnuCash desc</source>
            <translation>Buchhaltung für Privatleute und kleine Firmen</translation>
        </message>
        <message>
            <source>Group name up to 10 characters</source>
            <translation>Ein Kategoriename hat höchstens 10 Zeichen</translation>
        </message>
        <message>
            <source>Groups</source>
            <translation>Gruppen</translation>
        </message>
        <message>
            <source>HandBrake desc</source>
            <translation>Wandelt Videos zwischen Formaten um</translation>
        </message>
        <message>
            <source>Hide the quick-reply window after a reply is inserted</source>
            <translation>Schnellantwort-Fenster nach dem Einfügen ausblenden</translation>
        </message>
        <message>
            <source>Hot key explanation</source>
            <translation>Mit dieser Tastenkombination öffnen und schließen Sie das Schnellantwort-Fenster in jedem Programm. Klicken Sie in das Feld und drücken Sie die neue Kombination; eine Zusatztaste mit Entf löscht sie.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>Import abgeschlossen</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Import fehlgeschlagen</translation>
        </message>
        <message>
            <source>Import from Excel</source>
            <translation>Aus Excel importieren</translation>
        </message>
        <message>
            <source>Incorrect Username or Password</source>
            <translation>Benutzername oder Passwort falsch</translation>
        </message>
        <message>
            <source>Incorrect Verification Code</source>
            <translation>Bestätigungscode falsch</translation>
        </message>
        <message>
            <source>Inkscape desc</source>
            <translation>Vektorgrafik und Illustration</translation>
        </message>
        <message>
            <source>Insert picture</source>
            <translation>Bild einfügen</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installiert</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>Installierte Apps</translation>
        </message>
        <message>
            <source>Invalid Email Format</source>
            <translation>Ungültiges E-Mail-Format</translation>
        </message>
        <message>
            <source>Invalid Parameters</source>
            <translation>Ungültige Parameter</translation>
        </message>
        <message>
            <source>Invalid Phone Number Format</source>
            <translation>Ungültiges Format der Telefonnummer</translation>
        </message>
        <message>
            <source>Invalid Verification Code</source>
            <translation>Ungültiger Bestätigungscode</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>Der Nutzergemeinschaft beitreten</translation>
        </message>
        <message>
            <source>Kdenlive desc</source>
            <translation>Videoschnitt</translation>
        </message>
        <message>
            <source>KeePassXC desc</source>
            <translation>Bewahrt Ihre Passwörter sicher auf</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Krita desc</source>
            <translation>Digitales Malen für Künstler</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>Launch at login could not be turned off</source>
            <translation>Der Start bei der Anmeldung ließ sich nicht ausschalten</translation>
        </message>
        <message>
            <source>Launch at login could not be turned on</source>
            <translation>Der Start bei der Anmeldung ließ sich nicht einschalten</translation>
        </message>
        <message>
            <source>LibreOffice Calc desc</source>
            <translation>Tabellen und Diagramme</translation>
        </message>
        <message>
            <source>LibreOffice Impress desc</source>
            <translation>Folien und Präsentationen</translation>
        </message>
        <message>
            <source>LibreOffice Writer desc</source>
            <translation>Textverarbeitung und Seitenlayout</translation>
        </message>
        <message>
            <source>Local backup</source>
            <translation>Lokale Sicherung</translation>
        </message>
        <message>
            <source>Log in iCloud</source>
            <translation>Cloud-Ordner wählen…</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>Erfolgreich abgemeldet!</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>Login Expired</source>
            <translation>Anmeldung abgelaufen</translation>
        </message>
        <message>
            <source>Login Invalid</source>
            <translation>Anmeldung ungültig</translation>
        </message>
        <message>
            <source>Login agreement</source>
            <translation>Ich stimme der %1 und den %2 zu</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>Anmeldung abgelaufen!</translation>
        </message>
        <message>
            <source>Login failed!</source>
            <translation>Anmeldung fehlgeschlagen!</translation>
        </message>
        <message>
            <source>Login successful!</source>
            <translation>Anmeldung erfolgreich!</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>Männlich</translation>
        </message>
        <message>
            <source>Manage replies</source>
            <translation>Antworten verwalten</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimieren</translation>
        </message>
        <message>
            <source>Missing Request Parameters</source>
            <translation>Anfrageparameter fehlen</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Befehl ist die Super-Taste (oft mit einem Logo), ⌥ Wahl ist Alt, ⌃ Control ist Strg.</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>Meine Apps</translation>
        </message>
        <message>
            <source>Network Connection Lost</source>
            <translation>Netzwerkverbindung unterbrochen</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Neues Passwort</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>Neue Kategorie</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Eine neue Version von Velmora ist da</translation>
        </message>
        <message>
            <source>No Internet Connection</source>
            <translation>Keine Internetverbindung</translation>
        </message>
        <message>
            <source>No address for the account server is set.</source>
            <translation>Für den Kontoserver ist keine Adresse eingerichtet.</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>Für die Update-Prüfung ist keine Adresse eingerichtet.</translation>
        </message>
        <message>
            <source>No backup</source>
            <translation>Keine Sicherung</translation>
        </message>
        <message>
            <source>No character picker</source>
            <translation>Dieser Desktop hat keine Emoji- oder Zeichenauswahl</translation>
        </message>
        <message>
            <source>No yet</source>
            <translation>Noch nicht</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Nicht installiert</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>OBS Studio desc</source>
            <translation>Bildschirmaufnahme und Livestreaming</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Official Website:</source>
            <translation>Offizielle Website:</translation>
        </message>
        <message>
            <source>Open file failed</source>
            <translation>Die Datei ließ sich nicht öffnen</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>Schnellantwort-Fenster dort öffnen, wo Sie zuletzt geklickt haben</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Password Change Failed</source>
            <translation>Passwort ändern fehlgeschlagen</translation>
        </message>
        <message>
            <source>Password Required</source>
            <translation>Passwort erforderlich</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>Mit Passwort</translation>
        </message>
        <message>
            <source>Phone Number Already Exists</source>
            <translation>Diese Telefonnummer gibt es bereits</translation>
        </message>
        <message>
            <source>Phone Number Already Registered</source>
            <translation>Diese Telefonnummer ist bereits registriert</translation>
        </message>
        <message>
            <source>Phone Number Not Found</source>
            <translation>Telefonnummer nicht gefunden</translation>
        </message>
        <message>
            <source>Phone Number Required</source>
            <translation>Telefonnummer erforderlich</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>Telefonnummer</translation>
        </message>
        <message>
            <source>Pin window</source>
            <translation>Fenster anheften</translation>
        </message>
        <message>
            <source>Please choose a category</source>
            <translation>Wählen Sie zuerst eine Kategorie oder legen Sie eine an</translation>
        </message>
        <message>
            <source>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</source>
            <translation>Bitte bestätigen Sie, dass Sie die Datenschutzerklärung und die Nutzungsbedingungen sorgfältig gelesen haben; mit OK stimmen Sie zu und melden sich an</translation>
        </message>
        <message>
            <source>Please enter SMS verification code</source>
            <translation>SMS-Bestätigungscode eingeben</translation>
        </message>
        <message>
            <source>Please enter a valid phone number</source>
            <translation>Geben Sie eine gültige Telefonnummer ein</translation>
        </message>
        <message>
            <source>Please enter password</source>
            <translation>Passwort eingeben</translation>
        </message>
        <message>
            <source>Please enter phone number</source>
            <translation>Telefonnummer eingeben</translation>
        </message>
        <message>
            <source>Please input group name</source>
            <translation>Geben Sie einen Kategorienamen ein</translation>
        </message>
        <message>
            <source>Please select at least one</source>
            <translation>Wählen Sie mindestens eines aus</translation>
        </message>
        <message>
            <source>Please select backup file</source>
            <translation>Wählen Sie eine Sicherungsdatei</translation>
        </message>
        <message>
            <source>Please select excel file</source>
            <translation>Wählen Sie eine Excel-Datei</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Datenschutzerklärung</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>Profil und Sicherheit</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>Gekauft</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>Gekaufte Apps</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Schnellaktionen</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>Schnellantwort</translation>
        </message>
        <message>
            <source>Quick reply</source>
            <translation>Schnellantwort</translation>
        </message>
        <message>
            <source>Quick reply backup</source>
            <translation>Sicherung der Schnellantworten</translation>
        </message>
        <message>
            <source>Quick reply database</source>
            <translation>Schnellantwort-Datenbank</translation>
        </message>
        <message>
            <source>Quick-reply hot key</source>
            <translation>Tastenkürzel für Schnellantworten</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Registration failed!</source>
            <translation>Registrierung fehlgeschlagen!</translation>
        </message>
        <message>
            <source>Registration successful!</source>
            <translation>Registrierung erfolgreich!</translation>
        </message>
        <message>
            <source>Release notes</source>
            <translation>Versionshinweise</translation>
        </message>
        <message>
            <source>Remmina desc</source>
            <translation>Fernzugriff auf andere Desktops</translation>
        </message>
        <message>
            <source>Replies</source>
            <translation>Antworten</translation>
        </message>
        <message>
            <source>Replies imported, settings unchanged</source>
            <translation>Antworten importiert, Einstellungen unverändert</translation>
        </message>
        <message>
            <source>Replies restored, settings unchanged</source>
            <translation>Antworten wiederhergestellt, Einstellungen unverändert</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>Antwort-Editor</translation>
        </message>
        <message>
            <source>Request Cancelled</source>
            <translation>Anfrage abgebrochen</translation>
        </message>
        <message>
            <source>Request Failed Contact Support</source>
            <translation>Die Anfrage ist fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
        </message>
        <message>
            <source>Request Path Not Found</source>
            <translation>Anfragepfad nicht gefunden</translation>
        </message>
        <message>
            <source>Request Timed Out</source>
            <translation>Zeitüberschreitung der Anfrage</translation>
        </message>
        <message>
            <source>Resend</source>
            <translation>Erneut senden</translation>
        </message>
        <message>
            <source>Reset failed!</source>
            <translation>Zurücksetzen fehlgeschlagen!</translation>
        </message>
        <message>
            <source>Reset successful!</source>
            <translation>Zurücksetzen erfolgreich!</translation>
        </message>
        <message>
            <source>Rhythmbox desc</source>
            <translation>Spielt und ordnet Musik</translation>
        </message>
        <message>
            <source>SMS Sent Too Frequently</source>
            <translation>SMS zu häufig gesendet</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Speichern fehlgeschlagen</translation>
        </message>
        <message>
            <source>Save succeed</source>
            <translation>Gespeichert</translation>
        </message>
        <message>
            <source>Saved as a new reply</source>
            <translation>Als neue Antwort gespeichert: Das Original wurde an anderer Stelle geändert</translation>
        </message>
        <message>
            <source>Scribus desc</source>
            <translation>Desktop-Publishing</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Secure Connection Failed</source>
            <translation>Sichere Verbindung fehlgeschlagen</translation>
        </message>
        <message>
            <source>Send reply</source>
            <translation>Antwort senden</translation>
        </message>
        <message>
            <source>Send verification code</source>
            <translation>Code senden</translation>
        </message>
        <message>
            <source>Sent successfully!</source>
            <translation>Erfolgreich gesendet!</translation>
        </message>
        <message>
            <source>Server Certificate Expired</source>
            <translation>Serverzertifikat abgelaufen</translation>
        </message>
        <message>
            <source>Server Not Found</source>
            <translation>Server nicht gefunden</translation>
        </message>
        <message>
            <source>Set failed!</source>
            <translation>Festlegen fehlgeschlagen!</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Passwort festlegen</translation>
        </message>
        <message>
            <source>Set successfully!</source>
            <translation>Erfolgreich festgelegt!</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Settings imported, replies unchanged</source>
            <translation>Einstellungen importiert, Antworten unverändert</translation>
        </message>
        <message>
            <source>Settings restored, replies unchanged</source>
            <translation>Einstellungen wiederhergestellt, Antworten unverändert</translation>
        </message>
        <message>
            <source>Shotcut desc</source>
            <translation>Videoschnitt</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>Velmora im Systembereich zeigen</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Passwort anzeigen</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>Sicher abmelden</translation>
        </message>
        <message>
            <source>Sign up</source>
            <translation>Registrieren</translation>
        </message>
        <message>
            <source>Slide to verify</source>
            <translation>Zum Bestätigen schieben</translation>
        </message>
        <message>
            <source>Start Velmora when you log in</source>
            <translation>Velmora bei der Anmeldung starten</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>Absenden</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Erfolgreich</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Sure to delete</source>
            <translation>Diese Antwort löschen?</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>Antwortgruppen wechseln, wenn der Zeiger auf ihrem Reiter steht</translation>
        </message>
        <message>
            <source>Sync from iCloud</source>
            <translation>Aus dem Cloud-Ordner wiederherstellen</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>Anleitungsvideo ansehen</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <translation>Nutzungsbedingungen</translation>
        </message>
        <message>
            <source>The address of this page is not set</source>
            <translation>Die Adresse dieser Seite ist nicht eingerichtet</translation>
        </message>
        <message>
            <source>The update information cannot be read.</source>
            <translation>Die Update-Angaben des Servers lassen sich nicht lesen.</translation>
        </message>
        <message>
            <source>The update server cannot be reached.</source>
            <translation>Der Update-Server ist nicht erreichbar. Prüfen Sie die Verbindung und versuchen Sie es später noch einmal.</translation>
        </message>
        <message>
            <source>Thunderbird desc</source>
            <translation>E-Mail, Kalender und Chat</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Details anzeigen</translation>
        </message>
        <message>
            <source>Too Many Incorrect Password Attempts</source>
            <translation>Zu viele falsche Passworteingaben</translation>
        </message>
        <message>
            <source>Too Many Requests</source>
            <translation>Zu viele Anfragen</translation>
        </message>
        <message>
            <source>Transmission desc</source>
            <translation>Teilt Dateien über BitTorrent</translation>
        </message>
        <message>
            <source>Unable to Connect to Server</source>
            <translation>Keine Verbindung zum Server möglich</translation>
        </message>
        <message>
            <source>Untrusted Server Certificate</source>
            <translation>Nicht vertrauenswürdiges Serverzertifikat</translation>
        </message>
        <message>
            <source>Upload to iCloud</source>
            <translation>In den Cloud-Ordner hochladen</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>Benutzerzentrum</translation>
        </message>
        <message>
            <source>User Not Found</source>
            <translation>Benutzer nicht gefunden</translation>
        </message>
        <message>
            <source>User Not Found or Incorrect Password</source>
            <translation>Benutzer nicht gefunden oder Passwort falsch</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>Tauschen Sie Tipps und Antworten mit anderen Velmora-Nutzern aus.</translation>
        </message>
        <message>
            <source>VLC desc</source>
            <translation>Spielt fast jede Video- und Audiodatei ab</translation>
        </message>
        <message>
            <source>Velmora %1 is available; you have %2.</source>
            <translation>Velmora %1 ist verfügbar; Sie haben %2.</translation>
        </message>
        <message>
            <source>Velmora %1 is the latest version.</source>
            <translation>Velmora %1 ist die neueste Version.</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora-Einstellungen</translation>
        </message>
        <message>
            <source>Velmora desc</source>
            <translation>Gespeicherte Antworten, in jedes Programm getippt</translation>
        </message>
        <message>
            <source>Verification Code Expired</source>
            <translation>Bestätigungscode abgelaufen</translation>
        </message>
        <message>
            <source>Verification code</source>
            <translation>Bestätigungscode</translation>
        </message>
        <message>
            <source>Verification code login</source>
            <translation>Mit SMS-Code</translation>
        </message>
        <message>
            <source>Verification failed!</source>
            <translation>Bestätigung fehlgeschlagen!</translation>
        </message>
        <message>
            <source>Xournal++ desc</source>
            <translation>Handschriftliche Notizen und PDF-Anmerkungen</translation>
        </message>
        <message>
            <source>calibre desc</source>
            <translation>Verwaltet und wandelt E-Books um</translation>
        </message>
        <message>
            <source>darktable desc</source>
            <translation>RAW-Fotos entwickeln</translation>
        </message>
        <message>
            <source>iCloud backup</source>
            <translation>Cloud-Ordner</translation>
        </message>
        <message>
            <source>iCloud folder not saved</source>
            <translation>Der Cloud-Ordner ließ sich nicht speichern</translation>
        </message>
        <message>
            <source>iCloud has backed up</source>
            <translation>In den Cloud-Ordner gesichert</translation>
        </message>
        <message>
            <source>iCloud hasn't backed up</source>
            <translation>Noch nicht in den Cloud-Ordner gesichert</translation>
        </message>
        <message>
            <source>iCloud login tips</source>
            <translation>Wählen Sie einen Ordner, den Ihr eigenes Sync-Programm mit Ihren anderen Computern abgleicht. Sicherungen werden dort nach „Velmora“ kopiert, und sonst wird nichts darin angerührt.</translation>
        </message>
        <message>
            <source>iCloud permissions are not turned on</source>
            <translation>Kein Cloud-Ordner gewählt</translation>
        </message>
        <message>
            <source>iCloud sync failed</source>
            <translation>Abgleich mit dem Cloud-Ordner fehlgeschlagen</translation>
        </message>
        <message>
            <source>iCloud sync succeeded</source>
            <translation>Abgleich mit dem Cloud-Ordner erfolgreich</translation>
        </message>
        <message>
            <source>iCloud syncing</source>
            <translation>Abgleich mit dem Cloud-Ordner läuft</translation>
        </message>
        <message>
            <source>⇧ Shift</source>
            <translation>⇧ Umschalt</translation>
        </message>
        <message>
            <source>⌃ Control (the Ctrl key)</source>
            <translation>⌃ Control (die Strg-Taste)</translation>
        </message>
        <message>
            <source>⌘ Command (the Super key)</source>
            <translation>⌘ Befehl (die Super-Taste)</translation>
        </message>
        <message>
            <source>⌥ Option (the Alt key)</source>
            <translation>⌥ Wahl (die Alt-Taste)</translation>
        </message>
        <message>
            <source>✓ Verified successfully</source>
            <translation>✓ Erfolgreich bestätigt</translation>
        </message>
    </context>
</TS>
