<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Leertaste</translation>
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
        <name>KXShortcutView</name>
        <message>
            <source>Begin record shortcut</source>
            <translation>Neues Kürzel drücken</translation>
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
            <source>Record Shortcut</source>
            <translation>Kürzel aufnehmen</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>Dieses Kürzel belegt schon das System oder ein anderes Programm.</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>About the function-key trigger</source>
            <translation>Über die Funktionstaste</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>Kontoverwaltung</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>Möchten Sie sich wirklich abmelden?</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sicherung</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>Häufige Aktionen</translation>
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
            <source>Current Device: %@</source>
            <translation>Aktuelles Gerät: %@</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>Antwort mit 1–9 und</translation>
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
            <source>FAQ Documentation</source>
            <translation>Fragen und Antworten</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>Freie Apps</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>Funktionstaste zum Öffnen</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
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
            <source>Installed</source>
            <translation>Installiert</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>Installierte Apps</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>Der Nutzergemeinschaft beitreten</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Hinweis</translation>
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
            <source>Logged out successfully!</source>
            <translation>Erfolgreich abgemeldet!</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>Anmeldung abgelaufen!</translation>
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
            <source>New version found</source>
            <translation>Eine neue Version von Velmora ist da</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>Für die Update-Prüfung ist keine Adresse eingerichtet.</translation>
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
            <source>Official Website:</source>
            <translation>Offizielle Website:</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>Schnellantwort-Fenster dort öffnen, wo Sie zuletzt geklickt haben</translation>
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
            <source>Quick-reply hot key</source>
            <translation>Tastenkürzel für Schnellantworten</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>Velmora im Systembereich zeigen</translation>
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
            <source>Start Velmora when you log in</source>
            <translation>Velmora bei der Anmeldung starten</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>Antwortgruppen wechseln, wenn der Zeiger auf ihrem Reiter steht</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>Anleitungsvideo ansehen</translation>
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
            <source>User Center</source>
            <translation>Benutzerzentrum</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>Tauschen Sie Tipps und Antworten mit anderen Velmora-Nutzern aus.</translation>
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
    </context>
</TS>
