<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdminApprovalDialog</name>
    <message>
        <source>Confirmation administrateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>Retour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basculer plein écran</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH envoi échoué: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkelvaneSplashScreen</name>
    <message>
        <source>Orvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPERATIONAL OMBRIX SUITE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
