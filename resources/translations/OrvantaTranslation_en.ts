<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdminApprovalDialog</name>
    <message>
        <source>Confirmation administrateur</source>
        <translation>Administrator confirmation</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>A Dev or Admin account must be confirmed by an administrator.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Administrator pseudo</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Administrator password</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Choose a log file</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Text files (*.txt);;All (*.*)</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP port in use</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP port %1 is already in use by:
%2

Do you want to close these processes and try again?</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Sign up</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Log in</translation>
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
        <translation>Toggle full screen</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Plugin Name</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Search:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP port %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>Cannot bind the UDP port.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>Closing the processes was refused.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Cannot close all the processes. UDP port %1 is still in use.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP port %1 is still in use.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP port in use</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Cannot join group %1 on the active interfaces.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) failed: %2</translation>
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
        <translation>[SSDP] M-SEARCH sending failed: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>At least 6 characters</translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Both passwords don&apos;t match</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Dev</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Sign up</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Create the account</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Missing fields</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Please enter the pseudo and the password.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Login failed</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Wrong pseudo or password.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>This pseudo is already taken.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>The password must have at least 6 characters.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Internal error while saving the account.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Administrator confirmation refused.</translation>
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
        <translation>OPERATIONAL OMBRIX SUITE</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initializing</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Follow us on LinkedIn.</translation>
    </message>
</context>
</TS>
