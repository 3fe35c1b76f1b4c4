<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (kopie)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Een actie toevoegen</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>De actie dupliceren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>De actie verwijderen</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Naam van de actie</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>bijv. LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Definieer de stappen (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Stap</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>JSON importeren...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>JSON exporteren...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Interfaces vernieuwen</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Widgets opnieuw scannen</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Objecten</translation>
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
        <translation>Signalen van het geselecteerde object</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Signaal (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Onbewerkt</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Workflow (Signal) maken uit selectie</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signalen</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Bronapparaten / pakketten / sleutels</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Workflow (Bridge) maken uit geselecteerde sleutel</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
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
        <translation>Workflow (Timer) maken</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Workflow (Startup) maken</translation>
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
        <translation>Voorwaarde (optioneel)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Flank inschakelen voor invoke (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Expressie transform(...) inschakelen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Waarde/Expr.</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Actie toevoegen</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Actie verwijderen</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>JSON-voorbeeld ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>JSON opslaan</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>JSON exporteren</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Kan niet schrijven: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>JSON openen</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>JSON importeren</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Ongeldig bestand: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Beschikbare acties</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Klik op een actie en druk dan op een knop.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Geen actie</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Druk op een knop om &quot;%1&quot; toe te wijzen.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Toewijzing niet opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>voorwaarde</translation>
    </message>
    <message>
        <source>when</source>
        <translation>wanneer</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Kies een actie</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;standaard&gt;</translation>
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
        <translation>Bevestiging door beheerder</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Een Dev- of Admin-account moet door een beheerder worden bevestigd.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Gebruikersnaam van de beheerder</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Wachtwoord van de beheerder</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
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
        <translation>Voorinstellingen ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>De configuratie op het apparaat opslaan (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Opslaan als voorinstelling…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Opnieuw laden van het apparaat</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>De map met voorinstellingen openen</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Naam van de voorinstelling</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Naam van de voorinstelling:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Vervangen?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>De voorinstelling &quot;%1&quot; bestaat al.
Vervangen?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>De voorinstelling kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>De voorinstelling kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>ongeldig antwoord op aanmelding</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Automatische update</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Verbinden met de eenheid...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Verbinding mislukt: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Sessie verlopen.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Geen pakket beschikbaar voor dit platform.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Pakket geweigerd: het manifest vermeldt geen SHA-256-hash.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Pakket downloaden...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>Kan %1 niet maken</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Download: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Download mislukt: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>het pakket overschrijdt de in het manifest aangekondigde grootte (%1 bytes)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Lokale schrijffout.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 bytes ontvangen, het manifest kondigt %2 aan</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256-hash wijkt af van die in het manifest</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Verbinding niet beschikbaar.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Uploaden naar de eenheid...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Upload: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Upload mislukt: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Handtekening controleren...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Ongeldige handtekening: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installeren...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Installatie mislukt.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Gereed.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Ferrolt bijwerken</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Eenheid: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Doelversie: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>GEREED</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Verbinding</translation>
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
        <translation>4  Verificatie</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Installatie</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>VERBINDING</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>INSTALLATIE GESLAAGD</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>DOWNLOADEN</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>UPLOADEN</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>UPLOAD</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>VERIFICATIE</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>VERIFIËREN</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>INSTALLATIE</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLEREN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GEREED</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>geen gegevens ontvangen gedurende %1 s</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>het pakket overschrijdt %1 bytes en het manifest vermeldt geen grootte</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Configuratiepaneel:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Kaartconfiguratie</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Geen camera gevonden</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Er is geen opnamemodus ingeschakeld.
Schakel lokale opname of opname op de Ferrolt in bij de instellingen.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>LAATSTE OP AFSTAND</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Geen apparaat geselecteerd</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>naar media -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Aanmelden mislukt: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessie verlopen</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Geen media gevonden</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Media opslaan</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Geselecteerde media verwijderen?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>De afbeelding van de pagina kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Er is geen video om op te nemen. Start de opname opnieuw zodra een camera beeld toont.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>De map %1 kan niet worden gemaakt. Controleer of de schijf is aangesloten en beschrijfbaar is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>De video %1 toont nog geen beeld en wordt daarom niet opgenomen. Controleer of de camera uitzendt en start de opname opnieuw.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Terug</translation>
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
        <translation>totaal</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Infraroodcamera</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Beeld-in-beeld</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opname</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Driftcompensatie</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Geforceerd</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Gekoppelde zoom</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Laser inschakelen</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>VUREN</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Laserafstandsmeter</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Meettype</translation>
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
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Scherpstelling</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Dagcamera</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Bij zoomwijziging</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Breed dynamisch bereik</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR-filter</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Nachtcamera</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC-type</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Wit heet</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Zwart heet</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Aangepast palet</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Videoverwerking</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisatie</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stijlen</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Navigatie-instellingen</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Navigatiemodus: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Overig</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Laserdoelaanwijzer</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Pulscode:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Inschakelen</translation>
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
        <translation>Vuren</translation>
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
        <translation>Pansnelheid</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Tiltsnelheid</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Besturing omkeren</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Kaderbreedte</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Kaderhoogte</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>Op de Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC IR-objectief + gimbal</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC IR-objectief</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC gimbal</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Uit</translation>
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
        <translation>Vuren 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Vuren 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Vuren 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Vuren 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>De besturingsinstellingen konden niet worden opgeslagen in %1. Maak schijfruimte vrij of maak het bestand beschrijfbaar; de waarden blijven in de bedieningselementen staan en worden bij de volgende wijziging opgeslagen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Kies een logbestand</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Tekstbestanden (*.txt);;Alle (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Debugconsole - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Categorieën filteren...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Alles inschakelen</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Alles uitschakelen</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Opslaan in een bestand</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Pad van het logbestand</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/sessie</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-poort in gebruik</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP-poort %1 is al in gebruik door:
%2

Wilt u deze processen sluiten en het opnieuw proberen?</translation>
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
        <translation>Geen IP-adres gevonden voor het geselecteerde apparaat.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Het updatemanifest is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Geen compatibel updatepakket gevonden.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Netwerk koppelen</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>Het apparaatadres %1 is geen IPv4-adres: aan het netwerk ervan kan niet worden deelgenomen.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Configuratie</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Dit bestand verwijderen</translation>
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
        <translation>Actie</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;standaard&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Geen naam&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Geen bedieningselementen</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Deselecteren</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Interface: verbonden</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Interface: verbinden</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Interface: niet verbonden</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Kan de configuratie niet laden: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Configuratieformaat niet herkend.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Nieuwe gamepad</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Naam van de gamepad:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Kies de afbeelding van de gamepad</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Deze gamepad is al aan een ander profiel gekoppeld.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>Kan meta.json niet schrijven: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Kies een nieuwe afbeelding</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>&quot;%1&quot; verwijderen?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Nieuw…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Afbeelding wijzigen…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Volledige dekking</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Alle nu aangesloten gamepads zijn al aan een profiel gekoppeld.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>&quot;%1&quot; is al aan een ander profiel gekoppeld.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Gamepadkoppeling</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Alle aangesloten gamepads zijn al gekoppeld.
U kunt een profiel zonder gamepad maken en het later koppelen.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Kies de gamepad om te koppelen:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Trekker gedetecteerd</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Deze trekker verstuurt een as (%1) en een knop (%2).
Welke wilt u gebruiken?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>De as gebruiken (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>De knop gebruiken (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Onthouden voor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Kan de standaardconfiguratie niet schrijven: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Schrijven van de toewijzing mislukt: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (kopie)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Kan de configuratie niet kopiëren.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Kopiëren van de toewijzing mislukt: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Opslaan van de configuratie mislukt: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Opslaan van de toewijzing mislukt: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>Opslaan van meta.json mislukt: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Onvolledig geschreven naar %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>Kan %1 niet openen</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>geen object</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>Ongeldige JSON in %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Kan de afbeelding %1 niet kopiëren naar %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Schrijven van de afbeelding %1 mislukt (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Geen
afbeelding</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Lege overlay.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG-momentopname…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG-momentopnamen (alle)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Dit profiel is aan een gamepad gekoppeld. Kopiëren en plakken zijn alleen beschikbaar voor niet-gekoppelde profielen.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>De gamepad exporteren</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek-configuratie (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Exporteren mislukt: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Een gamepad importeren</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek-configuratie (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>bestand te groot</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Dit bestand is aan een gamepad gekoppeld. Plakken en importeren zijn alleen toegestaan voor niet-gekoppelde profielen.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Kan dit bestand niet importeren.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Dit profiel is gekoppeld aan &quot;%1&quot;. Kopiëren en plakken zijn voorbehouden aan niet-gekoppelde profielen.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>Het klembord bevat geen geldige Talvek-configuratie.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>Geen Talvek-configuratie gevonden op het klembord.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Dit profiel is aan een gamepad gekoppeld. Plakken is alleen toegestaan voor niet-gekoppelde profielen.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Kan de gamepad niet maken uit de gegevens.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>PNG-momentopname exporteren</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG-momentopname</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Kan de momentopname niet maken: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>Opslaan van de PNG mislukt: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Lege uitvoermap.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Kan de huidige configuratie niet opslaan.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Kan de map niet maken: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Kies een map voor de momentopnamen</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG-momentopnamen</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Kan de momentopnamen niet maken.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Gemaakte momentopnamen: %1
Fouten:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Gemaakte momentopnamen: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Ongeldige klembordgegevens (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>te groot</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Onverwacht type op het klembord.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Geïmporteerde gamepad</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>Opslaan van de PNG mislukt</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Schrijven van de afbeelding mislukt: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>Schrijven van overlay.json mislukt: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>Schrijven van meta.json mislukt: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Adres niet gevonden</translation>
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
        <translation>De schijf is vol: opname %1 is gestopt.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>Opname %1 is gestopt: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>De vergrendeling die het programma tot één exemplaar beperkt, kan daar niet worden gemaakt.
Opstarten geannuleerd.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 is al actief</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>Er is al een ander exemplaar van %1 actief.
Wilt u het sluiten en dit exemplaar starten?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Kan het andere exemplaar niet sluiten.
Opstarten geannuleerd.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Hier een markering toevoegen</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Functies laden (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Toewijzing als JSON exporteren...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Functies laden (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>Geen &apos;ref&apos;-array gevonden in %1</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>%1 functies geladen</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Toewijzing als JSON exporteren</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Toewijzing exporteren</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>%1 kon niet worden gelezen: het wordt bewaard als %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Toewijzing geëxporteerd naar %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Nieuwe sleutel…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Waarde (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Vrije eigenschap</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nieuw item</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Sleutel: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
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
        <translation>Apparatenlijst</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Het apparatenbestand %1 is onleesbaar: het is apart gezet als %2 en de lijst begint leeg.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Het apparatenbestand %1 is onleesbaar en kon niet apart worden gezet: de lijst begint leeg.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>de map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>De apparatenlijst kon niet worden opgeslagen: %1

Zolang dat niet lukt, gaan de wijzigingen (verwijderde apparaten, namen, selectie) verloren wanneer het programma wordt gesloten.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Gamepadlijst</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Het gamepadbestand %1 is onleesbaar: het is apart gezet als %2 en de lijst begint leeg.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Het gamepadbestand %1 is onleesbaar en kon niet apart worden gezet: de lijst begint leeg.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Een regel toevoegen</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>De selectie verwijderen</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nieuw item</translation>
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
        <translation>De map %1 is alleen-lezen.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Toegang tot de map %1 geweigerd.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>De schijf van de map %1 is vol.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Het bestand %1 kon niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Aanmelden</translation>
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
        <translation>Volledig scherm aan/uit</translation>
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
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Toewijzing</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Actieontwerper</translation>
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
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naam</translation>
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
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Toevoegen / Bijwerken</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Offline zones</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Kaart / Zone</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Tegels</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exporteren</translation>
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
        <translation>Formulier</translation>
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
        <translation>Een offline kaart importeren</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Zoom %1  ·  %2 zone(s)  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Onbekende kaart</translation>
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
        <translation>Offline zones (%1) - %2 tegels - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>De selectie verwijderen</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Exporteren als .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Een .pirrak importeren</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Alle zones z%1 verwijderen</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Zones exporteren als .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>Export naar .pirrak mislukt</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>.pirrak-zones importeren</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Geen zone geïmporteerd</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak-bestand (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>Export naar .pirrak: ontbrekende tegels downloaden...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Kaart nr. %1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Tegels: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Hoogte: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Hoogte: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Grootte: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Download voltooid.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>%1 downloaden (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Kan niet schrijven naar %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Download kon niet starten.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download mislukt: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Gereed.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Upload voltooid.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>MEDIAVERKENNER</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>OPSLAG OP AFSTAND</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>OP AFSTAND</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Pad op afstand…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>Wilt u deze items echt verwijderen?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Media opslaan</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Downloadmap selecteren</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Opslaan als</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Geen apparaat geselecteerd</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Aanmelden mislukt: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessie verlopen</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>het tijdelijke bestand kan niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>het tijdelijke bestand kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>geen download in %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Netwerk koppelen - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Netwerk koppelen</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Apparaat: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Interface: &lt;onbekend&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interface: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>er is geen netwerkinterface met de naam %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Kan geen verhoogde rechten aanvragen.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Kan het netwerkhulpmiddel niet starten.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Account van de boordcomputer:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API-e-mailadres</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API-wachtwoord</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo-wachtwoord</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Aanmelding geweigerd: voer het API-e-mailadres en -wachtwoord van de boordcomputer in</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Aanmelding geweigerd: controleer het API-e-mailadres en -wachtwoord (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Geen antwoord van de boordcomputer: controleer het adres en het netwerk (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Sessie verlopen: opnieuw verbinden…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>De editor laden…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Pakket:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Release-opmerkingen</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Systeeminformatie:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Informatie over het installatieprogramma</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Handtekening:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Selecteer het .deb-pakket</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>De naam van het .deb-bestand mag geen spatie bevatten.
Wijzig de naam en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Het pakket uploaden…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Upload voltooid</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Geldig</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Update beschikbaar</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Al up-to-date</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installeren...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Installatie geslaagd</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Installatie mislukt</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Sessie verlopen</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Aanmelding geweigerd: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>Er is al een upload bezig</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>De upload kon niet starten</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>De handtekening van het installatieprogramma is onjuist — installatie afgebroken.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Onjuiste toverzin — installatie afgebroken.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Ongeldige handtekening</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>De handtekening van het installatieprogramma is onjuist.
Als u de toverzin kent, kunt u de installatie forceren.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Toverzin vereist</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Voer de toverzin in om door te gaan:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Installatie geannuleerd</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>Het pakket dat de boordcomputer heeft ontvangen, is niet het verzonden pakket (grootte of hash)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Naam van de plug-in</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Zoeken:</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP-poort %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>Kan de UDP-poort niet binden.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>Het sluiten van de processen is geweigerd.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Kan niet alle processen sluiten. UDP-poort %1 is nog in gebruik.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP-poort %1 is nog in gebruik.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-poort in gebruik</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>UPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Geen naam&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Geen video</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: verbonden</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: verbinden</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: niet verbonden</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Update beschikbaar: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Huidig: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deselecteren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Bijwerken naar %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Netwerk koppelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Netwerk: ander subnet</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: UDP-binding mislukt</translation>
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
        <translation>std: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Kan %1 niet openen</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>Ongeldige JSON in %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>Het bestand daar kon niet worden gelezen en ook niet apart worden gezet als %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Losmaken / Opnieuw vastzetten</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Deze waarde past niet bij het type van de parameter (%1): ze wordt niet verzonden.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Onvolledige waarde of waarde buiten bereik: ze wordt niet verzonden.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>waarde</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>waar of onwaar</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>geheel getal</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>decimaal getal</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>lijst van bytes</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>lijst van waar of onwaar</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>lijst van gehele getallen</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>lijst van decimale getallen</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>lijst van teksten</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Kan niet deelnemen aan groep %1 op de actieve interfaces.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) mislukt: %2</translation>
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
        <translation>[SSDP] Verzenden van M-SEARCH mislukt: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Minstens 6 tekens </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Ontwikkelaar</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Account aanmaken</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Ontbrekende velden</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Voer de gebruikersnaam en het wachtwoord in.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Aanmelden mislukt</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Onjuiste gebruikersnaam of onjuist wachtwoord.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Deze gebruikersnaam is al bezet.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>Het wachtwoord moet minstens 6 tekens bevatten.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Interne fout bij het opslaan van het account.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Bevestiging door beheerder geweigerd.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Er kan geen account worden geverifieerd.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Er is geen beheerder die een Dev- of Admin-account kan bevestigen.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>Het accountbestand was onleesbaar: het is apart gezet als %1 en er is een nieuw bestand begonnen.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>Het accountbestand %1 is onleesbaar.</translation>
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
        <translation>OMBRIX OPERATIONELE SUITE</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialiseren</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Tijd (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Koers van het platform (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Stampen (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Rollen (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Breedtegraad van de sensor</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Lengtegraad van de sensor</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Hoogte van de sensor (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Schuine afstand (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Breedtegraad van het beeldmidden</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Lengtegraad van het beeldmidden</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI-doelen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Toont de debugconsole QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>Het instellingenbestand %1 is gedeeltelijk onleesbaar en kon niet worden gekopieerd: de onleesbare instellingen gaan bij de volgende wijziging verloren.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>Het instellingenbestand %1 is gedeeltelijk onleesbaar: er is een kopie bewaard als %2. De onleesbare instellingen krijgen weer hun standaardwaarde.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>de boordcomputer op %1 heeft niet binnen %n s geantwoord</numerusform>
            <numerusform>de boordcomputer op %1 heeft niet binnen %n s geantwoord</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Laser ingeschakeld</translation>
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
        <translation>Drift gedetecteerd</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU-belasting</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU-belasting</translation>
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
        <translation>RAM-gebruik</translation>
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
        <translation>Wachten op verbinding...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU gem.</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Nu: --</translation>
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
        <translation>Reeksen</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Live volgen</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Nu: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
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
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>Ongeldig IP/CIDR: %1 (verwacht een adres met prefix, zoals 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Ongeldige gateway: %1 (verwacht een adres, zoals 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>Ongeldige DNS: %1 (verwacht door komma&apos;s gescheiden adressen, zoals 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Verbindingsnaam vereist</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>Geen netwerkwijzigingen</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Netwerkconfiguratie toepassen...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Kan netwerkinformatie niet lezen</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Netwerkconfiguratie mislukt</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Netwerkconfiguratie toegepast</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Privédebug</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Wachten op debugparameters...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>Geen privé-debugparameters gevonden</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessie verlopen</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Aanmelden mislukt: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Systeemlogboeken</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt-logboek</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>Systeembelasting</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane-logboeken</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminal verborgen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>Systeemtijdlijn</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Taak</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Taak %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Omlaag</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager-taak</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Taaktype:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Object.methode)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt-eigenschap)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt-object</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Eigenschap</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Waarde (optioneel)</translation>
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
        <translation>waarde</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Doelkeuze</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>Op ID&apos;s (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Op namen (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Takengroep</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Een taak toevoegen</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Geen taak.
Klik op + om er een toe te voegen.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Geen hoogtetegel %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Mapbox-toegangstoken ontbreekt</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Lege hoogtetegel %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Hoogtetegel %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>Hoogtetegel %1/%2/%3 is geen tegelafbeelding</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>De Tessera-plug-in biedt geen geocodering.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>De Tessera-plug-in biedt geen routeplanning.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>De Tessera-plug-in biedt geen plaatsen.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Tegelengine niet beschikbaar.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Onbekende kaartstijl.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>Ongeldige URL van de bronserver.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>Tegel-URL niet opgelost.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Leeg netwerkantwoord.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Tegelantwoord losgekoppeld.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Time-out bij tegeloverdracht: geen gegevens gedurende %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Lege tegelgegevens.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Tegeloverdracht gestopt: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Stoppen met luisteren</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Luisteren naar een naam (groen)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Deactiveren (grijs)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Activeren (enkel, grijs)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Ronde vorm</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Ovale vorm</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Naam van de markering wijzigen</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Naam:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>Geen payloadadres om naar te verzenden</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Volgen</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>Geen compatibel updatepakket gevonden.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>De sessie kon niet worden opgeslagen in %1: de schijf is vol of het bestand is alleen-lezen. Bij de volgende start is de sessie die van vóór deze wijziging.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Het accountbestand wordt door een ander programma gebruikt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>De accounts konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>Het accountbestand %1 is onleesbaar en kon niet apart worden gezet.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Deze gebruikersnaam is al in gebruik.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>Het account %1 is beschadigd in het accountbestand %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Een Dev- of Admin-account moet door een beheerder worden bevestigd.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Volg ons op LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>De taal kon niet worden opgeslagen in %1: ze geldt tot het programma wordt gesloten en bij de volgende start wordt de vorige taal gebruikt. Maak schijfruimte vrij of maak het bestand beschrijfbaar en kies de taal daarna opnieuw.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Archief geweigerd: de kaart %1 ligt buiten de tegelmap</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Archief geweigerd: de tegel %1 ligt buiten de tegelmap</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Archief geweigerd: %1 ligt buiten de tegelmap</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Kan de map voor %1 niet maken</translation>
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
        <translation>Stel de naam en de zoom in en start dan de download.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Naam van de zone</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Maximale zoom</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Ook de hoogtegegevens downloaden</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Kaarttegels</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Hoogtegegevens</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Pas de naam aan en start de download.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Downloaden...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Zone gereed. Sluit om terug te keren naar de configurator.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Omvang ~%1 × %2
Br %3 → %4  |  Lg %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>ingeschakeld</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>uitgeschakeld</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Schattingen geleverd door de plug-in…
Hoogtegegevens: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Kan de schattingen niet berekenen.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Kaarten: %1 tegels (~%2)
Hoogtegegevens: %3 tegels (~%4)
Geschat totaal: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 tegels</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 tegels</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 mislukt</translation>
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
