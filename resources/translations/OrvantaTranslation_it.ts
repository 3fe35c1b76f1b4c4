<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Aggiungi un&apos;azione</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Duplica l&apos;azione</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Elimina l&apos;azione</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Nome dell&apos;azione</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>es.: LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Definire i passi (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Passo</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>Importa JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>Esporta JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Aggiorna interfacce</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Ripeti scansione widget</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Oggetti</translation>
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
        <translation>Segnali dell&apos;oggetto selezionato</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Segnale (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Crea workflow (Signal) dalla selezione</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Segnali</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Dispositivi / pacchetti / chiavi di origine</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Crea workflow (Bridge) dalla chiave selezionata</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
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
        <translation>Crea workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Crea workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflow</translation>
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
        <translation>Condizione (facoltativa)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Attiva fronte per invoke (bridge)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Attiva espressione transform(...)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Valore/Espr.</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Rimuovi azione</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>Anteprima JSON di ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Salva JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Esporta JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Scrittura impossibile: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Apri JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Importa JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>File non valido: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Azioni disponibili</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Fare clic su un&apos;azione, quindi premere un pulsante.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Nessuna azione</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Premere un pulsante per associare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Mappatura non salvata: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>condizione</translation>
    </message>
    <message>
        <source>when</source>
        <translation>quando</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Scegli un&apos;azione</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;predefinito&gt;</translation>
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
        <translation>Conferma dell&apos;amministratore</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Un account Dev o Admin deve essere confermato da un amministratore.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Nome utente dell&apos;amministratore</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Password dell&apos;amministratore</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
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
        <translation>Preset ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Salva la configurazione sul dispositivo (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Salva come preset…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Ricarica dal dispositivo</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Elimina…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Apri la cartella dei preset</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Nome del preset</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Nome del preset:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Sostituire?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>Il preset «%1» esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Impossibile salvare il preset.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Impossibile eliminare il preset.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>risposta di accesso non valida</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Connessione all&apos;unità...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Connessione non riuscita: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Sessione scaduta.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Nessun pacchetto disponibile per questa piattaforma.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Pacchetto rifiutato: il manifest non fornisce la sua impronta SHA-256.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Download del pacchetto...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>Impossibile creare %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Download: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>il pacchetto supera la dimensione annunciata dal manifest (%1 byte)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Errore di scrittura locale.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 byte ricevuti, il manifest ne annuncia %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>l&apos;impronta SHA-256 differisce da quella del manifest</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Connessione non disponibile.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Caricamento sull&apos;unità...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Caricamento: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Caricamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Verifica della firma...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Firma non valida: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installazione in corso...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Installazione non riuscita.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Aggiorna Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Unità: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Versione di destinazione: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Connessione</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Download</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Caricamento</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Verifica</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Installazione</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>CONNESSIONE</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>INSTALLAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONNETTI</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>DOWNLOAD IN CORSO</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>CARICAMENTO IN CORSO</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>CARICAMENTO</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>VERIFICA</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>VERIFICA</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>INSTALLAZIONE</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLA</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>COMPLETATO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>nessun dato ricevuto per %1 s</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>il pacchetto supera %1 byte e il manifest non indica alcuna dimensione</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Pannello di configurazione:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Configurazione della mappa</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Nessuna telecamera trovata</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Nessuna modalità di registrazione è attiva.
Attivare la registrazione locale o su Ferrolt nelle impostazioni.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>ULTIMI REMOTI</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>vai ai media -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Accesso non riuscito: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessione scaduta</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Nessun file multimediale trovato</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Salva file multimediale</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Eliminare il file multimediale selezionato?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>Impossibile acquisire l&apos;immagine della pagina.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Non c&apos;è alcun video da registrare. Riavviare la registrazione non appena una telecamera mostra un&apos;immagine.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>Impossibile creare la cartella %1. Verificare che il disco sia collegato e scrivibile, quindi riprovare.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>Il video %1 non mostra ancora alcuna immagine, quindi non viene registrato. Verificare che la telecamera stia trasmettendo, quindi riavviare la registrazione.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Indietro</translation>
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
        <translation>totale</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Telecamera a infrarossi</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Immagine nell&apos;immagine</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Compensazione della deriva</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forzata</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Zoom collegato</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Puntatore laser</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Arma il laser</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>FUOCO</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Telemetro laser</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Tipo di misura</translation>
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
        <translation>Impostazioni della telecamera</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Telecamera diurna</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Al cambio di zoom</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Ampia gamma dinamica</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>Filtro ICR</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Telecamera notturna</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>Tipo di NUC</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Nero caldo</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Tavolozza personalizzata</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Elaborazione video</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizzazione</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stili</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Impostazioni di navigazione</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Modalità di navigazione: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Altro</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Designatore laser</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Codice impulsi:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Arma</translation>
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
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresto</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>Velocità di brandeggio</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Velocità di elevazione</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Inverti i comandi</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Inseguimento</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Larghezza del riquadro</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Altezza del riquadro</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>In locale</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>Sul Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRESTO</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC obiettivo IR + gimbal</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC obiettivo IR</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC gimbal</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Disattivato</translation>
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
        <translation>Fuoco 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Fuoco 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Fuoco 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Fuoco 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>Impossibile salvare le impostazioni di controllo in %1. Liberare spazio sul disco o rendere il file scrivibile; i valori restano nei comandi e verranno salvati alla prossima modifica.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Scegli un file di log</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>File di testo (*.txt);;Tutti (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Console di debug - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Filtra le categorie...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Attiva tutto</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Disattiva tutto</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Scorrimento automatico</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Salva in un file</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Percorso del file di log</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/sessione</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>Porta UDP in uso</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>La porta UDP %1 è già in uso da:
%2

Chiudere questi processi e riprovare?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>Nessun indirizzo IP trovato per il dispositivo selezionato.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Il manifest di aggiornamento non è ancora disponibile.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Nessun pacchetto di aggiornamento compatibile trovato.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Unisciti alla rete</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>L&apos;indirizzo del dispositivo %1 non è un indirizzo IPv4: non è possibile unirsi alla sua rete.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Configurazione</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Rimuovi questo file</translation>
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
        <translation>Azione</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;predefinito&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Senza nome&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Nessun comando</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Interfaccia: connessa</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Interfaccia: connessione in corso</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Interfaccia: disconnessa</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Impossibile caricare la configurazione: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Formato di configurazione non riconosciuto.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Nuovo gamepad</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Nome del gamepad:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Scegli l&apos;immagine del gamepad</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Associazione</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Questo gamepad è già associato a un altro profilo.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Creazione</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>Impossibile scrivere meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Scegli una nuova immagine</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>Eliminare «%1»?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Nuovo…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Cambia immagine…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Copertura completa</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Tutti i gamepad attualmente collegati sono già associati a un profilo.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>«%1» è già associato a un altro profilo.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Associazione gamepad</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Tutti i gamepad collegati sono già associati.
È possibile creare un profilo senza gamepad e associarlo in seguito.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Scegliere il gamepad da associare:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Grilletto rilevato</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Questo grilletto invia un asse (%1) e un pulsante (%2).
Quale si desidera usare?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Usa l&apos;asse (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Usa il pulsante (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Ricorda per «%1»</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Impossibile scrivere la configurazione predefinita: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Scrittura della mappatura non riuscita: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Impossibile copiare la configurazione.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Copia della mappatura non riuscita: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Salvataggio della configurazione non riuscito: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Salvataggio della mappatura non riuscito: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>Salvataggio di meta.json non riuscito: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Scrittura incompleta in %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>non è un oggetto</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>JSON non valido in %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Impossibile copiare l&apos;immagine %1 in %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Scrittura dell&apos;immagine %1 non riuscita (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Nessuna
immagine</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Overlay vuoto.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>Istantanea PNG…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>Istantanee PNG (tutte)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Questo profilo è legato a un gamepad. Copia e incolla sono disponibili solo per i profili non legati.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Esporta il gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Configurazione Talvek (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Importa un gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Configurazione Talvek (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>file troppo grande</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Questo file è legato a un gamepad. Incolla e importa sono consentiti solo per i profili non legati.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Impossibile importare questo file.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Questo profilo è legato a «%1». Copia e incolla sono riservati ai profili non legati.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>Gli appunti non contengono una configurazione Talvek valida.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>Nessuna configurazione Talvek trovata negli appunti.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Questo profilo è legato a un gamepad. Incolla è consentito solo per i profili non legati.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Impossibile creare il gamepad dai dati.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Esporta istantanea PNG</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>Istantanea PNG</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Impossibile generare l&apos;istantanea: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>Salvataggio del PNG non riuscito: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Cartella di output vuota.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Impossibile salvare la configurazione corrente.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Scegli una cartella per le istantanee</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>Istantanee PNG</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Impossibile generare le istantanee.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Istantanee generate: %1
Errori:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Istantanee generate: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Dati degli appunti non validi (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>troppo grandi</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Tipo imprevisto negli appunti.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Gamepad importato</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>Salvataggio del PNG non riuscito</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Scrittura dell&apos;immagine non riuscita: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>Scrittura di overlay.json non riuscita: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>Scrittura di meta.json non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Indirizzo non trovato</translation>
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
        <translation>Il disco è pieno: la registrazione %1 si è interrotta.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>La registrazione %1 si è interrotta: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>Impossibile creare in quella posizione il blocco che limita il programma a una sola istanza.
Avvio annullato.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 già in esecuzione</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>Un&apos;altra istanza di %1 è in esecuzione.
Chiuderla e avviare questa istanza?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Impossibile chiudere l&apos;altra istanza.
Avvio annullato.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Aggiungi un indicatore qui</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Carica funzioni (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Esporta mappatura JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Carica funzioni (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>Nessun array &apos;ref&apos; trovato in %1</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>%1 funzioni caricate</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Esporta mappatura JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Esporta mappatura</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>Impossibile leggere %1: viene conservato come %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Mappatura esportata in %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Nuova chiave…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Valore (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Proprietà libera</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nuova voce</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Chiave: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>Elemento %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>Elenco dei dispositivi</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Il file dei dispositivi %1 è illeggibile: è stato messo da parte come %2 e l&apos;elenco riparte vuoto.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Il file dei dispositivi %1 è illeggibile e non è stato possibile metterlo da parte: l&apos;elenco riparte vuoto.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>Impossibile salvare l&apos;elenco dei dispositivi: %1

Finché non sarà possibile, le modifiche (dispositivi rimossi, nomi, selezione) andranno perse alla chiusura del programma.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Elenco dei gamepad</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Il file dei gamepad %1 è illeggibile: è stato messo da parte come %2 e l&apos;elenco riparte vuoto.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Il file dei gamepad %1 è illeggibile e non è stato possibile metterlo da parte: l&apos;elenco riparte vuoto.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Aggiungi una riga</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Rimuovi la selezione</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nuova voce</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Etichetta:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>La cartella %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Accesso negato alla cartella %1.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>Il disco della cartella %1 è pieno.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Impossibile creare il file %1.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Accedi</translation>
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
        <translation>Attiva/disattiva schermo intero</translation>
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
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mappatura</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Designer di azioni</translation>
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
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>Link URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Aggiungi / Aggiorna</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Zone offline</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Mappa / Zona</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>Zone offline</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Importa una mappa offline</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Zoom %1  ·  %2 zona/e  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Mappa sconosciuta</translation>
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
        <translation>Zone offline (%1) - %2 tile - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Elimina la selezione</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Esporta come .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Importa un .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Elimina tutte le zone z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Esporta zone come .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>Esportazione .pirrak non riuscita</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Importa zone .pirrak</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Nessuna zona importata</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>File Pirrak (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>Esportazione .pirrak: download dei tile mancanti...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Mappa n. %1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Tile: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Elevazione: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Elevazione: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Dimensione: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>Download di %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Impossibile avviare il download.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Caricamento completato.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>ESPLORA MEDIA</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>ARCHIVIAZIONE REMOTA</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>REMOTO</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Percorso remoto…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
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
        <translation>Eliminare davvero questi elementi?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Salva file multimediale</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Seleziona la cartella di download</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salva con nome</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Accesso non riuscito: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessione scaduta</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>impossibile creare il file temporaneo: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>impossibile scrivere il file temporaneo: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>nessun download in %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Unisciti alla rete - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Unisciti alla rete</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Interfaccia: &lt;sconosciuta&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interfaccia: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>nessuna interfaccia di rete si chiama %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Impossibile richiedere l&apos;elevazione dei privilegi.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Impossibile avviare lo strumento di rete.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Account del computer di bordo:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>E-mail dell&apos;API</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>Password dell&apos;API</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>Password sudo</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Accesso rifiutato: inserire l&apos;e-mail e la password dell&apos;API del computer di bordo</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Accesso rifiutato: verificare l&apos;e-mail e la password dell&apos;API (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Nessuna risposta dal computer di bordo: verificarne l&apos;indirizzo e la rete (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Sessione scaduta: riconnessione…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Caricamento dell&apos;editor…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Pacchetto:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Informazioni di sistema:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Informazioni sul programma di installazione</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Seleziona il pacchetto .deb</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>Il nome del file .deb non deve contenere spazi.
Rinominarlo e riprovare.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Caricamento del pacchetto…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Caricamento completato</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Valida</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>Non valida</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Già aggiornato</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installazione in corso...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Installazione riuscita</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Installazione non riuscita</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Sessione scaduta</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Accesso rifiutato: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>Un caricamento è già in corso</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>Impossibile avviare il caricamento</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>La firma del programma di installazione non è corretta — installazione interrotta.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Frase magica non corretta — installazione interrotta.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Firma non valida</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>La firma del programma di installazione non è corretta.
Se si conosce la frase magica, è possibile forzare l&apos;installazione.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Frase magica richiesta</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Inserire la frase magica per continuare:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Installazione annullata</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>Il pacchetto ricevuto dal computer di bordo non è quello inviato (dimensione o impronta)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Nome del plugin</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Cerca:</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Sì</translation>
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
        <translation>Porta UDP %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>Impossibile associare la porta UDP.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>La chiusura dei processi è stata rifiutata.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Impossibile chiudere tutti i processi. La porta UDP %1 è ancora in uso.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>La porta UDP %1 è ancora in uso.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>Porta UDP in uso</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>AGG</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Senza nome&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Nessun video</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: connesso</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: connessione in corso</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: disconnesso</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Aggiornamento disponibile: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Attuale: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Aggiorna a %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Unisciti alla rete</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Rete: sottorete diversa</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: associazione UDP non riuscita</translation>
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
        <translation>pred.: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>JSON non valido in %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>Il file presente non è stato né letto né messo da parte come %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Sgancia / Riaggancia</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Questo valore non corrisponde al tipo del parametro (%1): non verrà inviato.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Valore incompleto o fuori intervallo: non verrà inviato.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>vero o falso</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>numero intero</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>numero decimale</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>elenco di byte</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>elenco di vero o falso</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>elenco di numeri interi</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>elenco di numeri decimali</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>elenco di testi</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Impossibile unirsi al gruppo %1 sulle interfacce attive.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) non riuscito: %2</translation>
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
        <translation>[SSDP] Invio di M-SEARCH non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Almeno 6 caratteri </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Sviluppatore</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Crea l&apos;account</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Campi mancanti</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Inserire il nome utente e la password.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Nome utente o password errati.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Questo nome utente è già in uso.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>La password deve contenere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Errore interno durante il salvataggio dell&apos;account.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Conferma dell&apos;amministratore rifiutata.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Nessun account può essere verificato.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Nessun amministratore può confermare un account Dev o Admin.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>Il file degli account era illeggibile: è stato messo da parte come %1 ed è stato creato un nuovo file.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>Il file degli account %1 è illeggibile.</translation>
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
        <translation>SUITE OPERATIVA OMBRIX</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inizializzazione</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Ora (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Rotta della piattaforma (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Beccheggio (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Rollio (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Latitudine del sensore</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Longitudine del sensore</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Altitudine del sensore (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Distanza obliqua (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Latitudine del centro dell&apos;immagine</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Longitudine del centro dell&apos;immagine</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>Bersagli VMTI</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Mostra la console di debug QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>Il file delle impostazioni %1 è in parte illeggibile e non è stato possibile copiarlo: le impostazioni illeggibili andranno perse alla prossima modifica.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>Il file delle impostazioni %1 è in parte illeggibile: una copia è stata conservata come %2. Le impostazioni illeggibili tornano ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>il computer di bordo a %1 non ha risposto entro %n s</numerusform>
            <numerusform>il computer di bordo a %1 non ha risposto entro %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Laser armato</translation>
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
        <translation>Deriva rilevata</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>Carico CPU</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>Carico GPU</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>Temp. CPU</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>Temp. GPU</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>Uso della RAM</translation>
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
        <translation>In attesa di connessione...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU media</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Ora: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>Cursore: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>Cursore: %1 s</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Segui in diretta</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Ora: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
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
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>IP/CIDR non valido: %1 (è previsto un indirizzo con prefisso, ad esempio 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Gateway non valido: %1 (è previsto un indirizzo, ad esempio 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>DNS non valido: %1 (sono previsti indirizzi separati da virgole, ad esempio 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Nome della connessione obbligatorio</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>Nessuna modifica di rete</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Applicazione della configurazione di rete...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Impossibile leggere le informazioni di rete</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Configurazione di rete non riuscita</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Configurazione di rete applicata</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Debug privato</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>In attesa dei parametri di debug...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>Nessun parametro di debug privato trovato</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessione scaduta</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Accesso non riuscito: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Log di sistema</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Log di Ferrolt</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>Carico di sistema</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Log di Corvane</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminale nascosto</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>Cronologia di sistema</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Attività</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Attività %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Sposta giù</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>Attività ActionManager</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Tipo di attività:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Oggetto.metodo)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (proprietà Qt)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Oggetto Qt</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Valore (facoltativo)</translation>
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
        <translation>valore</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Selezione della destinazione</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>Per ID (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Per nomi (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Gruppo di attività</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Aggiungi un&apos;attività</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Nessuna attività.
Fare clic su + per aggiungerne una.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Nessun tile di elevazione %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Token di accesso Mapbox mancante</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Tile di elevazione %1/%2/%3 vuoto</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Tile di elevazione %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>Il tile di elevazione %1/%2/%3 non è un&apos;immagine di tile</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Il plugin Tessera non fornisce la geocodifica.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Il plugin Tessera non fornisce il calcolo del percorso.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Il plugin Tessera non fornisce la ricerca di luoghi.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Motore dei tile non disponibile.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Stile di mappa sconosciuto.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>URL del server di origine non valido.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>URL del tile non risolto.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Risposta di rete vuota.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Risposta del tile scollegata.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Timeout del trasferimento del tile: nessun dato da %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Dati del tile vuoti.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Trasferimento del tile interrotto: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Interrompi l&apos;ascolto</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Ascolta un nome (verde)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Disattiva (grigio)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Attiva (singolo, grigio)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Forma rotonda</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Forma ovale</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Rinomina l&apos;indicatore</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Nome:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>Nessun indirizzo del payload a cui inviare</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Segui</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>Nessun pacchetto di aggiornamento compatibile trovato.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>Impossibile salvare la sessione in %1: il disco è pieno o il file è di sola lettura. Al prossimo avvio, la sessione sarà quella precedente a questa modifica.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Il file degli account è in uso da parte di un altro programma. Riprovare.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>Impossibile salvare gli account.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>Il file degli account %1 è illeggibile e non è stato possibile metterlo da parte.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Questo nome utente è già in uso.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>L&apos;account %1 è danneggiato nel file degli account %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Un account Dev o Admin deve essere confermato da un amministratore.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Seguici su LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>Impossibile salvare la lingua in %1: si applica fino alla chiusura del programma e al prossimo avvio verrà usata la lingua precedente. Liberare spazio sul disco o rendere il file scrivibile, quindi scegliere di nuovo la lingua.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Archivio rifiutato: la mappa %1 è fuori dalla cartella dei tile</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Archivio rifiutato: il tile %1 è fuori dalla cartella dei tile</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Archivio rifiutato: %1 è fuori dalla cartella dei tile</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Impossibile creare la cartella per %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Zona offline</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Impostare il nome e lo zoom, quindi avviare il download.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Nome della zona</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Zoom massimo</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Scarica anche l&apos;elevazione</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Tile della mappa</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Elevazione</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Modificare il nome e avviare il download.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Zona pronta. Chiudere per tornare al configuratore.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Estensione ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>attivata</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>disattivata</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Stime fornite dal plugin…
Elevazione: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Impossibile calcolare le stime.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Mappe: %1 tile (~%2)
Elevazione: %3 tile (~%4)
Totale stimato: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 tile</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 tile</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 non riusciti</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
</TS>
