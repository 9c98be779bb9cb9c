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
            <source>Account Management</source>
            <translation>Gestion du compte</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Toutes</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>Voulez-vous vraiment vous déconnecter ?</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>Actions courantes</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Nous contacter</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>Appareil actuel : %@</translation>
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
            <source>Installed</source>
            <translation>Installées</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>Applications installées</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>Déconnexion réussie !</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>La connexion a expiré !</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Commande est la touche Super (souvent marquée d’un logo), ⌥ Option est Alt, ⌃ Contrôle est Ctrl.</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>Mes applications</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Non installées</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>Profil et sécurité</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>Achetées</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>Applications achetées</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Actions rapides</translation>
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
            <source>Sign Out</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>Se déconnecter en toute sécurité</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Tutoriel</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>Espace utilisateur</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Préférences de Velmora</translation>
        </message>
    </context>
</TS>
