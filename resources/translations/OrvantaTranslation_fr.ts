<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (copy)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Dupliquer l&apos;action</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Supprimer l&apos;action</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Nom de l&apos;action</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>ex: LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Definissez les etapes (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Etape</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>Importer JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>Exporter JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Rafraîchir interfaces</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Rescanner widgets</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>Signaux de l’objet sélectionné</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Signal (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Créer Workflow (Signal) depuis sélection</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signaux</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Équipements / paquets / clés sources</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Créer Workflow (Bridge) depuis clé sélectionnée</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Équipements</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>timerName</source>
        <translation>timerName</translation>
    </message>
    <message>
        <source>periodMs</source>
        <translation>periodMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Timer)</source>
        <translation>Créer Workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Créer Workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Déclencheurs</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflows</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>objectName</source>
        <translation>objectName</translation>
    </message>
    <message>
        <source>signalName</source>
        <translation>signalName</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>deviceId</source>
        <translation>deviceId</translation>
    </message>
    <message>
        <source>packetId</source>
        <translation>packetId</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>Condition (optionnelle)</source>
        <translation>Condition (optionnelle)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Activer edge pour invoke (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Activer expression transform(...)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Valeur/Expr</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Ajouter action</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Supprimer action</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>Aperçu JSON ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Enregistrer JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Exporter JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Écriture impossible: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Ouvrir JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Importer JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Fichier invalide: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Actions disponibles</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Cliquez une action puis appuyez sur un bouton.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Aucune action</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Appuyez sur un bouton pour mapper &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Mapping non enregistré : %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>condition</translation>
    </message>
    <message>
        <source>when</source>
        <translation>when</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Choisir une action</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;defaut&gt;</translation>
    </message>
</context>
<context>
    <name>ActionToolBox</name>
    <message>
        <source>ActionToolBox</source>
        <translation>ActionToolBox</translation>
    </message>
</context>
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
    <name>AlgoManagerTabs</name>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Presets ▾</source>
        <translation>Presets ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Enregistrer la configuration sur le device (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Enregistrer comme preset…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Recharger depuis le device</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Ouvrir le dossier des presets</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Nom du preset</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Nom du preset:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Remplacer ?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>Le preset « %1 » existe déjà.
Le remplacer ?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Impossible d&apos;enregistrer le preset.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Impossible de supprimer le preset.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>réponse de connexion invalide</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Connexion au boîtier...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Connexion échouée : %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Session expirée.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Aucun paquet disponible pour cette plateforme.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Paquet refusé : le manifeste ne donne pas son empreinte SHA-256.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Téléchargement du paquet...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Téléchargement : %1/%2 Mo</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Téléchargement échoué : %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>le paquet dépasse la taille annoncée par le manifeste (%1 octets)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Erreur d&apos;écriture locale.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 octets reçus, le manifeste en annonce %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>empreinte SHA-256 différente de celle du manifeste</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Connexion non disponible.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Téléversement vers le boîtier...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Téléversement : %1/%2 Mo</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Téléversement échoué : %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Vérification de la signature...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Signature invalide : %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installation en cours...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Installation échouée.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Mise à jour Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Boîtier : %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Version cible : %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>PRÊT</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Connexion</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Téléchargement</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Téléversement</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Vérification</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Installation</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>INSTALLATION RÉUSSIE</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>TÉLÉVERSEMENT</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>TÉLÉVERSEMENT</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>VÉRIFICATION</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>VÉRIFICATION</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>INSTALLATION</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLATION</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>aucune donnée reçue pendant %1 s</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>le paquet dépasse %1 octets sans taille annoncée par le manifeste</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 Go</translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Panneau de configuration :</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Configuration de la carte</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Page_Name</source>
        <translation>Page_Name</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Aucun mode d&apos;enregistrement n&apos;est activé.
Activez l&apos;enregistrement local ou Ferrolt dans les réglages.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÉDIAS</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>DERNIERS DISTANTS</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Aucun équipement sélectionné</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>aller aux médias -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Rafraîchir</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Échec de connexion : %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Session expirée</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Aucun média trouvé</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Enregistrer le média</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Supprimer le média sélectionné ?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>L&apos;image de la page n&apos;a pas pu être prise.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Il n&apos;y a aucune vidéo à enregistrer. Relancez l&apos;enregistrement dès qu&apos;une caméra affiche une image.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>Le dossier %1 ne peut pas être créé. Vérifiez que son disque est branché et accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>La vidéo %1 n&apos;affiche encore aucune image : elle n&apos;est pas enregistrée. Vérifiez que la caméra diffuse, puis relancez l&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Mo/s</source>
        <translation>Mo/s</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Caméra infrarouge</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>Nacelle</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>Compensation de dérive</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forcée</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Zoom lié</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Pointeur laser</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Armer le laser</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>TIR</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Télémètre laser</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Type de mesure</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Réglages caméra</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Caméra jour</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Au changement de zoom</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Dynamique étendue</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>Filtre ICR</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Caméra nuit</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>Type de NUC</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Noir chaud</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Palette personnalisée</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Traitement vidéo</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisation</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Réglages de navigation</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Mode de navigation : </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Autre</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Désignateur laser</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Code d&apos;impulsion :</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Armer</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>+10s</source>
        <translation>+10s</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>Vitesse en gisement</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Vitesse en site</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Inverser les commandes</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Hauteur du cadre</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>En local</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>Sur le Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC objectif IR + nacelle</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC objectif IR</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC nacelle</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>Auto 1 Hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>Auto 4 Hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>Auto 10 Hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>Auto 20 Hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>Tir 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Tir 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Tir 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Tir 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>Les réglages de pilotage n&apos;ont pas pu être enregistrés dans %1. Libérez de la place sur le disque ou rendez le fichier accessible en écriture ; les valeurs restent dans les commandes et seront enregistrées à la prochaine modification.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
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
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Console de debug - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Filtrer les catégories...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Auto-scroll</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Chemin du fichier log</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>Mo/session</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activée</translation>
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
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>Aucune adresse IP trouvée pour l&apos;équipement sélectionné.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Le manifeste de mise à jour n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Aucun paquet de mise à jour compatible trouvé.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Rejoindre le réseau</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>L&apos;adresse de l&apos;équipement %1 n&apos;est pas une adresse IPv4 : son réseau ne peut pas être rejoint.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Configuration</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Supprimer ce fichier</translation>
    </message>
</context>
<context>
    <name>FerroltConfig</name>
    <message>
        <source>Ferrolt</source>
        <translation>Ferrolt</translation>
    </message>
</context>
<context>
    <name>Gamepad::ActionToolBox</name>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;par défaut&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Sans nom&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>No controls</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Interface: connecté</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Interface: connexion en cours</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Interface: déconnecté</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Impossible de charger la configuration : %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Format de configuration non reconnu.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Nouveau gamepad</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Nom du gamepad :</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Choisir l’image du gamepad</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Cette manette est déjà associée à un autre profil.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>Impossible d’écrire meta.json : %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Choisir une nouvelle image</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Nouveau…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Changer l’image…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Couverture complète</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Toutes les manettes actuellement connectées sont déjà associées à des profils.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>« %1 » est déjà associé à un autre profil.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Association manette</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Choisir la manette à lier :</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Gâchette détectée</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Utiliser l’axe (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Utiliser le bouton (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Se souvenir pour « %1 »</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Impossible d’écrire la configuration par défaut : %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Echec ecriture mapping : %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Impossible de copier la configuration.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Echec copie mapping : %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Échec sauvegarde config : %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Echec sauvegarde mapping : %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>Échec sauvegarde meta : %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Écriture incomplète dans %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>Impossible d’ouvrir %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>pas un objet</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>JSON invalide dans %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Impossible de copier l’image %1 vers %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Échec écriture image %1 (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Image
absente</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Overlay vide.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>Snapshot PNG…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>Snapshots PNG (tous)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Exporter le gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Configuration Talvek (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Échec export : %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Importer un gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Configuration Talvek (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>fichier trop volumineux</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Impossible d’importer ce fichier.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>Le presse‑papier ne contient pas de configuration Talvek valide.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>Aucune configuration Talvek trouvée dans le presse‑papier.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Impossible de créer le gamepad à partir des données.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Exporter snapshot PNG</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>Snapshot PNG</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Impossible de générer le snapshot : %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>Échec sauvegarde PNG : %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Dossier de sortie vide.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Impossible de sauvegarder la configuration en cours.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Choisir un dossier pour les snapshots</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>Snapshots PNG</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Impossible de générer les snapshots.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Snapshots générés : %1
Erreurs :
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Snapshots générés : %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Données presse‑papier invalides (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>trop volumineuses</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Type inattendu dans le presse‑papier.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Gamepad importé</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>Échec sauvegarde PNG</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Échec écriture image : %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>Échec écriture overlay.json : %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>Échec écriture meta.json : %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Adresse introuvable</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>L&apos;enregistrement %1 s&apos;est arrêté : %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 déjà en cours</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Ajouter une pastille ici</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Charger fonctions (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Exporter mapping JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Charger fonctions (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>No &apos;ref&apos; array found in %1</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>Loaded %1 functions</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Exporter mapping JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Exporter mapping</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>%1 could not be read: it is kept as %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Mapping exported to %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Nouvelle clé…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Valeur (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Propriété libre</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nouvelle entrée</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Clé : %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>Élément %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>Liste des équipements</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>le dossier %1 ne peut être créé.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Liste des manettes</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nouvelle entrée</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Libellé :</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>Le dossier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Accès refusé au dossier %1.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>Le disque du dossier %1 est plein.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Le fichier %1 n&apos;a pas pu être créé.</translation>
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
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Action designer</translation>
    </message>
</context>
<context>
    <name>MapCatalogPage</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cartes (Map)</source>
        <translation>Cartes (Map)</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>Lien URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Ajouter / Mettre à jour</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Zones hors-ligne</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Carte / Zone</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Rafraîchir</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>Zones off-ligne</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Import offline map</source>
        <translation>Importer une carte hors-ligne</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Zoom %1  ·  %2 zone(s)  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Carte inconnue</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  Zoom %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>Zones offline (%1) - %2 tuiles - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Exporter en .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Importer un .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Supprimer toutes les zones z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Exporter zones en .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>Échec de l&apos;export .pirrak</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Importer des zones .pirrak</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Aucune zone importée</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Fichier Pirrak (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>Export .pirrak : téléchargement des tuiles manquantes...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Carte #%1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Tuiles : %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Élévation : 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Élévation : %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Taille : %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>Downloading %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Cannot write to %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Download failed to start.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Import terminé.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>MEDIA EXPLORER</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>REMOTE STORAGE</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>REMOTE</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Rafraîchir</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Chemin distant…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>Voulez-vous vraiment supprimer ces éléments ?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Save Media</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Select download folder</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>No device selected</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Login failed: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Session expired</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>le fichier temporaire ne peut être créé : %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>le fichier temporaire ne peut être écrit : %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>aucun téléchargement dans %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Rejoindre le réseau - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Rejoindre le réseau</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Équipement : %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Interface : &lt;inconnue&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interface : %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>aucune interface réseau ne s&apos;appelle %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Impossible de demander l&apos;élévation des droits.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Impossible de démarrer l&apos;outil réseau.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Compte du calculateur de bord :</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>E-mail de l’API</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>Mot de passe de l’API</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>Mot de passe sudo</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Session expirée : reconnexion…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Chargement de l&apos;éditeur…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Paquet :</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Informations système :</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Informations de l’installateur</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Signature :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Connexion en cours…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Sélectionner le paquet .deb</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Nom de fichier invalide</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Téléversement du paquet…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Téléversement terminé</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Mise à jour disponible</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Déjà à jour</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installation en cours...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Installation réussie</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Échec de l’installation</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Session expirée</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Connexion refusée: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>Un téléversement est déjà en cours</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>Le téléversement n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>La signature de l’installateur est incorrecte — installation interrompue.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Phrase magique incorrecte — installation interrompue.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Signature invalide</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Phrase magique requise</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Entrez la phrase magique pour poursuivre :</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Installation annulée</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</translation>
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
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Non</translation>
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
    <message>
        <source>MAJ</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Sans nom&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Pas de vidéo</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: connecté</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: connexion en cours</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: déconnecté</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Mise à jour disponible : %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Actuel : %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Mettre à jour vers %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Rejoindre le réseau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Réseau : sous-réseau différent</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: echec bind UDP</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>min: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>max: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>def: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Cannot open %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>Invalid JSON in %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>The file there could not be read nor kept aside as %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Détacher / Re-docker</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>vrai ou faux</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>nombre entier</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>nombre décimal</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>liste d’octets</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>liste de vrai ou faux</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>liste de nombres entiers</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>liste de nombres décimaux</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>liste de textes</translation>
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
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Aucun compte ne peut être vérifié.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>Le fichier des comptes %1 est illisible.</translation>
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
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Heure (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Cap de la plateforme (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Tangage (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Roulis (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Latitude du capteur</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Longitude du capteur</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Altitude du capteur (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Distance oblique (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Latitude du centre de l’image</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Longitude du centre de l’image</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>Cibles VMTI</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Affiche la console de debug QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>le calculateur embarqué à %1 n&apos;a pas répondu en %n s</numerusform>
            <numerusform>le calculateur embarqué à %1 n&apos;a pas répondu en %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Laser armé</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>Dérive détectée</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU load</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU load</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>CPU temp</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>GPU temp</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>RAM usage</translation>
    </message>
    <message>
        <source>VDD_IN</source>
        <translation>VDD_IN</translation>
    </message>
    <message>
        <source>VDD_CPU_GPU_CV</source>
        <translation>VDD_CPU_GPU_CV</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Waiting for connection...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU avg</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Now: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>Cursor: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>Cursor: %1 s</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Follow live</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Now: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Invalid gateway: %1 (expected an address such as 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Connection name required</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>No network changes</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Applying network config...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Failed to read network info</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Network config failed</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Network config applied</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Private debug</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Waiting for debug parameters...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>No private debug parameters found</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Session expired</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Login failed: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>System logs</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt Log</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>System Load</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane logs</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminal hidden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>System Timeline</translation>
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
    <name>TaskCardWidget</name>
    <message>
        <source>Tâche</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Tâche %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>Tâche ActionManager</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Type de tâche :</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Objet.methode)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (propriété Qt)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Objet Qt</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Valeur (optionnelle)</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>value</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Ciblage</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>Par IDs (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Par Noms (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Grappe de tâches</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Aucune tâche.
Clique sur + pour ajouter.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Aucune tuile d&apos;altitude %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Jeton d&apos;accès Mapbox manquant</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Tuile d&apos;altitude %1/%2/%3 vide</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Tuile d&apos;élévation %1/%2/%3 : %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>La tuile d&apos;élévation %1/%2/%3 n&apos;est pas une image de tuile</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Le plug-in Tessera ne fournit pas de géocodage.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Le plug-in Tessera ne fournit pas de calcul d&apos;itinéraire.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Le plug-in Tessera ne fournit pas de recherche de lieux.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Moteur de tuiles indisponible.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Style de carte inconnu.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>URL du serveur source invalide.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>URL de tuile non résolue.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Réponse réseau vide.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Réponse de tuile détachée.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Délai dépassé pour le transfert de la tuile : aucune donnée depuis %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Données de tuile vides.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Transfert de tuile arrêté : %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Arrêter l&apos;écoute</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Écouter un nom (vert)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Désactiver (gris)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Activer (unique, gris)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Forme circulaire</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Forme ovale</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Renommer la pastille</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Nom :</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>Aucune adresse de charge utile pour l&apos;envoi</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Suivre</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>Aucun paquet de mise à jour compatible trouvé.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</translation>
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
    <message>
        <source>Déconnexion</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Le fichier des comptes est occupé par un autre programme. Réessayez.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>Les comptes n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Ce pseudo est déjà utilisé.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>Le compte %1 est endommagé dans le fichier des comptes %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Un compte Dev ou Admin doit être confirmé par un administrateur.</translation>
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
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>La langue n’a pas pu être enregistrée dans %1 : elle s’applique jusqu’à la fermeture du programme, et le prochain démarrage reprend l’ancienne langue. Libérez de la place sur le disque ou rendez le fichier modifiable, puis choisissez de nouveau la langue.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Archive refusée : la carte %1 sort du dossier des tuiles</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Archive refusée : la tuile %1 sort du dossier des tuiles</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Archive refusée : %1 sort du dossier des tuiles</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Impossible de créer le dossier de %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Zone hors-ligne</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Définissez le nom et le zoom puis lancez le téléchargement.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Nom de la zone</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Zoom maximum</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Télécharger également l&apos;élévation</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Cartographie</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Élévation</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Ajustez le nom et lancez le téléchargement.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Téléchargement en cours...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Zone prête. Fermez pour revenir au configurateur.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>activée</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Estimations fournies par le plugin…
Élévation : %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Impossible de calculer les estimations.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 tuiles</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 tuiles</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 en échec</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
</context>
</TS>
