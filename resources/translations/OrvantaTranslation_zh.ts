<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timerName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>periodMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer Workflow (Timer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>objectName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signalName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deviceId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>packetId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition (optionnelle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionToolBox</name>
    <message>
        <source>ActionToolBox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>AlgoManagerTabs</name>
    <message>
        <source>%1 · %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page_Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>No camera found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No media found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Médias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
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
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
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
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FerroltConfig</name>
    <message>
        <source>Ferrolt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gamepad::ActionToolBox</name>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Association</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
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
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapCatalogPage</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartes (Map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import offline map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Média</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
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
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Non</source>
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
    <message>
        <source>MAJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liste de textes</source>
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
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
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
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VDD_IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VDD_CPU_GPU_CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Timeline</source>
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
    <name>TaskCardWidget</name>
    <message>
        <source>Tâche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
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
    <message>
        <source>Déconnexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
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
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En attente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
