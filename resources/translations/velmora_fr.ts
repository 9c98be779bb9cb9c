<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Conseil</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Espace</translation>
        </message>
    </context>
    <context>
        <name>KXLanguage</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Follow The System</source>
            <translation>Suivre le système</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Conseil</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Redémarrer</translation>
        </message>
        <message>
            <source>Restart app tips</source>
            <translation>La nouvelle langue s’appliquera au prochain démarrage de Velmora. Redémarrer maintenant ?</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Inconnu</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Check Update</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Nous contacter</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>Apps gratuites</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Commande est la touche Super (souvent marquée d’un logo), ⌥ Option est Alt, ⌃ Contrôle est Ctrl.</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>Réponse rapide</translation>
        </message>
        <message>
            <source>Quick-reply hot key</source>
            <translation>Raccourci des réponses rapides</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Tutoriel</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Préférences de Velmora</translation>
        </message>
    </context>
</TS>
