<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (koopia)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toimingud</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Lisa toiming</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dubleeri</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Dubleeri toiming</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Kustuta toiming</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Toimingu nimi</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>nt LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Määrake sammud (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Samm</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>Impordi JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>Ekspordi JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Värskenda liideseid</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Skanni vidinad uuesti</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Objektid</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>Valitud objekti signaalid</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Signaal (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Toores</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Loo workflow (Signal) valikust</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signaalid</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Lähteseadmed / paketid / võtmed</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Loo workflow (Bridge) valitud võtmest</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Seadmed</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Taimer</translation>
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
        <translation>Loo workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Käivitus</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Loo workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Päästikud</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflow&apos;d</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Päästik</translation>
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
        <translation>Tingimus (valikuline)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Luba front invoke&apos;i jaoks (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Luba avaldis transform(...)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toimingud</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Sihtmärk</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Väärtus/Avaldis</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Lisa toiming</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Eemalda toiming</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Liiguta üles</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Liiguta alla</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>ActionManageri JSON-eelvaade</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Salvesta JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Ekspordi JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Ei saa kirjutada: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Ava JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Impordi JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Vigane fail: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Saadaolevad toimingud</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Klõpsake toimingul ja vajutage seejärel nuppu.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Toiming puudub</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Vajutage nuppu, et siduda „%1”.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Vastendust ei salvestatud: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Liiguta üles</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Liiguta alla</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Kustuta</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Toiming</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>tingimus</translation>
    </message>
    <message>
        <source>when</source>
        <translation>millal</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Valige toiming</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;vaikimisi&gt;</translation>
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
        <translation>Administraatori kinnitus</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev- või Admin-konto peab kinnitama administraator.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Administraatori kasutajanimi</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Administraatori parool</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Kinnita</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Tühista</translation>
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
        <translation>Eelseadistused ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Ekspordi</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Salvesta konfiguratsioon seadmesse (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Salvesta eelseadistusena…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Laadi seadmest uuesti</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Kustuta…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Ava eelseadistuste kaust</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Eelseadistuse nimi</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Eelseadistuse nimi:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Kas asendada?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>Eelseadistus „%1” on juba olemas.
Kas asendada see?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Eelseadistust ei õnnestunud salvestada.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Eelseadistust ei õnnestunud kustutada.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Viga</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>vigane sisselogimise vastus</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Automaatne uuendus</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Ühendumine üksusega...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Ühendumine...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Ühendus nurjus: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Seanss aegus.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Selle platvormi jaoks pole paketti saadaval.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Pakett lükati tagasi: manifest ei esita selle SHA-256 räsi.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Paketi allalaadimine...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>%1 ei saa luua</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Allalaadimine: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Allalaadimine nurjus: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>pakett ületab manifestis teatatud suuruse (%1 baiti)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Kohalik kirjutusviga.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>Vastu võetud %1 baiti, manifest teatab %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256 räsi erineb manifestis olevast</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Ühendus pole saadaval.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Üleslaadimine üksusesse...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Üleslaadimine: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Üleslaadimine nurjus: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Allkirja kontrollimine...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Vigane allkiri: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Paigaldamine...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Paigaldamine nurjus.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Valmis.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Uuenda Ferrolti</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Üksus: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Sihtversioon: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>VALMIS</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Ühendus</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Allalaadimine</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Üleslaadimine</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Kontroll</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Paigaldamine</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>ÜHENDUS</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>PAIGALDAMINE ÕNNESTUS</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>ÜHENDA</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>ALLALAADIMINE</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>LAADI ALLA</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>ÜLESLAADIMINE</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>LAADI ÜLES</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>KONTROLL</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>KONTROLLI</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>PAIGALDAMINE</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>PAIGALDA</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>VALMIS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>VIGA</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>%1 s jooksul ei saadud andmeid</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>pakett ületab %1 baiti ja manifest ei esita suurust</translation>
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
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Konfiguratsioonipaneel:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspordi</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Kaardi konfiguratsioon</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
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
        <translation>Kaamerat ei leitud</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Salvestamine</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Ükski salvestusrežiim pole lubatud.
Lubage seadetes kohalik või Ferrolti salvestamine.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEEDIA</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>VIIMASED KAUGFAILID</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Seadet pole valitud</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>mine meediasse -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ühendumine...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Sisselogimine nurjus: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Seanss aegus</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Viga: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laadimine...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Meediat ei leitud</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Salvesta meedia</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Kas kustutada valitud meedia?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>Lehe pilti ei õnnestunud teha.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Salvestatavat videot pole. Käivitage salvestamine uuesti, kui mõni kaamera näitab pilti.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>Kausta %1 ei saa luua. Kontrollige, et selle ketas on ühendatud ja kirjutatav, ning proovige uuesti.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>Video %1 ei näita veel pilti, seega seda ei salvestata. Kontrollige, et kaamera edastab, ja käivitage salvestamine uuesti.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Tagasi</translation>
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
        <translation>kokku</translation>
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
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Infrapunakaamera</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Pilt pildis</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Juhtkang</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Meedia</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Jäädvusta</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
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
        <translation>Triivi kompenseerimine</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Sunnitud</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Seotud suum</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserosuti</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Laadi laser</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>TULI</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Laserkaugusmõõtur</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Mõõtmise tüüp</translation>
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
        <translation>Kaamera seaded</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Teravustamine</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Päevakaamera</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Käsitsi</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaatne</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Suumi muutmisel</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Lai dünaamiline ulatus</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR-filter</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Öökaamera</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC tüüp</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Valge kuum</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Must kuum</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Kohandatud palett</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Videotöötlus</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabiliseerimine</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Päev</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Öö</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stiilid</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Navigeerimise seaded</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Navigeerimisrežiim: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Muu</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Lasersihtmärgi tähistaja</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Impulsskood:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Laadi</translation>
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
        <translation>Tuli</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Seiska</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Juhtkang</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>Pöördekiirus</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Kallutuskiirus</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Pööra juhtimine ümber</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Jälgimine</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Raami laius</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Raami kõrgus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Salvestamine</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>Kohalikult</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>Ferrolti</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>SEISKA</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC IR-objektiiv + gimbal</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC IR-objektiiv</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC gimbal</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Väljas</translation>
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
        <translation>Tuli 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Tuli 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Tuli 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Tuli 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>Juhtimisseadeid ei õnnestunud salvestada faili %1. Vabastage kettaruumi või muutke fail kirjutatavaks; väärtused jäävad juhtelementidesse ja salvestatakse järgmisel muudatusel.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Valige logifail</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Tekstifailid (*.txt);;Kõik (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Silumiskonsool - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Filtreeri kategooriaid...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Luba kõik</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Keela kõik</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Automaatne kerimine</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Salvesta faili</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Logifaili asukoht</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/seanss</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategooria</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Lubatud</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-port on kasutusel</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP-porti %1 kasutab juba:
%2

Kas sulgeda need protsessid ja proovida uuesti?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Uuendus</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>Valitud seadme IP-aadressi ei leitud.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Uuenduse manifest pole veel saadaval.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Ühilduvat uuenduspaketti ei leitud.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Võrguga liitumine</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>Seadme aadress %1 ei ole IPv4-aadress: selle võrguga ei saa liituda.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Konfiguratsioon</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Eemalda see fail</translation>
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
        <translation>Toiming</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;vaikimisi&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Nimetu&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Juhtelemente pole</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Tühista valik</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Vali</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Seadista</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Liides: ühendatud</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Liides: ühendumine</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Liides: ühendus katkestatud</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Laadimine</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Konfiguratsiooni ei saa laadida: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Konfiguratsioonivormingut ei tuvastatud.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Pildid</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Uus mängupult</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Mängupuldi nimi:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Valige mängupuldi pilt</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Sidumine</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>See mängupult on juba seotud teise profiiliga.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Loomine</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Nimeta ümber</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Uus nimi:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>meta.json-i ei saa kirjutada: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Valige uus pilt</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Pilt</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dubleeri</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>Kas kustutada „%1”?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Uus…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Nimeta ümber…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Muuda pilti…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Täielik katvus</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Kõik praegu ühendatud mängupuldid on juba profiiliga seotud.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>„%1” on juba seotud teise profiiliga.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Mängupuldi sidumine</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Kõik ühendatud mängupuldid on juba seotud.
Saate luua profiili ilma mängupuldita ja siduda selle hiljem.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Valige seotav mängupult:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Päästik tuvastatud</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>See päästik saadab telje (%1) ja nupu (%2).
Kumba soovite kasutada?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Kasuta telge (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Kasuta nuppu (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Jäta meelde „%1” jaoks</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>%1 ei saa kirjutada</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Vaikekonfiguratsiooni ei saa kirjutada: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Vastenduse kirjutamine nurjus: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (koopia)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Konfiguratsiooni ei saa kopeerida.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Vastenduse kopeerimine nurjus: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Konfiguratsiooni salvestamine nurjus: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Vastenduse salvestamine nurjus: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>meta.json-i salvestamine nurjus: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Mittetäielik kirjutamine faili %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>%1 ei saa avada</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>ei ole objekt</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>Vigane JSON failis %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Pilti %1 ei saa kopeerida asukohta %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Pildi %1 kirjutamine nurjus (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Pilt
puudub</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Tühi ülekate.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Impordi…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Kleebi</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Ekspordi…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG-hetktõmmis…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG-hetktõmmised (kõik)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impordi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspordi</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>See profiil on seotud mängupuldiga. Kopeerimine ja kleepimine on saadaval ainult sidumata profiilidele.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Ekspordi mängupult</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talveki konfiguratsioon (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Eksport nurjus: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Impordi mängupult</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talveki konfiguratsioon (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>fail on liiga suur</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>See fail on seotud mängupuldiga. Kleepimine ja importimine on lubatud ainult sidumata profiilidele.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Seda faili ei saa importida.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>See profiil on seotud „%1”-ga. Kopeerimine ja kleepimine on ette nähtud sidumata profiilidele.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>Lõikelaud ei sisalda kehtivat Talveki konfiguratsiooni.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>Lõikelaualt ei leitud Talveki konfiguratsiooni.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>See profiil on seotud mängupuldiga. Kleepimine on lubatud ainult sidumata profiilidele.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Andmetest ei saa mängupulti luua.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Ekspordi PNG-hetktõmmis</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG-pildid (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG-hetktõmmis</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Hetktõmmist ei saa teha: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>PNG salvestamine nurjus: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Väljundkaust on tühi.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Praegust konfiguratsiooni ei saa salvestada.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Kausta ei saa luua: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Valige hetktõmmiste kaust</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG-hetktõmmised</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Hetktõmmiseid ei saa teha.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Tehtud hetktõmmiseid: %1
Vead:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Tehtud hetktõmmiseid: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Vigased lõikelaua andmed (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>liiga suured</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Ootamatu tüüp lõikelaual.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Imporditud mängupult</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>PNG salvestamine nurjus</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Pildi kirjutamine nurjus: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>overlay.json-i kirjutamine nurjus: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>meta.json-i kirjutamine nurjus: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Aadressi ei leitud</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>Mängupult</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>Ketas on täis: salvestus %1 peatus.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>Salvestus %1 peatus: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>Lukku, mis hoiab programmi ühes eksemplaris, ei saa sinna luua.
Käivitamine tühistati.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 juba töötab</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>Töötab veel üks %1 eksemplar.
Kas soovite selle sulgeda ja käivitada selle eksemplari?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Teist eksemplari ei saa sulgeda.
Käivitamine tühistati.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Toiming</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Lisa siia marker</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Laadi funktsioonid (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Ekspordi vastendus JSON-ina...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Laadi funktsioonid (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funktsioonid</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>Failist %1 ei leitud &apos;ref&apos;-massiivi</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>Laaditud funktsioone: %1</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Ekspordi vastendus JSON-ina</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Ekspordi vastendus</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>Faili %1 ei saanud lugeda: see säilitatakse nimega %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Vastendus eksporditi faili %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Uus võti…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Väärtus (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Vaba omadus</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Uus kirje</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Võti: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Kustuta</translation>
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
        <translation>Seadmete loend</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Seadmefail %1 on loetamatu: see pandi kõrvale nimega %2 ja loend algab tühjana.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Seadmefail %1 on loetamatu ja seda ei õnnestunud kõrvale panna: loend algab tühjana.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>kausta %1 ei saa luua.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>Seadmete loendit ei õnnestunud salvestada: %1

Kuni see ei õnnestu, lähevad selle muudatused (eemaldatud seadmed, nimed, valik) programmi sulgemisel kaotsi.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Mängupultide loend</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Mängupultide fail %1 on loetamatu: see pandi kõrvale nimega %2 ja loend algab tühjana.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Mängupultide fail %1 on loetamatu ja seda ei õnnestunud kõrvale panna: loend algab tühjana.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Lisa rida</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Eemalda valik</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Uus kirje</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Silt:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>Kaust %1 on kirjutuskaitstud.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Juurdepääs kaustale %1 on keelatud.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>Kausta %1 ketas on täis.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Faili %1 ei õnnestunud luua.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Registreeru</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Logi sisse</translation>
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
        <translation>Lülita täisekraan</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>Mängupult</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Vastendus</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Toimingute kujundaja</translation>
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
        <translation>Kaardid</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nimi</translation>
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
        <translation>Uus</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Lisa / Uuenda</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Võrguühenduseta alad</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Kaart / Ala</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Suum</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Paanid</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Ekspordi</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Ala %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>Võrguühenduseta alad</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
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
        <translation>Impordi võrguühenduseta kaart</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Suum %1  ·  %2 ala  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Tundmatu kaart</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Suum %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  Suum %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>Võrguühenduseta alad (%1) - %2 paani - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Kustuta valik</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Ekspordi .pirrak-failina</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Impordi .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Kustuta kõik alad z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Ekspordi alad .pirrak-failina</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>.pirrak-eksport nurjus</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Impordi .pirrak-alad</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Ühtegi ala ei imporditud</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirraki fail (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak-eksport: puuduvate paanide allalaadimine...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Tühista</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Kaart nr %1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Suum %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Paanid: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Kõrgusandmed: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Kõrgusandmed: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Suurus: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Allalaadimine on lõpetatud.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>%1 allalaadimine (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Asukohta %1 ei saa kirjutada.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Allalaadimist ei õnnestunud alustada.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Allalaadimine nurjus: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Nimeta ümber</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Valmis.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Üleslaadimine on lõpetatud.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>MEEDIAHALDUR</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>KAUGSALVESTUS</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>KAUG</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Kleebi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Kaugasukoht…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Muudetud</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Kaust</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Meedia</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>Kas soovite need üksused tõesti kustutada?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Uus nimi:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Salvesta meedia</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Valige allalaadimiskaust</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salvesta nimega</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Seadet pole valitud</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ühendumine...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Sisselogimine nurjus: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Seanss aegus</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>ajutist faili ei saa luua: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>ajutisse faili ei saa kirjutada: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>asukohas %1 pole allalaadimist</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Võrguga liitumine - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Võrguga liitumine</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Seade: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Liides: &lt;tundmatu&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Liides: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Nurjus: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>võrguliidest nimega %1 pole.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Õiguste tõstmist ei õnnestunud taotleda.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Võrgutööriista ei õnnestunud käivitada.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Pardaarvuti konto:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API e-post</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API parool</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo parool</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Ühenda</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Ühendumine…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Ühendatud</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Sisselogimine keelati: sisestage pardaarvuti API e-post ja parool</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Sisselogimine keelati: kontrollige API e-posti ja parooli (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Pardaarvuti ei vasta: kontrollige selle aadressi ja võrku (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Seanss aegus: taasühendumine…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Redaktori laadimine…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Pakett:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versioon:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Muudatuste logi</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Süsteemi teave:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Paigaldusprogrammi teave</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uuendus</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Allkiri:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Puudub</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laadi</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Olek:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Ühendumine…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Ühendatud</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Ühendus katkestatud</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Valige .deb-pakett</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Vigane failinimi</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>.deb-faili nimi ei tohi sisaldada tühikut.
Nimetage see ümber ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Paketi üleslaadimine…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Üleslaadimine on lõpetatud</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Kehtiv</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>Kehtetu</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Uuendus on saadaval</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Juba ajakohane</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Paigaldamine...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Paigaldamine õnnestus</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Paigaldamine nurjus</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Taasühendumine…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Seanss aegus</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Sisselogimine keelati: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>Üleslaadimine on juba käimas</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>Üleslaadimist ei õnnestunud alustada</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Tühistatud</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>Paigaldusprogrammi allkiri on vale — paigaldamine katkestati.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Vale võlufraas — paigaldamine katkestati.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Vigane allkiri</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>Paigaldusprogrammi allkiri on vale.
Kui teate võlufraasi, saate paigaldamise jõuga läbi viia.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Võlufraas on nõutav</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Jätkamiseks sisestage võlufraas:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Paigaldamine tühistati</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>Pardaarvuti vastu võetud pakett ei ole see, mis saadeti (suurus või räsi)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Pistikprogrammi nimi</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Otsing:</translation>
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
        <translation>&amp;Tühista</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Jah</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Ei</translation>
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
        <translation>UDP-porti ei saa siduda.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>Protsesside sulgemisest keelduti.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Kõiki protsesse ei saa sulgeda. UDP-port %1 on endiselt kasutusel.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP-port %1 on endiselt kasutusel.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-port on kasutusel</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>UUE</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Nimetu&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Videot pole</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: ühendatud</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: ühendumine</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: ühendus katkestatud</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Uuendus on saadaval</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Uuendus on saadaval: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Praegune: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Tühista valik</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vali</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uuenda</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Uuenda versioonile %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Võrguga liitumine</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Taaskäivita</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Võrk: erinev alamvõrk</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: UDP sidumine nurjus</translation>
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
        <translation>vaikimisi: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 ei saa avada</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>Vigane JSON failis %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 ei saa kirjutada</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>Seal olevat faili ei saanud lugeda ega nimega %1 kõrvale panna.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Eralda / Kinnita uuesti</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>See väärtus ei sobi parameetri tüübiga (%1): seda ei saadeta.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Mittetäielik või vahemikust väljas väärtus: seda ei saadeta.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>väärtus</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>tõene või väär</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>täisarv</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>kümnendarv</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>baitide loend</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>tõese või väära loend</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>täisarvude loend</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>kümnendarvude loend</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>tekstide loend</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Grupiga %1 ei saa aktiivsetel liidestel liituda.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) nurjus: %2</translation>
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
        <translation>[SSDP] M-SEARCH saatmine nurjus: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Eesnimi</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Perekonnanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Vähemalt 6 märki </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Paroolid ei kattu</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kasutaja</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Arendaja</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administraator</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Registreeru</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Loo konto</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Puuduvad väljad</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Sisestage kasutajanimi ja parool.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Sisselogimine nurjus</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Vale kasutajanimi või parool.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>See kasutajanimi on juba võetud.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>Parool peab olema vähemalt 6 märki pikk.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Sisemine viga konto salvestamisel.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Administraatori kinnitus keelati.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Ühtegi kontot ei saa kontrollida.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Ükski administraator ei saa kinnitada Dev- või Admin-kontot.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>Kontode fail oli loetamatu: see pandi kõrvale nimega %1 ja alustati uut faili.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>Kontode fail %1 on loetamatu.</translation>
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
        <translation>OMBRIX OPERATIIVKOMPLEKT</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Lähtestamine</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Aeg (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Andur</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Platvormi kurss (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Kalle pikiteljel (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Kalle põikiteljel (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Anduri laiuskraad</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Anduri pikkuskraad</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Anduri kõrgus (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Kaldkaugus (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Kaadri keskpunkti laiuskraad</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Kaadri keskpunkti pikkuskraad</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI sihtmärgid</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Kuvab silumiskonsooli QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>Seadete fail %1 on osaliselt loetamatu ja seda ei õnnestunud kopeerida: loetamatud seaded lähevad järgmisel muudatusel kaotsi.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>Seadete fail %1 on osaliselt loetamatu: koopia säilitati nimega %2. Loetamatud seaded saavad tagasi vaikeväärtused.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Seaded</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>pardaarvuti aadressil %1 ei vastanud %n sekundi jooksul</numerusform>
            <numerusform>pardaarvuti aadressil %1 ei vastanud %n sekundi jooksul</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Laser laetud</translation>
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
        <translation>Triiv tuvastatud</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU koormus</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU koormus</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>CPU temp.</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>GPU temp.</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>RAM-i kasutus</translation>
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
        <translation>Ühenduse ootamine...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU keskm.</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Praegu: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>Kursor: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>Kursor: %1 s</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seeriad</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Jälgi otse</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Praegu: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Võrguseaded</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Lüüs</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Ühendus katkestatud</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>Vigane IP/CIDR: %1 (oodatakse aadressi ja prefiksit, nt 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Vigane lüüs: %1 (oodatakse aadressi, nt 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>Vigane DNS: %1 (oodatakse komadega eraldatud aadresse, nt 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Pole ühendatud</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Ühenduse nimi on nõutav</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>Võrgumuudatusi pole</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Võrgukonfiguratsiooni rakendamine...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Võrguteavet ei õnnestunud lugeda</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Võrgukonfiguratsioon nurjus</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Võrgukonfiguratsioon rakendati</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Privaatne silumine</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Silumisparameetrite ootamine...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>Privaatseid silumisparameetreid ei leitud</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Seanss aegus</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Sisselogimine nurjus: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Süsteemilogid</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolti logi</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>Süsteemi koormus</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane&apos;i logid</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminal on peidetud</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ühendatud</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>Süsteemi ajatelg</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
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
        <translation>Ülesanne</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Ülesanne %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dubleeri</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Liiguta üles</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Liiguta alla</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManageri ülesanne</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Ülesande tüüp:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Objekt.meetod)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt omadus)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt objekt</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Meetod</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Omadus</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Väärtus (valikuline)</translation>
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
        <translation>väärtus</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Sihtimine</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>ID-de järgi (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Nimede järgi (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Ülesannete rühm</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Lisa ülesanne</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Ülesandeid pole.
Lisamiseks klõpsake +.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Kõrgusandmete paani %1/%2/%3 pole</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Mapboxi juurdepääsuluba puudub</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Tühi kõrgusandmete paan %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 ei saa kirjutada</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Kõrgusandmete paan %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>Kõrgusandmete paan %1/%2/%3 ei ole paanipilt</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Tessera pistikprogramm ei paku geokodeerimist.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Tessera pistikprogramm ei paku marsruutimist.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Tessera pistikprogramm ei paku kohtade otsingut.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Paanimootor pole saadaval.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Tundmatu kaardistiil.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>Vigane lähteserveri URL.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>Paani URL-i ei lahendatud.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Tühi võrguvastus.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Paani vastus eraldati.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Paani edastamise ajalõpp: %1 ms jooksul andmeid pole.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Tühjad paaniandmed.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Paani edastamine peatus: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Lõpeta kuulamine</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Kuula nime (roheline)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Inaktiveeri (hall)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Aktiveeri (üksik, hall)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Ümar kuju</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Ovaalne kuju</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Nimeta ümber…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Nimeta marker ümber</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Nimi:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>Kasuliku koormuse aadress saatmiseks puudub</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Jälgi</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>Ühilduvat uuenduspaketti ei leitud.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>Seanssi ei õnnestunud salvestada faili %1: ketas on täis või fail on kirjutuskaitstud. Järgmisel käivitamisel on seanss see, mis oli enne seda muudatust.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logi välja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>%1 teave</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Logi välja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Kontode faili kasutab teine programm. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>Kontosid ei õnnestunud salvestada.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>Kontode fail %1 on loetamatu ja seda ei õnnestunud kõrvale panna.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>See kasutajanimi on juba kasutusel.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>Konto %1 on kontode failis %2 kahjustatud.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev- või Admin-konto peab kinnitama administraator.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Jälgige meid LinkedInis.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>Keelt ei õnnestunud salvestada faili %1: see kehtib programmi sulgemiseni ja järgmisel käivitamisel kasutatakse eelmist keelt. Vabastage kettaruumi või muutke fail kirjutatavaks ja valige seejärel keel uuesti.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Arhiiv lükati tagasi: kaart %1 asub väljaspool paanide kausta</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Arhiiv lükati tagasi: paan %1 asub väljaspool paanide kausta</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Arhiiv lükati tagasi: %1 asub väljaspool paanide kausta</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>%1 jaoks ei saa kausta luua</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Võrguühenduseta ala</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Määrake nimi ja suum ning alustage seejärel allalaadimist.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Ala nimi</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Maksimaalne suum</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Laadi alla ka kõrgusandmed</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Kaardipaanid</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Ootel</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Kõrgusandmed</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Alusta</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Kohandage nime ja alustage allalaadimist.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Allalaadimine...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Ala on valmis. Sulgege, et naasta konfiguraatorisse.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Ulatus ~%1 × %2
Lai %3 → %4  |  Pikk %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>lubatud</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>keelatud</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Pistikprogrammi esitatud hinnangud…
Kõrgusandmed: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Hinnanguid ei saa arvutada.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Kaardid: %1 paani (~%2)
Kõrgusandmed: %3 paani (~%4)
Hinnanguliselt kokku: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 paani</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 paani</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Viga: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 nurjus</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>Ala %1</translation>
    </message>
</context>
</TS>
