<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Aktion duplizieren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Aktion löschen</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Name der Aktion</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>z. B. LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Schritte festlegen (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Schritt</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>JSON importieren...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>JSON exportieren...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Schnittstellen aktualisieren</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Widgets neu einlesen</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Objekte</translation>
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
        <translation>Signale des ausgewählten Objekts</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Signal (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Workflow (Signal) aus Auswahl erstellen</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signale</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Quellgeräte / Pakete / Schlüssel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Workflow (Bridge) aus ausgewähltem Schlüssel erstellen</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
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
        <translation>Workflow (Timer) erstellen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Workflow (Startup) erstellen</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflows</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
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
        <translation>Bedingung (optional)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Flanke für invoke aktivieren (Bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Ausdruck transform(...) aktivieren</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Wert/Ausdr.</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Zusatz</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Aktion entfernen</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>JSON-Vorschau ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>JSON speichern</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>JSON exportieren</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>JSON öffnen</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>JSON importieren</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Ungültige Datei: %1</translation>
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
        <translation>Verfügbare Aktionen</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Klicken Sie auf eine Aktion und drücken Sie dann eine Taste.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Drücken Sie eine Taste, um „%1“ zuzuordnen.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Zuordnung nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>when</source>
        <translation>wenn</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Aktion auswählen</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;Standard&gt;</translation>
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
        <translation>Administratorbestätigung</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Ein Dev- oder Admin-Konto muss von einem Administrator bestätigt werden.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Benutzername des Administrators</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Administratorpasswort</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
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
        <translation>Voreinstellungen ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Konfiguration auf dem Gerät speichern (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Als Voreinstellung speichern…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Vom Gerät neu laden</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Ordner der Voreinstellungen öffnen</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Name der Voreinstellung</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Name der Voreinstellung:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Ersetzen?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>Die Voreinstellung „%1“ existiert bereits.
Ersetzen?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Die Voreinstellung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Die Voreinstellung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>ungültige Antwort auf die Anmeldung</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Automatische Aktualisierung</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Verbindung zur Einheit wird hergestellt...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Sitzung abgelaufen.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Für diese Plattform ist kein Paket verfügbar.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Paket abgelehnt: Das Manifest enthält keinen SHA-256-Hashwert.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Paket wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>%1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Download: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>das Paket überschreitet die im Manifest angegebene Größe (%1 Byte)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Lokaler Schreibfehler.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 Byte empfangen, das Manifest gibt %2 an</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256-Hashwert weicht vom Manifest ab</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Verbindung nicht verfügbar.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Upload zur Einheit...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Upload: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Upload fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Signatur wird geprüft...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Ungültige Signatur: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installation läuft...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Installation fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Ferrolt aktualisieren</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Einheit: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Zielversion: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Verbindung</translation>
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
        <translation>4  Prüfung</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Installation</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>VERBINDUNG</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>INSTALLATION ERFOLGREICH</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>DOWNLOAD LÄUFT</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>UPLOAD LÄUFT</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>UPLOAD</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>PRÜFUNG</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>INSTALLATION</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>seit %1 s keine Daten empfangen</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>das Paket überschreitet %1 Byte und das Manifest nennt keine Größe</translation>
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
        <translation>Konfigurationsbereich:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Kartenkonfiguration</translation>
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
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Kein Aufnahmemodus ist aktiviert.
Aktivieren Sie die lokale oder die Ferrolt-Aufnahme in den Einstellungen.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIEN</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>NEUESTE ENTFERNTE</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>zu den Medien -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Anmeldung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Keine Medien gefunden</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Medium speichern</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Ausgewähltes Medium löschen?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>Das Bild der Seite konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Es gibt kein Video zum Aufnehmen. Starten Sie die Aufnahme erneut, sobald eine Kamera ein Bild zeigt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>Der Ordner %1 kann nicht erstellt werden. Prüfen Sie, ob das Laufwerk angeschlossen und beschreibbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>Das Video %1 zeigt noch kein Bild und wird daher nicht aufgenommen. Prüfen Sie, ob die Kamera sendet, und starten Sie die Aufnahme erneut.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Zurück</translation>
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
        <translation>gesamt</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Infrarotkamera</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Bild im Bild</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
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
        <translation>Erzwungen</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Gekoppelter Zoom</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Laser scharf schalten</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>FEUER</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Laser-Entfernungsmesser</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Messart</translation>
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
        <translation>Kameraeinstellungen</translation>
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
        <translation>Tageskamera</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Bei Zoomänderung</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Erweiterte Dynamik</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR-Filter</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Nachtkamera</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC-Typ</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Schwarz heiß</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Eigene Palette</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Videoverarbeitung</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisierung</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Navigationseinstellungen</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Navigationsmodus: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Sonstige</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Laserzielbeleuchter</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Pulscode:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Scharfschalten</translation>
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
        <translation>Feuer</translation>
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
        <translation>Schwenkgeschwindigkeit</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Neigegeschwindigkeit</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Steuerung umkehren</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Verfolgung</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Rahmenhöhe</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>Auf dem Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC IR-Objektiv + Gimbal</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC IR-Objektiv</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC Gimbal</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Aus</translation>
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
        <translation>Feuer 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Feuer 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Feuer 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Feuer 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>Die Steuerungseinstellungen konnten nicht in %1 gespeichert werden. Geben Sie Speicherplatz frei oder machen Sie die Datei beschreibbar; die Werte bleiben in den Bedienelementen erhalten und werden bei der nächsten Änderung gespeichert.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Protokolldatei auswählen</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Textdateien (*.txt);;Alle (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Debug-Konsole - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Kategorien filtern...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Pfad der Protokolldatei</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/Sitzung</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-Port belegt</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>Der UDP-Port %1 wird bereits verwendet von:
%2

Möchten Sie diese Prozesse beenden und es erneut versuchen?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>Für das ausgewählte Gerät wurde keine IP-Adresse gefunden.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Das Aktualisierungsmanifest ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Kein kompatibles Aktualisierungspaket gefunden.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Netzwerk beitreten</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>Die Geräteadresse %1 ist keine IPv4-Adresse: Ihrem Netzwerk kann nicht beigetreten werden.</translation>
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
        <translation>Diese Datei entfernen</translation>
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
        <translation>Aktion</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;Standard&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Ohne Namen&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Keine Bedienelemente</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Schnittstelle: verbunden</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Schnittstelle: Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Schnittstelle: getrennt</translation>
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
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Die Konfiguration kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Konfigurationsformat nicht erkannt.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Neues Gamepad</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Name des Gamepads:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Bild des Gamepads auswählen</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Dieses Gamepad ist bereits einem anderen Profil zugeordnet.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Erstellung</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>meta.json kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Neues Bild auswählen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Neu…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Bild ändern…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Vollständige Abdeckung</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Alle derzeit angeschlossenen Gamepads sind bereits einem Profil zugeordnet.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>„%1“ ist bereits einem anderen Profil zugeordnet.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Gamepad-Zuordnung</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Alle angeschlossenen Gamepads sind bereits zugeordnet.
Sie können ein Profil ohne Gamepad erstellen und es später zuordnen.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Zuzuordnendes Gamepad auswählen:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Abzug erkannt</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Dieser Abzug sendet eine Achse (%1) und eine Taste (%2).
Was möchten Sie verwenden?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Achse verwenden (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Taste verwenden (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Für „%1“ merken</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Die Standardkonfiguration kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Die Zuordnung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Die Konfiguration kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Die Zuordnung konnte nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Die Zuordnung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>meta.json konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Unvollständiger Schreibvorgang in %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>Ungültiges JSON in %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Das Bild %1 kann nicht nach %2 kopiert werden</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Das Bild %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Kein
Bild</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Leeres Overlay.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG-Schnappschuss…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG-Schnappschüsse (alle)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Dieses Profil ist an ein Gamepad gebunden. Kopieren und Einfügen sind nur für ungebundene Profile verfügbar.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Gamepad exportieren</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek-Konfiguration (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Gamepad importieren</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek-Konfiguration (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Diese Datei ist an ein Gamepad gebunden. Einfügen und Importieren sind nur für ungebundene Profile erlaubt.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Diese Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Dieses Profil ist an „%1“ gebunden. Kopieren und Einfügen sind ungebundenen Profilen vorbehalten.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>Die Zwischenablage enthält keine gültige Talvek-Konfiguration.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>Keine Talvek-Konfiguration in der Zwischenablage gefunden.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Dieses Profil ist an ein Gamepad gebunden. Einfügen ist nur für ungebundene Profile erlaubt.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Das Gamepad kann aus den Daten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>PNG-Schnappschuss exportieren</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG-Schnappschuss</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Der Schnappschuss kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>Speichern der PNG-Datei fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Leerer Ausgabeordner.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Die aktuelle Konfiguration kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Der Ordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Ordner für die Schnappschüsse auswählen</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG-Schnappschüsse</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Die Schnappschüsse können nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Erstellte Schnappschüsse: %1
Fehler:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Erstellte Schnappschüsse: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Ungültige Daten in der Zwischenablage (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Unerwarteter Typ in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Importiertes Gamepad</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>Speichern der PNG-Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Schreiben des Bildes fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>Schreiben von overlay.json fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>Schreiben von meta.json fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Adresse nicht gefunden</translation>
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
        <translation>Das Laufwerk ist voll: Die Aufnahme %1 wurde beendet.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>Die Aufnahme %1 wurde beendet: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>Die Sperre, die das Programm auf eine einzige Instanz beschränkt, kann dort nicht erstellt werden.
Start abgebrochen.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 läuft bereits</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>Eine andere Instanz von %1 wird ausgeführt.
Möchten Sie sie schließen und diese Instanz starten?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Die andere Instanz kann nicht geschlossen werden.
Start abgebrochen.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Hier eine Markierung hinzufügen</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Funktionen laden (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Zuordnung als JSON exportieren...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Funktionen laden (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>Kein &apos;ref&apos;-Array in %1 gefunden</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>%1 Funktionen geladen</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Zuordnung als JSON exportieren</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Zuordnung exportieren</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>%1 konnte nicht gelesen werden: Die Datei wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Zuordnung nach %1 exportiert</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Neuer Schlüssel…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Wert (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Freie Eigenschaft</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Schlüssel: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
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
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Die Gerätedatei %1 ist nicht lesbar: Sie wurde als %2 beiseitegelegt, und die Liste beginnt leer.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Die Gerätedatei %1 ist nicht lesbar und konnte nicht beiseitegelegt werden: Die Liste beginnt leer.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>Die Geräteliste konnte nicht gespeichert werden: %1

Solange dies nicht möglich ist, gehen ihre Änderungen (entfernte Geräte, Namen, Auswahl) beim Schließen des Programms verloren.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Gamepad-Liste</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Die Gamepad-Datei %1 ist nicht lesbar: Sie wurde als %2 beiseitegelegt, und die Liste beginnt leer.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Die Gamepad-Datei %1 ist nicht lesbar und konnte nicht beiseitegelegt werden: Die Liste beginnt leer.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Bezeichnung:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>Der Ordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Der Zugriff auf den Ordner %1 wird verweigert.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>Das Laufwerk des Ordners %1 ist voll.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Die Datei %1 konnte nicht erstellt werden.</translation>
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
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Anmelden</translation>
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
        <translation>Vollbild umschalten</translation>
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
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Aktionsdesigner</translation>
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
        <translation>Karten</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL-Link</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Hinzufügen / Aktualisieren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Offline-Zonen</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Karte / Zone</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportieren</translation>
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
        <translation>Offline-Zonen</translation>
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
        <translation>Offline-Karte importieren</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Zoom %1  ·  %2 Zone(n)  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Unbekannte Karte</translation>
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
        <translation>Offline-Zonen (%1) - %2 Kacheln - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Als .pirrak exportieren</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>.pirrak importieren</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Alle Zonen z%1 löschen</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Zonen als .pirrak exportieren</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>.pirrak-Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>.pirrak-Zonen importieren</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Keine Zone importiert</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak-Datei (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak-Export: fehlende Kacheln werden heruntergeladen...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Karte Nr. %1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Kacheln: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Höhendaten: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Höhendaten: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Größe: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>%1 wird heruntergeladen (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>In %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Der Download konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Upload abgeschlossen.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>MEDIEN-EXPLORER</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>ENTFERNTER SPEICHER</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>ENTFERNT</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Entfernter Pfad…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>Möchten Sie diese Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Medium speichern</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Download-Ordner auswählen</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Anmeldung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>die temporäre Datei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>die temporäre Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>kein Download in %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Netzwerk beitreten - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Netzwerk beitreten</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Schnittstelle: &lt;unbekannt&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Schnittstelle: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>keine Netzwerkschnittstelle heißt %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Die Rechteerweiterung konnte nicht angefordert werden.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Das Netzwerkwerkzeug konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Konto des Bordrechners:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API-E-Mail</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API-Passwort</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo-Passwort</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Anmeldung abgelehnt: Geben Sie die API-E-Mail und das API-Passwort des Bordrechners ein</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Anmeldung abgelehnt: Prüfen Sie API-E-Mail und Passwort (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Keine Antwort vom Bordrechner: Prüfen Sie seine Adresse und das Netzwerk (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Sitzung abgelaufen: erneute Verbindung…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Editor wird geladen…</translation>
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
        <translation>Paket:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Systeminformationen:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Informationen zum Installationsprogramm</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Signatur:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>.deb-Paket auswählen</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>Der Name der .deb-Datei darf kein Leerzeichen enthalten.
Bitte benennen Sie sie um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Paket wird hochgeladen…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Upload abgeschlossen</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Bereits aktuell</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Installation läuft...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Installation erfolgreich</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Erneute Verbindung…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Anmeldung abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>Ein Upload läuft bereits</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>Der Upload konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>Die Signatur des Installationsprogramms ist falsch — Installation abgebrochen.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Falsche Zauberphrase — Installation abgebrochen.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Ungültige Signatur</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>Die Signatur des Installationsprogramms ist falsch.
Wenn Sie die Zauberphrase kennen, können Sie die Installation erzwingen.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Zauberphrase erforderlich</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Geben Sie die Zauberphrase ein, um fortzufahren:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Installation abgebrochen</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>Das vom Bordrechner empfangene Paket ist nicht das gesendete (Größe oder Hashwert)</translation>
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
        <translation>Name des Plug-ins</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP-Port %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>Der UDP-Port kann nicht gebunden werden.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>Das Beenden der Prozesse wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Nicht alle Prozesse können beendet werden. Der UDP-Port %1 ist weiterhin belegt.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>Der UDP-Port %1 ist weiterhin belegt.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-Port belegt</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>UPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Ohne Namen&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Kein Video</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: verbunden</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: getrennt</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Aktualisierung verfügbar: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Aktuell: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Auf %1 aktualisieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Netzwerk beitreten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Netzwerk: anderes Subnetz</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: UDP-Bindung fehlgeschlagen</translation>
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
        <translation>Std.: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>Ungültiges JSON in %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>Die dortige Datei konnte weder gelesen noch als %1 beiseitegelegt werden.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Abdocken / Wieder andocken</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Dieser Wert passt nicht zum Typ des Parameters (%1): Er wird nicht gesendet.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Unvollständiger oder außerhalb des Bereichs liegender Wert: Er wird nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>wahr oder falsch</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>Liste von Bytes</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>Liste von wahr oder falsch</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>Liste von Ganzzahlen</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>Liste von Dezimalzahlen</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>Liste von Texten</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Gruppe %1 kann auf den aktiven Schnittstellen nicht beigetreten werden.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) fehlgeschlagen: %2</translation>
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
        <translation>[SSDP] Senden von M-SEARCH fehlgeschlagen: %1</translation>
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
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Mindestens 6 Zeichen </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Fehlende Felder</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Bitte geben Sie Benutzername und Passwort ein.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Falscher Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Dieser Benutzername ist bereits vergeben.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Interner Fehler beim Speichern des Kontos.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Administratorbestätigung abgelehnt.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Kein Konto kann überprüft werden.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Kein Administrator kann ein Dev- oder Admin-Konto bestätigen.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>Die Kontendatei war nicht lesbar: Sie wurde als %1 beiseitegelegt, und eine neue Datei wurde angelegt.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>Die Kontendatei %1 ist nicht lesbar.</translation>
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
        <translation>OMBRIX-EINSATZSUITE</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisierung</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Kurs der Plattform (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Nickwinkel (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Rollwinkel (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Breitengrad des Sensors</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Längengrad des Sensors</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Höhe des Sensors (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Schrägentfernung (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Breitengrad der Bildmitte</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Längengrad der Bildmitte</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI-Ziele</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Zeigt die Debug-Konsole QLoggingCategory an.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>Die Einstellungsdatei %1 ist teilweise nicht lesbar und konnte nicht kopiert werden: Die nicht lesbaren Einstellungen gehen bei der nächsten Änderung verloren.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>Die Einstellungsdatei %1 ist teilweise nicht lesbar: Eine Kopie wurde als %2 aufbewahrt. Die nicht lesbaren Einstellungen werden auf ihre Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>der Bordrechner unter %1 hat nicht innerhalb von %n s geantwortet</numerusform>
            <numerusform>der Bordrechner unter %1 hat nicht innerhalb von %n s geantwortet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Laser scharf</translation>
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
        <translation>Drift erkannt</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU-Last</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU-Last</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>CPU-Temp.</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>GPU-Temp.</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>RAM-Auslastung</translation>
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
        <translation>Warten auf Verbindung...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU Ø</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Jetzt: --</translation>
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
        <translation>Datenreihen</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Live folgen</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Jetzt: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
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
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>Ungültige IP/CIDR: %1 (erwartet wird eine Adresse mit Präfix, z. B. 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Ungültiges Gateway: %1 (erwartet wird eine Adresse, z. B. 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>Ungültiger DNS: %1 (erwartet werden durch Kommas getrennte Adressen, z. B. 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Verbindungsname erforderlich</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>Keine Netzwerkänderungen</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Netzwerkkonfiguration wird angewendet...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Netzwerkinformationen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Netzwerkkonfiguration fehlgeschlagen</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Netzwerkkonfiguration angewendet</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Privates Debugging</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Warten auf Debug-Parameter...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>Keine privaten Debug-Parameter gefunden</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Anmeldung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Systemprotokolle</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt-Protokoll</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>Systemlast</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane-Protokolle</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminal ausgeblendet</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>Systemzeitachse</translation>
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
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager-Aufgabe</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Aufgabentyp:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Objekt.Methode)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt-Eigenschaft)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt-Objekt</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Wert (optional)</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Zielauswahl</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>Nach IDs (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Nach Namen (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Aufgabengruppe</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Keine Aufgabe.
Klicken Sie auf +, um eine hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Keine Höhenkachel %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Mapbox-Zugriffstoken fehlt</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Leere Höhenkachel %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Höhenkachel %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>Die Höhenkachel %1/%2/%3 ist kein Kachelbild</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Das Tessera-Plug-in bietet keine Geokodierung.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Das Tessera-Plug-in bietet keine Routenberechnung.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Das Tessera-Plug-in bietet keine Ortssuche.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Kachel-Engine nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Unbekannter Kartenstil.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>Ungültige URL des Quellservers.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>Kachel-URL nicht aufgelöst.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Leere Netzwerkantwort.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Kachelantwort getrennt.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Zeitüberschreitung bei der Kachelübertragung: seit %1 ms keine Daten.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Leere Kacheldaten.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Kachelübertragung beendet: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Zuhören beenden</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Auf einen Namen hören (grün)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Deaktivieren (grau)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Aktivieren (einzeln, grau)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Runde Form</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Ovale Form</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Markierung umbenennen</translation>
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
        <translation>Keine Adresse der Nutzlast zum Senden</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Folgen</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>Kein kompatibles Aktualisierungspaket gefunden.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>Die Sitzung konnte nicht in %1 gespeichert werden: Das Laufwerk ist voll oder die Datei ist schreibgeschützt. Beim nächsten Start gilt die Sitzung vor dieser Änderung.</translation>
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
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Die Kontendatei wird von einem anderen Programm verwendet. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>Die Konten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>Die Kontendatei %1 ist nicht lesbar und konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Dieser Benutzername wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>Das Konto %1 ist in der Kontendatei %2 beschädigt.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Ein Dev- oder Admin-Konto muss von einem Administrator bestätigt werden.</translation>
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
        <translation>Folgen Sie uns auf LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>Die Sprache konnte nicht in %1 gespeichert werden: Sie gilt bis zum Beenden des Programms, und beim nächsten Start wird die vorherige Sprache verwendet. Geben Sie Speicherplatz frei oder machen Sie die Datei beschreibbar, und wählen Sie die Sprache dann erneut.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Archiv abgelehnt: Die Karte %1 liegt außerhalb des Kachelordners</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Archiv abgelehnt: Die Kachel %1 liegt außerhalb des Kachelordners</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Archiv abgelehnt: %1 liegt außerhalb des Kachelordners</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Der Ordner für %1 kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Offline-Zone</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Legen Sie Name und Zoom fest und starten Sie dann den Download.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Name der Zone</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Maximaler Zoom</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Auch die Höhendaten herunterladen</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Kartenkacheln</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Höhendaten</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Passen Sie den Namen an und starten Sie den Download.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Download läuft...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Zone bereit. Schließen Sie, um zum Konfigurator zurückzukehren.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Ausdehnung ~%1 × %2
Breite %3 → %4  |  Länge %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Vom Plug-in bereitgestellte Schätzungen…
Höhendaten: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Die Schätzungen können nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Karten: %1 Kacheln (~%2)
Höhendaten: %3 Kacheln (~%4)
Geschätzte Summe: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 Kacheln</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 Kacheln</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 fehlgeschlagen</translation>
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
