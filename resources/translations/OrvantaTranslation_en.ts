<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Add an action</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Duplicate the action</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Delete the action</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Action name</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>e.g. LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Define the steps (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Step</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>Import JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>Export JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Refresh interfaces</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Rescan widgets</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>Signals of the selected object</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Signal (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Create Workflow (Signal) from selection</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signals</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Source devices / packets / keys</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Create Workflow (Bridge) from selected key</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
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
        <translation>Create Workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Create Workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Triggers</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflows</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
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
        <translation>Condition (optional)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Enable edge for invoke (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Enable transform(...) expression</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Value/Expr</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Add action</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Remove action</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>ActionManager JSON preview</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Save JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Export JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Cannot write: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Open JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Import JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Invalid file: %1</translation>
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
        <translation>Available actions</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Click an action, then press a button.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Press a button to map &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Mapping not saved: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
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
        <translation>Choose an action</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;default&gt;</translation>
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
        <translation>Export</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Save the configuration to the device (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Save as preset…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Reload from the device</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Open the presets folder</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Preset name</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Preset name:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Replace?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>The preset “%1” already exists.
Replace it?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Could not save the preset.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Could not delete the preset.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>invalid login reply</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Automatic update</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Connecting to the unit...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Connection failed: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Session expired.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>No package available for this platform.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Package refused: the manifest does not give its SHA-256 digest.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Downloading the package...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>Cannot create %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Download: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>the package exceeds the size announced by the manifest (%1 bytes)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Local write error.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 bytes received, the manifest announces %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256 digest differs from the manifest&apos;s</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Connection not available.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Uploading to the unit...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Upload: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Upload failed: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Checking the signature...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Invalid signature: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installing...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Installation failed.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Update Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Unit: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Target version: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>READY</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Connection</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Download</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Upload</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Verification</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Installation</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>CONNECTION</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>INSTALLATION SUCCEEDED</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONNECT</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>DOWNLOADING</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>UPLOADING</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>UPLOAD</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>VERIFICATION</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>VERIFY</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>INSTALLATION</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALL</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>DONE</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>no data received for %1 s</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>the package exceeds %1 bytes and the manifest gives no size</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Configuration Panel:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Map Configuration</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>No camera found</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>LATEST REMOTE</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>No device selected</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>go to media -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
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
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>No media found</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Save Media</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Delete selected media?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>The picture of the page could not be taken.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>There is no video to record. Start the recording again once a camera shows a picture.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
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
        <translation>MB/s</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Infrared camera</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Picture in picture</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Media</translation>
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
        <translation>Gimbal</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>Drift kill</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forced</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Linked Zoom</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laser pointer</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Arm laser</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>FIRE</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Laser Range Finder</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Measurement type</translation>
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
        <translation>Camera settings</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Day cam</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>On zoom changed</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Wide Dynamic</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR filter</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Night Cam</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC Type</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>White hot</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Black hot</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Custom palette</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Video Processing</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilization</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Navigation settings</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Navigation mode: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Other</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Laser Striker</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Pulse code:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Arm</translation>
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
        <translation>Fire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>Pan velocity</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Tilt velocity</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Reverse command</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>BBox Width</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>BBox Height</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>Locally</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>On Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC IR lens + Gimbal</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC IR lens</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC Gimbal</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Off</translation>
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
        <translation>Fire 15s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Fire 25s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Fire 35s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Fire 50s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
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
        <translation>Enabled</translation>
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
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>No IP address found for the selected device.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Update manifest not available yet.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>No compatible update package found.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Network Join</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>The device address %1 is not an IPv4 address: its network cannot be joined.</translation>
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
        <translation>Remove this file</translation>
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
        <translation>&lt;default&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;No name&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>No controls</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Interface: connected</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Interface: connecting</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Interface: disconnected</translation>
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
        <translation>Loading</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Cannot load the configuration: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Configuration format not recognised.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>New gamepad</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Gamepad name:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Choose the gamepad picture</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>This gamepad is already associated with another profile.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>Cannot write meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Choose a new picture</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>Delete “%1”?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>New…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Change picture…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Full coverage</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Every gamepad connected now is already associated with a profile.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>“%1” is already associated with another profile.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Gamepad association</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Every connected gamepad is already associated.
You can create a profile without a gamepad and associate it later.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Choose the gamepad to associate:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Trigger detected</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>This trigger sends an axis (%1) and a button (%2).
Which one do you want to use?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Use the axis (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Use the button (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Remember for “%1”</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Cannot write the default configuration: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Failed to write the mapping: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (copy)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Cannot copy the configuration.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Failed to copy the mapping: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Failed to save the configuration: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Failed to save the mapping: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>Failed to save meta.json: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Incomplete write to %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>Cannot open %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>Invalid JSON in %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Cannot copy the picture %1 to %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Failed to write the picture %1 (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>No
picture</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Empty overlay.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG snapshot…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG snapshots (all)</translation>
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
        <translation>This profile is tied to a gamepad. Copy and paste are only available for untied profiles.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Export the gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek configuration (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Import a gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek configuration (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>This file is tied to a gamepad. Paste and import are only allowed for untied profiles.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Cannot import this file.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>This profile is tied to “%1”. Copy and paste are reserved for untied profiles.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>The clipboard holds no valid Talvek configuration.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>No Talvek configuration found on the clipboard.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>This profile is tied to a gamepad. Paste is only allowed for untied profiles.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Cannot create the gamepad from the data.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Export PNG snapshot</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG snapshot</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Cannot make the snapshot: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>Saving the PNG failed: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Empty output folder.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Cannot save the current configuration.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Choose a folder for the snapshots</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG snapshots</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Cannot make the snapshots.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Snapshots made: %1
Errors:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Snapshots made: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Invalid clipboard data (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Unexpected type on the clipboard.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Imported gamepad</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>Saving the PNG failed</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Writing the picture failed: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>Writing overlay.json failed: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>Writing meta.json failed: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Address not found</translation>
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
        <translation>The disk is full: recording %1 has stopped.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>Recording %1 has stopped: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>The lock that keeps the program to a single instance cannot be created there.
Startup cancelled.</translation>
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
        <translation>Add a pastille here</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Load functions (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Export mapping JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Load functions (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Functions</translation>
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
        <translation>Export mapping JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Export mapping</translation>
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
        <translation>New key…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Value (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Free property</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>New entry</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>Item %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>Device list</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>The device file %1 is unreadable: it was set aside as %2, and the list starts empty.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>The device file %1 is unreadable and could not be set aside: the list starts empty.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>the folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>The device list could not be saved: %1

As long as it cannot be, its changes (removed devices, names, selection) will be lost when the program closes.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Gamepad list</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>The gamepad file %1 cannot be read: it was set aside as %2, and the list starts empty.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>The gamepad file %1 cannot be read and could not be set aside: the list starts empty.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Add a line</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Remove the selection</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>New entry</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Label:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>The folder %1 is read-only.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Access to the folder %1 is denied.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>The disk of the folder %1 is full.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>The file %1 could not be created.</translation>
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
        <translation>Maps</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL link</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Add / Update</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Offline zones</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Map / Zone</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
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
        <translation>Offline zones</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Import offline map</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Zoom %1  ·  %2 zone(s)  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Unknown map</translation>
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
        <translation>Offline zones (%1) - %2 tiles - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Delete the selection</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Export as .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Import a .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Delete all zones z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Export zones as .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>.pirrak export failed</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Import .pirrak zones</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>No zone imported</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak file (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak export: downloading the missing tiles...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Map #%1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Tiles: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Elevation: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Elevation: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Size: %1</translation>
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
        <translation>Download complete.</translation>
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
        <translation>Download</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Upload complete.</translation>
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
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Remote path…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>Do you really want to delete these items?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>New name:</translation>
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
        <translation>Save as</translation>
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
        <translation>the temporary file cannot be created: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>the temporary file cannot be written: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>no download in %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Network Join - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Network Join</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Interface: &lt;unknown&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interface: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>no network interface is named %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Failed to request elevation.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Failed to start the network tool.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Onboard computer account:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API e-mail</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API password</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo password</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Login refused: enter the onboard computer’s API e-mail and password</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Login refused: check the API e-mail and password (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>No answer from the onboard computer: check its address and the network (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Session expired: reconnecting…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Loading the editor…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Package:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Changelog</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>System Information:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Installer Information</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Signature:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Select the .deb package</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>The .deb file name must not contain a space.
Please rename it and try again.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Uploading the package…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Upload complete</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Update available</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Already up to date</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installing...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Installation succeeded</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Installation failed</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Reconnecting…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Session expired</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Login refused: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>An upload is already in progress</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>The upload could not start</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>The installer signature is incorrect — installation aborted.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Incorrect magic phrase — installation aborted.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Invalid signature</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>The installer signature is incorrect.
If you know the magic phrase, you can force the installation.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Magic phrase required</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Enter the magic phrase to continue:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Installation cancelled</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>The package the onboard computer received is not the one that was sent (size or digest)</translation>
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
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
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
    <message>
        <source>MAJ</source>
        <translation>UPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;No name&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>No video</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: connected</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: connecting</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: disconnected</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Update available: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Current: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Unselect</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Update to %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Network Join</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Network: different subnet</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: UDP bind failed</translation>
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
        <translation>Detach / Re-dock</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>This value does not fit the parameter&apos;s type (%1): it will not be sent.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Incomplete or out-of-range value: it will not be sent.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>value</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>whole number</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>decimal number</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>text</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>list of bytes</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>list of true or false</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>list of whole numbers</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>list of decimal numbers</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>list of texts</translation>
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
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>No account can be verified.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>No administrator can confirm a Dev or Admin account.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>The accounts file was unreadable: it was set aside as %1, and a new file was started.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>The accounts file %1 is unreadable.</translation>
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
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Time (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Platform heading (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Pitch (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Roll (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Sensor latitude</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Sensor longitude</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Sensor altitude (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Slant range (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Frame centre latitude</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Frame centre longitude</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI targets</translation>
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
        <translation>The settings file %1 is partly unreadable and could not be copied: the unreadable settings will be lost at the next change.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>The settings file %1 is partly unreadable: a copy was kept as %2. The unreadable settings go back to their default values.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>the onboard computer at %1 did not answer within %n s</numerusform>
            <numerusform>the onboard computer at %1 did not answer within %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Laser armed</translation>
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
        <translation>Drift detected</translation>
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
        <translation>Task</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager task</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Task type:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Object.method)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt property)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt object</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Value (optional)</translation>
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
        <translation>Targeting</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>By IDs (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>By names (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Task cluster</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Add a task</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>No task.
Click + to add one.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>No elevation tile %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Missing Mapbox access token</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Empty elevation tile %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Elevation tile %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>Elevation tile %1/%2/%3 is no tile image</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Tessera plugin does not provide geocoding.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Tessera plugin does not provide routing.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Tessera plugin does not provide places.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Tile engine unavailable.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Unknown map style.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>Invalid upstream URL.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>Tile URL unresolved.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Empty network reply.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Tile reply detached.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Tile transfer timed out: no data for %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Empty tile payload.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Tile transfer stopped: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Stop listening</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Listen for a name (green)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Deactivate (grey)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Activate (single, grey)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Round shape</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Oval shape</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Rename the pad</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>No payload address to send to</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Follow</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>No compatible update package found.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>The session could not be saved to %1: the disk is full or the file is read-only. At the next start, the session will be the one before this change.</translation>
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
    <message>
        <source>Déconnexion</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>The accounts file is in use by another program. Try again.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>The accounts could not be saved.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>The accounts file %1 is unreadable and could not be set aside.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>This pseudo is already in use.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>The account %1 is damaged in the accounts file %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>A Dev or Admin account must be confirmed by an administrator.</translation>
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
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Archive rejected: the map %1 lies outside the tiles folder</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Archive rejected: the tile %1 lies outside the tiles folder</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Archive rejected: %1 lies outside the tiles folder</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Cannot create the folder for %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Offline zone</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Set the name and the zoom, then start the download.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Zone name</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Maximum zoom</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Also download the elevation</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Map tiles</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Adjust the name and start the download.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Zone ready. Close to return to the configurator.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Extent ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>enabled</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>disabled</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Estimates provided by the plugin…
Elevation: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Cannot compute the estimates.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Maps: %1 tiles (~%2)
Elevation: %3 tiles (~%4)
Estimated total: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 tiles</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 tiles</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 failed</translation>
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
