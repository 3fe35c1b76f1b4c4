<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdminApprovalDialog</name>
    <message>
        <source>Confirmation administrateur</source>
        <translation>Confirmation administrateur</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Un compte Dev ou Admin doit être confirmé par un administrateur.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Pseudo administrateur</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Mot de passe administrateur</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>Retour</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Choisir un fichier de log</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Fichiers texte (*.txt);;Tous (*.*)</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>Port UDP utilise</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Basculer plein écran</source>
        <translation>Basculer plein écran</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Nom du plugin</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Recherche :</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>Port UDP %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>Impossible de lier le port UDP.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>Fermeture des processus refusée.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>Le port UDP %1 reste occupe.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>Port UDP utilise</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) a échoué: %2</translation>
    </message>
    <message>
        <source>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</source>
        <translation>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</source>
        <translation>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH envoi échoué: %1</source>
        <translation>[SSDP] M-SEARCH envoi échoué: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Au moins 6 caractères</translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Les mots de passe diffèrent</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Créer le compte</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Champs manquants</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Veuillez saisir le pseudo et le mot de passe.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Échec connexion</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Pseudo ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Ce pseudo est déjà utilisé.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>Le mot de passe doit contenir au moins 6 caractères.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Erreur interne durant l’enregistrement.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Confirmation administrateur refusée.</translation>
    </message>
</context>
<context>
    <name>SkelvaneSplashScreen</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>OPERATIONAL OMBRIX SUITE</source>
        <translation>SUITE OPÉRATIONNELLE OMBRIX</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Suivez-nous sur LinkedIn.</translation>
    </message>
</context>
</TS>
