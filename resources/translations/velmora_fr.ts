<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora saisit les réponses et répond aux raccourcis en simulant des frappes, ce que ce bureau ne permet pas : le serveur X n’offre pas l’extension XTEST.</translation>
        </message>
        <message>
            <source>Alt</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Backspace</source>
            <translation>Retour arrière</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Click to record new shortcut</source>
            <translation>Cliquer pour enregistrer un nouveau raccourci</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Ctrl</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Suppr</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Supprimer le raccourci</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <translation>Flèche bas</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Vide</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Enter</source>
            <translation>Entrée</translation>
        </message>
        <message>
            <source>Escape</source>
            <translation>Échap</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Inser</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Conseil</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <translation>Flèche gauche</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Page Down</source>
            <translation>Page suivante</translation>
        </message>
        <message>
            <source>Page Up</source>
            <translation>Page précédente</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Enregistrer un raccourci</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <translation>Flèche droite</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Shift</source>
            <translation>Maj</translation>
        </message>
        <message>
            <source>Shortcut cleared</source>
            <translation>Raccourci effacé</translation>
        </message>
        <message>
            <source>Shortcut set</source>
            <translation>Raccourci défini</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Espace</translation>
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
            <translation>La combinaison de touches %@ ne peut pas être utilisée</translation>
        </message>
        <message>
            <source>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in the Keyboard &amp; Mouse panel in System Preferences.</source>
            <translation>Cette combinaison ne peut pas être utilisée, car elle sert déjà de raccourci clavier pour tout le système.
Si vous tenez vraiment à utiliser cette combinaison, la plupart des raccourcis peuvent être modifiés dans les réglages du clavier de votre bureau.</translation>
        </message>
        <message>
            <source>This shortcut cannot be used because it is already used by the menu item ‘%@’.</source>
            <translation>Ce raccourci ne peut pas être utilisé, car il sert déjà à l’élément de menu « %@ ».</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Afficher les détails</translation>
        </message>
        <message>
            <source>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</source>
            <translation>Pour enregistrer un nouveau raccourci, cliquez sur ce bouton puis tapez le nouveau raccourci, ou appuyez sur Suppr pour effacer le raccourci existant.</translation>
        </message>
        <message>
            <source>Type New Shortcut</source>
            <translation>Tapez le nouveau raccourci</translation>
        </message>
        <message>
            <source>Type Shortcut</source>
            <translation>Tapez un raccourci</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <translation>Flèche haut</translation>
        </message>
        <message>
            <source>Use Old Shortcut</source>
            <translation>Garder l’ancien raccourci</translation>
        </message>
        <message>
            <source>keyboard shortcut</source>
            <translation>raccourci clavier</translation>
        </message>
    </context>
    <context>
        <name>KXAppleScript</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installer</translation>
        </message>
        <message>
            <source>Install error path</source>
            <translation>Ce n’est pas votre dossier de scripts. Choisissez le dossier dans lequel le sélecteur s’est ouvert.</translation>
        </message>
        <message>
            <source>Install failed</source>
            <translation>Le script n’a pas pu être installé</translation>
        </message>
        <message>
            <source>Install first</source>
            <translation>Ce script doit être installé dans votre dossier de scripts avant de pouvoir s’exécuter. L’installer maintenant ?</translation>
        </message>
        <message>
            <source>Install script</source>
            <translation>Installer le script</translation>
        </message>
        <message>
            <source>Install script in current folder</source>
            <translation>Le script sera installé dans le dossier affiché ici, votre dossier de scripts.</translation>
        </message>
        <message>
            <source>Install succeed</source>
            <translation>Script installé</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Conseil</translation>
        </message>
        <message>
            <source>Reselect</source>
            <translation>Choisir à nouveau</translation>
        </message>
        <message>
            <source>Script task creation failed</source>
            <translation>Le script n’a pas pu être lancé</translation>
        </message>
    </context>
    <context>
        <name>KXFileAccess</name>
        <message>
            <source>File access message</source>
            <translation>%1 ne peut ouvrir que ce que vous choisissez. Choisissez ce fichier ou ce dossier, ou un dossier qui le contient.</translation>
        </message>
        <message>
            <source>File access prompt</source>
            <translation>Autoriser</translation>
        </message>
        <message>
            <source>File access title</source>
            <translation>Autoriser l’accès</translation>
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
        <name>KXPermissionManager</name>
        <message>
            <source>Accessibility Details</source>
            <translation>%1 envoie des frappes par l’extension XTEST du serveur X, que cet affichage n’offre pas. Démarrez le serveur X avec XTEST, comme le fait Xorg sauf indication contraire. Dans une session Wayland, %1 n’atteint que les programmes X11.</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>%1 saisit vos réponses en simulant des frappes, ce que cet affichage ne permet pas encore.</translation>
        </message>
        <message>
            <source>Accessibility permission authorization</source>
            <translation>Accessibilité</translation>
        </message>
        <message>
            <source>Authorize</source>
            <translation>Autoriser</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Full disk access Details</source>
            <translation>%1 n’a pas pu lire le fichier indiqué sous %2 dans %3. Donnez à votre utilisateur le droit de lire ce fichier, ou indiquez-en un qu’il peut lire.</translation>
        </message>
        <message>
            <source>Full disk access Tips</source>
            <translation>%1 doit lire des fichiers auxquels les autres programmes n’ont pas accès.</translation>
        </message>
        <message>
            <source>Full disk access authorization</source>
            <translation>Accès complet au disque</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Conseil</translation>
        </message>
        <message>
            <source>Permission Title</source>
            <translation>Autorisations de %1</translation>
        </message>
        <message>
            <source>Permission sub Title</source>
            <translation>%1 a besoin de ces autorisations pour fonctionner</translation>
        </message>
        <message>
            <source>Quit App</source>
            <translation>Quitter l’app</translation>
        </message>
        <message>
            <source>Screen recording permission authorization</source>
            <translation>Enregistrement de l’écran</translation>
        </message>
        <message>
            <source>ScreenCapture Details</source>
            <translation>%1 n’a pas pu lire le contenu de l’écran de cet affichage. Dans une session Wayland, seuls les outils du bureau peuvent lire l’écran : ouvrez une session X11 pour accorder cette autorisation à %1.</translation>
        </message>
        <message>
            <source>ScreenCapture Tips</source>
            <translation>%1 doit lire ce qu’affiche l’écran.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Passer</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Afficher les détails</translation>
        </message>
        <message>
            <source>View permission setting tutorail</source>
            <translation>Voir le tutoriel des autorisations</translation>
        </message>
    </context>
    <context>
        <name>KXShortcutView</name>
        <message>
            <source>Auth Accessibility</source>
            <translation>Quitter Velmora</translation>
        </message>
        <message>
            <source>Begin record shortcut</source>
            <translation>Tapez le nouveau raccourci</translation>
        </message>
        <message>
            <source>Clear Option Shortcuts</source>
            <translation>Effacer les raccourcis avec Alt</translation>
        </message>
        <message>
            <source>Click to begin editing</source>
            <translation>Cliquer pour modifier</translation>
        </message>
        <message>
            <source>Click to record shortcut</source>
            <translation>Cliquer pour enregistrer un raccourci</translation>
        </message>
        <message>
            <source>Control keys are unavailable</source>
            <translation>Cette combinaison ne peut pas servir de raccourci : ajoutez Ctrl, Alt ou Super.</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Supprimer le raccourci</translation>
        </message>
        <message>
            <source>End editing</source>
            <translation>Garder l’ancien raccourci</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Conseil</translation>
        </message>
        <message>
            <source>Option Modifier Tips</source>
            <translation>Les raccourcis avec Alt seul exigent que Velmora surveille le clavier, ce que ce bureau ne permet pas.</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Enregistrer un raccourci</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>Ce raccourci est déjà utilisé par le système ou par un autre programme.</translation>
        </message>
    </context>
    <context>
        <name>KXUpdateManager</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Conseil</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Dernière version</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Nouvelle version disponible</translation>
        </message>
        <message>
            <source>Skip This Version</source>
            <translation>Ignorer cette version</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>8+ characters, with letters and numbers</source>
            <translation>8 caractères ou plus, avec des lettres et des chiffres</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>Une sauvegarde est encore en cours</translation>
        </message>
        <message>
            <source>About the function-key trigger</source>
            <translation>À propos de l’ouverture par touche de fonction</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora saisit les réponses en simulant des frappes, ce que ce bureau ne permet pas : le serveur X n’offre pas l’extension XTEST.</translation>
        </message>
        <message>
            <source>Account Disabled</source>
            <translation>Compte désactivé</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>Gestion du compte</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Add reply</source>
            <translation>Ajouter une réponse</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Toutes</translation>
        </message>
        <message>
            <source>All backup</source>
            <translation>Sauvegarde complète</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>Voulez-vous vraiment vous déconnecter ?</translation>
        </message>
        <message>
            <source>Attach files</source>
            <translation>Joindre des fichiers</translation>
        </message>
        <message>
            <source>Attached files</source>
            <translation>Fichiers joints</translation>
        </message>
        <message>
            <source>Audacity desc</source>
            <translation>Enregistre et modifie le son</translation>
        </message>
        <message>
            <source>Auto backup to iCloud</source>
            <translation>Sauvegarder dans le dossier cloud toutes les 10 minutes</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>Connexion automatique la prochaine fois</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sauvegarde</translation>
        </message>
        <message>
            <source>Blender desc</source>
            <translation>Modélisation 3D, animation et rendu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Catégorie</translation>
        </message>
        <message>
            <source>Category manage</source>
            <translation>Gérer les catégories</translation>
        </message>
        <message>
            <source>Category name</source>
            <translation>Nom de la catégorie</translation>
        </message>
        <message>
            <source>Change iCloud folder</source>
            <translation>Choisir un autre dossier cloud</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Choisir</translation>
        </message>
        <message>
            <source>Choose iCloud folder</source>
            <translation>Choisir le dossier cloud</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Courantes</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>Actions courantes</translation>
        </message>
        <message>
            <source>Configuration backup</source>
            <translation>Sauvegarde des réglages</translation>
        </message>
        <message>
            <source>Configuration information</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Confirm password</source>
            <translation>Confirmer le mot de passe</translation>
        </message>
        <message>
            <source>Contact support</source>
            <translation>Contacter l’assistance</translation>
        </message>
        <message>
            <source>Contact support explanation</source>
            <translation>Quelque chose ne fonctionne pas comme prévu, ou vous avez une idée ? Notre équipe d’assistance se fera un plaisir de vous aider.</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Nous contacter</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Contenu</translation>
        </message>
        <message>
            <source>Content can not be empty</source>
            <translation>La réponse doit contenir un texte ou un fichier</translation>
        </message>
        <message>
            <source>Copy reply Only</source>
            <translation>Copier la réponse uniquement</translation>
        </message>
        <message>
            <source>Country or region</source>
            <translation>Pays ou région</translation>
        </message>
        <message>
            <source>Create new account</source>
            <translation>Créer un compte</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>Appareil actuel : %@</translation>
        </message>
        <message>
            <source>DNS Lookup Failed</source>
            <translation>Échec de la résolution DNS</translation>
        </message>
        <message>
            <source>Daily SMS Limit Reached</source>
            <translation>Limite quotidienne de SMS atteinte</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Delete category</source>
            <translation>Supprimer la catégorie</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>Échec de la suppression</translation>
        </message>
        <message>
            <source>Delete ground Tips</source>
            <translation>Supprimer cette catégorie et toutes ses réponses ?</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>Choisir une réponse avec 1–9 et</translation>
        </message>
        <message>
            <source>Direct import</source>
            <translation>Importer directement</translation>
        </message>
        <message>
            <source>Double-tap to open</source>
            <translation>Double appui pour ouvrir</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Télécharger…</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>Téléchargement terminé</translation>
        </message>
        <message>
            <source>Download Failed</source>
            <translation>Échec du téléchargement</translation>
        </message>
        <message>
            <source>Download template</source>
            <translation>Télécharger le modèle</translation>
        </message>
        <message>
            <source>Download to current floder</source>
            <translation>Télécharger dans le dossier actuel</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Edit reply</source>
            <translation>Modifier la réponse</translation>
        </message>
        <message>
            <source>Email Already Exists</source>
            <translation>Cette adresse e-mail existe déjà</translation>
        </message>
        <message>
            <source>Email Already Registered</source>
            <translation>Cette adresse e-mail est déjà enregistrée</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>Emoji</translation>
        </message>
        <message>
            <source>Emoji Accessibility Tips</source>
            <translation>Ouvre le sélecteur d’emoji et de caractères du bureau</translation>
        </message>
        <message>
            <source>Excel backup</source>
            <translation>Feuilles de calcul</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Quitter le plein écran</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Export Complete</source>
            <translation>Exportation terminée</translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>Échec de l’exportation</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Exporter vers Excel</translation>
        </message>
        <message>
            <source>Export to current folder</source>
            <translation>Exporter dans le dossier actuel</translation>
        </message>
        <message>
            <source>FAQ Documentation</source>
            <translation>Questions fréquentes</translation>
        </message>
        <message>
            <source>Failed to get user info!</source>
            <translation>Impossible d’obtenir les informations de l’utilisateur !</translation>
        </message>
        <message>
            <source>Femal</source>
            <translation>Femme</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>File content error</source>
            <translation>Le contenu du fichier est incorrect</translation>
        </message>
        <message>
            <source>File is empty</source>
            <translation>Le fichier est vide</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Fichiers</translation>
        </message>
        <message>
            <source>Firefox desc</source>
            <translation>Navigateur web</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Taille de police</translation>
        </message>
        <message>
            <source>Forgot password</source>
            <translation>Mot de passe oublié</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Mot de passe oublié ?</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>Apps gratuites</translation>
        </message>
        <message>
            <source>Free sign up</source>
            <translation>Inscription gratuite</translation>
        </message>
        <message>
            <source>FreeCAD desc</source>
            <translation>Conception 3D paramétrique</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Plein écran</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>Touche de fonction pour ouvrir</translation>
        </message>
        <message>
            <source>Function need full disk access</source>
            <translation>Velmora ne peut pas lire ce dossier ou son contenu. Vérifiez les autorisations du dossier et réessayez.</translation>
        </message>
        <message>
            <source>GIMP desc</source>
            <translation>Retouche photo, édition d’images et dessin</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>GnuCash desc</source>
            <translation>Comptabilité personnelle et des petites entreprises</translation>
        </message>
        <message>
            <source>Group name up to 10 characters</source>
            <translation>Un nom de catégorie compte au plus 10 caractères</translation>
        </message>
        <message>
            <source>Groups</source>
            <translation>Groupes</translation>
        </message>
        <message>
            <source>HandBrake desc</source>
            <translation>Convertit les vidéos d’un format à l’autre</translation>
        </message>
        <message>
            <source>Hide the quick-reply window after a reply is inserted</source>
            <translation>Masquer la fenêtre de réponse rapide après l’insertion d’une réponse</translation>
        </message>
        <message>
            <source>Hot key explanation</source>
            <translation>Appuyez sur cette combinaison dans n’importe quelle application pour ouvrir ou fermer la fenêtre de réponse rapide. Cliquez dans la case, puis appuyez sur la nouvelle combinaison ; une touche de modification avec Suppr l’efface.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>Importation terminée</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Échec de l’importation</translation>
        </message>
        <message>
            <source>Import from Excel</source>
            <translation>Importer depuis Excel</translation>
        </message>
        <message>
            <source>Incorrect Username or Password</source>
            <translation>Nom d’utilisateur ou mot de passe incorrect</translation>
        </message>
        <message>
            <source>Incorrect Verification Code</source>
            <translation>Code de vérification incorrect</translation>
        </message>
        <message>
            <source>Inkscape desc</source>
            <translation>Dessin vectoriel et illustration</translation>
        </message>
        <message>
            <source>Insert picture</source>
            <translation>Insérer une image</translation>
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
            <source>Invalid Email Format</source>
            <translation>Format d’adresse e-mail non valide</translation>
        </message>
        <message>
            <source>Invalid Parameters</source>
            <translation>Paramètres non valides</translation>
        </message>
        <message>
            <source>Invalid Phone Number Format</source>
            <translation>Format de numéro de téléphone non valide</translation>
        </message>
        <message>
            <source>Invalid Verification Code</source>
            <translation>Code de vérification non valide</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>Rejoindre la communauté</translation>
        </message>
        <message>
            <source>Kdenlive desc</source>
            <translation>Montage vidéo</translation>
        </message>
        <message>
            <source>KeePassXC desc</source>
            <translation>Garde vos mots de passe en sécurité</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Conseil</translation>
        </message>
        <message>
            <source>Krita desc</source>
            <translation>Peinture numérique pour les artistes</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>Launch at login could not be turned off</source>
            <translation>Le lancement à l’ouverture de session n’a pas pu être désactivé</translation>
        </message>
        <message>
            <source>Launch at login could not be turned on</source>
            <translation>Le lancement à l’ouverture de session n’a pas pu être activé</translation>
        </message>
        <message>
            <source>LibreOffice Calc desc</source>
            <translation>Feuilles de calcul et graphiques</translation>
        </message>
        <message>
            <source>LibreOffice Impress desc</source>
            <translation>Diapositives et présentations</translation>
        </message>
        <message>
            <source>LibreOffice Writer desc</source>
            <translation>Traitement de texte et mise en page</translation>
        </message>
        <message>
            <source>Local backup</source>
            <translation>Sauvegarde locale</translation>
        </message>
        <message>
            <source>Log in iCloud</source>
            <translation>Choisir un dossier cloud…</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>Déconnexion réussie !</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Connexion</translation>
        </message>
        <message>
            <source>Login Expired</source>
            <translation>Session expirée</translation>
        </message>
        <message>
            <source>Login Invalid</source>
            <translation>Session non valide</translation>
        </message>
        <message>
            <source>Login agreement</source>
            <translation>J’accepte la %1 et les %2</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>La connexion a expiré !</translation>
        </message>
        <message>
            <source>Login failed!</source>
            <translation>Échec de la connexion !</translation>
        </message>
        <message>
            <source>Login successful!</source>
            <translation>Connexion réussie !</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>Homme</translation>
        </message>
        <message>
            <source>Manage replies</source>
            <translation>Gérer les réponses</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>Missing Request Parameters</source>
            <translation>Paramètres de requête manquants</translation>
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
            <source>Network Connection Lost</source>
            <translation>Connexion réseau perdue</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Nouveau mot de passe</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>Nouvelle catégorie</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Une nouvelle version de Velmora est disponible</translation>
        </message>
        <message>
            <source>No Internet Connection</source>
            <translation>Pas de connexion Internet</translation>
        </message>
        <message>
            <source>No address for the account server is set.</source>
            <translation>Aucune adresse n’est définie pour le serveur de comptes.</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>Aucune adresse n’est définie pour la recherche de mises à jour.</translation>
        </message>
        <message>
            <source>No backup</source>
            <translation>Aucune sauvegarde</translation>
        </message>
        <message>
            <source>No character picker</source>
            <translation>Ce bureau n’a pas de sélecteur d’emoji ou de caractères</translation>
        </message>
        <message>
            <source>No yet</source>
            <translation>Pas encore</translation>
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
            <source>OBS Studio desc</source>
            <translation>Enregistrement d’écran et diffusion en direct</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Official Website:</source>
            <translation>Site officiel :</translation>
        </message>
        <message>
            <source>Open file failed</source>
            <translation>Impossible d’ouvrir le fichier</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>Ouvrir la fenêtre de réponse rapide là où vous avez cliqué en dernier</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Password Change Failed</source>
            <translation>Échec du changement de mot de passe</translation>
        </message>
        <message>
            <source>Password Required</source>
            <translation>Mot de passe requis</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Phone Number Already Exists</source>
            <translation>Ce numéro de téléphone existe déjà</translation>
        </message>
        <message>
            <source>Phone Number Already Registered</source>
            <translation>Ce numéro de téléphone est déjà enregistré</translation>
        </message>
        <message>
            <source>Phone Number Not Found</source>
            <translation>Numéro de téléphone introuvable</translation>
        </message>
        <message>
            <source>Phone Number Required</source>
            <translation>Numéro de téléphone requis</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>Numéro de téléphone</translation>
        </message>
        <message>
            <source>Pin window</source>
            <translation>Épingler la fenêtre</translation>
        </message>
        <message>
            <source>Please choose a category</source>
            <translation>Choisissez ou ajoutez d’abord une catégorie</translation>
        </message>
        <message>
            <source>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</source>
            <translation>Veuillez confirmer que vous avez lu attentivement la Politique de confidentialité et les Conditions d’utilisation ; cliquez sur OK pour les accepter et vous connecter</translation>
        </message>
        <message>
            <source>Please enter SMS verification code</source>
            <translation>Saisissez le code de vérification reçu par SMS</translation>
        </message>
        <message>
            <source>Please enter a valid phone number</source>
            <translation>Saisissez un numéro de téléphone valide</translation>
        </message>
        <message>
            <source>Please enter password</source>
            <translation>Saisissez le mot de passe</translation>
        </message>
        <message>
            <source>Please enter phone number</source>
            <translation>Saisissez le numéro de téléphone</translation>
        </message>
        <message>
            <source>Please input group name</source>
            <translation>Saisissez un nom de catégorie</translation>
        </message>
        <message>
            <source>Please select at least one</source>
            <translation>Sélectionnez au moins un élément</translation>
        </message>
        <message>
            <source>Please select backup file</source>
            <translation>Sélectionnez un fichier de sauvegarde</translation>
        </message>
        <message>
            <source>Please select excel file</source>
            <translation>Sélectionnez un fichier Excel</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Préférences</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Politique de confidentialité</translation>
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
            <source>Quick reply</source>
            <translation>Réponse rapide</translation>
        </message>
        <message>
            <source>Quick reply backup</source>
            <translation>Sauvegarde des réponses rapides</translation>
        </message>
        <message>
            <source>Quick reply database</source>
            <translation>Base de réponses rapides</translation>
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
            <source>Registration failed!</source>
            <translation>Échec de l’inscription !</translation>
        </message>
        <message>
            <source>Registration successful!</source>
            <translation>Inscription réussie !</translation>
        </message>
        <message>
            <source>Release notes</source>
            <translation>Notes de version</translation>
        </message>
        <message>
            <source>Remmina desc</source>
            <translation>Client de bureau à distance</translation>
        </message>
        <message>
            <source>Replies</source>
            <translation>Réponses</translation>
        </message>
        <message>
            <source>Replies imported, settings unchanged</source>
            <translation>Réponses importées, réglages inchangés</translation>
        </message>
        <message>
            <source>Replies restored, settings unchanged</source>
            <translation>Réponses restaurées, réglages inchangés</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>Éditeur de réponse</translation>
        </message>
        <message>
            <source>Request Cancelled</source>
            <translation>Requête annulée</translation>
        </message>
        <message>
            <source>Request Failed Contact Support</source>
            <translation>La requête a échoué. Veuillez contacter l’assistance.</translation>
        </message>
        <message>
            <source>Request Path Not Found</source>
            <translation>Chemin de requête introuvable</translation>
        </message>
        <message>
            <source>Request Timed Out</source>
            <translation>Délai de requête dépassé</translation>
        </message>
        <message>
            <source>Resend</source>
            <translation>Renvoyer</translation>
        </message>
        <message>
            <source>Reset failed!</source>
            <translation>Échec de la réinitialisation !</translation>
        </message>
        <message>
            <source>Reset successful!</source>
            <translation>Réinitialisation réussie !</translation>
        </message>
        <message>
            <source>Rhythmbox desc</source>
            <translation>Lit et classe la musique</translation>
        </message>
        <message>
            <source>SMS Sent Too Frequently</source>
            <translation>SMS envoyés trop souvent</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Échec de l’enregistrement</translation>
        </message>
        <message>
            <source>Save succeed</source>
            <translation>Enregistré</translation>
        </message>
        <message>
            <source>Saved as a new reply</source>
            <translation>Enregistrée comme nouvelle réponse : l’original avait été modifié ailleurs</translation>
        </message>
        <message>
            <source>Scribus desc</source>
            <translation>Publication assistée par ordinateur</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Secure Connection Failed</source>
            <translation>Échec de la connexion sécurisée</translation>
        </message>
        <message>
            <source>Send reply</source>
            <translation>Envoyer la réponse</translation>
        </message>
        <message>
            <source>Send verification code</source>
            <translation>Envoyer le code</translation>
        </message>
        <message>
            <source>Sent successfully!</source>
            <translation>Envoyé !</translation>
        </message>
        <message>
            <source>Server Certificate Expired</source>
            <translation>Certificat du serveur expiré</translation>
        </message>
        <message>
            <source>Server Not Found</source>
            <translation>Serveur introuvable</translation>
        </message>
        <message>
            <source>Set failed!</source>
            <translation>Échec de la définition !</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Définir le mot de passe</translation>
        </message>
        <message>
            <source>Set successfully!</source>
            <translation>Défini !</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Settings imported, replies unchanged</source>
            <translation>Réglages importés, réponses inchangées</translation>
        </message>
        <message>
            <source>Settings restored, replies unchanged</source>
            <translation>Réglages restaurés, réponses inchangées</translation>
        </message>
        <message>
            <source>Shotcut desc</source>
            <translation>Montage vidéo</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>Afficher Velmora dans la zone de notification</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Afficher le mot de passe</translation>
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
            <source>Sign up</source>
            <translation>S’inscrire</translation>
        </message>
        <message>
            <source>Slide to verify</source>
            <translation>Faire glisser pour vérifier</translation>
        </message>
        <message>
            <source>Start Velmora when you log in</source>
            <translation>Ouvrir Velmora à l’ouverture de session</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Tutoriel</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Succès</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Sure to delete</source>
            <translation>Supprimer cette réponse ?</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>Changer de groupe de réponses en pointant sur son onglet</translation>
        </message>
        <message>
            <source>Sync from iCloud</source>
            <translation>Restaurer depuis le dossier cloud</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>Voir la vidéo du tutoriel</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <translation>Conditions d’utilisation</translation>
        </message>
        <message>
            <source>The address of this page is not set</source>
            <translation>L’adresse de cette page n’est pas définie</translation>
        </message>
        <message>
            <source>The update information cannot be read.</source>
            <translation>Les informations de mise à jour envoyées par le serveur sont illisibles.</translation>
        </message>
        <message>
            <source>The update server cannot be reached.</source>
            <translation>Le serveur de mises à jour est injoignable. Vérifiez la connexion et réessayez plus tard.</translation>
        </message>
        <message>
            <source>Thunderbird desc</source>
            <translation>Courrier, agendas et messagerie</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Afficher les détails</translation>
        </message>
        <message>
            <source>Too Many Incorrect Password Attempts</source>
            <translation>Trop de tentatives de mot de passe incorrectes</translation>
        </message>
        <message>
            <source>Too Many Requests</source>
            <translation>Trop de requêtes</translation>
        </message>
        <message>
            <source>Transmission desc</source>
            <translation>Partage des fichiers par BitTorrent</translation>
        </message>
        <message>
            <source>Unable to Connect to Server</source>
            <translation>Impossible de se connecter au serveur</translation>
        </message>
        <message>
            <source>Untrusted Server Certificate</source>
            <translation>Certificat du serveur non fiable</translation>
        </message>
        <message>
            <source>Upload to iCloud</source>
            <translation>Envoyer vers le dossier cloud</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>Espace utilisateur</translation>
        </message>
        <message>
            <source>User Not Found</source>
            <translation>Utilisateur introuvable</translation>
        </message>
        <message>
            <source>User Not Found or Incorrect Password</source>
            <translation>Utilisateur introuvable ou mot de passe incorrect</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>Partagez astuces et réponses avec d’autres utilisateurs de Velmora.</translation>
        </message>
        <message>
            <source>VLC desc</source>
            <translation>Lit presque tous les fichiers vidéo et audio</translation>
        </message>
        <message>
            <source>Velmora %1 is available; you have %2.</source>
            <translation>Velmora %1 est disponible ; vous avez la version %2.</translation>
        </message>
        <message>
            <source>Velmora %1 is the latest version.</source>
            <translation>Velmora %1 est la dernière version.</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Préférences de Velmora</translation>
        </message>
        <message>
            <source>Velmora desc</source>
            <translation>Des réponses enregistrées, saisies dans n’importe quelle application</translation>
        </message>
        <message>
            <source>Verification Code Expired</source>
            <translation>Code de vérification expiré</translation>
        </message>
        <message>
            <source>Verification code</source>
            <translation>Code de vérification</translation>
        </message>
        <message>
            <source>Verification code login</source>
            <translation>Code SMS</translation>
        </message>
        <message>
            <source>Verification failed!</source>
            <translation>Échec de la vérification !</translation>
        </message>
        <message>
            <source>Xournal++ desc</source>
            <translation>Notes manuscrites et annotation de PDF</translation>
        </message>
        <message>
            <source>calibre desc</source>
            <translation>Gère et convertit les livres numériques</translation>
        </message>
        <message>
            <source>darktable desc</source>
            <translation>Développement de photos RAW</translation>
        </message>
        <message>
            <source>iCloud backup</source>
            <translation>Dossier cloud</translation>
        </message>
        <message>
            <source>iCloud folder not saved</source>
            <translation>Le dossier cloud n’a pas pu être enregistré</translation>
        </message>
        <message>
            <source>iCloud has backed up</source>
            <translation>Sauvegardé dans le dossier cloud</translation>
        </message>
        <message>
            <source>iCloud hasn't backed up</source>
            <translation>Pas encore sauvegardé dans le dossier cloud</translation>
        </message>
        <message>
            <source>iCloud login tips</source>
            <translation>Choisissez un dossier que votre propre client de synchronisation maintient à jour avec vos autres ordinateurs. Les sauvegardes sont copiées dans « Velmora » à l’intérieur, et rien d’autre n’y est touché.</translation>
        </message>
        <message>
            <source>iCloud permissions are not turned on</source>
            <translation>Aucun dossier cloud n’est choisi</translation>
        </message>
        <message>
            <source>iCloud sync failed</source>
            <translation>Échec de la synchronisation avec le dossier cloud</translation>
        </message>
        <message>
            <source>iCloud sync succeeded</source>
            <translation>Synchronisation avec le dossier cloud réussie</translation>
        </message>
        <message>
            <source>iCloud syncing</source>
            <translation>Synchronisation avec le dossier cloud en cours</translation>
        </message>
        <message>
            <source>⇧ Shift</source>
            <translation>⇧ Maj</translation>
        </message>
        <message>
            <source>⌃ Control (the Ctrl key)</source>
            <translation>⌃ Contrôle (la touche Ctrl)</translation>
        </message>
        <message>
            <source>⌘ Command (the Super key)</source>
            <translation>⌘ Commande (la touche Super)</translation>
        </message>
        <message>
            <source>⌥ Option (the Alt key)</source>
            <translation>⌥ Option (la touche Alt)</translation>
        </message>
        <message>
            <source>✓ Verified successfully</source>
            <translation>✓ Vérification réussie</translation>
        </message>
    </context>
</TS>
