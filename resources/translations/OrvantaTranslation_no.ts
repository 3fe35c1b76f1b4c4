<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
        <translation>Legg til en handling</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliser</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Dupliser handlingen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Slett handlingen</translation>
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
        <translation>+ Trinn</translation>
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
        <translation>Eksporter JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Oppdater grensesnitt</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Skann widgeter på nytt</translation>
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
        <translation>Signaler for det valgte objektet</translation>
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
        <translation>Opprett workflow (Signal) fra utvalget</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Kildeenheter / pakker / nøkler</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Opprett workflow (Bridge) fra valgt nøkkel</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tidtaker</translation>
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
        <translation>Opprett workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Oppstart</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Opprett workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Utløsere</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflows</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Utløser</translation>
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
        <translation>Aktiver flanke for invoke (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Aktiver uttrykket transform(...)</translation>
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
        <translation>Verdi/Uttr.</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Ekstra</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Legg til handling</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Fjern handling</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>JSON-forhåndsvisning av ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Lagre JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Eksporter JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Kan ikke skrive: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Åpne JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Importer JSON</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Tilgjengelige handlinger</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Klikk på en handling, og trykk deretter på en knapp.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Ingen handling</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Trykk på en knapp for å tilordne «%1».</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Tilordningen ble ikke lagret: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slett</translation>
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
        <translation>Velg en handling</translation>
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
        <translation>Administratorbekreftelse</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>En Dev- eller Admin-konto må bekreftes av en administrator.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Administratorens brukernavn</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Administratorens passord</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Avbryt</translation>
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
        <translation>Forhåndsinnstillinger ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Lagre konfigurasjonen på enheten (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Lagre som forhåndsinnstilling…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Last inn på nytt fra enheten</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Slett…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Åpne mappen med forhåndsinnstillinger</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Navn på forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Navn på forhåndsinnstilling:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Erstatte?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>Forhåndsinnstillingen «%1» finnes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Forhåndsinnstillingen kunne ikke lagres.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Forhåndsinnstillingen kunne ikke slettes.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Feil</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>ugyldig svar på innlogging</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Automatisk oppdatering</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Kobler til enheten...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Tilkoblingen mislyktes: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Økten er utløpt.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Ingen pakke tilgjengelig for denne plattformen.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Pakken er avvist: manifestet oppgir ikke SHA-256-hashen.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Laster ned pakken...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>Kan ikke opprette %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Nedlasting: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Nedlastingen mislyktes: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>pakken overskrider størrelsen manifestet oppgir (%1 byte)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Lokal skrivefeil.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 byte mottatt, manifestet oppgir %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256-hashen avviker fra manifestets</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Tilkoblingen er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Laster opp til enheten...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Opplasting: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Opplastingen mislyktes: %1</translation>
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
        <translation>Installasjonen mislyktes.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Ferdig.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Oppdater Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Enhet: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Målversjon: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>KLAR</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Tilkobling</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Nedlasting</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Opplasting</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Kontroll</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Installasjon</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>TILKOBLING</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>INSTALLASJONEN LYKTES</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>KOBLE TIL</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>LASTER NED</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>LAST NED</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>LASTER OPP</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>LAST OPP</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>KONTROLL</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>KONTROLLER</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>INSTALLASJON</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERDIG</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEIL</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>ingen data mottatt på %1 s</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>pakken overskrider %1 byte, og manifestet oppgir ingen størrelse</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Konfigurasjonspanel:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Kartkonfigurasjon</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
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
        <translation>Fant ikke noe kamera</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Ingen opptaksmodus er aktivert.
Aktiver lokalt opptak eller opptak på Ferrolt i innstillingene.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIER</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>SISTE EKSTERNE</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Ingen enhet valgt</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>gå til medier -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Innloggingen mislyktes: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Økten er utløpt</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Feil: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Fant ingen medier</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Lagre medie</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Slette det valgte mediet?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>Bildet av siden kunne ikke tas.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Det finnes ingen video å ta opp. Start opptaket på nytt så snart et kamera viser bilde.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>Mappen %1 kan ikke opprettes. Kontroller at disken er tilkoblet og skrivbar, og prøv igjen.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>Videoen %1 viser ennå ikke noe bilde og tas derfor ikke opp. Kontroller at kameraet strømmer, og start opptaket på nytt.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Tilbake</translation>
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
        <translation>totalt</translation>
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
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Infrarødt kamera</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Bilde i bilde</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Kart</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Medier</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ta bilde</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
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
        <translation>Driftkompensasjon</translation>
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
        <translation>Laserpeker</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Armer laseren</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>AVFYR</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Laseravstandsmåler</translation>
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
        <translation>Kamerainnstillinger</translation>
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
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Ved zoomendring</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Utvidet dynamikk</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR-filter</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Nattkamera</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC-type</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Hvit varm</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Svart varm</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Egendefinert palett</translation>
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
        <translation>Natt</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stiler</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Navigasjonsinnstillinger</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Navigasjonsmodus: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Annet</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Lasermålutpeker</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Pulskode:</translation>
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
        <translation>Avfyr</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>Panoreringshastighet</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Tilthastighet</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Snu styringen</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Følging</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Rammebredde</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Rammehøyde</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opptak</translation>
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
        <translation>STOPP</translation>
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
        <translation>Av</translation>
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
        <translation>Avfyr 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Avfyr 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Avfyr 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Avfyr 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>Styringsinnstillingene kunne ikke lagres i %1. Frigjør diskplass eller gjør filen skrivbar; verdiene blir værende i kontrollene og lagres ved neste endring.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Velg en loggfil</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Tekstfiler (*.txt);;Alle (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Feilsøkingskonsoll - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Filtrer kategoriene...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Aktiver alle</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Deaktiver alle</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Automatisk rulling</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Lagre i en fil</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Bane til loggfilen</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/økt</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-port i bruk</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP-port %1 brukes allerede av:
%2

Vil du lukke disse prosessene og prøve igjen?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>Fant ingen IP-adresse for den valgte enheten.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Oppdateringsmanifestet er ikke tilgjengelig ennå.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Fant ingen kompatibel oppdateringspakke.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Koble til nettverk</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>Enhetsadressen %1 er ikke en IPv4-adresse: nettverket kan ikke kobles til.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Konfigurasjon</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Fjern denne filen</translation>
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
        <translation>&lt;Uten navn&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Ingen kontroller</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Fjern valg</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Velg</translation>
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
        <translation>Grensesnitt: tilkoblet</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Grensesnitt: kobler til</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Grensesnitt: frakoblet</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Laster inn</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Kan ikke laste inn konfigurasjonen: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Konfigurasjonsformatet ble ikke gjenkjent.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Ny gamepad</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Navn på gamepad:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Velg bildet av gamepaden</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Tilknytning</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Denne gamepaden er allerede knyttet til en annen profil.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Oppretting</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nytt navn:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>Kan ikke skrive meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Velg et nytt bilde</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliser</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>Slette «%1»?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Ny…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Gi nytt navn…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Endre bilde…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Full dekning</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Alle gamepader som er tilkoblet nå, er allerede knyttet til en profil.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>«%1» er allerede knyttet til en annen profil.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Tilknytning av gamepad</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Alle tilkoblede gamepader er allerede tilknyttet.
Du kan opprette en profil uten gamepad og knytte den til senere.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Velg gamepaden som skal knyttes til:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Avtrekker oppdaget</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Denne avtrekkeren sender en akse (%1) og en knapp (%2).
Hvilken vil du bruke?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Bruk aksen (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Bruk knappen (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Husk for «%1»</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Kan ikke skrive standardkonfigurasjonen: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Tilordningen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (kopi)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Kan ikke kopiere konfigurasjonen.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Tilordningen kunne ikke kopieres: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Konfigurasjonen kunne ikke lagres: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Tilordningen kunne ikke lagres: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>meta.json kunne ikke lagres: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Ufullstendig skriving til %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>Kan ikke åpne %1</translation>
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
        <translation>Kan ikke kopiere bildet %1 til %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Bildet %1 kunne ikke skrives (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Ikke noe
bilde</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Tomt overlegg.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Eksporter…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG-øyeblikksbilde…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG-øyeblikksbilder (alle)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Denne profilen er bundet til en gamepad. Kopier og lim inn er bare tilgjengelig for ubundne profiler.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Eksporter gamepaden</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek-konfigurasjon (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Eksporten mislyktes: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Importer en gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek-konfigurasjon (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>filen er for stor</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Denne filen er bundet til en gamepad. Lim inn og import er bare tillatt for ubundne profiler.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Kan ikke importere denne filen.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Denne profilen er bundet til «%1». Kopier og lim inn er forbeholdt ubundne profiler.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>Utklippstavlen inneholder ingen gyldig Talvek-konfigurasjon.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>Fant ingen Talvek-konfigurasjon på utklippstavlen.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Denne profilen er bundet til en gamepad. Lim inn er bare tillatt for ubundne profiler.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Kan ikke opprette gamepaden fra dataene.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Eksporter PNG-øyeblikksbilde</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG-bilder (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG-øyeblikksbilde</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Kan ikke lage øyeblikksbildet: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>PNG-filen kunne ikke lagres: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Tom utdatamappe.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Kan ikke lagre gjeldende konfigurasjon.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Kan ikke opprette mappen: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Velg en mappe for øyeblikksbildene</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG-øyeblikksbilder</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Kan ikke lage øyeblikksbildene.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Øyeblikksbilder laget: %1
Feil:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Øyeblikksbilder laget: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Ugyldige data på utklippstavlen (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>for store</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Uventet type på utklippstavlen.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Importert gamepad</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>PNG-filen kunne ikke lagres</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Bildet kunne ikke skrives: %1</translation>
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
        <translation>Fant ikke adressen</translation>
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
        <translation>Disken er full: opptaket %1 er stoppet.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>Opptaket %1 er stoppet: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>Låsen som holder programmet til én forekomst, kan ikke opprettes der.
Oppstarten er avbrutt.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 kjører allerede</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>En annen forekomst av %1 kjører.
Vil du lukke den og starte denne forekomsten?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Kan ikke lukke den andre forekomsten.
Oppstarten er avbrutt.</translation>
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
        <translation>Legg til en markør her</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Last inn funksjoner (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Eksporter tilordning som JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Last inn funksjoner (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>Fant ingen &apos;ref&apos;-matrise i %1</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>%1 funksjoner lastet inn</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Eksporter tilordning som JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Eksporter tilordning</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>%1 kunne ikke leses: den beholdes som %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Tilordning eksportert til %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Ny nøkkel…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Verdi (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Fri egenskap</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Ny oppføring</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Nøkkel: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slett</translation>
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
        <translation>Enhetsliste</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Enhetsfilen %1 kan ikke leses: den er lagt til side som %2, og listen starter tom.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Enhetsfilen %1 kan ikke leses og kunne ikke legges til side: listen starter tom.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>mappen %1 kan ikke opprettes.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>Enhetslisten kunne ikke lagres: %1

Så lenge den ikke kan lagres, går endringene (fjernede enheter, navn, valg) tapt når programmet lukkes.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Gamepadliste</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Gamepadfilen %1 kan ikke leses: den er lagt til side som %2, og listen starter tom.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Gamepadfilen %1 kan ikke leses og kunne ikke legges til side: listen starter tom.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Legg til en linje</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Fjern utvalget</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Ny oppføring</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Etikett:</translation>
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
        <translation>Tilgang til mappen %1 er nektet.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>Disken til mappen %1 er full.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Filen %1 kunne ikke opprettes.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Registrer deg</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Logg inn</translation>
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
        <translation>Slå fullskjerm av/på</translation>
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
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Tilordning</translation>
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
        <translation>Kart</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL-lenke</translation>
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
        <translation>Legg til / Oppdater</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Frakoblede soner</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Kart / Sone</translation>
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
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Sone %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>Frakoblede soner</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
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
        <translation>Importer et frakoblet kart</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Zoom %1  ·  %2 sone(r)  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Ukjent kart</translation>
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
        <translation>Frakoblede soner (%1) - %2 fliser - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Slett utvalget</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Eksporter som .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Importer en .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Slett alle soner z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Eksporter soner som .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>.pirrak-eksporten mislyktes</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Importer .pirrak-soner</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Ingen sone importert</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak-fil (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak-eksport: laster ned manglende fliser...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Kart nr. %1</translation>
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
        <translation>Høydedata: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Høydedata: %1</translation>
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
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Nedlastingen er fullført.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>Laster ned %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Kan ikke skrive til %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Nedlastingen kunne ikke starte.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Nedlastingen mislyktes: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Ferdig.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Opplastingen er fullført.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>MEDIEUTFORSKER</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>EKSTERN LAGRING</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>EKSTERN</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Ekstern bane…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Endret</translation>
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
        <translation>Vil du virkelig slette disse elementene?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nytt navn:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Lagre medie</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Velg nedlastingsmappe</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Lagre som</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Ingen enhet valgt</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Innloggingen mislyktes: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Økten er utløpt</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>den midlertidige filen kan ikke opprettes: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>den midlertidige filen kan ikke skrives: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>ingen nedlasting i %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Koble til nettverk - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Koble til nettverk</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Enhet: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Grensesnitt: &lt;ukjent&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Grensesnitt: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislyktes: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>ingen nettverksgrensesnitt heter %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Kunne ikke be om utvidede rettigheter.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Nettverksverktøyet kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Kontoen på den innebygde datamaskinen:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API-e-post</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API-passord</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo-passord</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Kobler til…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Innlogging avvist: skriv inn API-e-posten og -passordet til den innebygde datamaskinen</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Innlogging avvist: kontroller API-e-posten og -passordet (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Ingen svar fra den innebygde datamaskinen: kontroller adressen og nettverket (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Økten er utløpt: kobler til på nytt…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Laster inn redigeringsprogrammet…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Pakke:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versjon:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Endringslogg</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Systeminformasjon:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Informasjon om installasjonsprogrammet</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdatering</translation>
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
        <translation>Last inn</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Kobler til…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Velg .deb-pakken</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Ugyldig filnavn</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>Navnet på .deb-filen kan ikke inneholde mellomrom.
Gi den nytt navn og prøv igjen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Laster opp pakken…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Opplastingen er fullført</translation>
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
        <translation>🛈 Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Allerede oppdatert</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installerer...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Installasjonen lyktes</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Installasjonen mislyktes</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Kobler til på nytt…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Økten er utløpt</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Innlogging avvist: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>En opplasting pågår allerede</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>Opplastingen kunne ikke starte</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Avbrutt</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>Signaturen til installasjonsprogrammet er feil — installasjonen er avbrutt.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Feil magisk frase — installasjonen er avbrutt.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Ugyldig signatur</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>Signaturen til installasjonsprogrammet er feil.
Hvis du kjenner den magiske frasen, kan du tvinge gjennom installasjonen.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Magisk frase kreves</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Skriv inn den magiske frasen for å fortsette:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Installasjonen er avbrutt</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>Pakken den innebygde datamaskinen mottok, er ikke den som ble sendt (størrelse eller hash)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Navn på programtillegg</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Søk:</translation>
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
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Nei</translation>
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
        <translation>Lukking av prosessene ble avvist.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Kan ikke lukke alle prosessene. UDP-port %1 er fortsatt i bruk.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP-port %1 er fortsatt i bruk.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-port i bruk</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>OPPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Uten navn&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Ingen video</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: tilkoblet</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: kobler til</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: frakoblet</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Oppdatering tilgjengelig: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Gjeldende: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Fjern valg</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Oppdater til %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Koble til nettverk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Nettverk: annet delnett</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: UDP-binding mislyktes</translation>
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
        <translation>Kan ikke åpne %1</translation>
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
        <translation>Filen der kunne verken leses eller legges til side som %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Løsne / Feste igjen</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Denne verdien passer ikke til parameterens type (%1): den sendes ikke.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Ufullstendig verdi eller verdi utenfor området: den sendes ikke.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>verdi</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>sann eller usann</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>heltall</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>desimaltall</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>liste over byte</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>liste over sann eller usann</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>liste over heltall</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>liste over desimaltall</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>liste over tekster</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Kan ikke bli med i gruppen %1 på de aktive grensesnittene.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) mislyktes: %2</translation>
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
        <translation>[SSDP] Sending av M-SEARCH mislyktes: %1</translation>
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
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Minst 6 tegn </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Passordene samsvarer ikke</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Utvikler</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Registrer deg</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Opprett kontoen</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Manglende felt</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Skriv inn brukernavn og passord.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Innloggingen mislyktes</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Feil brukernavn eller passord.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Dette brukernavnet er allerede tatt.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>Passordet må ha minst 6 tegn.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Intern feil under lagring av kontoen.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Administratorbekreftelsen ble avvist.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Ingen konto kan verifiseres.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Ingen administrator kan bekrefte en Dev- eller Admin-konto.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>Kontofilen kunne ikke leses: den er lagt til side som %1, og en ny fil er påbegynt.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>Kontofilen %1 kan ikke leses.</translation>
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
        <translation>OMBRIX OPERATIV PAKKE</translation>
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
        <translation>Plattformens kurs (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Stamp (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Rull (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Sensorens breddegrad</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Sensorens lengdegrad</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Sensorens høyde (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Skrå avstand (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Breddegrad for bildets midtpunkt</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Lengdegrad for bildets midtpunkt</translation>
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
        <translation>Viser feilsøkingskonsollen QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>Innstillingsfilen %1 kan delvis ikke leses og kunne ikke kopieres: de uleselige innstillingene går tapt ved neste endring.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>Innstillingsfilen %1 kan delvis ikke leses: en kopi er beholdt som %2. De uleselige innstillingene går tilbake til standardverdiene.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>den innebygde datamaskinen på %1 svarte ikke innen %n s</numerusform>
            <numerusform>den innebygde datamaskinen på %1 svarte ikke innen %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Laser armert</translation>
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
        <translation>Drift oppdaget</translation>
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
        <translation>RAM-bruk</translation>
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
        <translation>Venter på tilkobling...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU snitt</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Nå: --</translation>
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
        <translation>Følg direkte</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Nå: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Nettverksinnstillinger</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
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
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>Ugyldig IP/CIDR: %1 (forventer en adresse med prefiks, for eksempel 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Ugyldig gateway: %1 (forventer en adresse, for eksempel 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>Ugyldig DNS: %1 (forventer adresser atskilt med komma, for eksempel 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke tilkoblet</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Tilkoblingsnavn kreves</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>Ingen nettverksendringer</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Bruker nettverkskonfigurasjonen...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Kunne ikke lese nettverksinformasjonen</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Nettverkskonfigurasjonen mislyktes</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Nettverkskonfigurasjonen er tatt i bruk</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Privat feilsøking</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Venter på feilsøkingsparametere...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>Fant ingen private feilsøkingsparametere</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Økten er utløpt</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Innloggingen mislyktes: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Systemlogger</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt-logg</translation>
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
        <translation>Corvane-logger</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminal skjult</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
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
        <translation>Skjema</translation>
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
        <translation>Oppgave</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Oppgave %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliser</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Flytt ned</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager-oppgave</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Oppgavetype:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Objekt.metode)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt-egenskap)</translation>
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
        <translation>Egenskap</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Verdi (valgfri)</translation>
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
        <translation>verdi</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Valg av mål</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>Etter ID-er (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Etter navn (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Oppgavegruppe</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Legg til en oppgave</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Ingen oppgave.
Klikk på + for å legge til en.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Ingen høydeflis %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Mapbox-tilgangstoken mangler</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Tom høydeflis %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Høydeflis %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>Høydeflisen %1/%2/%3 er ikke et flisbilde</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Tessera-programtillegget tilbyr ikke geokoding.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Tessera-programtillegget tilbyr ikke ruteplanlegging.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Tessera-programtillegget tilbyr ikke stedsøk.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Flismotoren er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Ukjent kartstil.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>Ugyldig URL til kildeserveren.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>Flis-URL ikke løst opp.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Tomt nettverkssvar.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Flissvaret er frakoblet.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Tidsavbrudd for flisoverføring: ingen data på %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Tomme flisdata.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Flisoverføringen stoppet: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Slutt å lytte</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Lytt etter et navn (grønn)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Deaktiver (grå)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Aktiver (enkel, grå)</translation>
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
        <translation>Gi nytt navn…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Gi markøren nytt navn</translation>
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
        <translation>Ingen adresse til nyttelasten å sende til</translation>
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
        <translation>Fant ingen kompatibel oppdateringspakke.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>Økten kunne ikke lagres i %1: disken er full, eller filen er skrivebeskyttet. Ved neste oppstart er økten den som var før denne endringen.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logg ut</translation>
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
        <translation>Logg ut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Kontofilen brukes av et annet program. Prøv igjen.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>Kontoene kunne ikke lagres.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>Kontofilen %1 kan ikke leses og kunne ikke legges til side.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Dette brukernavnet er allerede i bruk.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>Kontoen %1 er skadet i kontofilen %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>En Dev- eller Admin-konto må bekreftes av en administrator.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Følg oss på LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>Språket kunne ikke lagres i %1: det gjelder til programmet lukkes, og ved neste oppstart brukes det forrige språket. Frigjør diskplass eller gjør filen skrivbar, og velg deretter språket på nytt.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Arkivet er avvist: kartet %1 ligger utenfor flismappen</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Arkivet er avvist: flisen %1 ligger utenfor flismappen</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Arkivet er avvist: %1 ligger utenfor flismappen</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Kan ikke opprette mappen for %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Frakoblet sone</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Angi navn og zoom, og start deretter nedlastingen.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Navn på sonen</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Maksimal zoom</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Last også ned høydedata</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Kartfliser</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Venter</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Høydedata</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Juster navnet og start nedlastingen.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Laster ned...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Sonen er klar. Lukk for å gå tilbake til konfiguratoren.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Utstrekning ~%1 × %2
Br. %3 → %4  |  Lg. %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>aktivert</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>deaktivert</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Anslag levert av programtillegget…
Høydedata: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Kan ikke beregne anslagene.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Kart: %1 fliser (~%2)
Høydedata: %3 fliser (~%4)
Anslått totalt: ~%5</translation>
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
        <translation>Feil: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 mislyktes</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>Sone %1</translation>
    </message>
</context>
</TS>
