<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (kopi)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Tilføj en handling</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliker</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Dupliker handlingen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Slet handlingen</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Handlingens navn</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>f.eks. LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Definer trinnene (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Trin</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>Importér JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>Eksportér JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Opdater grænseflader</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Genscan widgets</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Objekter</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>Signaler for det valgte objekt</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Signal (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Rå</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Opret workflow (Signal) fra markering</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Kildeenheder / pakker / nøgler</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Opret workflow (Bridge) fra valgt nøgle</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheder</translation>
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
        <translation>Opret workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstart</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Opret workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Udløsere</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflows</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Udløser</translation>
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
        <translation>Betingelse (valgfri)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Aktivér flanke for invoke (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Aktivér udtrykket transform(...)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Værdi/Udtr.</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Ekstra</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Tilføj handling</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Fjern handling</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>JSON-forhåndsvisning af ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Gem JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Eksportér JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Kan ikke skrive: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Åbn JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Importér JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Ugyldig fil: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Tilgængelige handlinger</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Klik på en handling, og tryk derefter på en knap.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Ingen handling</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Tryk på en knap for at tildele &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Tildelingen blev ikke gemt: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>betingelse</translation>
    </message>
    <message>
        <source>when</source>
        <translation>når</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Vælg en handling</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;standard&gt;</translation>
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
        <translation>Administratorbekræftelse</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>En Dev- eller Admin-konto skal bekræftes af en administrator.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Administratorens brugernavn</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Administratorens adgangskode</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuller</translation>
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
        <translation>Forudindstillinger ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Gem konfigurationen på enheden (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Gem som forudindstilling…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Genindlæs fra enheden</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Slet…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Åbn mappen med forudindstillinger</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Forudindstillingens navn</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Forudindstillingens navn:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Erstat?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>Forudindstillingen &quot;%1&quot; findes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Forudindstillingen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Forudindstillingen kunne ikke slettes.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fejl</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>ugyldigt svar på login</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Automatisk opdatering</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Forbinder til enheden...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Forbinder...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Forbindelsen mislykkedes: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Sessionen er udløbet.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Der er ingen pakke til denne platform.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Pakken er afvist: manifestet angiver ikke dens SHA-256-hash.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Henter pakken...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>Kan ikke oprette %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Download: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Download mislykkedes: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>pakken overskrider den størrelse, manifestet angiver (%1 byte)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Lokal skrivefejl.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 byte modtaget, manifestet angiver %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256-hashen afviger fra manifestets</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Forbindelsen er ikke tilgængelig.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Overfører til enheden...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Overførsel: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Overførsel mislykkedes: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Kontrollerer signaturen...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Ugyldig signatur: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installerer...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Installationen mislykkedes.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Færdig.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Opdater Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Enhed: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Målversion: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>KLAR</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Forbindelse</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Download</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Overførsel</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Kontrol</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Installation</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>FORBINDELSE</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>INSTALLATIONEN LYKKEDES</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>FORBIND</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>HENTER</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>OVERFØRER</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>OVERFØR</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>KONTROL</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>KONTROLLÉR</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>INSTALLATION</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLÉR</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FÆRDIG</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEJL</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>ingen data modtaget i %1 s</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>pakken overskrider %1 byte, og manifestet angiver ingen størrelse</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Konfigurationspanel:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Kortkonfiguration</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Intet kamera fundet</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Ingen optagetilstand er aktiveret.
Aktivér lokal optagelse eller optagelse på Ferrolt i indstillingerne.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIER</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>SENESTE FJERNE</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Ingen enhed valgt</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>gå til medier -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Forbinder...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Login mislykkedes: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessionen er udløbet</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fejl: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Ingen medier fundet</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Gem medie</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Slet det valgte medie?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>Sidens billede kunne ikke tages.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Der er ingen video at optage. Start optagelsen igen, så snart et kamera viser et billede.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>Mappen %1 kan ikke oprettes. Kontrollér, at dens disk er tilsluttet og skrivbar, og prøv igen.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>Videoen %1 viser endnu intet billede og optages derfor ikke. Kontrollér, at kameraet streamer, og start optagelsen igen.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Tilbage</translation>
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
        <translation>i alt</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Infrarødt kamera</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Billede i billede</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Medier</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Optag</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Driftkompensation</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Tvunget</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Koblet zoom</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Armér laseren</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>AFFYR</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Laserafstandsmåler</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Måletype</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>maks</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Dagkamera</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Ved zoomændring</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Udvidet dynamik</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR-filter</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Natkamera</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC-type</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Hvid varm</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Sort varm</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Brugerdefineret palet</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Videobehandling</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisering</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nat</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Typografier</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Navigationsindstillinger</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Navigationstilstand: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Andet</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Lasermålmarkør</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Pulskode:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Armér</translation>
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
        <translation>Affyr</translation>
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
        <translation>Panoreringshastighed</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Tilthastighed</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Vend styringen om</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Sporing</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Rammebredde</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Rammehøjde</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>Lokalt</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>På Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC IR-objektiv + gimbal</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC IR-objektiv</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC gimbal</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>Auto 1hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>Auto 4hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>Auto 10hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>Auto 20hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>Affyr 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Affyr 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Affyr 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Affyr 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>Styringsindstillingerne kunne ikke gemmes i %1. Frigør diskplads, eller gør filen skrivbar; værdierne bliver i kontrolelementerne og gemmes ved næste ændring.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Vælg en logfil</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Tekstfiler (*.txt);;Alle (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Fejlsøgningskonsol - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Filtrér kategorier...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Aktivér alle</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Deaktiver alle</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Automatisk rulning</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Gem i en fil</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Sti til logfilen</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/session</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-port i brug</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP-port %1 bruges allerede af:
%2

Vil du lukke disse processer og prøve igen?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>Der blev ikke fundet nogen IP-adresse for den valgte enhed.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Opdateringsmanifestet er endnu ikke tilgængeligt.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Der blev ikke fundet nogen kompatibel opdateringspakke.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Tilslut netværk</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>Enhedsadressen %1 er ikke en IPv4-adresse: dens netværk kan ikke tilsluttes.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Konfiguration</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Fjern denne fil</translation>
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
        <translation>Handling</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;standard&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Uden navn&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Ingen kontrolelementer</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Fravælg</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Konfigurer</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Grænseflade: forbundet</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Grænseflade: forbinder</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Grænseflade: afbrudt</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Indlæser</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Kan ikke indlæse konfigurationen: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Konfigurationsformatet blev ikke genkendt.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Ny gamepad</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Gamepadens navn:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Vælg gamepadens billede</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Tilknytning</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Denne gamepad er allerede tilknyttet en anden profil.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Oprettelse</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>Kan ikke skrive meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Vælg et nyt billede</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliker</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>Slet &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Ny…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Omdøb…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Skift billede…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Fuld dækning</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Alle gamepads, der er tilsluttet nu, er allerede tilknyttet en profil.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>&quot;%1&quot; er allerede tilknyttet en anden profil.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Tilknytning af gamepad</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Alle tilsluttede gamepads er allerede tilknyttet.
Du kan oprette en profil uden gamepad og tilknytte den senere.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Vælg den gamepad, der skal tilknyttes:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Aftrækker registreret</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Denne aftrækker sender en akse (%1) og en knap (%2).
Hvilken vil du bruge?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Brug aksen (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Brug knappen (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Husk for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Kan ikke skrive standardkonfigurationen: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Tildelingen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (kopi)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Kan ikke kopiere konfigurationen.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Tildelingen kunne ikke kopieres: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Konfigurationen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Tildelingen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>meta.json kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Ufuldstændig skrivning til %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>Kan ikke åbne %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>ikke et objekt</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>Ugyldig JSON i %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Kan ikke kopiere billedet %1 til %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Billedet %1 kunne ikke skrives (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Intet
billede</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Tomt overlay.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importér…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Eksportér…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG-øjebliksbillede…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG-øjebliksbilleder (alle)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Denne profil er bundet til en gamepad. Kopiér og indsæt er kun tilgængelige for ubundne profiler.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Eksportér gamepaden</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek-konfiguration (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Eksport mislykkedes: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Importér en gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek-konfiguration (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>filen er for stor</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Denne fil er bundet til en gamepad. Indsæt og import er kun tilladt for ubundne profiler.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Kan ikke importere denne fil.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Denne profil er bundet til &quot;%1&quot;. Kopiér og indsæt er forbeholdt ubundne profiler.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>Udklipsholderen indeholder ingen gyldig Talvek-konfiguration.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>Der blev ikke fundet nogen Talvek-konfiguration i udklipsholderen.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Denne profil er bundet til en gamepad. Indsæt er kun tilladt for ubundne profiler.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Kan ikke oprette gamepaden ud fra dataene.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Eksportér PNG-øjebliksbillede</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG-billeder (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG-øjebliksbillede</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Kan ikke lave øjebliksbilledet: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>PNG-filen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Tom outputmappe.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Kan ikke gemme den aktuelle konfiguration.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Kan ikke oprette mappen: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Vælg en mappe til øjebliksbillederne</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG-øjebliksbilleder</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Kan ikke lave øjebliksbillederne.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Øjebliksbilleder lavet: %1
Fejl:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Øjebliksbilleder lavet: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Ugyldige data i udklipsholderen (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>for store</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Uventet type i udklipsholderen.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Importeret gamepad</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>PNG-filen kunne ikke gemmes</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Billedet kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>overlay.json kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>meta.json kunne ikke skrives: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Adressen blev ikke fundet</translation>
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
        <translation>Disken er fuld: optagelsen %1 er stoppet.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>Optagelsen %1 er stoppet: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>Låsen, der holder programmet til én forekomst, kan ikke oprettes der.
Opstart annulleret.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 kører allerede</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>En anden forekomst af %1 kører.
Vil du lukke den og starte denne forekomst?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Kan ikke lukke den anden forekomst.
Opstart annulleret.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Tilføj en markør her</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Indlæs funktioner (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Eksportér tildeling som JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Indlæs funktioner (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>Der blev ikke fundet noget &apos;ref&apos;-array i %1</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>%1 funktioner indlæst</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Eksportér tildeling som JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Eksportér tildeling</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>%1 kunne ikke læses: den gemmes som %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Tildeling eksporteret til %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Ny nøgle…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Værdi (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Fri egenskab</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Nøgle: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>Element %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>Enhedsliste</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Enhedsfilen %1 kan ikke læses: den er lagt til side som %2, og listen starter tom.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Enhedsfilen %1 kan ikke læses og kunne ikke lægges til side: listen starter tom.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>mappen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>Enhedslisten kunne ikke gemmes: %1

Så længe den ikke kan gemmes, går dens ændringer (fjernede enheder, navne, valg) tabt, når programmet lukkes.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Gamepadliste</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Gamepadfilen %1 kan ikke læses: den er lagt til side som %2, og listen starter tom.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Gamepadfilen %1 kan ikke læses og kunne ikke lægges til side: listen starter tom.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Tilføj en linje</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Fjern markeringen</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Etiket:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>Mappen %1 er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Adgang til mappen %1 nægtet.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>Disken for mappen %1 er fuld.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Filen %1 kunne ikke oprettes.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Tilmeld</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Log ind</translation>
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
        <translation>Slå fuld skærm til/fra</translation>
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
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Tildeling</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Handlingsdesigner</translation>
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
        <translation>Kort</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL-link</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Tilføj / Opdater</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Offlinezoner</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Kort / Zone</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Fliser</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Eksportér</translation>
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
        <translation>Offlinezoner</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Importér et offlinekort</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Zoom %1  ·  %2 zone(r)  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Ukendt kort</translation>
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
        <translation>Offlinezoner (%1) - %2 fliser - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Slet markeringen</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Eksportér som .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Importér en .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Slet alle zoner z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Eksportér zoner som .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>.pirrak-eksport mislykkedes</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Importér .pirrak-zoner</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Ingen zone importeret</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak-fil (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak-eksport: henter de manglende fliser...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Kort nr. %1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Fliser: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Højdedata: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Højdedata: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Størrelse: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Download fuldført.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>Henter %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Kan ikke skrive til %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Downloaden kunne ikke startes.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download mislykkedes: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Færdig.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Overførsel fuldført.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>MEDIESTIFINDER</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>FJERNLAGER</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>FJERN</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Fjernsti…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>Vil du virkelig slette disse elementer?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Gem medie</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Vælg downloadmappe</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Gem som</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Ingen enhed valgt</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Forbinder...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Login mislykkedes: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessionen er udløbet</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>den midlertidige fil kan ikke oprettes: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>den midlertidige fil kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>ingen download i %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Tilslut netværk - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Tilslut netværk</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Enhed: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Grænseflade: &lt;ukendt&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Grænseflade: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislykkedes: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>ingen netværksgrænseflade hedder %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Kunne ikke anmode om udvidede rettigheder.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Netværksværktøjet kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Bordcomputerens konto:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API-e-mail</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API-adgangskode</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo-adgangskode</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Forbinder…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Login afvist: angiv bordcomputerens API-e-mail og -adgangskode</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Login afvist: kontrollér API-e-mail og -adgangskode (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Intet svar fra den indbyggede computer: kontrollér dens adresse og netværket (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Sessionen er udløbet: genopretter forbindelse…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Indlæser editoren…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Pakke:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Ændringslog</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Systemoplysninger:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Oplysninger om installationsprogrammet</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Signatur:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Indlæs</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Forbinder…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Vælg .deb-pakken</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Ugyldigt filnavn</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>Navnet på .deb-filen må ikke indeholde mellemrum.
Omdøb den, og prøv igen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Overfører pakken…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Overførsel fuldført</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Gyldig</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>Ugyldig</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Allerede opdateret</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installerer...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Installationen lykkedes</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Installationen mislykkedes</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Genopretter forbindelse…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Sessionen er udløbet</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Login afvist: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>En overførsel er allerede i gang</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>Overførslen kunne ikke starte</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>Installationsprogrammets signatur er forkert — installationen er afbrudt.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Forkert magisk sætning — installationen er afbrudt.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Ugyldig signatur</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>Installationsprogrammets signatur er forkert.
Hvis du kender den magiske sætning, kan du gennemtvinge installationen.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Magisk sætning påkrævet</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Angiv den magiske sætning for at fortsætte:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Installationen er annulleret</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>Den pakke, bordcomputeren modtog, er ikke den, der blev sendt (størrelse eller hash)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Plug-in-navn</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Søg:</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP-port %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>Kan ikke binde UDP-porten.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>Lukning af processerne blev afvist.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Kan ikke lukke alle processerne. UDP-port %1 er stadig i brug.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP-port %1 er stadig i brug.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-port i brug</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>OPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Uden navn&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Ingen video</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: forbundet</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: forbinder</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: afbrudt</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Opdatering tilgængelig: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Aktuel: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Fravælg</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Opdater til %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Tilslut netværk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Netværk: andet undernet</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: UDP-binding mislykkedes</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>min: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>maks: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>std.: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Kan ikke åbne %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>Ugyldig JSON i %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>Filen der kunne hverken læses eller lægges til side som %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Frigør / Fastgør igen</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Denne værdi passer ikke til parameterens type (%1): den sendes ikke.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Ufuldstændig værdi eller værdi uden for området: den sendes ikke.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>værdi</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>sand eller falsk</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>heltal</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>decimaltal</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>liste af byte</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>liste af sand eller falsk</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>liste af heltal</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>liste af decimaltal</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>liste af tekster</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Kan ikke tilslutte gruppen %1 på de aktive grænseflader.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) mislykkedes: %2</translation>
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
        <translation>[SSDP] Afsendelse af M-SEARCH mislykkedes: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Mindst 6 tegn </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Adgangskoderne stemmer ikke overens</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Udvikler</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Tilmeld</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Opret kontoen</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Manglende felter</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Angiv brugernavn og adgangskode.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Login mislykkedes</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Dette brugernavn er allerede taget.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>Adgangskoden skal have mindst 6 tegn.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Intern fejl under lagring af kontoen.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Administratorbekræftelse afvist.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Ingen konto kan verificeres.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Ingen administrator kan bekræfte en Dev- eller Admin-konto.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>Kontofilen kunne ikke læses: den er lagt til side som %1, og en ny fil er påbegyndt.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>Kontofilen %1 kan ikke læses.</translation>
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
        <translation>OMBRIX OPERATIV SUITE</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialiserer</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Tid (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Platformens kurs (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Pitch (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Krængning (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Sensorens breddegrad</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Sensorens længdegrad</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Sensorens højde (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Skrå afstand (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Breddegrad for billedets midte</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Længdegrad for billedets midte</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI-mål</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Viser fejlsøgningskonsollen QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>Indstillingsfilen %1 kan delvist ikke læses og kunne ikke kopieres: de ulæselige indstillinger går tabt ved næste ændring.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>Indstillingsfilen %1 kan delvist ikke læses: en kopi er gemt som %2. De ulæselige indstillinger vender tilbage til deres standardværdier.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>bordcomputeren på %1 svarede ikke inden for %n s</numerusform>
            <numerusform>bordcomputeren på %1 svarede ikke inden for %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Laser armeret</translation>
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
        <translation>Drift registreret</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU-belastning</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU-belastning</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>CPU-temp.</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>GPU-temp.</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>RAM-forbrug</translation>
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
        <translation>Venter på forbindelse...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU gns.</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Nu: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>Markør: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>Markør: %1 s</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serier</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Følg live</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Nu: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Netværksindstillinger</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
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
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>Ugyldig IP/CIDR: %1 (forventer en adresse med præfiks, f.eks. 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Ugyldig gateway: %1 (forventer en adresse, f.eks. 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>Ugyldig DNS: %1 (forventer adresser adskilt af kommaer, f.eks. 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke forbundet</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Forbindelsesnavn påkrævet</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>Ingen netværksændringer</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Anvender netværkskonfiguration...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Netværksoplysningerne kunne ikke læses</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Netværkskonfigurationen mislykkedes</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Netværkskonfigurationen er anvendt</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Privat fejlsøgning</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Venter på fejlsøgningsparametre...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>Ingen private fejlsøgningsparametre fundet</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessionen er udløbet</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Login mislykkedes: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Systemlogge</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt-log</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>Systembelastning</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane-logge</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminal skjult</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>Systemtidslinje</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Opgave</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Opgave %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliker</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Flyt ned</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager-opgave</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Opgavetype:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Objekt.metode)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt-egenskab)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt-objekt</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Egenskab</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Værdi (valgfri)</translation>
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
        <translation>værdi</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Målvalg</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>Efter id&apos;er (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Efter navne (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Opgavegruppe</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Tilføj en opgave</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Ingen opgave.
Klik på + for at tilføje en.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Ingen højdeflise %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Mapbox-adgangstoken mangler</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Tom højdeflise %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Højdeflise %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>Højdeflisen %1/%2/%3 er ikke et flisebillede</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Tessera-plug-in&apos;et tilbyder ikke geokodning.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Tessera-plug-in&apos;et tilbyder ikke ruteplanlægning.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Tessera-plug-in&apos;et tilbyder ikke stedsøgning.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Flisemotoren er ikke tilgængelig.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Ukendt kortstil.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>Ugyldig URL til kildeserveren.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>Flise-URL ikke fundet.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Tomt netværkssvar.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Flisesvar frakoblet.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Timeout for fliseoverførsel: ingen data i %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Tomme flisedata.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Fliseoverførsel stoppet: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Stop med at lytte</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Lyt efter et navn (grøn)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Deaktiver (grå)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Aktivér (enkelt, grå)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Rund form</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Oval form</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Omdøb…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Omdøb markøren</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Navn:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>Ingen adresse på nyttelasten at sende til</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Følg</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>Der blev ikke fundet nogen kompatibel opdateringspakke.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>Sessionen kunne ikke gemmes i %1: disken er fuld, eller filen er skrivebeskyttet. Ved næste start er sessionen den, der var før denne ændring.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Kontofilen bruges af et andet program. Prøv igen.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>Kontiene kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>Kontofilen %1 kan ikke læses og kunne ikke lægges til side.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Dette brugernavn er allerede i brug.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>Kontoen %1 er beskadiget i kontofilen %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>En Dev- eller Admin-konto skal bekræftes af en administrator.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Følg os på LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>Sproget kunne ikke gemmes i %1: det gælder, indtil programmet lukkes, og ved næste start bruges det tidligere sprog. Frigør diskplads, eller gør filen skrivbar, og vælg derefter sproget igen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Arkiv afvist: kortet %1 ligger uden for flisemappen</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Arkiv afvist: flisen %1 ligger uden for flisemappen</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Arkiv afvist: %1 ligger uden for flisemappen</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Kan ikke oprette mappen til %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Offlinezone</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Angiv navn og zoom, og start derefter downloaden.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Zonens navn</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Maksimal zoom</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Hent også højdedata</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Kortfliser</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Venter</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Højdedata</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Tilpas navnet, og start downloaden.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Henter...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Zonen er klar. Luk for at vende tilbage til konfiguratoren.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Udstrækning ~%1 × %2
Br. %3 → %4  |  Lg. %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>aktiveret</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>deaktiveret</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Skøn leveret af plug-in&apos;et…
Højdedata: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Kan ikke beregne skønnene.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Kort: %1 fliser (~%2)
Højdedata: %3 fliser (~%4)
Skønnet i alt: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 fliser</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 fliser</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Fejl: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 mislykkedes</translation>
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
